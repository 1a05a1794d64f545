/*
 * Keeps one shade at a time, shows it as a card with two rows of related shades, and carries out
 * the card's actions. Open is the way in: it copies the shade, finds its place in the catalogue,
 * rebuilds both rows, signals the change and then shows the page. The texts, the picture and the
 * save, paint and share actions work from that copy. Sharing runs in two stages, first a save to
 * the gallery and then the share service with the saved path, and each answer is dropped if the
 * card is gone by then.
 */
#include "colours/ShadeCard.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/ShareService.h"
#include "platform/ui/Translation.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

ShadeCard::ShadeCard(UIManager *hub, ColorCodesController *shades, ColorBankGenerator *bank, ColorManager *selection,
                     platform::Gallery *gallery, platform::ShareService *share, QObject *parent)
    : QObject(parent), m_hub(hub), m_shades(shades), m_bank(bank), m_selection(selection), m_gallery(gallery),
      m_share(share)
{
    similar = new ColorButtonGrid(QStringLiteral("SimilarShades"), hub, selection, this);
    goesWith = new ColorButtonGrid(QStringLiteral("GoesWithShades"), hub, selection, this);
    // A tap in either row comes back to Open on this same card, which rebuilds the row that was
    // tapped.
    const auto open = [this](const ToviraColorCodes &s) { Open(s); };
    similar->onOpen = open;
    goesWith->onOpen = open;
    connect(shades, &ColorCodesController::userColorCodesChanged, this, &ShadeCard::savedChanged);
}

const ShadeMatcher &ShadeCard::matcher()
{
    // Builds the matcher again only when the controller's list is no longer the one it was built
    // from. Callers get a reference to the member, so a later call may change what they hold.
    if (m_matcher.shades() != m_shades->toviraColorCodes)
        m_matcher = ShadeMatcher(m_shades->toviraColorCodes);
    return m_matcher;
}

std::vector<int> ShadeCard::SimilarTo(const ShadeMatcher &m, int self, int count)
{
    std::vector<int> out;
    // One more than wanted is asked for, because the shade itself is normally among the answers at
    // difference 0 and is skipped: for 8, ask for 9. The size test still stops at 8 when it is not
    // among them.
    for (int i : m.ClosestToLab(m.lab(self), count + 1))
        if (i != self && int(out.size()) < count)
            out.push_back(i);
    return out;
}

std::vector<int> ShadeCard::GoesWith(const ShadeMatcher &m, int self)
{
    const ColourDifference::Lab lab = m.lab(self);
    const double C = std::hypot(lab.a, lab.b);
    const double h = std::atan2(lab.b, lab.a);
    std::vector<int> out;
    // Partners come out in the order of the turns, which goesWithLabels follows. With k partners
    // found, at most k + 1 shades are barred, so k + 2 candidates leave one over: the fourth turn
    // asks for 5 with at most 4 barred. A catalogue too small for that gives fewer partners.
    for (double turn : GoesWithTurns) {
        const double rotated = h + turn * std::numbers::pi / 180;
        // Lightness and chroma stay and only the hue angle moves: a = 20, b = 0 turned by 180°
        // becomes a = -20, b = 0.
        const ColourDifference::Lab target{lab.L, C * std::cos(rotated), C * std::sin(rotated)};
        // The nearest shade other than this one and the partners before it: a grey turned is
        // still itself, and its four partners would otherwise be one shade four times.
        for (int i : m.ClosestToLab(target, int(out.size()) + 2))
            if (i != self && std::find(out.begin(), out.end(), i) == out.end()) {
                out.push_back(i);
                break;
            }
    }
    return out;
}

void ShadeCard::Open(const ToviraColorCodes &shade)
{
    // The argument is last read in the search below, before either row is rebuilt. Keep that
    // order, as a tap in one of those rows may be what called Open.
    m_shade = shade;
    m_has = true;
    m_family = m_bank ? m_bank->FamilyOf(shade) : QString();
    const ShadeMatcher &m = matcher();
    // The shade's place in the catalogue: by id, as a My Shades entry is a copy.
    int self = -1;
    for (int i = 0; i < m.size(); ++i)
        if (m.shades()->at(size_t(i)).id == shade.id && m.shades()->at(size_t(i)).shadeCode == shade.shadeCode) {
            self = i;
            break;
        }
    if (self >= 0) {
        similar->buildRows(m.shades(), SimilarTo(m, self), false);
        goesWith->buildRows(m.shades(), GoesWith(m, self), false);
    } else {
        // A shade outside the catalogue has no index to match from; clearing keeps the previous
        // shade's rows off its card.
        similar->clear();
        goesWith->clear();
    }
    // Sent once the shade, family and rows are all in place, so listeners read the new state. The
    // saved state has its own signal but depends on the shade too, so both are needed.
    emit shadeChanged();
    emit savedChanged();
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(CardPage, true);
}

bool ShadeCard::OpenShadeCard(const QString &shadeCode)
{
    if (const ToviraColorCodes *shade = m_shades->FindShade(shadeCode)) {
        Open(*shade);
        return true;
    }
    // The card keeps the shade it had, and the page does not change.
    qCWarning(lcColours) << "no catalogue shade" << shadeCode << "to show";
    return false;
}

QString ShadeCard::DisplayName(const QString &shadeCode) const
{
    const ToviraColorCodes *shade = m_shades->FindShade(shadeCode);
    return shade ? shade->DisplayName() : shadeCode;
}

QString ShadeCard::hex() const
{
    return m_has ? ToviraColorCodes::Hex(m_shade.Color()) : QString();
}

QString ShadeCard::rgbText() const
{
    if (!m_has)
        return {};
    const QColor c = swatchColor();
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "RGB %1, %2, %3"), {ui::integer(c.red()), ui::integer(c.green()), ui::integer(c.blue())});
}

