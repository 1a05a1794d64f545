/*
 * Fills and keeps two shade lists: the catalogue and the signed-in user's saved shades. The
 * catalogue comes from the cache file when that yields a shade, else from a server request whose
 * answer is reversed, filtered, stored and announced. Saved shades come from a request too, or
 * from editing the local list once the server has accepted a save or removal; these paths meet in
 * setUserShades, which also has the colour bank regenerate its user colours. The counter
 * m_userShadesChanges ties requests and edits together: an answer asked for before a later edit is
 * ignored.
 */
#include "colours/ColorCodesController.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/ReadData.h"
#include "platform/Logging.h"

#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {

// The readable shades of an answer; unreadable ones are reported and left out.
std::vector<ToviraColorCodes> readable(std::vector<ToviraColorCodes> list, const char *what)
{
    int dropped = 0;
    // Prepare passes back through `dropped` how many shades it left out; `what` serves just to
    // tell the log which list they came from.
    auto shades = ToviraColorCodes::Prepare(std::move(list), &dropped);
    if (dropped)
        qCWarning(lcColours) << what << ": left out" << dropped << "shade(s) whose colour is not a number";
    return shades;
}

} // namespace

ColorCodesController::ColorCodesController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    catalogueLoad = new ui::ListLoad(QStringLiteral("catalogueLoad"), this);
    // Another user (or none) signed in: the saved shades were someone else's.
    if (hub && hub->authenticationManager)
        connect(hub->authenticationManager, &AuthenticationManager::userInfoChanged, this, [this] {
            // With the flag down, GetUserShadesQuietly asks again for the new user. A list that is
            // already empty is left alone, so no change signal and no bank update follow.
            m_userShadesKnown = false;
            if (!userColorCodes->empty())
                setUserShades({});
        });
}

QString ColorCodesController::CatalogueFailedText(int status)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Failed to Load Color Codes. Colors of happiness will not work!  \nError Code: %1"),
                       {ui::plain(HttpResponseExtention::StatusName(status))});
}

QString ColorCodesController::UserShadesFailedText(int status)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Failed to load User Color Codes. My shades will not work!  \nError Code: %1"),
                       {ui::plain(HttpResponseExtention::StatusName(status))});
}

void ColorCodesController::Start(ColorBankGenerator *bank)
{
    if (m_started)
        return;
    // Raised before loading, because a load from the file emits toviraColorCodesChanged from
    // inside this call, and a second Start made by a listener must find it set.
    m_started = true;
    colorBankGenerator = bank;
    GetToviraColorCodes();
}

void ColorCodesController::GetToviraColorCodesIfMissing()
{
    // A failed or empty answer lowers m_catalogueAsked again, which is what lets the next page
    // opening retry. Before Start nothing is sent, since Start does the first load itself.
    if (m_started && catalogueSize() == 0 && !m_catalogueAsked)
        GetToviraColorCodes();
}

void ColorCodesController::GetToviraColorCodes()
{
    // The file is tried on every call, even while a request is out; a shade found there makes a
    // request needless.
    if (LoadLocalFile())
        return;
    if (m_catalogueAsked)
        return;
    m_catalogueAsked = true;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<ToviraColorCodes>>(auth->baseURL, auth->toviraColorCodesExt, this);
    // Attached before Get, so the handler is in place whenever the answer comes.
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetToviraColorCodes(response); };
    helper->Get();
}

bool ColorCodesController::LoadLocalFile()
{
    auto stored = CacheFile::ReadRecord<std::vector<ToviraColorCodes>>(FilePaths::ToviraColorCodesJSON);
    if (!stored)
        return false;
    // A file without one readable shade still replaces the list and announces it, as an empty
    // list; the false result then sends GetToviraColorCodes on to the server.
    toviraColorCodes = MakeShadeList(readable(std::move(*stored), "catalogue file"));
    emit toviraColorCodesChanged();
    return !toviraColorCodes->empty();
}

void ColorCodesController::SaveLocalFile()
{
    CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, *toviraColorCodes, true);
}

