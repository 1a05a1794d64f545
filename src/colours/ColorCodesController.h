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
    // The same once per signed-in user, without a word to the user (a shade card wants to know
    // whether its shade is saved); nothing for a guest.
    void GetUserShadesQuietly();
    void SetUserColorCodes(const HttpResponse &response, bool quiet = false);

    // Saves a shade to the signed-in user's My Shades; on success it is first in the list.
    void SaveMyShade(const ToviraColorCodes &shade);
    // Removes a saved shade; on success it leaves the list. A failure leaves the list as it was.
    void RemoveMyShade(const ToviraColorCodes &shade);
    // Asks first, then removes (a long press on My Shades).
    void AskToRemoveMyShade(const ToviraColorCodes &shade);
    bool IsSaved(qint32 shadeId) const;
    // The catalogue shade of that code, or null.
    const ToviraColorCodes *FindShade(const QString &shadeCode) const;
    bool signedIn() const;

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
    static inline const QString SavedText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Color Saved To <color=yellow>My Shades</color>"));
    static inline const QString LoginToSaveText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please Login to Save your shades."));
    static QString RemovedText(const QString &name)
    {
        return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Removed <color=yellow>%1</color> from My Shades"), {ui::plain(name)});
    }
    static QString RemoveQuestion(const QString &name)
    {
        return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Remove <color=yellow>%1</color> from My Shades?"), {ui::plain(name)});
    }
    // A guest has no shades on the server to list.
    static inline const QString GuestShadesText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please Login to see your saved shades."));

signals:
    void toviraColorCodesChanged();
    void userColorCodesChanged();

private:
    void setUserShades(std::vector<ToviraColorCodes> shades);
    void reportRefusal(const HttpResponse &response);

    UIManager *m_hub;
    bool m_started = false;
    // A catalogue request is on its way: showing a page again does not send a second.
    bool m_catalogueAsked = false;
    // The saved shades were read for the user signed in now.
    bool m_userShadesKnown = false;
    // Counts the saves and removals done here: a list asked for before the latest is older
    // than what the user sees, and is dropped.
    int m_userShadesChanges = 0;
};
