#pragma once
// The one modal message box: a text with colour tags, a kind icon, one or two buttons,
// at most one action per button. A new message replaces the one on screen.
#include "platform/ui/Widgets.h"

#include <QMap>
#include <QObject>
#include <functional>

class MessageBoxController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Element, root)
    QX_CONSTANT(ui::Image, icon)
    QX_CONSTANT(ui::Label, messageText)
    QX_CONSTANT(ui::Button, button1)
    QX_CONSTANT(ui::Button, button2)
    Q_PROPERTY(QString messageHtml READ messageHtml NOTIFY layoutChanged)

public:
    static inline MessageBoxController *instance = nullptr;

    // Icon of each message kind ("error", "success").
    QMap<QString, QUrl> stateIcons;
    std::function<void()> OnButton1Click;
    std::function<void()> OnButton2Click;

    explicit MessageBoxController(QObject *parent = nullptr);
    ~MessageBoxController() override;

    // Registers the box, lays it out once and wires its buttons.
    void Start();

    Q_INVOKABLE void Show(const QString &message) { Show(message, QStringLiteral("error"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "OK")), QString()); }
    Q_INVOKABLE void Show(const QString &message, const QString &messageType, const QString &button1Text,
                          const QString &button2Text);
    // A listener belongs to the message shown next: a message shown without new listeners drops
    // those of the one before, so an error that replaces a question never runs its "Yes".
    void AddButton1Listener(std::function<void()> action)
    {
        OnButton1Click = std::move(action);
        m_listenersFresh = true;
    }
    void AddButton2Listener(std::function<void()> action)
    {
        OnButton2Click = std::move(action);
        m_listenersFresh = true;
    }
    Q_INVOKABLE void Hide();

    QString messageHtml() const;
    bool isShown() const { return root->visible(); }

signals:
    // The box's content or buttons changed: the view re-lays itself out.
    void layoutChanged();

private:
    void press(std::function<void()> &action);

    bool m_listenersFresh = false;
};

// The one way a component shows a message: through the registered box (a line of the debug
// error log when none is registered, as in a test without the shell).
void ShowMessage(const QString &message);
// A "success" message with one "OK" button.
void ShowSuccess(const QString &message);
// A "success" message with "OK" and a second button that runs `action` ("Share" a saved picture).
void ShowSuccess(const QString &message, const QString &actionText, std::function<void()> action);
// A question: `onYes` runs when the first button ("Yes") is pressed.
void AskQuestion(const QString &message, const QString &yesText, const QString &noText, std::function<void()> onYes);
// A request failed: the no-connection text with "Try again" (runs `retry`) when the server was
// never reached, otherwise the standard server-error text (or `serverText` when the server said
// why), with "Try again" too when `retryAlways`.
void ShowRequestFailure(const struct HttpResponse &response, std::function<void()> retry = {},
                        const QString &serverText = {}, bool retryAlways = false);
