#pragma once
// View-models of the UI toolkit: exactly what components ask of a widget.
// QML binds its controls to these; components never touch QML.
#include "platform/ui/Property.h"
#include "platform/ui/Translation.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace ui {

// Every view-model is a typed QML element, so qmllint checks the bindings to it; only
// components make them.
#define QX_VIEW_MODEL(QmlName)                                               \
    QML_NAMED_ELEMENT(QmlName)                                               \
    QML_UNCREATABLE("made by its component")

// Anything that can be shown or hidden and has a name.
class Element : public QObject
{
    Q_OBJECT
    QX_VIEW_MODEL(UiElement)
    QX_PROPERTY(bool, visible, setVisible)
    Q_PROPERTY(QString name READ objectName CONSTANT)

public:
    explicit Element(const QString &name = {}, QObject *parent = nullptr, bool visible = true)
        : QObject(parent), m_visible(visible)
    {
        setObjectName(name);
    }
    Q_INVOKABLE void show() { setVisible(true); }
    Q_INVOKABLE void hide() { setVisible(false); }
    // Asks the view to give this element the input focus.
    Q_INVOKABLE void focus() { emit focusRequested(); }

signals:
    void focusRequested();
};

class Label : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiLabel)
    QX_SHOWN_PROPERTY(QString, text, setText)

public:
    using Element::Element;
};

class Button : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiButton)
    QX_SHOWN_PROPERTY(QString, text, setText)
    QX_PROPERTY(bool, interactable, setInteractable)

public:
    explicit Button(const QString &name = {}, QObject *parent = nullptr)
        : Element(name, parent)
    {
        m_interactable = true;
    }
    // What the view calls when the user presses the button.
    Q_INVOKABLE void click()
    {
        if (m_interactable)
            emit clicked();
    }

signals:
    void clicked();
};

class TextField : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiTextField)
    QX_PROPERTY(QString, text, setTextValue)
    QX_PROPERTY(int, characterLimit, setCharacterLimit)
    QX_PROPERTY(int, caretPosition, setCaretPosition)
    QX_PROPERTY(int, selectionAnchor, setSelectionAnchor)
    QX_PROPERTY(bool, interactable, setInteractable)
    QX_SHOWN_PROPERTY(QString, placeholder, setPlaceholder)
    // The field takes the digits 0-9 only (numbers, codes): anything else typed is dropped.
    QX_PROPERTY(bool, digitsOnly, setDigitsOnly)

public:
    explicit TextField(const QString &name = {}, QObject *parent = nullptr)
        : Element(name, parent)
    {
        m_interactable = true;
    }
    // Typing: the text the user would see. A value longer than the character limit (0 = none)
    // is refused and the text stays as it was: a number one digit too long is no number to cut.
    Q_INVOKABLE void setText(const QString &value)
    {
        QString text = value;
        if (m_digitsOnly)
            text.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        if (m_characterLimit > 0 && text.size() > m_characterLimit)
            return;
        // A caret at the end stays at the end (a remembered or filled-in value), so the keyboard's
        // backspace and keys work where the user sees the caret.
        const bool atEnd = m_caretPosition >= int(m_text.size());
        setTextValue(m_characterLimit > 0 ? text.left(m_characterLimit) : text);
        if (atEnd || m_caretPosition > int(m_text.size()))
            setCaretPosition(int(m_text.size()));
    }
    // A phone number: digits only, eleven at most.
    void makePhoneNumber()
    {
        setDigitsOnly(true);
        setCharacterLimit(11);
    }
    Q_INVOKABLE void select() { emit onSelect(); }
    Q_INVOKABLE void endEdit() { emit onEndEdit(text()); }

signals:
    void onSelect();
    void onEndEdit(const QString &text);
};

class Dropdown : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiDropdown)
    QX_SHOWN_PROPERTY(QStringList, options, setOptions)
    QX_PROPERTY(bool, expanded, setExpanded)
    QX_PROPERTY(bool, interactable, setInteractable)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChangedSignal)
    Q_PROPERTY(QString currentText READ shownCurrentText NOTIFY valueChangedSignal)

