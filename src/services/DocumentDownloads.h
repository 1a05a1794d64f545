#pragma once
// One press of a "download documents" button: every document of the press downloads at once
// into the app's "Services" folder, with the loading overlay and a progress bar up while any
// runs; the first complete one says where they went, and the document rows are refreshed so
// they open the saved copies. Lead rows and the rating page both download this way.
#include <QString>
#include <QStringList>

class QObject;
class UIManager;
namespace ui {
class ItemList;
class Slider;
}

class DocumentDownloads
{
public:
    DocumentDownloads(QObject *owner, UIManager *hub, ui::Slider *progress, ui::ItemList *documents);

    // Downloads paths[i] from urls[i]. A path is empty where a name from the server is not a
    // plain name: then the whole press is refused before anything is fetched.
    void Start(const QString &folder, const QStringList &paths, const QStringList &urls);
    // A report of FileDownloader.OnProgress; 1 means a file is saved.
    void ProgressReport(float progress);

    // The folder of the last press, for the success message.
    QString subFolderPath;

private:
    void ended();

    QObject *m_owner;
    UIManager *m_hub;
    ui::Slider *m_progress;
    ui::ItemList *m_documents;
};
