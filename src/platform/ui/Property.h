#pragma once
// Declares a notifying Qt property with its getter, setter and change signal.
// moc expands these, so view-models stay a list of fields.
#define QX_PROPERTY(Type, name, setter)                                      \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)        \
public:                                                                      \
    Type name() const { return m_##name; }                                   \
    void setter(const Type &value)                                           \
    {                                                                        \
        if (m_##name == value)                                               \
            return;                                                          \
        m_##name = value;                                                    \
        emit name##Changed();                                                \
    }                                                                        \
    Q_SIGNAL void name##Changed();                                           \
                                                                             \
private:                                                                     \
    Type m_##name{};

// A constant pointer to an owned view-model, readable from QML.
#define QX_CONSTANT(Type, name)                                              \
    Q_PROPERTY(Type *name MEMBER name CONSTANT)                              \
public:                                                                      \
    Type *name = nullptr;                                                    \
                                                                             \
private:

// A notifying property of a text the user reads (a label, a button's caption, a placeholder,
// a list of options): C++ reads and sets the English text, the view reads it in the current
// language (ui::Translation). Once the view has read it, the view is told to read it again
// when the language changes; a text nobody shows costs no connection.
#define QX_SHOWN_PROPERTY(Type, name, setter)                                \
    Q_PROPERTY(Type name READ name##Shown WRITE setter NOTIFY name##Changed) \
public:                                                                      \
    Type name() const { return m_##name; }                                   \
    Type name##Shown() const                                                 \
    {                                                                        \
        if (!m_##name##Follows) {                                            \
            m_##name##Follows = true;                                        \
            ui::Translation::instance().follow(this, &std::remove_cvref_t<decltype(*this)>::name##Changed); \
        }                                                                    \
        return ui::Translation::instance().shown(m_##name);                  \
    }                                                                        \
    void setter(const Type &value)                                           \
    {                                                                        \
        if (m_##name == value)                                               \
            return;                                                          \
        m_##name = value;                                                    \
        emit name##Changed();                                                \
    }                                                                        \
    Q_SIGNAL void name##Changed();                                           \
                                                                             \
private:                                                                     \
    Type m_##name{};                                                         \
    mutable bool m_##name##Follows = false;
