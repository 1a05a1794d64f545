/*
 * Slides the side menu between x = -1200 (closed) and x = 0 (open). The open flag flips before the
 * slide begins, so it tells where the panel is heading, not where it is. Both ways of moving the
 * panel cancel the running tween first, so that two never compete for its position.
 */
#include "app/HamburgerController.h"

#include "platform/ui/Tween.h"

HamburgerController::HamburgerController(platform::Clock *clock, QObject *parent)
    : QObject(parent), m_clock(clock)
{
    hamburgerMenu = new ui::Panel(QStringLiteral("SideMenu"), this);
    hamburgerMenu->setAnchoredX(-1200);
}

HamburgerController::~HamburgerController()
{
    if (Instance == this)
        Instance = nullptr;
}

bool HamburgerController::Start()
{
    if (Instance && Instance != this) {
        hamburgerMenu->hide();
        return false;
    }
    Instance = this;
    return true;
}

void HamburgerController::ToggleSideMenu()
{
    const bool wasOpen = m_open;
    m_open = !wasOpen;
    emit stateChanged();
    m_clock->cancel(m_tween);
    m_tween = ui::Tween::start(
        m_clock, hamburgerMenu, [this] { return hamburgerMenu->anchoredX(); },
        [this](double x) { hamburgerMenu->setAnchoredX(x); }, wasOpen ? -1200 : 0, 0.3, 0,
        QEasingCurve(QEasingCurve::Linear));
}

// Jumps without a slide; without the cancel, a running tween could move the panel again
// afterwards.
void HamburgerController::ResetSideMenu()
{
    m_clock->cancel(m_tween);
    hamburgerMenu->setAnchoredX(-900);
    m_open = false;
    emit stateChanged();
}
