/*
 * Puts a saved file on the "DocumentView" page and hands it to other apps. Open checks the file
 * and stores its title and address in the two properties; both button handlers work from these, so
 * they do nothing before a document is opened or after ForgetAccount.
 */
#include "services/DocumentViewer.h"
#include "platform/Logging.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QFileInfo>
#include <QLoggingCategory>

DocumentViewer::DocumentViewer(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    OpenExternallyButton = new ui::Button(QStringLiteral("OpenExternallyButton"), this);
    OpenExternallyButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Open with…")));
    ShareButton = new ui::Button(QStringLiteral("ShareButton"), this);
    ShareButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Share")));
    connect(OpenExternallyButton, &ui::Button::clicked, this, &DocumentViewer::OpenExternally);
    connect(ShareButton, &ui::Button::clicked, this, &DocumentViewer::Share);
}

void DocumentViewer::Open(const QString &path, const QString &title)
{
    // A folder fails this test as well as a missing file. The document opened before stays in
    // place, because the properties are not touched yet.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The document has not been downloaded yet")));
        return;
    }
    setTitle(title);
    // Made absolute so that the address does not depend on the working directory.
    setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("DocumentView"), true);
}

void DocumentViewer::ForgetAccount()
{
    setSource(QUrl());
    setTitle(QString());
}

void DocumentViewer::ReportUnreadable()
{
    qCWarning(lcServices) << "cannot read the document" << source();
    ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This document can not be shown. Please download it again.")));
}

void DocumentViewer::OpenExternally()
{
    if (m_hub && source().isValid())
        m_hub->system()->openUrl(source());
}

void DocumentViewer::Share()
{
    // Sharing takes a plain file path, while openUrl above takes the address itself.
    if (m_hub && source().isValid())
        m_hub->system()->share(source().toLocalFile(), title());
}
