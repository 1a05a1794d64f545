#pragma once
// One document of a work as a row shows it: its label, where a download puts it, and buttons
// to read it in the app (once saved) or in the system browser.
#include "platform/ui/Widgets.h"

#include <QFileInfo>
#include <QObject>
#include <QUrl>

class UIManager;

class ServiceDocument : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, NameText)
    // Reads the saved file in the app's document view; shown once the file is there.
    QX_CONSTANT(ui::Button, OpenButton)
    QX_CONSTANT(ui::Button, BrowserButton)

public:
    // `localPath` is empty when the server's names can not make a safe path.
    ServiceDocument(UIManager *hub, const QString &name, const QString &localPath, const QUrl &url,
                    QObject *parent = nullptr);

    const QString &localPath() const { return m_localPath; }
    const QUrl &url() const { return m_url; }
    // Shows or hides the open button as the file is there or not.
    void Refresh();
    void Open();
    void OpenInBrowser();

private:
    UIManager *m_hub;
    QString m_localPath;
    QUrl m_url;
};
