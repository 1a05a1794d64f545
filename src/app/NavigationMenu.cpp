/*
 * Builds menu entries from the configuration and keeps each one in step with the controls that
 * gate it. Configure reads the array, turns names into controls and actions through the resolver,
 * and adds one NavigationEntry per valid item. An entry listens to its gates and reports a change;
 * the view then asks usable() and shown() again, and activate() checks both before it runs the
 * action.
 */
#include "app/NavigationMenu.h"
#include "platform/Logging.h"

// The base class takes the title before the spec is moved, and the gates are read from m_spec,
// because by then the parameter has been emptied.
NavigationEntry::NavigationEntry(Spec spec)
    : ui::Element(spec.title), m_spec(std::move(spec)), m_enabledBy(m_spec.enabledBy), m_shownBy(m_spec.shownBy)
{
    connect(&ui::Translation::instance(), &ui::Translation::languageChanged, this, &NavigationEntry::titleChanged);
    if (m_enabledBy)
        connect(m_enabledBy, &ui::Button::interactableChanged, this, &NavigationEntry::gatesChanged);
    if (m_shownBy)
        connect(m_shownBy, &ui::Element::visibleChanged, this, &NavigationEntry::gatesChanged);
}

bool NavigationEntry::usable() const
{
    // The raw pointer tells whether a gate was configured, the QPointer whether it still exists.
    // No gate means usable; a gate that has been destroyed means not usable.
    return !m_spec.enabledBy || (m_enabledBy && m_enabledBy->interactable());
}

bool NavigationEntry::shown() const
{
    return !m_spec.shownBy || (m_shownBy && m_shownBy->visible());
}

void NavigationEntry::activate()
{
    if (usable() && shown() && m_spec.action)
        m_spec.action();
}

NavigationMenu::NavigationMenu(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    entries = new ui::ItemList(name, this);
}

NavigationEntry *NavigationMenu::add(NavigationEntry::Spec spec)
{
    return entries->instantiate<NavigationEntry>(std::move(spec));
}

NavigationEntry *NavigationMenu::find(const QString &title) const
{
    // Compares the English title, not the translated one, so a lookup works in either language;
    // the first of two equal titles is returned.
    for (int i = 0; i < entries->count(); ++i)
        if (auto *entry = entries->itemAt<NavigationEntry>(i); entry && entry->title() == title)
            return entry;
    return nullptr;
}

ui::Element *NavigationMenu::control(const QString &name) const
{
    return m_resolver.control ? m_resolver.control(name) : nullptr;
}

void NavigationMenu::Configure(const AppConfig::json &list, const Resolver &resolver)
{
    m_resolver = resolver;
    // Cleared before the type check, so a configuration that is not an array leaves the menu
    // empty.
    entries->clear();
    if (!list.is_array())
        return;
    for (const auto &item : list) {
        NavigationEntry::Spec spec;
        QString icon, page, action, enabledBy, shownBy;
        AppConfig::Read(item, "title", spec.title);
        AppConfig::Read(item, "icon", icon);
        AppConfig::Read(item, "page", page);
        AppConfig::Read(item, "action", action);
        AppConfig::Read(item, "enabledBy", enabledBy);
        AppConfig::Read(item, "shownBy", shownBy);
        if (spec.title.isEmpty() || (page.isEmpty() && action.isEmpty())) {
            qCWarning(lcApp) << objectName() << "entry without a title or a target skipped";
            continue;
        }
        spec.icon = QUrl(icon);
        spec.target = page.isEmpty() ? action : page;
        if (!enabledBy.isEmpty())
            spec.enabledBy = qobject_cast<ui::Button *>(resolver.control(enabledBy));
        if (!shownBy.isEmpty())
            spec.shownBy = resolver.control(shownBy);
        if ((!enabledBy.isEmpty() && !spec.enabledBy) || (!shownBy.isEmpty() && !spec.shownBy))
            qCWarning(lcApp) << objectName() << spec.title << "names a gate that does not exist";
        if (!action.isEmpty())
            spec.action = resolver.action(action);
        if (!spec.action) {
            if (!action.isEmpty())
                qCWarning(lcApp) << objectName() << spec.title << "names an unknown action" << action;
            else
                spec.action = [open = resolver.openPage, page] { open(page); };
        }
        // Still empty here means an action name the resolver did not know; such an entry is left
        // out.
        if (spec.action)
            add(std::move(spec));
    }
}