double ShadeCard::lrv() const
{
    return m_has ? ToviraColorCodes::LRV(m_shade.Color()) : 0;
}

QString ShadeCard::lrvText() const
{
    //: The shade's light reflectance value, 0.0 to 100.0.
    return m_has ? ui::compose(QT_TRANSLATE_NOOP("Quellix", "LRV %1"), {ui::number(lrv(), 1)}) : QString();
}

bool ShadeCard::saved() const
{
    // Looked up by id alone, and asked of the controller each time instead of being stored here.
    return m_has && m_shades->IsSaved(m_shade.id);
}

QString ShadeCard::saveText() const
{
    return saved() ? QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Remove from My Shades")) : QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Save to My Shades"));
}

QStringList ShadeCard::goesWithLabels() const
{
    // Same order as GoesWithTurns: 180, -30, 30 and 120 degrees.
    return {QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Complementary")), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Analogous")), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Analogous")),
            QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Triad"))};
}

void ShadeCard::SaveOrRemove()
{
    if (!m_has)
        return;
    if (saved())
        m_shades->RemoveMyShade(m_shade);
    else
        m_shades->SaveMyShade(m_shade);
}

void ShadeCard::PaintWithThis()
{
    if (!m_has)
        return;
    // The colour, its code and permission to paint are set before the page changes, so the painter
    // opens with the shade already selected.
    m_selection->setSelectedColor(m_shade.Color());
    m_selection->setSelectedColorShadeCode(m_shade.shadeCode);
    m_selection->setCanPaint(true);
    if (PaintablePicture::current && !PaintablePicture::current->paintingEnabled())
        PaintablePicture::current->setPaintingEnabled(true);
    // With no hasWallPhoto set, the painter opens directly; the photo page is chosen only when the
    // function is there and answers false.
    m_hub->PageManager->ShowPage(hasWallPhoto && !hasWallPhoto() ? PhotoPage : PaintPage, true);
}

void ShadeCard::EstimatePaint()
{
    m_hub->PageManager->ShowPage(EstimatePage, true);
}

QString ShadeCard::ShareText() const
{
    // DisplayName falls back to the code, so this comparison keeps a nameless shade from having
    // its code written twice.
    const QString name = m_shade.DisplayName();
    return (name != m_shade.shadeCode ? QStringLiteral("Tovira %1 %2 (%3)").arg(name, m_shade.shadeCode, hex())
                                      : QStringLiteral("Tovira %1 (%2)").arg(m_shade.shadeCode, hex()));
}

QImage ShadeCard::CardPicture() const
{
    QImage card(720, 900, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    // The swatch fills the top 620 of 900 rows, leaving 280 for text; margins of 40 on both sides
    // make the text 640 wide, the width a long name is cut to.
    p.fillRect(QRect(0, 0, 720, 620), swatchColor());
    p.setPen(QColor(0x1F, 0x29, 0x33));
    QFont font = p.font();
    font.setPixelSize(52);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(40, 640, 640, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(m_shade.DisplayName(), Qt::ElideRight, 640));
    font.setPixelSize(34);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(40, 720, 640, 50), Qt::AlignLeft | Qt::AlignVCenter, m_shade.shadeCode + QStringLiteral("   ") + hex());
    font.setPixelSize(26);
    p.setFont(font);
    p.setPen(QColor(4, 120, 185));
    p.drawText(QRect(40, 800, 640, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tovira"));
    return card;
}

void ShadeCard::Share()
{
    if (!m_has || !m_share || !m_gallery)
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    CardPicture().save(&buffer, "PNG");
    // The album is the one the painters save to; a file name of its own each time.
    QString code = m_shade.shadeCode;
    // Anything but ASCII letters, digits, underscore and hyphen becomes an underscore, so a code
    // such as "A 1/2" gives "Shade A_1_2.png" and a slash cannot act as a folder.
    code.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString fileName = QStringLiteral("Shade %1.png").arg(code);
    // Taken now and not in the callback, so the text still fits the picture if another shade is
    // opened during the save.
    const QString text = ShareText();
    QPointer<ShadeCard> self(this);
    m_gallery->savePng(png, QStringLiteral("Tovira"), fileName, [self, text](const platform::Gallery::SaveAnswer &a) {
        if (!self)
            return;
        if (!a.success) {
            ShowMessage(a.message);
            return;
        }
        self->SharePicture(a.path, text);
    });
}

void ShadeCard::SharePicture(const QString &picturePath, const QString &text)
{
    if (!m_share)
        return;
    QPointer<ShadeCard> self(this);
    m_share->sharePicture(picturePath, text, [self](const platform::ShareService::Answer &answer) {
        if (!self)
            return;
        // A share sheet is its own feedback: nothing to say.
        if (answer.success && answer.message.isEmpty())
            return;
        // Failures show the service's message as an error. A success without a folder, or without
        // a message box to hold the extra button, shows it plainly; the rest offer to open the
        // folder.
        if (!answer.success || answer.folder.isEmpty() || !MessageBoxController::instance) {
            if (answer.success)
                ShowSuccess(answer.message);
            else
                ShowMessage(answer.message);
            return;
        }
        // The listener first: it belongs to the message shown next.
        const QString folder = answer.folder;
        // The folder is captured by value, as the button may be pressed long after this answer is
        // gone; the card and service are checked again then.
        MessageBoxController::instance->AddButton1Listener([self, folder] {
            if (self && self->m_share)
                self->m_share->showFolder(folder);
        });
        MessageBoxController::instance->Show(answer.message, QStringLiteral("success"), ShowFolderText,
                                             QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "OK")));
    });
}
