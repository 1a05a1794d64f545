/*
 * Collects the sign-up form, has the server text a code and confirms the account with it. Register
 * turns the form into a UserRegistrationInfo and keeps it in userRegInfo; the first post, a resend
 * and the confirmation all send that copy, so Register has to come first. The confirmation goes to
 * the same address as the first step and differs by a header carrying the code. Division, district
 * and thana names come from the location manager when the page is shown, pass through
 * AddressChoices into the dropdowns, and are matched back to ids on submit. A confirmed account is
 * handed to the login page.
 */
#include "accounts/RegistrationPageController.h"
#include "platform/Clock.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/ForgetPasswordController.h"
#include "accounts/LoginPageController.h"
#include "accounts/ResendCountdown.h"
#include "analytics/FacebookManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/AddressChoices.h"
#include "net/ReadData.h"
#include "net/EventDrivenHelper.h"

#include <QDate>
#include <QPointer>
#include <QLoggingCategory>


// Stops at the first field that fails and leaves its text in errorMessage, so the order of the
// tests is the order in which a user meets the messages. The birth date is compared by day: today
// passes, tomorrow does not. The address ids are not looked at here; Register checks those itself.
bool UserRegistrationInfo::isValid()
{
    // Returns false so that a test can set the message and leave in one statement.
    const auto fail = [this](const char *text) {
        errorMessage = QString::fromUtf8(text);
        return false;
    };
    if (fullName.isEmpty())
        return fail(QT_TRANSLATE_NOOP("Quellix", "Name can not be empty"));
    if (phoneNumber.isEmpty())
        return fail(QT_TRANSLATE_NOOP("Quellix", "Phone Number can not be empty"));
    if (phoneNumber.size() != 11)
        return fail(QT_TRANSLATE_NOOP("Quellix", "Phone Number must contain 11 digits"));
    if (password.isEmpty())
        return fail(QT_TRANSLATE_NOOP("Quellix", "Password can not be empty"));
    if (address.isEmpty())
        return fail(QT_TRANSLATE_NOOP("Quellix", "Address can not be empty"));
    // A birth date after today is no birth date (a clamped 45/13/2099 would be the last day of this year).
    if (!dateOfBirth.isValid() || dateOfBirth.date() > platform::Clock::wallTime().date())
        return fail(QT_TRANSLATE_NOOP("Quellix", "Not A Valid Date of Birth"));
    return true;
}

