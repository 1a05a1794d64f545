#pragma once
// Lists of navigation entries (the landing page's tiles, the side menu) as view-models:
// each entry has its title, icon and target, follows the controls that gate it, and does
// its own job when the user activates it. The lists come from the configuration.
#include "platform/AppConfig.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class NavigationEntry : public ui::Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its NavigationMenu")
    // The title as shown (in the current language); `key` is its English text, for names.
    Q_PROPERTY(QString title READ shownTitle NOTIFY titleChanged)
    Q_PROPERTY(QString key READ title CONSTANT)
    Q_PROPERTY(QUrl icon READ icon CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT)
    Q_PROPERTY(bool usable READ usable NOTIFY gatesChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY gatesChanged)

public:
    struct Spec
    {
        QString title;
        QUrl icon;
        // The page it opens, or the name of its action.
        QString target;
        // Usable only while this button is interactable; shown only while this element is.
        ui::Button *enabledBy = nullptr;
        ui::Element *shownBy = nullptr;
        std::function<void()> action;
    };

    explicit NavigationEntry(Spec spec);

    QString title() const { return m_spec.title; }
    QString shownTitle() const { return ui::Translation::instance().shown(m_spec.title); }
    QUrl icon() const { return m_spec.icon; }
    QString target() const { return m_spec.target; }
    bool usable() const;
    bool shown() const;

    // What the view calls when the user presses the entry; an unusable entry does nothing.
    Q_INVOKABLE void activate();

signals:
    void gatesChanged();
    void titleChanged();

private:
    Spec m_spec;
    QPointer<ui::Button> m_enabledBy;
    QPointer<ui::Element> m_shownBy;
};

class NavigationMenu : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::ItemList, entries)

public:
    // Turns a configured entry's gate name into the control, an action name into the action
    // (an unknown action name is a page name: the entry opens that page).
    struct Resolver
    {
        std::function<ui::Element *(const QString &name)> control;
        std::function<std::function<void()>(const QString &action)> action;
        std::function<void(const QString &page)> openPage;
    };

    explicit NavigationMenu(const QString &name, QObject *parent = nullptr);

    // Rebuilds the list from a configured array of {title, icon, page | action, enabledBy, shownBy}.
    void Configure(const AppConfig::json &entries, const Resolver &resolver);
    NavigationEntry *add(NavigationEntry::Spec spec);
    // The entry with that title, or null.
    NavigationEntry *find(const QString &title) const;
    // A gating control by name (e.g. a session-only panel beside the entries), or null.
    Q_INVOKABLE ui::Element *control(const QString &name) const;

private:
    Resolver m_resolver;
};
