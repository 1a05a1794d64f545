#pragma once
// One lead row of "StatusOfWork": the colour consultant, the stage in its coloured badge, the
// progress, a button that phones the consultant, and the lead's estimate documents, downloaded
// into "Services" or opened in the system browser.
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>

class UIManager;

class ChildLeadButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Button, CallButton)
    // Downloads every estimate.
    QX_CONSTANT(ui::Button, FilesButton)
    // Opens every estimate in the browser.
    QX_CONSTANT(ui::Button, BrowserButton)
    QX_CONSTANT(ui::Label, HeaderText)
    QX_CONSTANT(ui::Label, StatusText)
    QX_CONSTANT(ui::Label, ProgressText)
    QX_CONSTANT(ui::Image, StatusBGColor)
    QX_CONSTANT(ui::Slider, ProgressSlider)
    // How far the latest download has got (0 to 1); hidden while none runs.
    QX_CONSTANT(ui::Slider, DownloadProgress)
    // The estimates as ServiceDocument rows.
    QX_CONSTANT(ui::ItemList, Documents)

public:
    explicit ChildLeadButton(UIManager *hub, QObject *parent = nullptr);

    void Initialize(const ChildLeadModel &lead);
    Q_INVOKABLE void Call();
    Q_INVOKABLE void SaveFileViaBrowser();
    Q_INVOKABLE void DownloadFiles();
    void ProgressReport(float progress);

    ChildLeadModel childLeadModel;
    // The folder of the last download, for the success message.
    QString subFolderPath;

private:
    void downloadEnded();

    UIManager *m_hub;
};