namespace {

// Midnight of the typed date; invalid when a part is not a number or the day does not exist.
QDateTime dateFromFields(const QString &day, const QString &month, const QString &year)
{
    // Each part has its own flag because toInt gives 0 for unreadable text, and 0 alone would not
    // tell an error from a typed zero.
    bool okDay = false, okMonth = false, okYear = false;
    const int d = day.toInt(&okDay), m = month.toInt(&okMonth), y = year.toInt(&okYear);
    // Four-digit years keep the ISO text the server reads.
    if (!okDay || !okMonth || !okYear || y < 1 || y > 9999)
        return {};
    // QDate does not roll over: 31, 2, 2001 gives an invalid date and not the 3rd of March. The
    // empty QDateTime returned for it is what isValid later refuses.
    const QDate date(y, m, d);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

RegistrationPageController::RegistrationPageController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    signUp_fullName = new ui::TextField(QStringLiteral("signUp_fullName"), this);
    signUp_phoneNumber = new ui::TextField(QStringLiteral("signUp_phoneNumber"), this);
    signUp_phoneNumber->makePhoneNumber();
    signUp_password = new ui::TextField(QStringLiteral("signUp_password"), this);
    signUp_address = new ui::TextField(QStringLiteral("signUp_address"), this);
    signUp_division = new ui::Dropdown(QStringLiteral("signUp_division"), this);
    signUp_email = new ui::TextField(QStringLiteral("signUp_email"), this);
    signUp_dobDay = new ui::TextField(QStringLiteral("signUp_dobDay"), this);
    signUp_dobMonth = new ui::TextField(QStringLiteral("signUp_dobMonth"), this);
    signUp_dobYear = new ui::TextField(QStringLiteral("signUp_dobYear"), this);
    signUp_gender = new ui::Dropdown(QStringLiteral("signUp_gender"), this);
    dlDistrictDropdown = new ui::Dropdown(QStringLiteral("dlDistrictDropdown"), this);
    dlThanaDropdown = new ui::Dropdown(QStringLiteral("dlThanaDropdown"), this);
    isUnderAgreement = new ui::Toggle(QStringLiteral("isUnderAgreement"), this);
    SubmitButton = new ui::Button(QStringLiteral("SubmitButton"), this);
    otpReg_field1 = new ui::TextField(QStringLiteral("otpReg_field1"), this);
    otpReg_field1->setDigitsOnly(true);
    otpReg_resendButton = new ui::Button(QStringLiteral("otpReg_resendButton"), this);
    m_resend = new ResendCountdown(otpReg_resendButton, this);
    connect(m_resend, &ResendCountdown::resend, this, &RegistrationPageController::ResendOTPForReg);
    // Hidden until OnPageShown knows whether a campaign is running.
    isUnderAgreement->hide();
    // Works this early because m_hub is set in the initializer list. The location manager should
    // already be on the hub: the pointers to its maps are taken once, here, and stay null if it is
    // not.
    LocationDataManager *data = locations();
    // The three dropdowns have to be created before this point, as their pointers are copied into
    // the choices. The maps are passed by address, so what the manager loads into them later can
    // be seen without passing them again.
    m_address = new AddressChoices({.division = signUp_division,
                                    .district = dlDistrictDropdown,
                                    .thana = dlThanaDropdown,
                                    .divisionDistricts = data ? &data->DivisionWithDistrict : nullptr,
                                    .districtThanas = data ? &data->DistrictWithThana : nullptr},
                                   this);
    connect(SubmitButton, &ui::Button::clicked, this, &RegistrationPageController::Register);
}

void RegistrationPageController::Configure(const AppConfig::json &section)
{
    Config config;
    Records::Read(section, config);
    // Blank entries in the configuration would show up as empty lines in the gender list.
    config.genderOptions.removeAll(QString());
    signUp_gender->replaceOptions(config.genderOptions);
}

// Null without a hub or a location manager, so callers have to test the result.
LocationDataManager *RegistrationPageController::locations() const
{
    return m_hub ? m_hub->LocationDataManager : nullptr;
}

QString RegistrationPageController::NoDistrictMessage()
{
    return AddressChoices::NoDistrictMessage();
}

QString RegistrationPageController::NoThanaMessage()
{
    return AddressChoices::NoThanaMessage();
}

void RegistrationPageController::OnPageShown()
{
    SubmitButton->setInteractable(true);
    // The agreement shows while a campaign runs; the campaign check may still change it.
    const auto *auth = m_hub ? m_hub->authenticationManager : nullptr;
    // Without an authentication manager the campaign state is unknown, and the agreement stays
    // hidden.
    isUnderAgreement->setVisible(auth && auth->campaignAvailibility);

    LocationDataManager *data = locations();
    if (!data)
        return;
    // For each list and map the handler is added before the data is asked for, so an answer given
    // during the call itself still reaches it.
    data->OnGetDivision.Add(this, [this](const QList<ValueData> &l) { SetDivisionData(l); });
    data->GetDivisionData();
    data->OnGetDistricts.Add(this, [this](const QList<ValueData> &l) { SetDistrictData(l); });
    data->GetDistrictData();
    data->OnGetThanas.Add(this, [this](const QList<ValueData> &l) { GetThanaData(l); });
    data->GetThanaData();
    data->OnDivisionDistrictMap.Add(this, [this](const LocationMap &m) { MapRecieved(m); });
    data->GetDivisionDistrictData();
    data->OnDistrictThanaMap.Add(this, [this](const LocationMap &m) { MapRecieved(m); });
    data->GetDistrictThanaData();
}

// Only the names go to the dropdown. The ids stay in the manager's list, where Register finds them
// again from the chosen name.
void RegistrationPageController::SetDivisionData(const QList<ValueData> &list)
{
    m_address->SetNames(AddressChoices::Division, ValueData::Texts(list));
}

void RegistrationPageController::SetDistrictData(const QList<ValueData> &list)
{
    m_address->SetNames(AddressChoices::District, ValueData::Texts(list));
}

void RegistrationPageController::GetThanaData(const QList<ValueData> &list)
{
    m_address->SetNames(AddressChoices::Thana, ValueData::Texts(list));
}

// Serves both map events, whichever comes first, and ignores the map it is given. The test uses
// the value before the increment: with count at 0 the first event compares 0, the second compares
// 1 and passes, and the third compares 2. MapArrived therefore runs once, and showing the page
// again does not repeat it.
void RegistrationPageController::MapRecieved(const LocationMap &)
{
    // The second map event since creation means both maps are normally held.
    if (count++ == 1)
        m_address->MapArrived();
}

void RegistrationPageController::OnDivisionValueChanged()
{
    m_address->DivisionChanged();
}

void RegistrationPageController::OnDistrictValueChanged()
{
    m_address->DistrictChanged();
}

// Reads the whole form before judging it, then refuses in a fixed order: empty date parts, the
// checks of isValid, and last the address. One message is shown per attempt, and nothing is stored
// or sent until all three have passed.
void RegistrationPageController::Register()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    LocationDataManager *data = locations();
    if (!auth || !data)
        return;

