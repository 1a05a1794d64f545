/*
 * Runs the form that requests a paint service, from filling its lists to sending it and following
 * up the answer. SetData asks for the place lists and service types and fills in the signed-in
 * user; answers may come in any order, so the home place is tried again after each place list.
 * RequestService checks the form and posts it, with the paint project's shades and estimate if one
 * was booked. After an acceptance the project's picture may follow in a second request, and the
 * flag withProject links these steps until the job is finished.
 */
#include "services/ServiceRequisitionController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "analytics/FacebookManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/AddressChoices.h"
#include "location/ValueData.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "visualiser/PaintProject.h"

#include <QPointer>
#include <QUrl>

#include <QLoggingCategory>
#include <algorithm>


ServiceRequisitionController::ServiceRequisitionController(UIManager *hub, QObject *parent)
    : QObject(parent), m_hub(hub)
{
    typeOfRequirement_dropdown = new ui::Dropdown(QStringLiteral("typeOfRequirement_dropdown"), this);
    districtsOfSR_dropdown = new ui::Dropdown(QStringLiteral("districtsOfSR_dropdown"), this);
    thanasOfSR_dropdown = new ui::Dropdown(QStringLiteral("thanasOfSR_dropdown"), this);
    sr_fullName = new ui::TextField(QStringLiteral("sr_fullName"), this);
    sr_phoneNumber = new ui::TextField(QStringLiteral("sr_phoneNumber"), this);
    sr_phoneNumber->makePhoneNumber();
    sr_address = new ui::TextField(QStringLiteral("sr_address"), this);
    sr_details = new ui::TextField(QStringLiteral("sr_details"), this);
    sr_UsePoint = new ui::Toggle(QStringLiteral("sr_UsePoint"), this);
    sr_pointAmount = new ui::TextField(QStringLiteral("sr_pointAmount"), this);
    RequestServiceButton = new ui::Button(QStringLiteral("RequestServiceButton"), this);
    connect(RequestServiceButton, &ui::Button::clicked, this, &ServiceRequisitionController::RequestService);
    // The address of the district map is taken once, here, so the hub needs its location manager
    // before this object is made; otherwise the choices work without a map.
    LocationDataManager *data = locations();
    m_address = new AddressChoices({.district = districtsOfSR_dropdown,
                                    .thana = thanasOfSR_dropdown,
                                    .districtThanas = data ? &data->DistrictWithThana : nullptr,
                                    .defaultDistrict = DefaultDistrictIndex,
                                    .followHeldMap = true},
                                   this);
    // A district without thanas cannot be sent.
    connect(m_address, &AddressChoices::thanasChecked, RequestServiceButton, &ui::Button::setInteractable);
}

// Null without a hub or before the hub has its manager, so callers test the result.
LocationDataManager *ServiceRequisitionController::locations() const
{
    return m_hub ? m_hub->LocationDataManager : nullptr;
}

void ServiceRequisitionController::SetData()
{
    GetDistrictData();
    GetThanaData();
    GetDistrictThanaData();
    GetServiceTypes();
    SetSRInputFields();
}

void ServiceRequisitionController::GetDistrictData()
{
    if (LocationDataManager *data = locations()) {
        // The listener is added before the request, so an answer delivered at once is not missed.
        data->OnGetDistricts.Add(this, [this](const QList<ValueData> &l) { SetDistrictData(l); });
        data->GetDistrictData();
    }
}

void ServiceRequisitionController::GetThanaData()
{
    if (LocationDataManager *data = locations())
        data->GetThanaData();
}

void ServiceRequisitionController::GetDistrictThanaData()
{
    if (LocationDataManager *data = locations()) {
        data->OnDistrictThanaMap.Add(this, [this](const LocationMap &m) { UpdateUI(m); });
        data->GetDistrictThanaData();
    }
}

void ServiceRequisitionController::GetServiceTypes()
{
    // The types are fetched until one answer succeeds. A failed answer leaves the flag false, so
    // the next SetData tries again.
    if (ServiceTypesLoaded)
        return;
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ValueData>(auth->baseURL, auth->serviceTypeExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetServiceType(response); };
    helper->Get();
}

