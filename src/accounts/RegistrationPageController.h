#pragma once
// The registration form and its one-time-password page: the address lists follow each
// other (division, district, thana), the form is checked in a fixed order, the first step
// asks the server to text an OTP, and the same record is sent again with the OTP.
#include "platform/AppConfig.h"
#include "location/LocationDataManager.h"
#include "net/HttpResponseExtention.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QDateTime>
#include <QObject>
#include <optional>

class UIManager;
class AddressChoices;

// The registration request body; `errorMessage` and `isValid` never travel.
struct UserRegistrationInfo
{
    QString fullName;
    QString phoneNumber;
    QString password;
    QString address;
    qint32 divisionId = 0;
    qint32 districtId = 0;
    qint32 thanaId = 0;
    QString email;
    QDateTime dateOfBirth;
    QString gender;
    bool isUnderAmbassadorCampaign = false;

    QString errorMessage;

    // The first failing rule sets `errorMessage`; an invalid `dateOfBirth` is no real date.
    bool isValid();

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("fullName", self.fullName);
        field("phoneNumber", self.phoneNumber);
        field("password", self.password);
        field("address", self.address);
        field("divisionId", self.divisionId);
        field("districtId", self.districtId);
        field("thanaId", self.thanaId);
        field("email", self.email);
        field("dateOfBirth", self.dateOfBirth);
        field("gender", self.gender);
        field("isUnderAmbassadorCampaign", self.isUnderAmbassadorCampaign);
    }
};

class RegistrationPageController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::TextField, signUp_fullName)
    QX_CONSTANT(ui::TextField, signUp_phoneNumber)
    QX_CONSTANT(ui::TextField, signUp_password)
    QX_CONSTANT(ui::TextField, signUp_address)
    QX_CONSTANT(ui::Dropdown, signUp_division)
    QX_CONSTANT(ui::TextField, signUp_email)
    QX_CONSTANT(ui::TextField, signUp_dobDay)
    QX_CONSTANT(ui::TextField, signUp_dobMonth)
    QX_CONSTANT(ui::TextField, signUp_dobYear)
    QX_CONSTANT(ui::Dropdown, signUp_gender)
    QX_CONSTANT(ui::Dropdown, dlDistrictDropdown)
    QX_CONSTANT(ui::Dropdown, dlThanaDropdown)
    QX_CONSTANT(ui::Toggle, isUnderAgreement)
    QX_CONSTANT(ui::Button, SubmitButton)
    QX_CONSTANT(ui::TextField, otpReg_field1)
    // "Send the code again": usable once its countdown has run out.
    QX_CONSTANT(ui::Button, otpReg_resendButton)

public:
    explicit RegistrationPageController(UIManager *hub, QObject *parent = nullptr);

    // What the UI description configures.
    struct Config
    {
        QStringList genderOptions;

        template<class Self, class V>
        static void fields(Self &self, V &&field)
        {
            field("genderOptions", self.genderOptions);
        }
    };
    void Configure(const AppConfig::json &section);

    // The registration page became active: subscribe to the location data and load it.
    void OnPageShown();

    Q_INVOKABLE void Register();
    void RegisterResponse(const HttpResponse &response);
    Q_INVOKABLE void SubmitOTPForReg();
    void OTPConfirmationForReg(const HttpResponse &response);
    // Sends the first step again with the same record, so the server texts a new code.
    Q_INVOKABLE void ResendOTPForReg();
    void ResendResponse(const HttpResponse &response);

    void SetDivisionData(const QList<ValueData> &list);
    void SetDistrictData(const QList<ValueData> &list);
    void GetThanaData(const QList<ValueData> &list);
    void MapRecieved(const LocationMap &map);
    void OnDivisionValueChanged();
    void OnDistrictValueChanged();

    // The record of the last first step that passed the checks; sent again with the OTP.
    std::optional<UserRegistrationInfo> userRegInfo;
    // Map events received since creation.
    qint32 count = 0;

    static QString NoDistrictMessage();
    static QString NoThanaMessage();

    // The division, district and thana choices.
    AddressChoices *address() const { return m_address; }

private:
    LocationDataManager *locations() const;
    void postFirstStep(void (RegistrationPageController::*handler)(const HttpResponse &));

    UIManager *m_hub;
    AddressChoices *m_address = nullptr;
    class ResendCountdown *m_resend = nullptr;
};
