/*
 * Both classes answer from public fields that the test sets, and count or list what the app asked
 * of them. Nothing happens by itself: a picture arrives through deliver(), and request() only
 * notes the name, so a permission counts as granted once the test adds it to `granted`.
 */
#pragma once
// A camera that shows the frame the test gives it, and permissions the test grants or refuses.
#include "platform/Camera.h"
#include "platform/Permissions.h"

#include <QStringList>

class FakeCamera : public platform::Camera
{
    Q_OBJECT

public:
    using platform::Camera::Camera;

    bool hasCamera() const override { return present; }
    bool open() override
    {
        // Attempts count even without a camera. Opening also resets `running`, so start() has to
        // follow before frames are visible.
        ++opens;
        running = false;
        return present;
    }
    void start() override
    {
        ++starts;
        running = true;
    }
    void stop() override
    {
        ++stops;
        running = false;
    }
    bool isRunning() const override { return running; }
    // Size and pixels stay empty until start(), even if `frame` is already set.
    QSize frameSize() const override { return running ? frame.size() : QSize(); }
    QImage framePixels() const override { return running ? frame : QImage(); }
    int frameRotation() const override { return rotation; }
    bool frameMirroredVertically() const override { return mirrored; }
    bool stillsLieOnSide() const override { return lieOnSide; }
    Qt::ScreenOrientation screenOrientation() const override { return orientation; }
    void setPreviewSink(QObject *sink) override { preview = sink; }

    // Delivers a new frame as a running camera would.
    void deliver(const QImage &image)
    {
        // The frame is stored before the signal, so a listener reading framePixels() gets the new
        // one while the camera runs.
        frame = image;
        emit frameChanged();
    }

    bool present = true;
    bool running = false;
    bool lieOnSide = true;
    bool mirrored = false;
    int rotation = 0;
    Qt::ScreenOrientation orientation = Qt::PortraitOrientation;
    QImage frame;
    QObject *preview = nullptr;
    int opens = 0, starts = 0, stops = 0;
};

class FakePermissions : public platform::Permissions
{
    Q_OBJECT

public:
    using platform::Permissions::Permissions;
    bool isGranted(const QString &name) const override
    {
        // Mutable, because the query is const yet still counted.
        ++tests;
        return granted.contains(name);
    }
    void request(const QString &name) override { requested.append(name); }

    QStringList granted;
    QStringList requested;
    mutable int tests = 0;
};
