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

#include <QUrl>
#include <algorithm>

namespace {

// The readable shades of an answer; unreadable ones are reported and left out.
std::vector<ToviraColorCodes> readable(std::vector<ToviraColorCodes> list, const char *what)
{
    int dropped = 0;
    auto shades = ToviraColorCodes::Prepare(std::move(list), &dropped);
    if (dropped)
        qCWarning(lcColours) << what << ": left out" << dropped << "shade(s) whose colour is not a number";
    return shades;
}

} // namespace

ColorCodesController::ColorCodesController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    catalogueLoad = new ui::ListLoad(QStringLiteral("catalogueLoad"), this);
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
    m_started = true;
    colorBankGenerator = bank;
    GetToviraColorCodes();
}

void ColorCodesController::GetToviraColorCodesIfMissing()
{
    if (m_started && catalogueSize() == 0 && !m_catalogueAsked)
        GetToviraColorCodes();
}

void ColorCodesController::GetToviraColorCodes()
{
    if (LoadLocalFile())
        return;
    if (m_catalogueAsked)
        return;
    m_catalogueAsked = true;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<ToviraColorCodes>>(auth->baseURL, auth->toviraColorCodesExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetToviraColorCodes(response); };
    helper->Get();
}

bool ColorCodesController::LoadLocalFile()
{
    auto stored = CacheFile::ReadRecord<std::vector<ToviraColorCodes>>(FilePaths::ToviraColorCodesJSON);
    if (!stored)
        return false;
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
        std::reverse(answer.data.begin(), answer.data.end());
        auto shades = readable(std::move(answer.data), "catalogue");
        catalogueLoad->report(!shades.empty());
        if (shades.empty()) {
            ShowMessage(EmptyCatalogueText);
            return;
        }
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
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(auth->userInfo->id));
    auto *helper =
        new EventDrivenHelper<std::vector<ToviraColorCodes>>(auth->baseURL, auth->saveMyShadesExt + "/" + id, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetUserColorCodes(response); };
    helper->Get();
}

void ColorCodesController::SetUserColorCodes(const HttpResponse &response)
{
    auto answer = ReadData<std::vector<ToviraColorCodes>>(response);
    switch (answer.outcome) {
    case ReadOutcome::Received:
    case ReadOutcome::NoData: {
        qCDebug(lcColours) << "Success";
        auto shades = readable(std::move(answer.data), "My Shades");
        if (shades.empty()) {
            ShowMessage(NoUserShadesText);
            return;
        }
        std::reverse(shades.begin(), shades.end());
        userColorCodes = MakeShadeList(std::move(shades));
        emit userColorCodesChanged();
        if (colorBankGenerator)
            colorBankGenerator->GenerateUserColors();
        return;
    }
    case ReadOutcome::Failed:
    case ReadOutcome::NoEnvelope:
    case ReadOutcome::WrongShape:
        ShowMessage(UserShadesFailedText(response.StatusCode));
        return;
    }
}
