#pragma once
// Turns the platform's back key (Back on Android, Escape on desktop) into one call,
// whatever control holds the focus.
#include <QObject>
#include <functional>

namespace platform {

class BackKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit BackKeyFilter(std::function<void()> onBack, QObject *parent = nullptr)
        : QObject(parent), m_onBack(std::move(onBack))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onBack;
};

} // namespace platform
