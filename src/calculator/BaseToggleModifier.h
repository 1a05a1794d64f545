#pragma once
// Styling of a toggle in a group of mutually exclusive toggles: colours its first image and
// its background by its state and raises OnClick when it turns on.
#include "platform/ui/Widgets.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

// Keeps at most one of its toggles on. A toggle joins the group found among its parents.
class ToggleGroup : public QObject
{
    Q_OBJECT

public:
    explicit ToggleGroup(QObject *parent = nullptr) : QObject(parent) {}

    // When false, the one toggle that is on cannot be turned off by itself.
    bool allowSwitchOff = false;

    void RegisterToggle(ui::Toggle *toggle);
    const QList<QPointer<ui::Toggle>> &toggles() const { return m_toggles; }

private:
    void toggled(ui::Toggle *toggle, bool on);

    QList<QPointer<ui::Toggle>> m_toggles;
};

class BaseToggleModifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ui::Toggle *toggle MEMBER toggle CONSTANT)
    Q_PROPERTY(ui::Image *toggleImage MEMBER toggleImage CONSTANT)
    Q_PROPERTY(ui::Image *toggleBackground MEMBER toggleBackground CONSTANT)

public:
    // Create it as a child of its toggle. Its first image is the toggle's first child image
    // that is not named "Background"; the child image named "Background" is its background.
    explicit BaseToggleModifier(ui::Toggle *toggle);

    QColor selectedToggleImageColor = Qt::white;
    QColor selectedToggleBGColor = QColor::fromRgbF(0.015686275f, 0.47058824f, 0.7254902f, 1.0f);
    QColor deselectedToggleImageColor = QColor::fromRgbF(0.015686275f, 0.47058824f, 0.7254902f, 1.0f);
    QColor deselectedToggleBGColor = Qt::white;

    ui::Toggle *toggle = nullptr;
    QObject *toggleTransform = nullptr;
    ui::Image *toggleImage = nullptr;
    ui::Image *toggleBackground = nullptr;

    // Applies the state once, then follows every change of the toggle.
    void Start();
    virtual void ToggleValueChange();

signals:
    void OnClick();

private:
    bool m_started = false;
};
