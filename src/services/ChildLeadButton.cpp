/*
 * Fills one lead's row of widgets and acts on its buttons. The constructor builds the widgets
 * once; Initialize then copies a lead into them, and can run again for another lead on the same
 * row. It also stores the lead in childLeadModel, which the call, browser and download handlers
 * read when pressed, so they act on the lead set last. Estimate paths and URLs come from
 * ServiceFiles, both for the document rows and for downloading them all.
 */
#include "services/ChildLeadButton.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "services/ServiceDocument.h"
#include "services/ServiceFiles.h"

#include <QLoggingCategory>
#include <QUrl>

ChildLeadButton::ChildLeadButton(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    CallButton = new ui::Button(QStringLiteral("CallButton"), this);
    CallButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Call")));
    FilesButton = new ui::Button(QStringLiteral("FilesButton"), this);
    FilesButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Download")));
    BrowserButton = new ui::Button(QStringLiteral("BrowserButton"), this);
    BrowserButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Open in browser")));
    HeaderText = new ui::Label(QStringLiteral("HeaderText"), this);
    StatusText = new ui::Label(QStringLiteral("StatusText"), this);
    ProgressText = new ui::Label(QStringLiteral("ProgressText"), this);
    StatusBGColor = new ui::Image(QStringLiteral("StatusBGColor"), this);
    ProgressSlider = new ui::Slider(QStringLiteral("ProgressSlider"), this);
    // Raised before any value is set, because Slider::setValue clamps to the maximum, which starts
    // at 1: a progress of 40 would end up as 1. DownloadProgress keeps the 0 to 1 range.
    ProgressSlider->setMaxValue(100);
    DownloadProgress = new ui::Slider(QStringLiteral("DownloadProgress"), this);
    DownloadProgress->hide();
    Documents = new ui::ItemList(QStringLiteral("Documents"), this);
    // Comes after the slider and the list are created, since it is handed both pointers.
    downloads = DocumentDownloads(this, hub, DownloadProgress, Documents);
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
    ProgressText->setText(ui::compose("%1%", {ui::integer(lead.Progress())}));
    CallButton->setVisible(!lead.ContactNumber.isEmpty());
    // Drops earlier connections first; otherwise a row initialized twice would run Call twice for
    // one press.
    disconnect(CallButton, &ui::Button::clicked, nullptr, nullptr);
    connect(CallButton, &ui::Button::clicked, this, &ChildLeadButton::Call);

    // Rows of the previous lead go first, as instantiate only appends.
    TransformExtention::RemoveChildTransforms(Documents);
    const QString base = m_hub && m_hub->authenticationManager ? m_hub->authenticationManager->baseAssetURL : QString();
    const auto estimates = lead.Estimates();
    for (size_t i = 0; i < estimates.size(); ++i) {
        // A single estimate has no number; two become "Estimate 1" and "Estimate 2".
        const QString name = estimates.size() == 1 ? QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimate"))
                                                   : ui::compose(QT_TRANSLATE_NOOP("Quellix", "Estimate %1"), {ui::integer(qlonglong(i + 1))});
        Documents->instantiate<ServiceDocument>(m_hub, name, ServiceFiles::EstimatePath(lead, estimates[i]),
                                                QUrl(ServiceFiles::AssetUrl(base, estimates[i].reportUrl)));
    }
}

void ChildLeadButton::Call()
{
    const QUrl dial(QStringLiteral("tel:") + childLeadModel.ContactNumber);
    // Without a hub this test is skipped and so is the dialling below, so the press does nothing.
    if (m_hub && !m_hub->system()->canOpenUrl(dial)) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "This device can not make phone calls. Please call <color=yellow>%1</color>"),
                                {ui::plain(childLeadModel.ContactNumber)}));
        return;
    }
    if (m_hub)
        m_hub->system()->openUrl(dial);
}

void ChildLeadButton::SaveFileViaBrowser()
{
    if (!m_hub || !m_hub->authenticationManager)
        return;
    // Opens one URL per estimate; a lead with none opens nothing and shows no message, unlike
    // DownloadFiles.
    for (const DownloadableSlip &slip : childLeadModel.Estimates())
        m_hub->system()->openUrl(QUrl(ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, slip.reportUrl)));
}

void ChildLeadButton::DownloadFiles()
{
    const auto estimates = childLeadModel.Estimates();
    if (!m_hub || !m_hub->authenticationManager)
        return;
    if (estimates.empty()) {
        ShowMessage(ServiceFiles::NoFileMessage());
        return;
    }
    // Filled in step, so the same index in both lists means the same estimate.
    QStringList paths, urls;
    for (const DownloadableSlip &slip : estimates) {
        paths << ServiceFiles::EstimatePath(childLeadModel, slip);
        urls << ServiceFiles::AssetUrl(m_hub->authenticationManager->baseAssetURL, slip.reportUrl);
    }
    downloads.Start(ServiceFiles::EstimateFolder(childLeadModel), paths, urls);
}
