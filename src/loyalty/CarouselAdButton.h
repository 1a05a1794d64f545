#pragma once
// The strip of promotional banners: shows one unit at a time, steps on the user's swipe or
// arrow taps, and steps by itself every AutoSlideTime seconds while it is visible.
#include "loyalty/AdUnit.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>

class CarouselAdButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, _carouselImage)
    Q_PROPERTY(int index READ index NOTIFY shownChanged)
    Q_PROPERTY(int size READ size NOTIFY shownChanged)
    Q_PROPERTY(bool PreserveAspect MEMBER PreserveAspect CONSTANT)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    explicit CarouselAdButton(platform::Clock *clock, QObject *parent = nullptr);
    ~CarouselAdButton() override;

    // The layout values: WrapEnd, PreserveAspect, AutoSlide, AutoSlideTime, LeftToRight.
    void Configure(const AppConfig::json &section);

    bool WrapEnd = false;
    bool PreserveAspect = false;
    bool AutoSlide = false;
    float AutoSlideTime = 3;
    bool LeftToRight = true;

    QList<AdUnit> AdUnits;

    // Starts at the first unit; a visible carousel steps by itself from then on.
    void AddTextures(const QList<AdUnit> &adUnits);
    Q_INVOKABLE void Right();
    Q_INVOKABLE void Left();
    Q_INVOKABLE void StartAutoSlide();
    Q_INVOKABLE void StopAutoSlide();
    void SetImage();
    QImage GetCurrentTexture() const;
    QString GetCurrentAdUrl() const;

    // The carousel became visible or hidden (its page was shown or left).
    void OnShown();
    void OnHidden();

    int index() const { return _index; }
    int size() const { return _size; }
    bool visible() const { return m_visible; }
    bool isAutoSliding() const { return _autoSlidingRoutine != 0 && m_clock->isPending(_autoSlidingRoutine); }

signals:
    void shownChanged();
    void visibleChanged();

private:
    void step(int delta);

    platform::Clock *m_clock;
    bool _initialized = false;
    int _index = 0;
    int _size = 0;
    platform::Clock::Handle _autoSlidingRoutine = 0;
    bool m_visible = false;
};
