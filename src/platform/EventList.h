#pragma once
// The one multicast event of the app: `event += handler` subscribes for good,
// `event.Add(receiver, handler)` subscribes until `receiver` is destroyed. Handlers run in the
// order added; one added twice runs twice. Raising an event with no handler does nothing.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

template<class Arg>
class EventList
{
public:
    using Handler = std::function<void(const Arg &)>;

    EventList &operator+=(Handler handler)
    {
        m_handlers.push_back({std::move(handler), {}, false});
        return *this;
    }
    void Add(QObject *receiver, Handler handler)
    {
        m_handlers.push_back({std::move(handler), QPointer<QObject>(receiver), true});
    }
    void Invoke(const Arg &arg) const
    {
        const auto handlers = m_handlers; // handlers added while raising run from the next raise
        for (const Slot &h : handlers)
            if (h.fn && (!h.bound || h.receiver))
                h.fn(arg);
    }
    int count() const { return int(m_handlers.size()); }
    bool isEmpty() const { return m_handlers.empty(); }

private:
    struct Slot
    {
        Handler fn;
        QPointer<QObject> receiver;
        bool bound;
    };
    std::vector<Slot> m_handlers;
};
