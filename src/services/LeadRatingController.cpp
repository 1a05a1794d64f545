/*
 * Collects three ratings for one work and posts them, and offers the work's payslips as downloads
 * or browser pages. Initializer comes first: it stores the work in currentServiceInfo, from which
 * the rating's work id and the payslips' paths and addresses are later taken. The rating rows
 * report to submission, which was given the submit button, while downloads drives the progress
 * slider and the payslip rows.
 */
#include "services/LeadRatingController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "services/ServiceDocument.h"
#include "services/ServiceFiles.h"
#include "services/ServiceRating.h"

#include <QLoggingCategory>
#include <QUrl>

LeadRatingController::LeadRatingController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    colorConsultantRating = new RatingButtonLogic(QStringLiteral("colorConsultantRating"), this);
    painterRating = new RatingButtonLogic(QStringLiteral("painterRating"), this);
    serviceRating = new RatingButtonLogic(QStringLiteral("serviceRating"), this);
    SubmitButton = new ui::Button(QStringLiteral("SubmitButton"), this);
    SubmitButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Submit")));
    DownloadPayslipButton = new ui::Button(QStringLiteral("DownloadPayslipButton"), this);
    DownloadPayslipButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Download payslips")));
    PayslipBrowserButton = new ui::Button(QStringLiteral("PayslipBrowserButton"), this);
    PayslipBrowserButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Open in browser")));
    WorkText = new ui::Label(QStringLiteral("WorkText"), this);
    Payslips = new ui::ItemList(QStringLiteral("Payslips"), this);
    DownloadProgress = new ui::Slider(QStringLiteral("DownloadProgress"), this);
    DownloadProgress->hide();
    // Takes the slider and the list as plain pointers, so both must exist before this line. The
    // controller is passed as the owner under which the download callbacks are registered.
    downloads = DocumentDownloads(this, hub, DownloadProgress, Payslips);
    submission = new RatingSubmissionButtonLogic({colorConsultantRating, painterRating, serviceRating}, SubmitButton, this);
    // Each rating given runs CheckState again, so the check follows every change in the three
    // rows.
    for (RatingButtonLogic *row : submission->Ratings)
        connect(row, &RatingButtonLogic::OnRate, submission, &RatingSubmissionButtonLogic::CheckState);
    connect(SubmitButton, &ui::Button::clicked, this, &LeadRatingController::RateService);
    connect(DownloadPayslipButton, &ui::Button::clicked, this, &LeadRatingController::DownloadPayslip);
    connect(PayslipBrowserButton, &ui::Button::clicked, this, &LeadRatingController::DownloadPaySlipViaBrowser);
}

void LeadRatingController::Start()
{
    for (RatingButtonLogic *row : submission->Ratings)
        row->Start();
    // Runs once after all rows have started, so the check sees their starting state and not a mix
    // of old and new.
    submission->CheckState();
}

void LeadRatingController::Initializer(const ServiceData &serviceData)
{
    // A copy is kept because the later button presses read the work long after this call has
    // returned.
    currentServiceInfo = serviceData;
    WorkText->setText(serviceData.workId);
    // The rows of the work shown before must go first, or its payslips would be listed together
    // with the new ones.
    TransformExtention::RemoveChildTransforms(Payslips);
    const QString base = m_hub && m_hub->authenticationManager ? m_hub->authenticationManager->baseAssetURL : QString();
    // The row gets the same PayslipPath that DownloadPayslip saves to. If the two differed, a
    // refreshed row would not find its downloaded file.
    for (const PaymentSlipUrl &slip : serviceData.Payslips())
        Payslips->instantiate<ServiceDocument>(m_hub, slip.lqhPackageId, ServiceFiles::PayslipPath(serviceData.workId, slip),
                                               QUrl(ServiceFiles::AssetUrl(base, slip.reportUrl)));
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("ServiceRating"), true);
}

void LeadRatingController::ForgetAccount()
{
    // Replaced by a default work, so later presses no longer use the last account's work id or
    // payslips.
    currentServiceInfo = ServiceData();
    WorkText->setText(QString());
    TransformExtention::RemoveChildTransforms(Payslips);
}

void LeadRatingController::RateService()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    ServiceRating rating;
    rating.workId = currentServiceInfo.workId;
    // The ratings are read from the rows at the moment of the press; no copy of them is kept in
    // the controller.
    rating.colorConsultantRating = colorConsultantRating->Rating();
    rating.painterRating = painterRating->Rating();
    rating.serviceRating = serviceRating->Rating();
    m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ServiceRating>(auth->baseURL, auth->giveRatingExt, this);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { RateServiceResponse(response); };
    helper->Post(rating);
}

void LeadRatingController::RateServiceResponse(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    // Read before the status is checked because a refusal needs its firstError. Success depends on
    // the status alone, so an accepted rating whose body can not be read still counts as received.
    const auto answer = ReadData<ServiceRating>(response);
    if (response.IsSuccessStatusCode()) {
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your Rating has been successfuly received. Thank you for using tovira quellix.")));
        if (m_hub->PageManager)
            m_hub->PageManager->ShowPage(QStringLiteral("ExpressPainting"), true);
        return;
    }
    qCWarning(lcServices) << "rating refused:" << response.StatusCode;
    // The server's own first error is preferred; the general text appears only when the answer
    // carried none.
    ShowMessage(answer.firstError.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Server Error")) : answer.firstError);
}

void LeadRatingController::DownloadPayslip()
{
    const auto slips = currentServiceInfo.Payslips();
    if (!m_hub || !m_hub->authenticationManager)
        return;
    if (slips.empty()) {
        ShowMessage(ServiceFiles::NoFileMessage());
        return;
    }
    // Two parallel lists, since Start pairs them by index: the second slip's file is paths[1] and
    // its address urls[1]. Both must be appended for each slip, even when a path comes back empty,
    // because Start relies on that empty entry to refuse the press.
    QStringList paths, urls;
    for (const PaymentSlipUrl &slip : slips) {
        paths << ServiceFiles::PayslipPath(currentServiceInfo.workId, slip);
        urls << ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, slip.reportUrl);
    }
    downloads.Start(ServiceFiles::PayslipFolder(currentServiceInfo.workId), paths, urls);
}

void LeadRatingController::DownloadPaySlipViaBrowser()
{
    const auto slips = currentServiceInfo.Payslips();
    // Tested before the hub, so the user is told that there is no file even when no hub is set.
    if (slips.empty()) {
        ShowMessage(ServiceFiles::NoFileMessage());
        return;
    }
    if (!m_hub || !m_hub->authenticationManager)
        return;
    // Opens each payslip separately, so three slips make three openUrl calls. Nothing is saved, so
    // neither paths nor the progress slider are involved.
    for (const PaymentSlipUrl &slip : slips)
        m_hub->system()->openUrl(QUrl(ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, slip.reportUrl)));
}
