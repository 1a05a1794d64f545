/*
 * Turns a link into a pending page action, held in deeplinkAction until other code runs it;
 * reading a link opens no page by itself. The first manager takes Instance, listens for later
 * links and reads the launch link. The three page actions share showForGuest, which logs in as a
 * guest before it shows the page.
 */
#include "app/DeepLinkManager.h"
#include "platform/Logging.h"

#include "accounts/LoginPageController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "platform/SystemServices.h"

DeepLinkManager::DeepLinkManager(platform::SystemServices *system, QObject *parent) : QObject(parent)
{
    if (Instance) {
        // Returning here, before the connect, keeps a duplicate from reacting to arriving links.
        m_duplicate = true;
        return;
    }
    const QString launch = system ? system->launchUrl() : QString();
    qCDebug(lcApp).noquote() << "URL - " + launch;
    Instance = this;
    if (system)
        connect(system, &platform::SystemServices::linkArrived, this, &DeepLinkManager::onDeepLinkActivated);
    if (!launch.isEmpty())
        onDeepLinkActivated(launch);
}

DeepLinkManager::~DeepLinkManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void DeepLinkManager::onDeepLinkActivated(const QString &url)
{
    // The text between the first "?" and the next one, then between the first "=" and the next
    // one: the parameter's name is not looked at.
    const QStringList query = url.split(QLatin1Char('?'));
    // A link without "?" or "=" leaves the earlier choice in place, as does an unknown value.
    if (query.size() < 2)
        return;
    const QStringList pair = query.at(1).split(QLatin1Char('='));
    if (pair.size() < 2)
        return;
    // "open?page=coh" gives "coh", but "open?page=coh&x=1" gives "coh&x", which matches no page.
    const QString value = pair.at(1);
    if (value == QLatin1String("coh"))
        deeplinkAction = [this] { ShowCOHPage(); };
    else if (value == QLatin1String("calculator"))
        deeplinkAction = [this] { ShowPCPage(); };
    else if (value == QLatin1String("bnearyou"))
        deeplinkAction = [this] { ShowDLPage(); };
    else
        return;
    deeplinkValue = value;
}

void DeepLinkManager::showForGuest(const QString &page)
{
    UIManager *hub = UIManager::instance;
    if (!hub)
        return;
    if (hub->loginPageController)
        hub->loginPageController->GuestLogin();
    if (hub->PageManager)
        hub->PageManager->ShowPage(page, true);
}

void DeepLinkManager::ShowCOHPage() { showForGuest(QStringLiteral("ColorOfHappiness")); }
void DeepLinkManager::ShowPCPage() { showForGuest(QStringLiteral("PaintCalculator")); }
void DeepLinkManager::ShowDLPage() { showForGuest(QStringLiteral("DealerLocator")); }

void DeepLinkManager::DeeplinkPCTest()
{
    onDeepLinkActivated(Scheme() + QStringLiteral("://open?page=coh"));
}
