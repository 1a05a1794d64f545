#pragma once
// The shade catalogue and the user's saved shades ("My Shades"). The catalogue loads once per
// run, at start: from its file while that holds a shade, else from the server. My Shades loads
// each time it is asked for. Both lists are held in the server's order reversed.
//
// The two lists live here, beside the component that fills them; readers keep the ShadeList
// they took (the colour picker takes the catalogue once) and every load replaces a list whole.
#include "colours/ToviraColorCodes.h"

#include "platform/ui/Widgets.h"

#include <QObject>

class UIManager;
class ColorBankGenerator;
struct HttpResponse;

class ColorCodesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int catalogueSize READ catalogueSize NOTIFY toviraColorCodesChanged)
    Q_PROPERTY(int userShadesCount READ userShadesCount NOTIFY userColorCodesChanged)
    QX_CONSTANT(ui::ListLoad, catalogueLoad)

public:
    explicit ColorCodesController(UIManager *hub, QObject *parent = nullptr);

    // First start: keeps the colour bank browser and loads the catalogue. Later calls do nothing.
    void Start(ColorBankGenerator *bank);

    void GetToviraColorCodes();
    // A page that shows the catalogue was opened: asks again when an earlier load failed.
    void GetToviraColorCodesIfMissing();
    // The catalogue file into `toviraColorCodes`, as stored (no reversal); true when it holds
    // at least one shade.
    bool LoadLocalFile();
    // `toviraColorCodes` to the catalogue file, compact, replacing the earlier file.
    void SaveLocalFile();
    void SetToviraColorCodes(const HttpResponse &response);
    // Asks the server for the signed-in user's shades.
    Q_INVOKABLE void GetUserColorCodes();
    void SetUserColorCodes(const HttpResponse &response);

    int catalogueSize() const { return int(toviraColorCodes->size()); }
    int userShadesCount() const { return int(userColorCodes->size()); }

    ColorBankGenerator *colorBankGenerator = nullptr;
    // Never null.
    ShadeList toviraColorCodes = MakeShadeList();
    ShadeList userColorCodes = MakeShadeList();

    static QString CatalogueFailedText(int status);
    static QString UserShadesFailedText(int status);
    static inline const QString EmptyCatalogueText =
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Server returned <color=yellow>0</color> color codes! Color of happiness will not work "));
    static inline const QString NoUserShadesText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "You haven't saved any shades!"));
    // A guest has no shades on the server to list.
    static inline const QString GuestShadesText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please Login to see your saved shades."));

signals:
    void toviraColorCodesChanged();
    void userColorCodesChanged();

private:
    UIManager *m_hub;
    bool m_started = false;
    // A catalogue request is on its way: showing a page again does not send a second.
    bool m_catalogueAsked = false;
};