void ServiceRequisitionController::SetServiceType(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // The loading panel is already down here, so a failed answer does not leave it over the form.
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (!answer.received()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "An error occured. Please try again")));
        return;
    }
    serviceTypes = QList<ValueData>(answer.data.begin(), answer.data.end());
    QList<ValueData> byId = serviceTypes;
    // Only the copy for the dropdown is sorted: ids 3, 1, 2 are listed as 1, 2, 3, and equal ids
    // keep the server's order. The choice is later looked up in serviceTypes by its text, so the
    // differing orders do no harm.
    std::stable_sort(byId.begin(), byId.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    typeOfRequirement_dropdown->replaceOptions(ValueData::Texts(byId));
    ServiceTypesLoaded = true;
}

void ServiceRequisitionController::ClearForm()
{
    for (ui::TextField *field : {sr_fullName, sr_phoneNumber, sr_address, sr_details, sr_pointAmount})
        field->setText(QString());
    sr_UsePoint->setIsOn(false);
    m_address->Select(AddressChoices::District, QString());
    m_address->Select(AddressChoices::Thana, QString());
}

// Besides the visible fields, the remembered home place has to go, or a list arriving late would
// select the last account's district. Resetting m_filledFor makes the next signed-in user count as
// a new account.
void ServiceRequisitionController::ForgetAccount()
{
    ClearForm();
    setWithProject(false);
    m_projectDetails.clear();
    m_filledFor.reset();
    m_homeDistrict.clear();
    m_homeThana.clear();
}

void ServiceRequisitionController::SetSRInputFields()
{
    const AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    // The phone number identifies the account. No session is nullopt, which differs from a session
    // whose number is empty.
    const std::optional<QString> account =
        auth && auth->userInfo ? std::optional<QString>(auth->userInfo->phoneNumber) : std::nullopt;
    // Within one session the form keeps what was typed; another account starts empty.
    if (account != m_filledFor)
        ClearForm();
    m_filledFor = account;
    if (!account)
        return;
    const UserInfo &user = *auth->userInfo;
    // Name, phone and address are written on every call with a session; the details, the points
    // and the toggle are left as they are unless the account changed.
    sr_fullName->setText(user.fullName);
    sr_phoneNumber->setText(user.phoneNumber);
    sr_address->setText(user.address);
    m_homeDistrict = user.districtName;
    m_homeThana = user.thanaName;
    selectHomePlace();
}

// Called after the form is filled and after each place list arrives, and does as much as the lists
// allow. If the districts are missing it returns; if the district can be chosen but has no thanas
// yet, the home place is kept for the next call; once thanas are there, the thana is chosen and
// the home place is cleared.
void ServiceRequisitionController::selectHomePlace()
{
    if (m_homeDistrict.isEmpty() || !districtsOfSR_dropdown->options().contains(m_homeDistrict))
        return;
    // Changing the district refills the thanas through the listener before the thana is chosen.
    if (districtsOfSR_dropdown->currentText() != m_homeDistrict)
        m_address->Select(AddressChoices::District, m_homeDistrict);
    if (!thanasOfSR_dropdown->options().isEmpty()) {
        m_address->Select(AddressChoices::Thana, m_homeThana);
        // Done: later arrivals leave the user's own choice alone.
        m_homeDistrict.clear();
        m_homeThana.clear();
    }
}

void ServiceRequisitionController::SetDistrictData(const QList<ValueData> &districts)
{
    m_address->SetNames(AddressChoices::District, ValueData::Texts(districts));
    // Lists that arrive after the form was filled still start from the user's own place.
    selectHomePlace();
}

// The argument is not used: m_address was given a pointer to the location manager's own map when
// it was made.
void ServiceRequisitionController::UpdateUI(const LocationMap &)
{
    m_address->MapArrived();
    selectHomePlace();
}

void ServiceRequisitionController::DistrictValueChanged()
{
    m_address->DistrictChanged();
}

