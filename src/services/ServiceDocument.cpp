/*
 * Joins one document's label, saved path and web address to two buttons, one for the app's viewer
 * and one for the browser. The open button follows the file on disk, but nothing here watches the
 * disk: Refresh has to be called after a download or a removal.
 */
#include "services/ServiceDocument.h"

#include "app/UIManager.h"
#include "services/DocumentViewer.h"

#include <QFile>

ServiceDocument::ServiceDocument(UIManager *hub, const QString &name, const QString &localPath, const QUrl &url,
                                 QObject *parent)
    : QObject(parent), m_hub(hub), m_localPath(localPath), m_url(url)
{
    NameText = new ui::Label(QStringLiteral("NameText"), this);
    NameText->setText(name);
    OpenButton = new ui::Button(QStringLiteral("OpenButton"), this);
    OpenButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Open")));
    BrowserButton = new ui::Button(QStringLiteral("BrowserButton"), this);
    //: A button: opens the document in the web browser.
    BrowserButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Browser")));
    connect(OpenButton, &ui::Button::clicked, this, &ServiceDocument::Open);
    connect(BrowserButton, &ui::Button::clicked, this, &ServiceDocument::OpenInBrowser);
    Refresh();
}

void ServiceDocument::Refresh()
{
    // An empty path, which marks a refused name, keeps the button hidden without asking the disk.
    OpenButton->setVisible(!m_localPath.isEmpty() && QFile::exists(m_localPath));
}

void ServiceDocument::Open()
{
    // The label's current text is handed over along with the path.
    if (m_hub && m_hub->documentViewer)
        m_hub->documentViewer->Open(m_localPath, NameText->text());
}

void ServiceDocument::OpenInBrowser()
{
    if (m_hub)
        m_hub->system()->openUrl(m_url);
}