    UserRegistrationInfo info;
    info.fullName = signUp_fullName->text();
    info.phoneNumber = signUp_phoneNumber->text();
    info.password = signUp_password->text();
    info.address = signUp_address->text();
    // Shared by the three lookups below. The code relies on it being filled whenever one of them
    // returns null, since the pointers are used later with no other check.
    QString refusal;
    const ValueData *division = m_address->Chosen(AddressChoices::Division, data->Division, refusal);
    const ValueData *district = m_address->Chosen(AddressChoices::District, data->Districts, refusal);
    const ValueData *thana = m_address->Chosen(AddressChoices::Thana, data->Thanas, refusal);
    info.email = signUp_email->text();

    // Tested apart from isValid so that a blank date gets its own message; a date that is filled
    // in but impossible is reported there as not valid.
    if (signUp_dobDay->text().isEmpty() || signUp_dobMonth->text().isEmpty() || signUp_dobYear->text().isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "You need to fill Date of birth!")));
        return;
    }
    info.dateOfBirth = dateFromFields(signUp_dobDay->text(), signUp_dobMonth->text(), signUp_dobYear->text());
    info.gender = signUp_gender->currentText();
    info.isUnderAmbassadorCampaign = isUnderAgreement->isOn();

    if (!info.isValid()) {
        ShowMessage(info.errorMessage);
        return;
    }
    // An address the server could not place is never sent.
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // The pointers may be used only from here on, after the empty refusal has shown that all three
    // places were found.
    info.divisionId = division->value;
    info.districtId = district->value;
    info.thanaId = thana->value;

    // Kept as a snapshot: a resend or a confirmation sends exactly what passed the checks, even if
    // the form is edited afterwards. A refused attempt returns earlier and leaves the previous
    // snapshot in place.
    userRegInfo = info;
    postFirstStep(&RegistrationPageController::RegisterResponse);
}

// Sends the stored registration, which is what makes the server text a code. The first attempt and
// the resend post the same body and differ only in `handler`, the member function that receives
// the answer.
void RegistrationPageController::postFirstStep(void (RegistrationPageController::*handler)(const HttpResponse &))
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth || !userRegInfo)
        return;
    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<UserRegistrationInfo>(auth->baseURL, auth->regURLExt, this);
    helper->AddHeaders(auth->customHeaders);
    // The member pointer is captured by value and called on this object when the answer arrives,
    // long after the caller has returned.
    helper->OnPostRequestComplete += [this, handler](const HttpResponse &response) { (this->*handler)(response); };
    helper->Post(*userRegInfo);
}

