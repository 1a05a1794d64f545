#pragma once
// The express-painting service form: service type, district and thana, the customer's
// contact details (pre-filled from the signed-in user), a description and optional loyalty
// points; sends a ToviraService and reports whether the server accepted it.
#include "location/LocationDataManager.h"
#include "net/HttpResponseExtention.h"
#include "platform/ui/Widgets.h"
#include "services/ToviraService.h"

#include <QObject>
#include <optional>

class UIManager;
class AddressChoices;

class ServiceRequisitionController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Dropdown, typeOfRequirement_dropdown)
    QX_CONSTANT(ui::Dropdown, districtsOfSR_dropdown)
    QX_CONSTANT(ui::Dropdown, thanasOfSR_dropdown)
    QX_CONSTANT(ui::TextField, sr_fullName)
    QX_CONSTANT(ui::TextField, sr_phoneNumber)
    QX_CONSTANT(ui::TextField, sr_address)
    QX_CONSTANT(ui::TextField, sr_details)
    QX_CONSTANT(ui::Toggle, sr_UsePoint)
    QX_CONSTANT(ui::TextField, sr_pointAmount)
    QX_CONSTANT(ui::Button, RequestServiceButton)
    // The request carries the paint project (its shades, its estimate and its picture).
    QX_PROPERTY(bool, withProject, setWithProject)

public:
    explicit ServiceRequisitionController(UIManager *hub, QObject *parent = nullptr);

    // Each time the form is shown.
    void SetData();
    void GetDistrictData();
    void GetThanaData();
    void GetDistrictThanaData();
    void GetServiceTypes();
    void SetServiceType(const HttpResponse &response);
    void SetSRInputFields();
    // Empties what the user typed and chose, so one account never sees another's details.
    void ClearForm();
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    void SetDistrictData(const QList<ValueData> &districts);
    void UpdateUI(const LocationMap &map);
    void DistrictValueChanged();
    Q_INVOKABLE void RequestService();
    void ServiceRequestResponse(const HttpResponse &response);
    // "Book painters for this": opens the form with the paint project attached and its
    // description filled in (unless the user wrote one of their own).
    Q_INVOKABLE void BookProject();
    // Sends the project's picture for the job of that id.
    void UploadPicture(const QString &jobId);
    void PictureUploadResponse(const QString &jobId, const HttpResponse &response);

    static constexpr const char *AcceptedSource = QT_TRANSLATE_NOOP("Quellix", "Your Request has been accepted. Please wait for confirmation.");
    static constexpr const char *PictureNotAttachedSource = QT_TRANSLATE_NOOP("Quellix", "The picture could not be attached");

    // Service types as last received, in server order.
    QList<ValueData> serviceTypes;
    bool ServiceTypesLoaded = false;
    // The service type chosen at the last submission.
    QString serviceName;

    // The district selected when a district list arrives (the seventh, or the last).
    static constexpr int DefaultDistrictIndex = 6;

    // The district and thana choices.
    AddressChoices *address() const { return m_address; }

private:
    LocationDataManager *locations() const;

    UIManager *m_hub;
    AddressChoices *m_address = nullptr;
    // The account the form was last filled for (its phone number; none while nobody is signed in).
    std::optional<QString> m_filledFor;
    // The signed-in user's district and thana, still to be chosen once the lists have come.
    QString m_homeDistrict;
    QString m_homeThana;
    void selectHomePlace();
    // The request stands: the user is told (with `note` after the acceptance) and sees the works.
    void accepted(const char *note = nullptr);
    // The description the form last filled in from the project.
    QString m_projectDetails;
};
