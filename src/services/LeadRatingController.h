#pragma once
// The page "ServiceRating": one to five stars for the colour consultant, the painter and the
// service of a finished work, sent once all three are chosen; and the work's payment slips,
// downloaded into "Services" or opened in the browser.
#include "platform/ui/Widgets.h"
#include "services/DocumentDownloads.h"
#include "services/RatingButtonLogic.h"
#include "services/ServiceData.h"

#include <QObject>

class UIManager;
struct HttpResponse;

class LeadRatingController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(RatingButtonLogic, colorConsultantRating)
    QX_CONSTANT(RatingButtonLogic, painterRating)
    QX_CONSTANT(RatingButtonLogic, serviceRating)
    QX_CONSTANT(ui::Button, SubmitButton)
    QX_CONSTANT(ui::Button, DownloadPayslipButton)
    QX_CONSTANT(ui::Button, PayslipBrowserButton)
    QX_CONSTANT(ui::Label, WorkText)
    // The work's payslips as ServiceDocument rows.
    QX_CONSTANT(ui::ItemList, Payslips)
    // How far the latest download has got (0 to 1); hidden while none runs.
    QX_CONSTANT(ui::Slider, DownloadProgress)

public:
    explicit LeadRatingController(UIManager *hub, QObject *parent = nullptr);

    // Draws the stars (once) and sets the submit button from them.
    void Start();

    void Initializer(const ServiceData &serviceData);
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    Q_INVOKABLE void RateService();
    void RateServiceResponse(const HttpResponse &response);
    Q_INVOKABLE void DownloadPayslip();
    Q_INVOKABLE void DownloadPaySlipViaBrowser();

    RatingSubmissionButtonLogic *submission = nullptr;
    ServiceData currentServiceInfo;
    // The payslips' downloads; holds the folder of the last one (subFolderPath).
    DocumentDownloads downloads{nullptr, nullptr, nullptr, nullptr};

private:
    UIManager *m_hub;
};
