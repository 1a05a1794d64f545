// Every page as a reader with poor sight meets it, at the standard text size and at the largest
// "Larger text" choice: each text measured against the pixels it is drawn on (4.5:1, large text
// 3:1), each control a finger can press at least 48 × 48, and no text cut off by its box.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/LoginPageController.h"
#include "app/AccessibilitySettings.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "visualiser/PresetPaintingController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <cmath>

namespace {
constexpr int kElideNone = 3; // Text.ElideNone

// Relative luminance, from 0 for black to 1 for white. Alpha is ignored, so a translucent colour
// has to go through over() first.
double luminance(QColor c)
{
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The order of the arguments does not matter, since the lighter one is put on top. Equal colours
// give 1, and black on white gives 1.05 / 0.05 = 21.
double contrast(QColor a, QColor b)
{
    double x = luminance(a), y = luminance(b);
    if (x < y)
        std::swap(x, y);
    return (x + 0.05) / (y + 0.05);
}

// Blends as the screen does and returns an opaque colour; the alpha of the lower one is not looked
// at. Black at alpha 0.25 over white gives 0.75 in each channel.
QColor over(QColor top, QColor under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

// Opacity multiplies down the item tree: a text at 0.5 inside a panel at 0.5 is drawn at 0.25. The
// item's own property alone would overstate its contrast.
double effectiveOpacity(const QQuickItem *item)
{
    double o = 1;
    for (; item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

// The part of `item` that is on screen: inside the window and every clipping ancestor.
QRectF shownRect(const QQuickItem *item)
{
    // Starts from the whole item in scene coordinates. The loop below begins at the parent, so the
    // item's own clip flag does not count.
    QRectF rect = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up->clip())
            rect &= up->mapRectToScene(up->boundingRect());
    // An item scrolled or placed outside the window comes out empty here, and the caller then
    // passes over it.
    return rect & QRectF(QPointF(0, 0), item->window()->size());
}

// Qt Quick's isEnabled already takes the ancestors into account, so no walk up the tree is needed.
bool enabledChain(const QQuickItem *item)
{
    return item->isEnabled();
}

// Matches by class name because these are private Qt classes, and inherits() also finds types
// derived from them. Items that take focus by Tab count as well, and a MouseArea counts unless it
// accepts no button.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider")
        || item->inherits("QQuickTextField") || item->inherits("QQuickTextArea") || item->activeFocusOnTab()
        || (item->inherits("QQuickMouseArea") && item->acceptedMouseButtons() != Qt::NoButton);
}

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    // Stops the whole branch, so the children of a fully transparent parent are left out although
    // their own opacity may be 1.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    // An unnamed item borrows the name of its nearest named ancestor, so a finding can be traced
    // to a place in the QML.
    for (const QQuickItem *up = item; name.isEmpty() && up; up = up->parentItem())
        name = up->objectName();
    QString text = item->property("text").toString().left(40);
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(item->metaObject()->className()), text, name);
}
} // namespace

