/*
 * Shows one banner at a time from a list sorted by Order. Swipes, taps and the timer all end in
 * step(), which cancels the pending timer, moves the index, updates the picture and arms a new
 * one-shot timer, so sliding goes on only because each step starts the next. The timer runs only
 * when units were added, AutoSlide is set and the strip is visible.
 */
#include "loyalty/CarouselAdButton.h"

#include <algorithm>

CarouselAdButton::CarouselAdButton(platform::Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    _carouselImage = new ui::Image(QStringLiteral("CarouselImage"), this);
}

CarouselAdButton::~CarouselAdButton()
{
    // The timer's callback captures this, so it must not outlive the object.
    StopAutoSlide();
}

void CarouselAdButton::Configure(const AppConfig::json &section)
{
    AppConfig::Read(section, "WrapEnd", WrapEnd);
    AppConfig::Read(section, "PreserveAspect", PreserveAspect);
    AppConfig::Read(section, "AutoSlide", AutoSlide);
    double seconds = AutoSlideTime;
    AppConfig::Read(section, "AutoSlideTime", seconds);
    // A zero or negative interval would step every frame.
    if (seconds > 0)
        AutoSlideTime = float(seconds);
    AppConfig::Read(section, "LeftToRight", LeftToRight);
}

void CarouselAdButton::AddTextures(const QList<AdUnit> &adUnits)
{
    if (adUnits.isEmpty())
        return;
    AdUnits = adUnits;
    std::stable_sort(AdUnits.begin(), AdUnits.end(), [](const AdUnit &a, const AdUnit &b) { return a.Order < b.Order; });
    _initialized = true;
    _index = 0;
    _size = int(AdUnits.size());
    SetImage();
    emit shownChanged();
    // On a first visit the banners arrive while the strip is already on screen: it steps from
    // then on, with a fresh interval since it is back at the first unit.
    if (m_visible)
        StartAutoSlide();
}

void CarouselAdButton::SetImage()
{
    // Out of range or without a picture, the image shown before stays.
    if (_index < 0 || _index >= AdUnits.size())
        return;
    const QImage &texture = AdUnits.at(_index).Texture;
    if (texture.isNull())
        return;
    _carouselImage->setPicture(texture);
}

QImage CarouselAdButton::GetCurrentTexture() const
{
    return _index >= 0 && _index < AdUnits.size() ? AdUnits.at(_index).Texture : QImage();
}

QString CarouselAdButton::GetCurrentAdUrl() const
{
    return _index >= 0 && _index < AdUnits.size() ? AdUnits.at(_index).Url : QString();
}

void CarouselAdButton::step(int delta)
{
    StopAutoSlide();
    if (_size <= 0)
        return;
    // With three units and WrapEnd, a step right from 2 gives 3 and becomes 0, and a step left
    // from 0 gives -1 and becomes 2. Without WrapEnd the index stays at 2 or 0.
    int next = _index + delta;
    if (WrapEnd) {
        if (next >= _size)
            next = 0;
        else if (next < 0)
            next = _size - 1;
    } else {
        next = std::clamp(next, 0, _size - 1);
    }
    _index = next;
    SetImage();
    emit shownChanged();
    StartAutoSlide();
}

void CarouselAdButton::Right()
{
    step(+1);
}

void CarouselAdButton::Left()
{
    step(-1);
}

void CarouselAdButton::StartAutoSlide()
{
    if (!_initialized || !AutoSlide)
        return;
    // One routine at a time, so that exactly one step happens per interval.
    StopAutoSlide();
    if (!m_visible)
        return;
    _autoSlidingRoutine = m_clock->after(AutoSlideTime, [this] {
        // Cleared first because this timer has already fired; the step below calls StopAutoSlide,
        // which would otherwise cancel a spent handle.
        _autoSlidingRoutine = 0;
        if (!m_visible)
            return;
        if (LeftToRight)
            Right();
        else
            Left();
    });
}

void CarouselAdButton::StopAutoSlide()
{
    if (_autoSlidingRoutine)
        m_clock->cancel(_autoSlidingRoutine);
    _autoSlidingRoutine = 0;
}

void CarouselAdButton::OnShown()
{
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
    StartAutoSlide();
}

void CarouselAdButton::OnHidden()
{
    if (m_visible) {
        m_visible = false;
        emit visibleChanged();
    }
    StopAutoSlide();
}
