/*
 * Presents shade buttons to a view as a list model and carries taps and holds on a row to the
 * shade behind it. A tap goes from the grid to its button, which either makes the shade the
 * painting colour or hands it to the grid's open action. Buttons point at shades instead of
 * copying them, so the grid keeps the source list beside its buttons.
 */
#include "colours/ColorButtonBehavior.h"

#include "app/UIManager.h"
#include "colours/ColorManager.h"

void ColorButtonBehavior::Initialize(const ToviraColorCodes &colorCode, bool enableButtonAction)
{
    // Only the address is kept, so the shade has to outlive the button.
    ColorCode = &colorCode;
    m_pick = enableButtonAction;
    // This is the picture current when the button is built, not when it is tapped.
    rawImage = PaintablePicture::current;
}

void ColorButtonBehavior::Click() const
{
    if (m_pick)
        ChangeColor();
    else if (ColorCode && m_grid && m_grid->onOpen)
        m_grid->onOpen(*ColorCode);
}

void ColorButtonBehavior::ChangeColor() const
{
    if (!ColorCode || !m_grid)
        return;
    if (ColorManager *manager = m_grid->colorManager()) {
        manager->setSelectedColor(ColorCode->Color());
        manager->setSelectedColorShadeCode(ColorCode->shadeCode);
        manager->setCanPaint(true);
    }
    if (rawImage && !rawImage->paintingEnabled())
        rawImage->setPaintingEnabled(true);
    // Picking buttons sit in the open colour menu, so toggling it after the choice closes it.
    if (UIManager *hub = m_grid->hub())
        hub->ToggleColorMenu();
}

ColorButtonGrid::ColorButtonGrid(const QString &name, UIManager *hub, ColorManager *colorManager, QObject *parent)
    : QAbstractListModel(parent), m_hub(hub), m_colorManager(colorManager)
{
    setObjectName(name);
}

void ColorButtonGrid::clear()
{
    // Clearing an empty grid sends no signals.
    if (m_buttons.empty() && !m_source)
        return;
    beginResetModel();
    m_buttons.clear();
    m_source.reset();
    endResetModel();
    emit countChanged();
}

QColor ColorButtonBehavior::ColorImage() const
{
    if (!ColorCode)
        return {};
    // Uses the colour prepared beforehand when there is one, and works it out from the shade
    // otherwise.
    return ColorCode->parsed ? ColorCode->parsedForDrawing : ColorCode->Color().toQColor();
}

void ColorButtonGrid::replace(std::vector<ColorButtonBehavior> buttons, const ShadeList &source)
{
    // Compared before the move below overwrites the old buttons.
    const bool countChanges = buttons.size() != m_buttons.size();
    beginResetModel();
    m_buttons = std::move(buttons);
    // Replaced after the buttons, so the old list is held until nothing here points into it.
    m_source = source;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

QStringList ColorButtonGrid::codes() const
{
    QStringList list;
    list.reserve(count());
    for (const auto &button : m_buttons)
        list.append(button.CodeText());
    return list;
}

void ColorButtonGrid::click(int row) const
{
    // A row outside the current list is ignored.
    if (row >= 0 && row < count())
        m_buttons[size_t(row)].Click();
}

void ColorButtonGrid::hold(int row) const
{
    if (row < 0 || row >= count() || !m_buttons[size_t(row)].ColorCode)
        return;
    const ToviraColorCodes &shade = *m_buttons[size_t(row)].ColorCode;
    if (onHold)
        onHold(shade);
    else if (onOpen)
        onOpen(shade);
}

QVariant ColorButtonGrid::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ColorButtonBehavior &button = m_buttons[size_t(index.row())];
    switch (role) {
    case ShadeCodeRole:
        return button.CodeText();
    case SwatchColorRole:
        return button.ColorImage();
    case PicksRole:
        return button.picks();
    case ShadeNameRole:
        return button.ColorCode ? button.ColorCode->DisplayName() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ColorButtonGrid::roleNames() const
{
    return {{ShadeCodeRole, "shadeCode"}, {SwatchColorRole, "swatchColor"}, {PicksRole, "picks"}, {ShadeNameRole, "shadeName"}};
}