// Does nothing while the countdown runs or before a registration has passed its checks. The form
// is not read again, so the code belongs to the number first sent.
void RegistrationPageController::ResendOTPForReg()
{
    if (m_resend->secondsLeft() > 0 || !userRegInfo)
        return;
    postFirstStep(&RegistrationPageController::ResendResponse);
}

// Stays on the code page in both cases. Success empties the field, because the earlier code should
// not be sent by mistake, and starts the wait anew.
void RegistrationPageController::ResendResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        otpReg_field1->setText(QString());
        m_resend->Start();
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "A new code is on its way to your mobile number.")));
        return;
    }
    m_resend->Refused(response);
    const auto answer = ReadData<Records::json>(response);
    // A reason from the server is shown except for a 500, where an empty one leaves the wording to
    // ShowRequestFailure.
    const QString reason = response.StatusCode == 500 ? QString() : answer.firstError;
    // The empty second argument means no retry action is handed over, unlike in RegisterResponse.
    ShowRequestFailure(response, {}, reason);
}

void RegistrationPageController::RegisterResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // Success is the status alone (204, an empty body, `true`); only a refusal's errors are read.
    if (response.IsSuccessStatusCode()) {
        qCDebug(lcAccounts) << "Success Registration";
        // A code typed during an earlier attempt must not be waiting in the field when the page
        // opens.
        otpReg_field1->setText(QString());
        m_resend->Start();
        if (m_hub && m_hub->PageManager)
            m_hub->PageManager->ShowPage(QStringLiteral("LoginOTP"), true);
        return;
    }
    // A 500 (also no connection) is not read.
    const auto answer = ReadData<Records::json>(response);
    const QString reason = response.StatusCode == 500 ? QString() : answer.firstError;
    // The retry goes through Register and not postFirstStep, so the form is read and checked again
    // and a corrected number or password is what gets sent.
    ShowRequestFailure(response, [this] { Register(); }, reason);
}

void RegistrationPageController::SubmitOTPForReg()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    // Kept as text and only tested for being empty, so a code such as 0042 reaches the server with
    // its zeros.
    const QString otp = otpReg_field1->text();
    if (otp.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Field Can't be empty")));
        return;
    }
    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<UserRegistrationInfo>(auth->baseURL, auth->regURLExt, this);
    helper->AddHeaders(auth->customHeaders);
    // This header is all that sets the request apart from the first step, as address and body are
    // the same.
    helper->AddHeader(QStringLiteral("AppRegistrationOTP"), otp);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { OTPConfirmationForReg(response); };
    helper->Post(userRegInfo.value_or(UserRegistrationInfo{}));
}

void RegistrationPageController::OTPConfirmationForReg(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // Success is the status alone (204, an empty body, `true`).
    if (!response.IsSuccessStatusCode()) {
        // Without a connection the server has not judged the code, so sending it again is offered.
        // In other cases the message follows the status: 410 gives the expired text, 429 the
        // server's reason if there is one, and a 400 "Wrong OTP".
        if (response.NoConnection)
            ShowRequestFailure(response, [this] { SubmitOTPForReg(); });
        else
            ShowMessage(ForgetPasswordController::OtpRefusalMessage(response, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Wrong OTP"))));
        m_resend->Refused(response);
        // Leaves the form, the typed code and userRegInfo as they were, so the user can correct
        // the code or ask for another.
        return;
    }
    qCDebug(lcAccounts) << "Success Registration";
    // The account is made: its password has no more business in the form.
    signUp_password->setText(QString());
    otpReg_field1->setText(QString());
    // The number comes from the stored registration, since the field on the form may have changed.
    // It is handed over before the Login page is opened, so the page appears with it filled in.
    if (m_hub && m_hub->loginPageController && userRegInfo)
        m_hub->loginPageController->PrefillAccount(userRegInfo->phoneNumber);
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("Login"), true);
    if (FacebookManager::Instance)
        FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_complete_registration"),
                                           QStringLiteral("Success Registration"));
}