// Findings are gathered over all measured pages of a row and reported together at the end, so one
// run lists them all instead of stopping at the first.
class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void everyPage_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("standard text") << 1.0 << false;
        QTest::newRow("larger text 1.5") << 1.5 << false;
        // Signed in against the reference server, the pages show their real lists and pictures.
        QTest::newRow("signed in, standard text") << 1.0 << true;
        QTest::newRow("signed in, larger text 1.5") << 1.5 << true;
    }

    void everyPage()
    {
        QFETCH(double, scale);
        QFETCH(bool, signedIn);
        // Started only for the signed-in rows. It is declared before the fixture, so it is
        // destroyed after the app that talks to it.
        ServerProcess server;
        // The addresses are changed in this JSON before the fixture is built, because the app
        // takes its configuration at construction.
        AppConfig::json root = AppFixture::offlineConfig().root();
        if (signedIn) {
            QVERIFY2(server.start(), qPrintable(server.errorString()));
            root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
            root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        }
        AppFixture f(AppConfig::FromJson(root));
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        if (signedIn) {
            LoginPageController *login = f.app->loginPageController;
            f.app->pageManager->ShowPage(QStringLiteral("Login"), true);
            login->login_phoneNumber->setText(ServerProcess::kDemoPhone);
            login->login_password->setText(ServerProcess::kDemoPassword);
            login->SignIn();
            // The answer comes from a running server in real time, so this waits on the event
            // loop; advancing the fixture's clock would not bring it sooner.
            QTRY_COMPARE_WITH_TIMEOUT(f.currentPage(), QStringLiteral("Landing"), 20000);
        }
        f.app->hub->accessibility->setLargerText(scale);
        // If the setting refused or rounded the value, the row would measure another text size
        // than its name says.
        QCOMPARE(f.app->hub->accessibility->textScale(), scale);
        QStringList findings;
        // Keeps the four rows from overwriting each other's pictures: the last one saves Login as
        // readability-Login-signed-in-x1.5.png.
        const QString tag = QString(signedIn ? QStringLiteral("-signed-in") : QString())
                          + (scale > 1 ? QStringLiteral("-x1.5") : QString());
        for (UIPages *page : f.app->pageManager->uiPages()) {
            const QString name = page->objectName();
            if (name == QLatin1String("Splash"))
                continue;
            // The room page is measured with a room on it, its legend holding a painted surface.
            if (name == QLatin1String("PresetImageEdit")) {
                f.app->hub->PresetPaintingController->PreparePresetImage(0);
                // The picture is asked for after it has been prepared. If there is none, the page
                // is measured without a painted room.
                if (PresetPicture *room = f.app->hub->PresetPaintingController->current())
                    room->Paint(0, {true, QColor(0xA3, 0x12, 0x2A), QStringLiteral("CR2031")});
            }
            f.app->pageManager->ShowPage(page);
            f.clock.advance(1);
            QCoreApplication::processEvents();
            // Measuring earlier would catch half-filled lists and missing pictures.
            if (signedIn)
                QTRY_VERIFY_WITH_TIMEOUT(f.app->hub->pendingLoads() == 0, 20000);
            // Offline, a page's requests fail with a message over it: the page itself is measured.
            for (int i = 0; i < 5 && (f.app->messageBox->isShown() || f.app->hub->pendingLoads() > 0 || i == 0); ++i) {
                f.app->messageBox->Hide();
                // Loads are counted, so the panel is taken down once for each until none is
                // pending. The outer loop then looks again, up to five times, because a request
                // that fails meanwhile can put up another message.
                while (f.app->hub->pendingLoads() > 0)
                    f.app->hub->ShowLoadingPanel(false);
                f.clock.advance(0.5);
                QCoreApplication::processEvents();
            }
            // Taken after the messages are gone, and in a format without alpha, so each pixel read
            // below is the final colour on screen.
            const QImage shot = f.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
            const qreal dpr = shot.devicePixelRatio();
            shot.save(QStringLiteral(QUELLIX_SCREENSHOT_DIR "/readability-%1%2.png").arg(name, tag));
            QList<QQuickItem *> items;
            collect(f.window()->contentItem(), items);
            for (QQuickItem *item : items) {
                const QRectF shown = shownRect(item);
                // Slivers under 2 px hold too little to measure, and items off screen come out
                // empty.
                if (shown.width() < 2 || shown.height() < 2)
                    continue;
                const QString where = name + QStringLiteral(": ") + describe(item);
                // A control partly scrolled out or clipped is passed over. The half pixel below 48
                // allows for fractional layout: 47.6 passes and 47.4 is reported.
                if (isControl(item) && item->isEnabled() && shown == item->mapRectToScene(item->boundingRect())
                    && (item->width() < 47.5 || item->height() < 47.5))
                    findings << QStringLiteral("%1 is %2 × %3").arg(where).arg(item->width()).arg(item->height());
                const bool text = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                               || item->inherits("QQuickTextEdit");
                const QString shownText = item->property("text").toString();
                if (!text || shownText.trimmed().isEmpty() || !enabledChain(item))
                    continue;
                // A text cut off by a box of fixed height (elided texts say so with their ellipsis).
                const double wanted = item->property("contentHeight").toDouble();
                // A fontSizeMode other than 0 shrinks the text to fit, and a low maximumLineCount
                // cuts it by intent, so neither is reported. With 2 px of slack, a text that wants
                // 42 in a box of 40 passes and one that wants 43 does not.
                if (item->inherits("QQuickText") && item->property("elide").toInt() == kElideNone
                    && item->property("fontSizeMode").toInt() == 0 && wanted > item->height() + 2
                    && item->property("maximumLineCount").toInt() > 1000)
                    findings << QStringLiteral("%1 needs %2 px of height and has %3").arg(where).arg(wanted).arg(item->height());
                // A text wider than its box, with nothing to elide or wrap it, or cut by a box that
                // clips and does not scroll.
                const double wide = item->property("contentWidth").toDouble();
                if (item->inherits("QQuickText") && item->property("elide").toInt() == kElideNone
                    && item->property("wrapMode").toInt() == 0 && item->property("fontSizeMode").toInt() == 0
                    && wide > item->width() + 2 && item->width() > 0)
                    findings << QStringLiteral("%1 needs %2 px of width and has %3").arg(where).arg(wide).arg(item->width());
                // The part the text itself takes up, not its whole box: a 50 px word in a box 200
                // px wide counts as 50, so the empty rest cannot spill or run off.
                const QRectF own = item->mapRectToScene(QRectF(0, 0, std::min(wide, item->width()), std::min(wanted, item->height())));
                // A text that spills out of the card or button drawn behind it.
                for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                    if (!up->inherits("QQuickRectangle") || up->width() <= 0 || up->height() <= 0)
                        continue;
                    const QColor fill = up->property("color").value<QColor>();
                    // A rectangle with no fill and no border is not seen, so the search goes on
                    // outwards to one that is.
                    if (fill.alpha() == 0 && up->property("border").value<QObject *>()->property("width").toDouble() <= 0)
                        continue;
                    if (!up->mapRectToScene(up->boundingRect()).adjusted(-1, -1, 1, 1).contains(own))
                        findings << QStringLiteral("%1 spills out of %2").arg(where, describe(up));
                    // The nearest drawn rectangle decides, whether the text fits it or not; cards
                    // further out are not compared.
                    break;
                }
                bool sideways = false;
                // Inside a Flickable with content wider than itself, a text beyond the edge can be
                // scrolled into view, so it is not reported as off the screen.
                for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
                    sideways = sideways || (up->inherits("QQuickFlickable") && up->property("contentWidth").toDouble() > up->width() + 1);
                if (!sideways && (own.left() < -1 || own.right() > item->window()->width() + 1))
                    findings << QStringLiteral("%1 runs off the screen (%2 to %3)").arg(where).arg(own.left()).arg(own.right());
                for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
                    if (up->clip() && !up->inherits("QQuickFlickable") && !up->parentItem()->inherits("QQuickFlickable")
                        && !(up->mapRectToScene(up->boundingRect()).adjusted(-1, -1, 1, 1).contains(own))) {
                        findings << QStringLiteral("%1 is cut off by %2").arg(where, describe(up));
                        break;
                    }
                // Its colour over what it is drawn on: the commonest pixel colour of its box that
                // is not (nearly) its own.
                QColor colour = item->property("color").value<QColor>();
                // Fading from the text and its ancestors goes into the alpha, so a faded text is
                // judged as it is drawn, not by its nominal colour.
                colour.setAlphaF(colour.alphaF() * effectiveOpacity(item));
                QHash<QRgb, int> counts;
                // Item sizes are logical and the picture is in device pixels: at a ratio of 1.5, x
                // from 10 to 30 becomes 15 to 45. Cutting to the picture's own area keeps pixel()
                // within range.
                const QRect box = QRectF(shown.topLeft() * dpr, shown.size() * dpr).toAlignedRect() & shot.rect();
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        ++counts[shot.pixel(x, y) & 0xF0F0F0];
                QColor background;
                int best = 0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                    // Takes the middle of the group for its colour: F0F0F0 stands as F8F8F8.
                    const QColor c = QColor::fromRgb(it.key() | 0x080808);
                    // Laying the text colour over its own shade changes almost nothing, a ratio
                    // near 1, so those pixels drop out even where bold glyphs fill most of the
                    // box.
                    if (it.value() > best && contrast(c, over(colour, c)) > 1.15) {
                        best = it.value();
                        background = c;
                    }
                }
                if (!background.isValid())
                    continue; // nothing but its own colour: no text pixels to tell apart
                const QFont font = item->property("font").value<QFont>();
                // A font set in points has no pixel size, so it is converted at 96 per inch: 18 pt
                // becomes 24 px, the limit for large text below.
                const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
                const bool large = px >= 24 || (px >= 18.66 && font.weight() >= QFont::DemiBold);
                const double ratio = contrast(over(colour, background), background);
                // The slack of 0.05 allows for the grouped background colour: small text passes at
                // 4.46 and is reported at 4.44, and large text is reported below 2.95.
                if (ratio < (large ? 3.0 : 4.5) - 0.05)
                    findings << QStringLiteral("%1: %2 on %3 is %4:1").arg(where, over(colour, background).name(),
                                                                           background.name()).arg(ratio, 0, 'f', 2);
            }
        }
        // Each finding is printed before the check below, which ends the row with just their
        // number.
        for (const QString &line : std::as_const(findings))
            qWarning().noquote() << line;
        QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 finding(s)").arg(findings.size())));
    }
};

// Windows are shown and grabbed here, so a full GUI application is needed.
QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
