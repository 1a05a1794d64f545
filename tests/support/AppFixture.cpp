/*
 * Runs the app inside a test process, with fakes in place of the platform services, and drives its
 * window with synthetic clicks and keys. The constructor sets up the data folder, clock and
 * services, then creates `App` on top of them; `loadQml()` adds the engine and window afterwards.
 * `item()`, `click()` and `type()` go through `window()`, so they find nothing until that load has
 * succeeded, while `message()`, `loading()` and `currentPage()` read the app's own objects.
 */
#include "AppFixture.h"

#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/FilePaths.h"
#include "TestData.h"
#include "platform/ui/AssetImageProvider.h"
#include "platform/ui/PictureProvider.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Static QML plugins take part only when the executable refers to them; without these two lines
// the engine could not find their modules.
Q_IMPORT_QML_PLUGIN(Quellix_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuellixPlugin)

AppConfig AppFixture::offlineConfig()
{
    AppConfig::json root = AppConfig::Load({}).root();
    root["AuthenticationManager"].erase("checkAmbassadorCampaign");
    return AppConfig::FromJson(root);
}

AppConfig AppFixture::configFor(const ScriptedHttpServer &server)
{
    AppConfig::json root = AppConfig::Load({}).root();
    root["AuthenticationManager"]["baseURL"] = server.baseUrl(QStringLiteral("/api")).toStdString();
    root["AuthenticationManager"]["baseAssetURL"] = server.baseUrl(QStringLiteral("/files")).toStdString();
    return AppConfig::FromJson(root);
}

AppFixture::AppFixture(const AppConfig &config, const QString &launchLink)
{
    FilePaths::Init(dataDir.path());
    seedShadeCatalogue(FilePaths::ToviraColorCodesJSON);
    // The same clock is also handed over in `services`, so code using either route sees one time.
    platform::Clock::setInstance(&clock);
    system.launch = launchLink;
    camera.present = false;
    gallery = std::make_unique<platform::DesktopGallery>();
    gallery->setPicturesFolder(dataDir.filePath(QStringLiteral("Pictures")));
    // These are plain pointers into the fixture, so what they point to has to outlive `app`.
    PlatformServices services;
    services.clock = &clock;
    services.system = &system;
    services.camera = &camera;
    services.permissions = &permissions;
    services.gallery = gallery.get();
    services.share = &share;
    app = std::make_unique<App>(services, config);
}

// Tears down from the outside in: the back key filter calls into `app`, and `app` was given a
// pointer to `gallery`. The clock is withdrawn last, and only if it is still this fixture's own,
// so one installed since then stays.
AppFixture::~AppFixture()
{
    backKey.reset();
    engine.reset();
    app.reset();
    gallery.reset();
    if (platform::Clock::instance() == &clock)
        platform::Clock::setInstance(nullptr);
}

bool AppFixture::loadQml()
{
    // The style has to be chosen before any Controls QML loads; the static runs this once per
    // process, however many fixtures load QML.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled)
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of image providers, so nothing here deletes them.
    engine->addImageProvider(QLatin1String(ui::PictureProvider::Name), new ui::PictureProvider);
    engine->addImageProvider(QLatin1String(ui::AssetImageProvider::Name), new ui::AssetImageProvider);
    gallery->setEngine(engine.get());
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quellix/Main.qml")));
    // `load()` returns no result; a failed load shows up as an empty root object list, which makes
    // `window()` null.
    if (!window())
        return false;
    // Parts of the window (the app's keyboard) are built in the background once it shows:
    // tests start on the whole of it.
    if (!QTest::qWaitFor([this] { return window()->property("ready").toBool(); }, 10000)) {
        qWarning("the main window never became ready");
        return false;
    }
    // Escape is the back key, as in main().
    backKey = std::make_unique<platform::BackKeyFilter>([this] { app->hub->OnBackKey(); });
    window()->installEventFilter(backKey.get());
    return true;
}

QQuickWindow *AppFixture::window() const
{
    if (!engine || engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(engine->rootObjects().first());
}

namespace {
// Searches the visual tree: items made by repeaters and loaders are not QObject children.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    // Depth first, parent before children: when several items share a name, as repeated delegates
    // may, the first in child order wins.
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}
} // namespace

QQuickItem *AppFixture::item(const QString &objectName) const
{
    auto *w = window();
    return w ? findItem(w->contentItem(), objectName) : nullptr;
}

QString AppFixture::screenshot(const QString &name) const
{
    const QString dir = QStringLiteral(QUELLIX_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (auto *w = window())
        w->grabWindow().save(path);
    // The path is returned even when there was no window to grab, so it doesn't prove that a
    // picture was written.
    return path;
}

QString AppFixture::message() const
{
    MessageBoxController *box = app->messageBox;
    return box->isShown() ? box->messageText->text() : QString();
}

bool AppFixture::loading() const
{
    return app->hub->loadingPanel->visible();
}

QString AppFixture::currentPage() const
{
    UIPages *page = app->pageManager->currentPage();
    return page ? page->objectName() : QString();
}

bool AppFixture::click(const QString &objectName, QPointF at) const
{
    QQuickItem *target = nullptr;
    // The item is looked up afresh on each poll because it may be created during the wait. A zero
    // width means it has no layout yet, and its middle would be its edge.
    const bool shown = QTest::qWaitFor([&] {
        target = item(objectName);
        return target && target->isVisible() && target->width() > 0;
    });
    if (!shown) {
        qWarning("no visible item %s to click", qPrintable(objectName));
        return false;
    }
    // A negative x alone selects the middle: a 120 by 40 item is clicked at (60, 20), whatever y
    // was given.
    if (at.x() < 0)
        at = QPointF(target->width() / 2, target->height() / 2);
    QTest::mouseClick(window(), Qt::LeftButton, {}, target->mapToScene(at).toPoint());
    return true;
}

bool AppFixture::type(const QString &objectName, const QString &text) const
{
    // Key events go to the window, which passes them to the focused item, so typing before focus
    // arrives would lose characters.
    if (!click(objectName) || !QTest::qWaitFor([&] { return item(objectName)->hasActiveFocus(); }))
        return false;
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    return true;
}