// Reads the form, refuses it with the first problem found, and otherwise posts it. The order of
// refusals is the form's own check, the service type, the place, then the points. Every refusal
// returns before the loading panel is shown, so none has to take it down.
void ServiceRequisitionController::RequestService()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    LocationDataManager *data = locations();
    if (!auth || !data)
        return;

    ToviraService service;
    // Kept as a member because the answer's handler reports the same name after this method has
    // ended.
    serviceName = typeOfRequirement_dropdown->currentText();
    const ValueData *type = FindByText(serviceTypes, serviceName);
    QString refusal;
    // Both calls share one refusal text. The ids are read through these pointers further down
    // without a null test, which relies on Chosen leaving a text in refusal whenever it finds no
    // entry.
    const ValueData *district = m_address->Chosen(AddressChoices::District, data->Districts, refusal);
    const ValueData *thana = m_address->Chosen(AddressChoices::Thana, data->Thanas, refusal);
    service.customerName = sr_fullName->text();
    service.addressLine1 = sr_address->text();
    service.customerPhoneNo = sr_phoneNumber->text();
    service.requirementDetail = sr_details->text();
    service.isPointRedemptionEnabled = sr_UsePoint->isOn();

    if (!service.isValid()) {
        ShowMessage(service.errorMessage);
        return;
    }
    // Nothing is sent that the server could not place.
    if (!type) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please select a service type")));
        return;
    }
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    if (!sr_pointAmount->text().isEmpty()) {
        bool ok = false;
        // Text such as "12.5", or a number too large for an int such as 3000000000, clears ok and
        // is refused. An empty field skips this block and leaves redeemedPoints at its default.
        const int points = sr_pointAmount->text().toInt(&ok);
        if (!ok) {
            ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Points to redeem must be a whole number")));
            return;
        }
        service.redeemedPoints = points;
    }
    service.typeOfRequirementId = type->value;
    service.districtId = district->value;
    service.thanaId = thana->value;

    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ToviraService>(auth->baseURL, auth->requestServiceExt, this);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { ServiceRequestResponse(response); };
    const PaintProject *paintProject = m_hub ? m_hub->paintProject : nullptr;
    // The project goes along only if it was booked through BookProject and still holds something;
    // otherwise the plain record is posted.
    if (withProject() && paintProject && !paintProject->empty()) {
        // Optional fields: a server that does not know them takes the request without them.
        Records::json body = Records::ToJson(service);
        body["shades"] = Records::ToJson(paintProject->ShadeEntries());
        if (const auto estimate = paintProject->Estimate())
            body["estimate"] = Records::ToJson(*estimate);
        helper->PostJson(body);
    } else {
        helper->Post(service);
    }
    // Reported once the request is on its way, without waiting for the answer; a form refused
    // above does not get here.
    if (FacebookManager::Instance)
        FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_initiated_checkout"), serviceName,
                                           QStringLiteral("Service"), QStringLiteral("BDT"), 0);
}

// Common ending of an accepted request. The note is null when there is nothing to add; otherwise
// it follows the acceptance after a blank line, each text marked separately so that each can be
// translated by itself.
void ServiceRequisitionController::accepted(const char *note)
{
    // The project went with this job; a next request carries it only when booked again.
    setWithProject(false);
    if (note)
        ShowSuccess(ui::compose("%1\n\n%2", {ui::marked(AcceptedSource), ui::marked(note)}));
    else
        ShowSuccess(QString::fromUtf8(AcceptedSource));
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("ExpressPainting"), true);
}

void ServiceRequisitionController::BookProject()
{
    const PaintProject *paintProject = m_hub ? m_hub->paintProject : nullptr;
    if (!paintProject || paintProject->empty())
        return;
    setWithProject(true);
    // Shown first: a first showing fills the form for the signed-in account.
    if (m_hub->PageManager)
        m_hub->PageManager->ShowRequestServicePage();
    // The user's own words stay; a description the project wrote follows the project.
    const QString details = paintProject->Description();
    // If the project wrote "two walls" and the user left it, a later booking replaces it with the
    // new description; if the user changed it to "two walls, please", it stays.
    if (sr_details->text().isEmpty() || sr_details->text() == m_projectDetails)
        sr_details->setText(details);
    // Remembered even when the field was left alone, so the next booking compares with the latest
    // description.
    m_projectDetails = details;
}

void ServiceRequisitionController::UploadPicture(const QString &jobId)
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    const PaintProject *paintProject = m_hub ? m_hub->paintProject : nullptr;
    if (!auth || !paintProject)
        return;
    // A project whose picture gives no bytes ends here as a plain acceptance, since the job itself
    // already exists.
    const QByteArray jpeg = paintProject->PictureJpeg();
    if (jpeg.isEmpty()) {
        accepted();
        return;
    }
    // The answer to the first request took the panel down; it is raised again for the upload and
    // lowered in PictureUploadResponse.
    m_hub->ShowLoadingPanel(true);
    // The id is the server's: it goes into the path as one percent-encoded segment.
    const QString path = auth->requestServiceExt + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(jobId))
        + QStringLiteral("/picture");
    auto *helper = new EventDrivenHelper<QByteArray>(auth->baseURL, path, this);
    helper->OnPostRequestComplete += [this, jobId](const HttpResponse &response) { PictureUploadResponse(jobId, response); };
    helper->PostBytes(jpeg, QByteArrayLiteral("image/jpeg"));
}

