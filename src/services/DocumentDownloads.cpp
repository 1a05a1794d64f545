/*
 * Runs a group of downloads through the shared FileDownloader and mirrors them in a slider, the
 * loading panel and a list of document rows. Start checks the whole group before it requests a
 * file; completion and failure reports both lead to ended, which restores the view.
 */
#include "services/DocumentDownloads.h"

#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "net/FileDownloader.h"
#include "platform/Logging.h"
#include "platform/ui/Widgets.h"
#include "services/ServiceDocument.h"
#include "services/ServiceFiles.h"

DocumentDownloads::DocumentDownloads(QObject *owner, UIManager *hub, ui::Slider *progress, ui::ItemList *documents)
    : m_owner(owner), m_hub(hub), m_progress(progress), m_documents(documents)
{
}

void DocumentDownloads::Start(const QString &folder, const QStringList &paths, const QStringList &urls)
{
    FileDownloader *downloader = FileDownloader::Instance;
    if (!m_hub || !downloader)
        return;
    // Null and empty strings compare equal in Qt, so this finds either kind. Returning here also
    // leaves subFolderPath at the previous folder.
    if (paths.contains(QString())) {
        qCWarning(lcServices) << "refusing document names below" << folder;
        ShowMessage(ServiceFiles::InvalidNameMessage());
        return;
    }
    subFolderPath = folder;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        m_hub->ShowLoadingPanel(true);
        m_progress->show();
        downloader->OnProgress.Add(m_owner, [this](float p) { ProgressReport(p); });
        downloader->OnFailure.Add(m_owner, [this](const QString &) { ended(); });
        downloader->DownloadFile(paths[i], urls[i]);
    }
}

void DocumentDownloads::ProgressReport(float progress)
{
    qCDebug(lcServices) << "Download Prog -" << progress;
    m_progress->setValue(progress);
    // Exactly 1 counts as complete: 0.99 only moves the slider.
    if (progress != 1.0f)
        return;
    ended();
    ShowSuccess(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Saved file at %1"), {ui::plain(subFolderPath)}));
}

void DocumentDownloads::ended()
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    m_progress->hide();
    // Runs after a failure too, so the rows are refreshed whatever the outcome.
    for (int i = 0; i < m_documents->count(); ++i)
        m_documents->itemAt<ServiceDocument>(i)->Refresh();
}