public:
    explicit Dropdown(const QString &name = {}, QObject *parent = nullptr)
        : Element(name, parent)
    {
        m_interactable = true;
        connect(this, &Dropdown::optionsChanged, this, &Dropdown::valueChangedSignal);
        connect(this, &Dropdown::expandedChanged, this, [this] {
            if (m_expanded)
                s_open = this;
            else if (s_open == this)
                s_open = nullptr;
        });
    }
    ~Dropdown() override
    {
        if (s_open == this)
            s_open = nullptr;
    }
    // Closes the list the user has open, if any (the back key does that first); true if it did.
    static bool CloseOpenList()
    {
        if (!s_open)
            return false;
        s_open->setExpanded(false);
        return true;
    }
    int value() const { return m_value; }
    // The user picked an option: fires valueChanged when the index changes.
    Q_INVOKABLE void setValue(int index)
    {
        if (index == m_value)
            return;
        m_value = index;
        emit valueChangedSignal();
        emit valueChanged(index);
    }
    // Sets the index without notifying listeners (a code-side refresh).
    void setValueWithoutNotify(int index)
    {
        m_value = index;
        emit valueChangedSignal();
    }
    QString currentText() const
    {
        return m_value >= 0 && m_value < m_options.size() ? m_options.at(m_value) : QString();
    }
    QString shownCurrentText() const
    {
        if (!m_optionsFollows) {
            m_optionsFollows = true;
            Translation::instance().follow(this, &Dropdown::optionsChanged);
        }
        return Translation::instance().shown(currentText());
    }
    void clearOptions() { setOptions({}); }
    // New options with the first one selected, without notifying listeners.
    void replaceOptions(const QStringList &options)
    {
        setOptions(options);
        setValueWithoutNotify(0);
    }
    void addOptions(const QStringList &more) { setOptions(m_options + more); }
    void refreshShownValue() { emit valueChangedSignal(); }

signals:
    void valueChanged(int index);
    void valueChangedSignal();

private:
    static inline Dropdown *s_open = nullptr;

private:
    int m_value = 0;
};

class Toggle : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiToggle)
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    QX_PROPERTY(bool, interactable, setInteractable)
    QX_SHOWN_PROPERTY(QString, text, setText)

public:
    explicit Toggle(const QString &name = {}, QObject *parent = nullptr) : Element(name, parent)
    {
        m_interactable = true;
    }
    bool isOn() const { return m_isOn; }
    Q_INVOKABLE void setIsOn(bool on)
    {
        if (on == m_isOn)
            return;
        m_isOn = on;
        emit isOnChanged();
        emit valueChanged(on);
    }

signals:
    void isOnChanged();
    void valueChanged(bool on);

private:
    bool m_isOn = false;
};

class Slider : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiSlider)
    QX_PROPERTY(double, minValue, setMinValue)
    QX_PROPERTY(double, maxValue, setMaxValue)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChangedSignal)

public:
    explicit Slider(const QString &name = {}, QObject *parent = nullptr) : Element(name, parent)
    {
        m_maxValue = 1.0;
    }
    double value() const { return m_value; }
    Q_INVOKABLE void setValue(double v)
    {
        v = qBound(m_minValue, v, m_maxValue);
        if (v == m_value)
            return;
        m_value = v;
        emit valueChangedSignal();
        emit valueChanged(v);
    }

signals:
    void valueChanged(double value);
    void valueChangedSignal();

private:
    double m_value = 0;
};

// An image shows a tint colour and either a source URL or a picture of pixels.
// QML shows the picture through `pictureUrl` (served by ui::PictureProvider).
class Image : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiImage)
    QX_PROPERTY(QColor, color, setColor)
    QX_PROPERTY(QUrl, source, setSource)
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(int pictureSerial READ pictureSerial NOTIFY pictureChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit Image(const QString &name = {}, QObject *parent = nullptr);
    ~Image() override;
    QImage picture() const { return m_picture; }
    int pictureSerial() const { return m_serial; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QImage &image)
    {
        m_picture = image;
        ++m_serial;
        emit pictureChanged();
    }
    // Changes with every new picture, so QML reloads it; empty while there is none.
    QUrl pictureUrl() const;
    // The picture of the image with that id (the first path segment of its URL).
    static QImage pictureOf(quint64 id);

signals:
    void pictureChanged();

private:
    QImage m_picture;
    int m_serial = 0;
    quint64 m_id;
};

