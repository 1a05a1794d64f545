#pragma once
// The division -> district -> thana choices of an address form. It fills the form's dropdowns
// from the flat lists and the name maps, keeps each child list to the selected parent, waits
// for the parent list when a map arrives first, and turns the chosen names back into records.
// A form may start at the district (no division dropdown) or end there (no thana dropdown).
//
//   m_address = new AddressChoices({.division = signUp_division, .district = dlDistrictDropdown,
//                                   .thana = dlThanaDropdown,
//                                   .divisionDistricts = &data->DivisionWithDistrict,
//                                   .districtThanas = &data->DistrictWithThana}, this);
//   data->OnGetDivision.Add(this, [this](const auto &l) { m_address->SetNames(AddressChoices::Division, ValueData::Texts(l)); });
//   ...
//   QString refusal;
//   const ValueData *thana = m_address->Chosen(AddressChoices::Thana, data->Thanas, refusal);
#include "location/LocationDataManager.h"
#include "platform/FindByText.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QStringList>
#include <iterator>
#include <optional>

class AddressChoices : public QObject
{
    Q_OBJECT

public:
    enum Level { Division, District, Thana };

    struct Setup
    {
        ui::Dropdown *division = nullptr;
        ui::Dropdown *district = nullptr;
        ui::Dropdown *thana = nullptr;
        // Held by their provider and replaced wholesale on each load; read at each cascade.
        const LocationMap *divisionDistricts = nullptr;
        const LocationMap *districtThanas = nullptr;
        // The district selected when a district list arrives (the last one of a shorter list).
        int defaultDistrict = 0;
        // A district list refills the thanas at once while a thana map is held (a form that
        // starts at the district); otherwise only a map or a choice does.
        bool followHeldMap = false;
    };

    explicit AddressChoices(const Setup &setup, QObject *parent = nullptr);

    // A flat list arrived: the level's dropdown shows all its names; a change of a parent
    // level's choice refills the levels below it from then on.
    void SetNames(Level level, const QStringList &names);
    // A map arrived: the choices below the first level follow its selection, now or, when its
    // list has not arrived yet, as soon as it does.
    void MapArrived();
    // The division's districts (then their thanas) replace the district options.
    void DivisionChanged();
    // The district's thanas replace the thana options.
    void DistrictChanged();
    // Selects the option of that name, as a user would; a name not in the list selects nothing.
    void Select(Level level, const QString &name);

    // The record of `list` named by the level's choice. When there is none, `refusal` gets the
    // text to show (unless an earlier level already set one): "Please select a <level>", or that
    // the level's list could not be loaded when a name is chosen but the list is empty.
    template<class List>
    auto Chosen(Level level, const List &list, QString &refusal) const -> const typename List::value_type *
    {
        const QString name = dropdown(level) ? dropdown(level)->currentText() : QString();
        const auto *entry = name.isEmpty() ? nullptr : FindByText(list, name);
        if (!entry && refusal.isEmpty())
            refusal = !name.isEmpty() && std::empty(list) ? NotLoadedMessage(level) : SelectMessage(level);
        return entry;
    }

    ui::Dropdown *dropdown(Level level) const;

    static QString NoDistrictMessage();
    static QString NoThanaMessage();
    static QString SelectMessage(Level level);
    static QString NotLoadedMessage(Level level);

signals:
    // After each refill of the thanas: false when the chosen district has none (the form
    // cannot be sent as it stands), true otherwise, also when no district is chosen.
    void thanasChecked(bool found);

private:
    Level firstLevel() const { return m_setup.division ? Division : District; }
    // The level's dropdown has options but none is selected.
    static bool nothingSelected(const ui::Dropdown *dropdown);
    void clearBelow(Level level);
    // The map's names for the parent level's choice; nothing when there is no cascade to run.
    std::optional<QStringList> childrenOf(Level parent);
    void cascadeFrom(Level level);

    Setup m_setup;
    // A map arrived before the first level's list.
    bool m_pending = false;
};
