#pragma once
// The sliding side menu.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class HamburgerController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Panel, hamburgerMenu)
    Q_PROPERTY(bool currentStateOfHamMenu READ currentStateOfHamMenu NOTIFY stateChanged)

public:
    static inline HamburgerController *Instance = nullptr;

    explicit HamburgerController(platform::Clock *clock, QObject *parent = nullptr);
    ~HamburgerController() override;
    // Registers itself; a second controller hides its own menu instead. Returns false then.
    bool Start();

    Q_INVOKABLE void ToggleSideMenu();
    Q_INVOKABLE void ResetSideMenu();
    bool currentStateOfHamMenu() const { return m_open; }

signals:
    void stateChanged();

private:
    platform::Clock *m_clock;
    platform::Clock::Handle m_tween = 0;
    bool m_open = false;
};
