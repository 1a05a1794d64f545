// The hub's two small server-backed actions: the toll-free hotline (fetched, then dialled) and
// redeeming a friend's referral code.
#include "app/UIManager.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/HotlineData.h"
#include "app/MessageBoxController.h"
#include "loyalty/LoyaltyProgramController.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"

#include <QUrl>

namespace {
// Typed text as one path segment. "." and ".." cannot be one: a URL resolves them.
std::optional<QString> pathSegment(const QString &text)
{
    if (text == QLatin1String(".") || text == QLatin1String(".."))
        return std::nullopt;
    // Letters, digits and "-._~" stay as they are and every other byte is escaped, so a typed
    // "AB/12" becomes "AB%2F12" and remains one segment. Dots pass unchanged, which is why the two
    // dot texts are tested first. The result is plain ASCII, so reading it as Latin-1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

// Dials the number that authenticationManager holds at this moment and sends no request itself;
// SetHotline is what replaces that number.
void UIManager::CallHotline()
{
    if (!authenticationManager)
        return;
    const QString number = authenticationManager->hotlineNumber;
    const QUrl link(QStringLiteral("tel:") + number);
    // Asked first because a device without a dialler has nothing to open a tel: link with; the
    // user then gets the number to dial by hand.
    if (m_system->canOpenUrl(link))
        m_system->openUrl(link);
    else
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "This device cannot place calls. Please call the hotline <color=yellow>%1</color> from your phone."),
                                {ui::plain(number)}));
}

// Only starts the request. The number is in place once SetHotline has run from the completion
// handler, so a caller follows hotlineNumberChanged instead of reading the number right after this
// call.
void UIManager::GetHotline()
{
    if (!authenticationManager)
        return;
    auto *helper = new EventDrivenHelper<HotlineData>(authenticationManager->baseURL,
                                                      authenticationManager->hotlineNumberExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetHotline(response); };
    helper->Get();
}

// Either way a number is stored before the signal goes out, so a listener that reads
// hotlineNumber() gets the new one. The manager is used unchecked here because GetHotline sends
// nothing without it.
void UIManager::SetHotline(const HttpResponse &response)
{
    const auto answer = ReadData<HotlineData>(response);
    // An answer whose number is only blanks trims to nothing and takes the fallback path below.
    if (answer.received() && !answer.data.freeCallNumber.trimmed().isEmpty()) {
        authenticationManager->hotlineNumber = answer.data.freeCallNumber;
        emit hotlineNumberChanged();
        return;
    }
    ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Failed to retrieve <color=yellow>Hotline Number</color> from server")));
    authenticationManager->hotlineNumber = FallbackHotlineNumber();
    emit hotlineNumberChanged();
}

QString UIManager::hotlineNumber() const
{
    return authenticationManager ? authenticationManager->hotlineNumber : QString();
}

void UIManager::ShowReferralPanel()
{
    referralPanel->show();
}

void UIManager::UseReferralCode()
{
    // A second tap while the first is on its way sends nothing: one code, one redemption.
    if (m_referralRequest)
        return;
    const QString code = referalCodeInput->text();
    if (code.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please Enter A Referral Code")));
        return;
    }
    if (!authenticationManager || !authenticationManager->userInfo || authenticationManager->userInfo->id.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please log in to use a referral code")));
        return;
    }
    const auto codeSegment = pathSegment(code);
    const auto userSegment = pathSegment(authenticationManager->userInfo->id);
    if (!codeSegment || !userSegment) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This referral code does not exist")));
        return;
    }
    // With the extension "ref", the user "7" and the code "AB/12" the path is "ref/7/AB%2F12".
    const QString path = authenticationManager->referralCodeExt + QLatin1Char('/') + *userSegment + QLatin1Char('/')
        + *codeSegment;
    auto *helper = new EventDrivenHelper<bool>(authenticationManager->baseURL, path, this);
    // Set before Post and cleared first in the handler, so the guard at the top covers the whole
    // wait and a failed attempt can be repeated.
    m_referralRequest = helper;
    helper->OnPostRequestComplete += [this](const HttpResponse &response) {
        m_referralRequest = nullptr;
        ConfirmReferalCode(response);
    };
    helper->Post(false);
}

// The panel is hidden only on success; after a failure it stays open, so the user can correct the
// code and try again.
void UIManager::ConfirmReferalCode(const HttpResponse &response)
{
    if (response.IsSuccessStatusCode()) {
        referralPanel->hide();
        // A user redeems one code: the offer goes away.
        if (loginPageController)
            loginPageController->referalUseButton->hide();
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Referral code has been used successfully. You have received your gift. Check "
                                   "Loyalty Program for reward.")));
        if (LoyaltyProgramController)
            LoyaltyProgramController->GetLoyaltyData();
        return;
    }
    qCDebug(lcApp) << "Failed  " << response.ReasonPhrase;
    const auto answer = ReadData<Records::json>(response);
    // The server's message wins over its first error, and the connection text is left for an
    // answer that carries neither.
    if (!answer.message.isEmpty())
        ShowMessage(answer.message);
    else if (!answer.firstError.isEmpty())
        ShowMessage(answer.firstError);
    else
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Could not reach the server. Please check your connection and try again.")));
}
