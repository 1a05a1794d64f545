#include "location/AddressChoices.h"

#include "app/MessageBoxController.h"

#include <QtGlobal>

AddressChoices::AddressChoices(const Setup &setup, QObject *parent) : QObject(parent), m_setup(setup) {}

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
    return QStringLiteral("No <color=red>District</color> found for selected <color=yellow>Division</color>");
}

QString AddressChoices::NoThanaMessage()
{
    return QStringLiteral("No <color=red>Thana</color> found for selected <color=yellow>District</color>");
}

namespace {
QString levelName(AddressChoices::Level level)
{
    switch (level) {
    case AddressChoices::Division:
        return QStringLiteral("division");
    case AddressChoices::District:
        return QStringLiteral("district");
    case AddressChoices::Thana:
        return QStringLiteral("thana");
    }
    return {};
}
} // namespace

QString AddressChoices::SelectMessage(Level level)
{
    return QStringLiteral("Please select a ") + levelName(level);
}

QString AddressChoices::NotLoadedMessage(Level level)
{
    return QStringLiteral("The list of <color=yellow>%1s</color> could not be loaded. Please open the page again.")
        .arg(levelName(level));
}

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
    if (level == District && m_setup.defaultDistrict > 0)
        box->setValueWithoutNotify(qBound(0, m_setup.defaultDistrict, int(names.size()) - 1));
    if (level != Thana) {
        disconnect(box, &ui::Dropdown::valueChanged, nullptr, nullptr);
        connect(box, &ui::Dropdown::valueChanged, this,
                level == Division ? &AddressChoices::DivisionChanged : &AddressChoices::DistrictChanged);
    }
    if (level != firstLevel() || names.isEmpty())
        return;
    const bool heldMap = m_setup.followHeldMap && level == District && m_setup.districtThanas
        && !m_setup.districtThanas->isEmpty();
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

void AddressChoices::clearBelow(Level level)
{
    if (level == Division && m_setup.district)
        m_setup.district->replaceOptions({});
    if (m_setup.thana) {
        m_setup.thana->replaceOptions({});
        emit thanasChecked(true);
    }
}

void AddressChoices::DivisionChanged()
{
    ui::Dropdown *division = m_setup.division;
    if (!division || !m_setup.district || division->options().isEmpty())
        return;
    if (nothingSelected(division)) {
        clearBelow(Division);
        return;
    }
    static const LocationMap none;
    const QStringList districts = (m_setup.divisionDistricts ? *m_setup.divisionDistricts : none).value(division->currentText());
    m_setup.district->replaceOptions(districts);
    if (districts.isEmpty()) {
        // Without a district there is no thana either; a thana message would only replace this one.
        ShowMessage(NoDistrictMessage());
        if (m_setup.thana)
            m_setup.thana->replaceOptions({});
        return;
    }
    DistrictChanged();
}

void AddressChoices::DistrictChanged()
{
    ui::Dropdown *district = m_setup.district;
    if (!district || !m_setup.thana || district->options().isEmpty())
        return;
    if (nothingSelected(district)) {
        // Nothing chosen (a name not in the list): no thanas to offer, nothing to complain about.
        clearBelow(District);
        return;
    }
    static const LocationMap none;
    const QStringList thanas = (m_setup.districtThanas ? *m_setup.districtThanas : none).value(district->currentText());
    if (thanas.isEmpty())
        ShowMessage(NoThanaMessage());
    m_setup.thana->replaceOptions(thanas);
    emit thanasChecked(!thanas.isEmpty());
}

void AddressChoices::Select(Level level, const QString &name)
{
    if (ui::Dropdown *box = dropdown(level))
        box->setValue(int(box->options().indexOf(name)));
}
