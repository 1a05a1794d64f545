/*
 * Fills one lead row from a ChildLeadModel and serves its buttons: phoning, opening the estimates
 * in the browser and downloading them. Initialize stores the lead that the button handlers read
 * later, so a row needs it before its buttons have anything to act on. DownloadFiles checks every
 * path and then starts one download per estimate. The downloader's reports return through
 * ProgressReport and downloadEnded, which take the overlay and bar down and refresh the document
 * rows.
 */
#include "services/ChildLeadButton.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "net/FileDownloader.h"
#include "services/ServiceDocument.h"
#include "services/ServiceFiles.h"

#include <QLoggingCategory>
#include <QUrl>

ChildLeadButton::ChildLeadButton(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    CallButton = new ui::Button(QStringLiteral("CallButton"), this);
    CallButton->setText(QStringLiteral("Call"));
    FilesButton = new ui::Button(QStringLiteral("FilesButton"), this);
    FilesButton->setText(QStringLiteral("Download"));
    BrowserButton = new ui::Button(QStringLiteral("BrowserButton"), this);
    BrowserButton->setText(QStringLiteral("Open in browser"));
    HeaderText = new ui::Label(QStringLiteral("HeaderText"), this);
    StatusText = new ui::Label(QStringLiteral("StatusText"), this);
    ProgressText = new ui::Label(QStringLiteral("ProgressText"), this);
    StatusBGColor = new ui::Image(QStringLiteral("StatusBGColor"), this);
    ProgressSlider = new ui::Slider(QStringLiteral("ProgressSlider"), this);
    // The lead's progress is a percentage from 0 to 100, unlike DownloadProgress, which is fed
    // fractions up to 1.
    ProgressSlider->setMaxValue(100);
    DownloadProgress = new ui::Slider(QStringLiteral("DownloadProgress"), this);
    DownloadProgress->hide();
    Documents = new ui::ItemList(QStringLiteral("Documents"), this);
    connect(FilesButton, &ui::Button::clicked, this, &ChildLeadButton::DownloadFiles);
    connect(BrowserButton, &ui::Button::clicked, this, &ChildLeadButton::SaveFileViaBrowser);
}

void ChildLeadButton::Initialize(const ChildLeadModel &lead)
{
    childLeadModel = lead;
    HeaderText->setText(lead.Header);
    StatusBGColor->setColor(lead.StatusColor());
    StatusText->setText(lead.Status);
    ProgressSlider->setValue(lead.Progress());
    ProgressText->setText(QString::number(lead.Progress()) + QLatin1Char('%'));
    CallButton->setVisible(!lead.ContactNumber.isEmpty());
    // A row can be initialized again; dropping the earlier connection keeps one press from
    // dialling twice. The null receiver removes every listener of this signal, including those
    // connected elsewhere.
    disconnect(CallButton, &ui::Button::clicked, nullptr, nullptr);
    connect(CallButton, &ui::Button::clicked, this, &ChildLeadButton::Call);

    // The rows of the previous lead must go, or the new estimates would be appended to them.
    TransformExtention::RemoveChildTransforms(Documents);
    const QString base = m_hub && m_hub->authenticationManager ? m_hub->authenticationManager->baseAssetURL : QString();
    const auto estimates = lead.Estimates();
    for (size_t i = 0; i < estimates.size(); ++i) {
        // A single estimate is called "Estimate"; two become "Estimate 1" and "Estimate 2",
        // numbered from i + 1.
        const QString name = estimates.size() == 1 ? QStringLiteral("Estimate")
                                                   : QStringLiteral("Estimate ") + QString::number(i + 1);
        Documents->instantiate<ServiceDocument>(m_hub, name, ServiceFiles::EstimatePath(lead, estimates[i]),
                                                QUrl(ServiceFiles::AssetUrl(base, estimates[i].reportUrl)));
    }
}

void ChildLeadButton::Call()
{
    const QUrl dial(QStringLiteral("tel:") + childLeadModel.ContactNumber);
    // Asking first lets a device without a dialler show the number to the user instead of failing
    // silently.
    if (m_hub && !m_hub->system()->canOpenUrl(dial)) {
        ShowMessage(QStringLiteral("This device can not make phone calls. Please call <color=yellow>")
                    + childLeadModel.ContactNumber + QStringLiteral("</color>"));
        return;
    }
    if (m_hub)
        m_hub->system()->openUrl(dial);
}

void ChildLeadButton::SaveFileViaBrowser()
{
    if (!m_hub || !m_hub->authenticationManager)
        return;
    // Each estimate is opened on its own, so three estimates mean three calls to openUrl. No local
    // path is involved, hence no name check here.
    for (const DownloadableSlip &slip : childLeadModel.Estimates())
        m_hub->system()->openUrl(QUrl(ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, slip.reportUrl)));
}

void ChildLeadButton::DownloadFiles()
{
    FileDownloader *downloader = FileDownloader::Instance;
    if (!m_hub || !m_hub->authenticationManager || !downloader)
        return;
    const auto estimates = childLeadModel.Estimates();
    if (estimates.empty()) {
        ShowMessage(ServiceFiles::NoFileMessage());
        return;
    }
    // Every name is checked before anything is fetched: a bad one stops the whole press.
    QStringList paths;
    for (const DownloadableSlip &slip : estimates)
        paths << ServiceFiles::EstimatePath(childLeadModel, slip);
    // An empty path marks a name that was turned down. QString() compares equal to both null and
    // empty strings, so either form is caught.
    if (paths.contains(QString())) {
        qCWarning(lcServices) << "refusing estimate names of lead" << childLeadModel.id;
        ShowMessage(ServiceFiles::InvalidNameMessage());
        return;
    }
    subFolderPath = ServiceFiles::EstimateFolder(childLeadModel);
    // paths was filled in the order of estimates, so index i pairs a target path with its address.
    // The overlay, bar and handlers are in place before DownloadFile, so even an immediate report
    // finds them ready.
    for (size_t i = 0; i < estimates.size(); ++i) {
        m_hub->ShowLoadingPanel(true);
        DownloadProgress->show();
        downloader->OnProgress.Add(this, [this](float p) { ProgressReport(p); });
        downloader->OnFailure.Add(this, [this](const QString &) { downloadEnded(); });
        downloader->DownloadFile(paths[int(i)],
                                 ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, estimates[i].reportUrl));
    }
}

void ChildLeadButton::ProgressReport(float progress)
{
    qCDebug(lcServices) << "Download Prog -" << progress;
    DownloadProgress->setValue(progress);
    // Exactly 1 means the file is complete; 0.5, for example, just moves the bar.
    if (progress != 1.0f)
        return;
    downloadEnded();
    ShowSuccess(QStringLiteral("Saved file at ") + subFolderPath);
}

// Reached on completion and on failure alike, so the waiting display is removed in both cases; the
// success message stays with ProgressReport.
void ChildLeadButton::downloadEnded()
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    DownloadProgress->hide();
    // The rows look again at their files, since a download may have saved one.
    for (int i = 0; i < Documents->count(); ++i)
        Documents->itemAt<ServiceDocument>(i)->Refresh();
}
