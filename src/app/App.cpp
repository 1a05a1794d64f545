#include "app/App.h"

#include "accounts/AuthenticationManager.h"
#include "app/BackButtonBehavior.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/ErrorLogger.h"

App::App(PlatformServices platform, const AppConfig &config, QObject *parent)
    : QObject(parent), m_platform(platform)
{
    hub = new UIManager(platform.clock, platform.system, this);
    messageBox = new MessageBoxController(this);
    pageManager = new PageManager(this);
    hamburger = new HamburgerController(platform.clock, this);
    errorLogger = new ErrorLogger(this);
    authenticationManager = new AuthenticationManager(this);

    hub->PageManager = pageManager;
    hub->MessageBoxController = messageBox;
    hub->HamburgerController = hamburger;
    hub->authenticationManager = authenticationManager;
    pageManager->setHub(hub);
    pageManager->setMessageBox(messageBox);

    authenticationManager->Configure(config.section("AuthenticationManager"));
    const auto &boxConfig = config.section("MessageBoxController");
    if (auto icons = boxConfig.find("stateIcons"); icons != boxConfig.end() && icons->is_object())
        for (const auto &[kind, url] : icons->items())
            if (url.is_string())
                messageBox->stateIcons.insert(QString::fromStdString(kind), QUrl(QString::fromStdString(url)));

    pageManager->AddBackGround(new ui::Element(QStringLiteral("PageBackground"), pageManager));
    registerPages(config.root().value("pages", AppConfig::json::array()));
}

App::~App()
{
    // Children go first so that no component outlives the hub it points to.
    qDeleteAll(children());
}

void App::registerPages(const AppConfig::json &pages)
{
    for (const auto &entry : pages) {
        QString name, header, source;
        bool block = false, home = true;
        AppConfig::Read(entry, "name", name);
        AppConfig::Read(entry, "HeaderText", header);
        AppConfig::Read(entry, "source", source);
        AppConfig::Read(entry, "blockBackButtonAction", block);
        AppConfig::Read(entry, "showHomeButton", home);
        if (name.isEmpty())
            continue;
        auto *page = pageManager->Register(new UIPages(name));
        page->setHeaderText(header);
        page->setBlockBackButtonAction(block);
        page->setShowHomeButton(home);
        page->setSource(QUrl(source));
    }
}

void App::Start()
{
    messageBox->Start();
    errorLogger->Start();
    hamburger->Start();
    (new BackButtonBehavior(hub->backButton))->Start();
    connect(hub->HomemButton, &ui::Button::clicked, pageManager, &PageManager::GoHome);
    hub->Start();
}
