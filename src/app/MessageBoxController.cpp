/*
 * Drives the shared message box and the free functions through which other components reach it.
 * Those functions go through the registered instance and write to the log when there is none, so
 * Start has to run before messages can appear. A caller that wants an action on a button adds the
 * listener first and calls Show second, because Show drops listeners that were not added since the
 * last message. A click runs the stored action and then hides the box, which clears both actions.
 */
#include "app/MessageBoxController.h"
#include "net/HttpResponseExtention.h"
#include "platform/Logging.h"

#include "platform/ui/RichText.h"

#include <QLoggingCategory>


MessageBoxController::MessageBoxController(QObject *parent) : QObject(parent)
{
    root = new ui::Element(QStringLiteral("MessageBox"), this, false);
    icon = new ui::Image(QStringLiteral("MessageBoxIcon"), this);
    messageText = new ui::Label(QStringLiteral("MessageBoxText"), this);
    button1 = new ui::Button(QStringLiteral("MessageBoxButton1"), this);
    button2 = new ui::Button(QStringLiteral("MessageBoxButton2"), this);
    connect(messageText, &ui::Label::textChanged, this, &MessageBoxController::layoutChanged);
}

MessageBoxController::~MessageBoxController()
{
    // A box that is no longer the registered one must not unregister its successor.
    if (instance == this)
        instance = nullptr;
}

void MessageBoxController::Start()
{
    instance = this;
    root->show();
    root->hide();
    // press gets the member itself, so a click runs the action set at that time, not the one
    // present at start-up. Call Start once: a second call would connect each button again.
    connect(button1, &ui::Button::clicked, this, [this] { press(OnButton1Click); });
    connect(button2, &ui::Button::clicked, this, [this] { press(OnButton2Click); });
}

void MessageBoxController::press(std::function<void()> &action)
{
    // The action runs before the box hides; a message it shows is hidden right after.
    if (action) {
        // Runs a copy, because the action may itself call Show or Hide, which reset the member
        // while it would still be executing.
        auto run = action;
        run();
    }
    Hide();
}

void MessageBoxController::Show(const QString &message, const QString &messageType, const QString &button1Text,
                                const QString &button2Text)
{
    // Reads the flag and resets it in one step. After AddButton1Listener it is true, so this Show
    // keeps the actions; the next Show without a listener finds false and clears them.
    if (!std::exchange(m_listenersFresh, false)) {
        OnButton1Click = nullptr;
        OnButton2Click = nullptr;
    }
    messageText->setText(message);
    if (!stateIcons.contains(messageType))
        qCWarning(lcApp) << "message box: no icon for kind" << messageType;
    // An unknown kind yields an empty URL: the message still appears, without an icon.
    icon->setSource(stateIcons.value(messageType));
    button1->setText(button1Text);
    button2->setVisible(!button2Text.isEmpty());
    button2->setText(button2Text);
    root->show();
    emit layoutChanged();
}

void MessageBoxController::Hide()
{
    root->hide();
    OnButton1Click = nullptr;
    OnButton2Click = nullptr;
}

QString MessageBoxController::messageHtml() const
{
    return ui::richTextToHtml(messageText->textShown());
}

void ShowMessage(const QString &message)
{
    if (MessageBoxController::instance)
        MessageBoxController::instance->Show(message);
    else
        qCWarning(lcApp).noquote() << "message (no message box):" << message;
}

void ShowSuccess(const QString &message)
{
    if (MessageBoxController::instance)
        MessageBoxController::instance->Show(message, QStringLiteral("success"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "OK")), QString());
    else
        qCInfo(lcApp).noquote() << "message (no message box):" << message;
}

void ShowSuccess(const QString &message, const QString &actionText, std::function<void()> action)
{
    // Without a box the text is only logged and the action never runs.
    if (!MessageBoxController::instance) {
        qCInfo(lcApp).noquote() << "message (no message box):" << message;
        return;
    }
    MessageBoxController::instance->AddButton2Listener(std::move(action));
    MessageBoxController::instance->Show(message, QStringLiteral("success"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "OK")),
                                         actionText);
}

void ShowRequestFailure(const HttpResponse &response, std::function<void()> retry, const QString &serverText,
                        bool retryAlways)
{
    // A missing connection wins over any server text. Otherwise a status of 500 with an empty
    // serverText gives the standard text for 500, and a given serverText is shown as it is.
    const QString text = response.NoConnection ? HttpResponseExtention::NoConnectionMessage()
        : serverText.isEmpty()                  ? HttpResponseExtention::ServerErrorMessage(response.StatusCode)
                                                : serverText;
    // "Try again" needs a retry to run, a registered box, and either no connection or retryAlways;
    // anything else becomes a plain message.
    if (!retry || !(response.NoConnection || retryAlways) || !MessageBoxController::instance) {
        ShowMessage(text);
        return;
    }
    MessageBoxController::instance->AddButton1Listener(std::move(retry));
    MessageBoxController::instance->Show(text, QStringLiteral("error"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Try again")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Cancel")));
}

void AskQuestion(const QString &message, const QString &yesText, const QString &noText, std::function<void()> onYes)
{
    if (!MessageBoxController::instance) {
        qCWarning(lcApp).noquote() << "question (no message box):" << message;
        return;
    }
    MessageBoxController::instance->AddButton1Listener(std::move(onYes));
    MessageBoxController::instance->Show(message, QStringLiteral("error"), yesText, noText);
}
