#pragma once
// Reads a downloaded PDF inside the app: the page "DocumentView" shows `source` page by page
// with zoom; the document can also be handed to another app or shared.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QUrl>

class UIManager;

class DocumentViewer : public QObject
{
    Q_OBJECT
    QX_PROPERTY(QUrl, source, setSource)
    QX_PROPERTY(QString, title, setTitle)
    QX_CONSTANT(ui::Button, OpenExternallyButton)
    QX_CONSTANT(ui::Button, ShareButton)

public:
    explicit DocumentViewer(UIManager *hub, QObject *parent = nullptr);

    // Shows the saved file at `path`; a missing file gets a message instead.
    void Open(const QString &path, const QString &title);
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    // The view could not read the file (not a PDF, damaged).
    Q_INVOKABLE void ReportUnreadable();
    void OpenExternally();
    void Share();

private:
    UIManager *m_hub;
};