void ColorCodesController::SetToviraColorCodes(const HttpResponse &response)
{
    // The catalogue is asked for without the loading panel, so its answer ends no pending request.
    m_catalogueAsked = false;
    auto answer = ReadData<std::vector<ToviraColorCodes>>(response);
    switch (answer.outcome) {
    case ReadOutcome::Received:
    case ReadOutcome::NoData: {
        // Reversed before it is saved, which is why LoadLocalFile must not reverse again. If the
        // server sends A, B, C, the list and the file hold C, B, A, and the next start reads C, B,
        // A.
        std::reverse(answer.data.begin(), answer.data.end());
        auto shades = readable(std::move(answer.data), "catalogue");
        catalogueLoad->report(!shades.empty());
        // Returning here keeps an empty list out of the file and leaves the list in memory as it
        // was.
        if (shades.empty()) {
            ShowMessage(EmptyCatalogueText);
            return;
        }
        // SaveLocalFile writes the member, so the list is assigned first; listeners hear of it
        // last, when list and file agree.
        toviraColorCodes = MakeShadeList(std::move(shades));
        SaveLocalFile();
        emit toviraColorCodesChanged();
        return;
    }
    case ReadOutcome::Failed:
    case ReadOutcome::NoEnvelope:
    case ReadOutcome::WrongShape:
        // An answer that cannot be read is no catalogue either.
        catalogueLoad->report(false);
        ShowMessage(CatalogueFailedText(response.StatusCode));
        return;
    }
}

void ColorCodesController::GetUserColorCodes()
{
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // A guest (or nobody) has no id to ask with; the request would only be refused.
    if (m_hub->isGuest() || !auth->userInfo || auth->userInfo->id.isEmpty()) {
        ShowMessage(GuestShadesText);
        return;
    }
    // The id becomes one segment of the path, so characters such as a slash must be escaped: "a/b"
    // turns into "a%2Fb". The encoded form is plain ASCII, so reading it as Latin-1 loses nothing.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(auth->userInfo->id));
    auto *helper =
        new EventDrivenHelper<std::vector<ToviraColorCodes>>(auth->baseURL, auth->saveMyShadesExt + "/" + id, this);
    // `asked` is the counter's value at the time of asking. If it was 3 and a save makes it 4
    // before the answer comes, the answer lacks that save and is dropped.
    helper->OnGetRequestComplete += [this, asked = m_userShadesChanges](const HttpResponse &response) {
        if (asked == m_userShadesChanges)
            SetUserColorCodes(response);
    };
    helper->Get();
}

void ColorCodesController::GetUserShadesQuietly()
{
    // The flag goes up when an answer has been read, not when it is asked for, so after a failed
    // or dropped answer the next call asks again.
    if (m_userShadesKnown || !signedIn())
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(auth->userInfo->id));
    auto *helper =
        new EventDrivenHelper<std::vector<ToviraColorCodes>>(auth->baseURL, auth->saveMyShadesExt + "/" + id, this);
    helper->OnGetRequestComplete += [this, asked = m_userShadesChanges](const HttpResponse &response) {
        if (asked == m_userShadesChanges)
            SetUserColorCodes(response, true);
    };
    helper->Get();
}

void ColorCodesController::SetUserColorCodes(const HttpResponse &response, bool quiet)
{
    auto answer = ReadData<std::vector<ToviraColorCodes>>(response);
    switch (answer.outcome) {
    case ReadOutcome::Received:
    case ReadOutcome::NoData: {
        qCDebug(lcColours) << "Success";
        auto shades = readable(std::move(answer.data), "My Shades");
        // The list is the server's: an empty answer (the last shade was removed, perhaps on
        // another phone) empties it, and the page says how to add one.
        std::reverse(shades.begin(), shades.end());
        // Set before the list, because setUserShades emits a signal, and a listener calling
        // GetUserShadesQuietly from it would otherwise send another request.
        m_userShadesKnown = true;
        setUserShades(std::move(shades));
        return;
    }
    case ReadOutcome::Failed:
    case ReadOutcome::NoEnvelope:
    case ReadOutcome::WrongShape:
        // A failure leaves the list and m_userShadesKnown untouched; `quiet` decides just whether
        // the user is told.
        if (!quiet)
            ShowMessage(UserShadesFailedText(response.StatusCode));
        return;
    }
}

void ColorCodesController::setUserShades(std::vector<ToviraColorCodes> shades)
{
    // A new list is made rather than the old one edited, since readers may still hold the old one.
    // It is in place before the signal and the bank call, and the bank is null until Start.
    userColorCodes = MakeShadeList(std::move(shades));
    emit userColorCodesChanged();
    if (colorBankGenerator)
        colorBankGenerator->GenerateUserColors();
}

bool ColorCodesController::signedIn() const
{
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // The order matters: userInfo may be null, so it is tested before its id is read. SaveMyShade
    // and RemoveMyShade rely on this check when they use the id.
    return !m_hub->isGuest() && auth->userInfo && !auth->userInfo->id.isEmpty();
}

