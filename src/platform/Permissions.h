#pragma once
// Run-time permissions: test whether one is granted and ask the system for it.
// The answer to a request arrives later; callers test again (once per frame).
#include <QObject>
#include <QString>

namespace platform {

class Permissions : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // `name` is the platform's permission name, e.g. "android.permission.CAMERA".
    virtual bool isGranted(const QString &name) const = 0;
    // Shows the system's request; returns at once.
    virtual void request(const QString &name) = 0;

signals:
    // The user answered the system's request with "Don't allow".
    void refused(const QString &name);
};

// Desktop systems have no run-time permissions: everything is granted.
class DesktopPermissions : public Permissions
{
    Q_OBJECT

public:
    using Permissions::Permissions;
    bool isGranted(const QString &) const override { return true; }
    void request(const QString &) override {}
};

} // namespace platform