// A rectangle placed by an anchored position, with a size and an opacity.
// Positions are in reference-canvas units (1080 wide, y up) as the animations state them.
class Panel : public ui::Element
{
    Q_OBJECT
    QX_VIEW_MODEL(UiPanel)
    QX_PROPERTY(double, anchoredX, setAnchoredX)
    QX_PROPERTY(double, anchoredY, setAnchoredY)
    QX_PROPERTY(double, width, setWidth)
    QX_PROPERTY(double, height, setHeight)
    QX_PROPERTY(double, opacity, setOpacity)

public:
    explicit Panel(const QString &name = {}, QObject *parent = nullptr, bool visible = true)
        : Element(name, parent, visible)
    {
        m_opacity = 1.0;
    }
};

// A container that makes items from its template and shows them to QML as a list model.
class ItemList : public QAbstractListModel
{
    Q_OBJECT
    QX_VIEW_MODEL(UiItemList)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum Roles { ItemRole = Qt::UserRole + 1 };

    explicit ItemList(const QString &name = {}, QObject *parent = nullptr)
        : QAbstractListModel(parent)
    {
        setObjectName(name);
    }

    template<class T, class... Args>
    T *instantiate(Args &&...args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = item.get();
        const int row = int(m_items.size());
        beginInsertRows({}, row, row);
        m_items.push_back(std::move(item));
        endInsertRows();
        emit countChanged();
        return raw;
    }

    void clear()
    {
        if (m_items.empty())
            return;
        beginResetModel();
        m_items.clear();
        endResetModel();
        emit countChanged();
    }

    int count() const { return int(m_items.size()); }
    QObject *at(int i) const { return i >= 0 && i < count() ? m_items[size_t(i)].get() : nullptr; }
    template<class T>
    T *itemAt(int i) const
    {
        return qobject_cast<T *>(at(i));
    }
    Q_INVOKABLE QObject *get(int i) const { return at(i); }

    bool visible() const { return m_visible; }
    void setVisible(bool v)
    {
        if (v == m_visible)
            return;
        m_visible = v;
        emit visibleChanged();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : count();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != ItemRole || !index.isValid())
            return {};
        return QVariant::fromValue(at(index.row()));
    }
    QHash<int, QByteArray> roleNames() const override { return {{ItemRole, "item"}}; }

signals:
    void countChanged();
    void visibleChanged();

private:
    std::vector<std::unique_ptr<QObject>> m_items;
    bool m_visible = true;
};

// A list the page asked the server for, as far as the user sees it: when the last load
// failed, the page shows `text` and a retry where the list would be. The controller reports
// each answer; the app connects `retryRequested` to the load the page's showing runs.
class ListLoad : public QObject
{
    Q_OBJECT
    QX_VIEW_MODEL(UiListLoad)
    QX_PROPERTY(bool, failed, setFailed)
    Q_PROPERTY(QString text READ shownText NOTIFY textChanged)

public:
    explicit ListLoad(const QString &name = {}, QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(name);
        connect(&Translation::instance(), &Translation::languageChanged, this, &ListLoad::textChanged);
    }
    static QString FailedText() { return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This list could not be loaded.")); }
    QString text() const { return FailedText(); }
    QString shownText() const { return Translation::instance().shown(text()); }

    // An answer arrived: `received` is whether it held the list.
    void report(bool received) { setFailed(!received); }
    // The user asked again.
    Q_INVOKABLE void retry()
    {
        setFailed(false);
        emit retryRequested();
    }

signals:
    void retryRequested();
    void textChanged();
};

} // namespace ui
