/*
 * Fills a dropdown with complaint types, from the cache file when it holds any and otherwise from
 * the server, and posts the user's text with the number of the chosen type. Showing the page
 * starts the load. Cached and fetched lists both end in useTypes, and SendComplain later turns the
 * dropdown's text back into a number through the list kept there. Answers arrive in callbacks, and
 * each response handler first lowers the loading panel that its request raised.
 */
#include "services/ComplaintController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/ReadData.h"

#include <algorithm>

ComplaintController::ComplaintController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    complaintTypeDropdown = new ui::Dropdown(QStringLiteral("complaintTypeDropdown"), this);
    complaintDetailsIInput = new ui::TextField(QStringLiteral("complaintDetailsIInput"), this);
    // The length limit lives on the field alone: SendComplain checks only that the text is not
    // empty.
    complaintDetailsIInput->setCharacterLimit(MaxDetailsLength);
    SubmitButton = new ui::Button(QStringLiteral("SubmitButton"), this);
    SubmitButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Submit")));
    connect(SubmitButton, &ui::Button::clicked, this, &ComplaintController::SendComplain);
}

void ComplaintController::OnPageShown()
{
    // Set only after a non-empty list came from the server. Until then each showing runs the load
    // again, which a filled cache answers without a request.
    if (initialized)
        return;
    SubmitButton->setInteractable(true);
    GetComplainTypeData();
}

void ComplaintController::ForgetAccount()
{
    // Only the typed text goes. The types and the initialized flag stay, so a list already
    // received is not loaded again.
    complaintDetailsIInput->setText(QString());
}

void ComplaintController::useTypes(const QList<ValueData> &types)
{
    // The list and the options must change together: SendComplain looks the chosen text up in
    // complainTypes, and an option missing there could not be sent.
    complainTypes = types;
    complaintTypeDropdown->replaceOptions(ValueData::Texts(types));
}

void ComplaintController::GetComplainTypeData()
{
    // A cached empty list would leave nothing to choose for good: it counts as missing.
    if (auto cached = CacheFile::ReadRecord<std::vector<ValueData>>(FilePaths::ToviraComplainTypesJSON);
        cached && !cached->empty()) {
        // The cached list is used in its stored order, which is by value because
        // SetComplainTypeData sorts before it writes.
        useTypes(QList<ValueData>(cached->begin(), cached->end()));
        return;
    }
    if (!m_hub || !m_hub->authenticationManager)
        return;
    // Raised only once the request is certain to be made, since the early returns above would
    // leave nothing to lower it.
    m_hub->ShowLoadingPanel(true);
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<ValueData>>(auth->baseURL, auth->complaintTypeExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetComplainTypeData(response); };
    helper->Get();
}

void ComplaintController::SetComplainTypeData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ValueData>>(response);
    switch (answer.outcome) {
    case ReadOutcome::Failed:
        ShowRequestFailure(response, [this] { GetComplainTypeData(); });
        SubmitButton->setInteractable(false);
        return;
    case ReadOutcome::NoEnvelope:
    case ReadOutcome::NoData:
    case ReadOutcome::WrongShape:
        // Nothing usable arrived: nothing is cached, and the next showing asks again.
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Could not read the <color=yellow>Complaint Types</color> sent by the server")));
        SubmitButton->setInteractable(false);
        return;
    case ReadOutcome::Received:
        break;
    }
    // An empty list still runs through the lines below: it empties the dropdown and is written to
    // the cache, where GetComplainTypeData counts it as missing. With initialized still false, the
    // next showing asks the server again.
    if (answer.data.empty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "0 <color=yellow>Complaint Type</color> data received from server")));
        SubmitButton->setInteractable(false);
    } else {
        initialized = true;
    }
    std::vector<ValueData> sorted = answer.data;
    // Orders by value, so 3, 1, 2 is offered as 1, 2, 3; types with equal values keep the server's
    // order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    useTypes(QList<ValueData>(sorted.begin(), sorted.end()));
    CacheFile::WriteRecord(FilePaths::ToviraComplainTypesJSON, sorted);
}

void ComplaintController::SendComplain()
{
    const QString details = complaintDetailsIInput->text();
    if (details.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please add complain details")));
        return;
    }
    // A negative value means that no option is chosen, so currentText would name no type.
    if (complaintTypeDropdown->options().isEmpty() || complaintTypeDropdown->value() < 0) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please select a <color=yellow>Complaint Type</color>")));
        return;
    }
    const QString typeText = complaintTypeDropdown->currentText();
    // The match is by shown text, and the first of two types with the same text wins. With 1
    // "Paint" and 2 "Delay", choosing "Delay" sends 2.
    const auto type = std::find_if(complainTypes.cbegin(), complainTypes.cend(),
                                   [&typeText](const ValueData &v) { return v.text == typeText; });
    if (type == complainTypes.cend()) {
        qCWarning(lcServices) << "no complaint type named" << typeText;
        return;
    }
    ComplainData data;
    data.complainType = type->value;
    data.complainDetails = details;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ComplainData>(auth->baseURL, auth->submitComplaintExt, this);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { SendComplainResponse(response); };
    helper->Post(data);
}

void ComplaintController::SendComplainResponse(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your Complain has been submitted successfully.")));
        // Cleared only on success; after a failure the text stays, so the user can submit it again
        // without retyping.
        complaintDetailsIInput->setText(QString());
        return;
    }
    ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "An Error Occured. Please Try Again.")));
}
