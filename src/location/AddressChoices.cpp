/*
 * Keeps up to three dependent dropdowns in step: a chosen division decides the districts, and a
 * chosen district decides the thanas. Names come in through SetNames and the parent-to-child maps
 * are announced by MapArrived, in either order; m_pending remembers a map that came before the
 * first list. From then on a change cascades downwards through DivisionChanged and
 * DistrictChanged, which both ask childrenOf what to show.
 */
#include "location/AddressChoices.h"

#include "app/MessageBoxController.h"

#include <QtGlobal>

AddressChoices::AddressChoices(const Setup &setup, QObject *parent) : QObject(parent), m_setup(setup) {}

// The result can be null for a level the setup leaves out, so callers check it.
ui::Dropdown *AddressChoices::dropdown(Level level) const
{
    switch (level) {
    case Division:
        return m_setup.division;
    case District:
        return m_setup.district;
    case Thana:
        return m_setup.thana;
    }
    return nullptr;
}

QString AddressChoices::NoDistrictMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No <color=red>District</color> found for selected <color=yellow>Division</color>"));
}

QString AddressChoices::NoThanaMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No <color=red>Thana</color> found for selected <color=yellow>District</color>"));
}

namespace {
QString levelName(AddressChoices::Level level)
{
    switch (level) {
    case AddressChoices::Division:
        //: Put into "Please select a %1" and "The list of %1s could not be loaded"; lower case.
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "division"));
    case AddressChoices::District:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "district"));
    case AddressChoices::Thana:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "thana"));
    }
    return {};
}
} // namespace

QString AddressChoices::SelectMessage(Level level)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Please select a %1"), {ui::marked(levelName(level).toUtf8().constData())});
}

QString AddressChoices::NotLoadedMessage(Level level)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "The list of <color=yellow>%1s</color> could not be loaded. Please open the page again."),
                       {ui::marked(levelName(level).toUtf8().constData())});
}

// An empty list counts as nothing selected too, whatever its value.
bool AddressChoices::nothingSelected(const ui::Dropdown *dropdown)
{
    return dropdown->value() < 0 || dropdown->value() >= dropdown->options().size();
}

void AddressChoices::SetNames(Level level, const QStringList &names)
{
    ui::Dropdown *box = dropdown(level);
    if (!box)
        return;
    box->replaceOptions(names);
    // The default is clamped to the list: 5 with three names selects index 2. A default of 0 or
    // less is not applied.
    if (level == District && m_setup.defaultDistrict > 0 && !names.isEmpty())
        box->setValueWithoutNotify(qBound(0, m_setup.defaultDistrict, int(names.size()) - 1));
    if (level != Thana) {
        // Clears the earlier connection so that repeated calls do not stack handlers. With no
        // receiver given it drops every listener of this signal on the box, so others must connect
        // after SetNames.
        disconnect(box, &ui::Dropdown::valueChanged, nullptr, nullptr);
        connect(box, &ui::Dropdown::valueChanged, this,
                level == Division ? &AddressChoices::DivisionChanged : &AddressChoices::DistrictChanged);
    }
    if (level != firstLevel() || names.isEmpty())
        return;
    const bool heldMap = m_setup.followHeldMap && level == District && m_setup.districtThanas
        && !m_setup.districtThanas->isEmpty();
    // The exchange stands first so that the pending flag is cleared even when the held map alone
    // would start the cascade. An empty list returns earlier and leaves the flag set for the next
    // one.
    if (std::exchange(m_pending, false) || heldMap)
        cascadeFrom(level);
}

void AddressChoices::MapArrived()
{
    ui::Dropdown *first = dropdown(firstLevel());
    if (!first)
        return;
    // Cascading from an empty list would report the missing list as a parent without children.
    if (first->options().isEmpty()) {
        m_pending = true;
        return;
    }
    cascadeFrom(firstLevel());
}

void AddressChoices::cascadeFrom(Level level)
{
    if (level == Division)
        DivisionChanged();
    else
        DistrictChanged();
}

// Emits true although the list is now empty: having no choice above is not reported as a district
// without thanas.
void AddressChoices::clearBelow(Level level)
{
    if (level == Division && m_setup.district)
        m_setup.district->replaceOptions({});
    if (m_setup.thana) {
        m_setup.thana->replaceOptions({});
        emit thanasChecked(true);
    }
}

// No value means the caller must leave the lists alone; an empty list is a real answer, a parent
// without children. A value also guarantees that the dropdown below exists, which is why the
// callers use it unchecked. The levels must stay consecutive for parent + 1 to work.
std::optional<QStringList> AddressChoices::childrenOf(Level parent)
{
    ui::Dropdown *box = dropdown(parent);
    ui::Dropdown *child = dropdown(Level(parent + 1));
    if (!box || !child || box->options().isEmpty())
        return std::nullopt;
    if (nothingSelected(box)) {
        // Nothing chosen (a name not in the list): nothing to offer below, nothing to complain about.
        clearBelow(parent);
        return std::nullopt;
    }
    const LocationMap *map = parent == Division ? m_setup.divisionDistricts : m_setup.districtThanas;
    // No map yet: the lists stay as they are, and the map's arrival follows the choice made.
    if (!map || map->isEmpty())
        return std::nullopt;
    return map->value(box->currentText());
}

void AddressChoices::DivisionChanged()
{
    const auto districts = childrenOf(Division);
    if (!districts)
        return;
    m_setup.district->replaceOptions(*districts);
    if (districts->isEmpty()) {
        // Without a district there is no thana either; a thana message would only replace this one.
        ShowMessage(NoDistrictMessage());
        if (m_setup.thana)
            m_setup.thana->replaceOptions({});
        return;
    }
    // The districts are new, so the thanas must be refilled for whichever district is now
    // selected.
    DistrictChanged();
}

void AddressChoices::DistrictChanged()
{
    const auto thanas = childrenOf(District);
    if (!thanas)
        return;
    if (thanas->isEmpty())
        ShowMessage(NoThanaMessage());
    m_setup.thana->replaceOptions(*thanas);
    emit thanasChecked(!thanas->isEmpty());
}

// indexOf gives -1 for an unknown name, which nothingSelected treats as no choice. Select a full
// address from the top level down, since a change above refills the lists below.
void AddressChoices::Select(Level level, const QString &name)
{
    if (ui::Dropdown *box = dropdown(level))
        box->setValue(int(box->options().indexOf(name)));
}