void ServiceRequisitionController::PictureUploadResponse(const QString &jobId, const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // Three outcomes follow: the picture was taken, it was refused for good and the user is told
    // so, or it failed in a way that may pass and the user may try again.
    if (response.IsSuccessStatusCode()) {
        accepted();
        return;
    }
    // No picture route (an older server), or a picture it will not take: the request stands.
    if (response.StatusCode == 404 || response.StatusCode == 405 || response.StatusCode == 413
        || response.StatusCode == 415) {
        qCWarning(lcServices) << "picture refused:" << response.StatusCode;
        accepted(PictureNotAttachedSource);
        return;
    }
    // Not reached, or the server failed: the job is there, its picture can be sent again.
    qCWarning(lcServices) << "picture not sent:" << response.StatusCode;
    const QString text = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your request has been accepted, but its picture could not be sent."));
    auto *box = MessageBoxController::instance;
    if (!box) {
        ShowMessage(text);
        return;
    }
    // The message box may call back after this controller is gone; the QPointer is then null and
    // the listeners do nothing.
    QPointer<ServiceRequisitionController> self(this);
    // Trying again repeats only the upload with the same job id, so no second job is requested.
    box->AddButton1Listener([self, jobId] {
        if (self)
            self->UploadPicture(jobId);
    });
    // Without the picture the request still stands: on to the works.
    box->AddButton2Listener([self] {
        if (!self)
            return;
        // The same steps as in accepted, but without its success message, as the box has already
        // told the user that the request stands.
        self->setWithProject(false);
        if (self->m_hub && self->m_hub->PageManager)
            self->m_hub->PageManager->ShowPage(QStringLiteral("ExpressPainting"), true);
    });
    box->Show(text, QStringLiteral("error"), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Try again")),
              QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Cancel")));
}

// Sorts the answer to the posted form into a finished job, a job that still needs its picture, or
// a failure. The panel comes down first for all three, and UploadPicture raises it again if
// needed.
void ServiceRequisitionController::ServiceRequestResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // Success is the status alone: the data of an acceptance is not read (204, an empty body, `true`),
    // except for the job's id and whether it can take a picture when there is one to send.
    if (response.IsSuccessStatusCode()) {
        if (FacebookManager::Instance)
            FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_purchase"), serviceName,
                                               QStringLiteral("Service"), QStringLiteral("BDT"), 0);
        const PaintProject *paintProject = m_hub ? m_hub->paintProject : nullptr;
        // Without a booked project or a picture in it the answer's body is not parsed, so an empty
        // one cannot turn an acceptance into an error.
        if (!withProject() || !paintProject || !paintProject->hasPicture()) {
            accepted();
            return;
        }
        const auto job = ReadData<Records::json>(response);
        QString id;
        // The key is tested first because reading a missing key from a constant JSON object is
        // undefined. The id may be text or a whole number: "a7" stays as it is, 42 becomes "42",
        // and null or 4.5 leaves it empty. A non-empty id thus also shows that the data is an
        // object.
        if (job.received() && job.data.is_object() && job.data.contains("id")) {
            const Records::json &value = job.data["id"];
            id = value.is_string() ? QString::fromStdString(value.get<std::string>())
                 : value.is_number_integer() ? QString::number(value.get<qint64>()) : QString();
        }
        // A server that does not know pictures answers jobs without `pictureUrl`.
        if (id.isEmpty() || !job.data.contains("pictureUrl")) {
            qCInfo(lcServices) << "the server's job has no picture support; the picture is not sent";
            accepted(PictureNotAttachedSource);
            return;
        }
        UploadPicture(id);
        return;
    }
    qCWarning(lcServices) << "service request refused:" << response.StatusCode;
    // The body is read for the server's first error text, which is passed on in yellow, or as an
    // empty string when there is none.
    const auto answer = ReadData<Records::json>(response);
    // The retry runs RequestService anew, so it takes the form as it stands then. withProject was
    // not reset, so a booked project goes along again.
    ShowRequestFailure(response, [this] { RequestService(); },
                       answer.firstError.isEmpty() ? QString()
                                                   : QStringLiteral("<color=yellow>") + answer.firstError
                                                         + QStringLiteral("</color>"));
}