bool ColorCodesController::IsSaved(qint32 shadeId) const
{
    // Compares ids, not codes, and knows just the local list: before the saved shades have been
    // loaded the result is false even for a shade the server holds.
    return std::any_of(userColorCodes->begin(), userColorCodes->end(),
                       [shadeId](const ToviraColorCodes &s) { return s.id == shadeId; });
}

const ToviraColorCodes *ColorCodesController::FindShade(const QString &shadeCode) const
{
    // With duplicate codes the first in list order wins. The pointer leads into the current list,
    // so a caller that keeps it across a reload must hold that ShadeList too.
    for (const ToviraColorCodes &s : *toviraColorCodes)
        if (s.shadeCode == shadeCode)
            return &s;
    return nullptr;
}

void ColorCodesController::reportRefusal(const HttpResponse &response)
{
    const auto answer = ReadData<Records::json>(response);
    // A refusal without a text of its own still says that it failed.
    ShowMessage(!answer.firstError.isEmpty() ? answer.firstError
                                             : HttpResponseExtention::ServerErrorMessage(response.StatusCode));
}

void ColorCodesController::SaveMyShade(const ToviraColorCodes &shade)
{
    if (!signedIn()) {
        ShowMessage(LoginToSaveText);
        return;
    }
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    const ColorCodeSaveData body(shade.shadeCode, auth->userInfo->id, shade.id);
    qCDebug(lcColours).noquote() << "Color Data is " + body.name + " " + body.userId + "  "
            + QString::number(body.colorCodeId);
    auto *helper = new EventDrivenHelper<ColorCodeSaveData>(auth->baseURL, auth->saveMyShadesExt, this);
    // The shade is captured by value, because the caller's reference may be gone by the time the
    // answer arrives.
    helper->OnPostRequestComplete += [this, shade](const HttpResponse &response) {
        // Comes before the success test, so the panel raised above is taken down after a refusal
        // as well.
        m_hub->ShowLoadingPanel(false);
        if (!response.IsSuccessStatusCode()) {
            reportRefusal(response);
            return;
        }
        qCDebug(lcColours) << "Success";
        // Counted even if the shade is already listed, so a list requested before this save cannot
        // replace what is shown.
        ++m_userShadesChanges;
        // Saving a shade twice neither duplicates nor moves it: with ids 7, 4, saving 9 gives 9,
        // 7, 4, while saving 4 again leaves 7, 4.
        if (!IsSaved(shade.id)) {
            std::vector<ToviraColorCodes> shades{shade};
            shades.insert(shades.end(), userColorCodes->begin(), userColorCodes->end());
            setUserShades(std::move(shades));
        }
        ShowSuccess(SavedText);
    };
    helper->Post(body);
}

void ColorCodesController::RemoveMyShade(const ToviraColorCodes &shade)
{
    if (!signedIn()) {
        ShowMessage(GuestShadesText);
        return;
    }
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    const ColorCodeSaveData body(shade.shadeCode, auth->userInfo->id, shade.id);
    auto *helper =
        new EventDrivenHelper<ColorCodeSaveData>(auth->baseURL, auth->saveMyShadesExt + QStringLiteral("/remove"), this);
    helper->OnPostRequestComplete += [this, shade](const HttpResponse &response) {
        m_hub->ShowLoadingPanel(false);
        if (!response.IsSuccessStatusCode()) {
            reportRefusal(response);
            return;
        }
        ++m_userShadesChanges;
        std::vector<ToviraColorCodes> shades;
        // Keeps the order of the rest: removing id 4 from 7, 4, 9 leaves 7, 9. An id that is not
        // listed gives an equal list, which is still announced.
        for (const ToviraColorCodes &s : *userColorCodes)
            if (s.id != shade.id)
                shades.push_back(s);
        setUserShades(std::move(shades));
        ShowSuccess(RemovedText(shade.DisplayName()));
    };
    helper->Post(body);
}

void ColorCodesController::AskToRemoveMyShade(const ToviraColorCodes &shade)
{
    // The answer may come after the controller is gone, so the callback holds a guarded pointer
    // and its own copy of the shade.
    AskQuestion(RemoveQuestion(shade.DisplayName()), QStringLiteral("Yes"), QStringLiteral("No"),
                [self = QPointer<ColorCodesController>(this), shade] {
                    if (self)
                        self->RemoveMyShade(shade);
                });
}
