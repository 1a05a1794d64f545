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
