#pragma once
// Colour buttons and the grids that hold them. A button is one row of a ColorButtonGrid, drawn
// by the grid view's delegate (a swatch with its code under it), so a grid of 10,000 shades
// costs one small row each and only the visible delegates are ever made.
#include "colours/ToviraColorCodes.h"

#include <QAbstractListModel>
#include <QColor>
#include <functional>
#include <vector>

class ColorManager;
class UIManager;
class ColorButtonGrid;

// What a colour button needs of the wall painter's paintable picture: its painting switch.
// The painter registers its picture in `current` while it exists.
class PaintablePicture
{
public:
    virtual ~PaintablePicture() = default;
    virtual bool paintingEnabled() const = 0;
    virtual void setPaintingEnabled(bool on) = 0;

    static inline PaintablePicture *current = nullptr;
};

class ColorButtonBehavior
{
public:
    explicit ColorButtonBehavior(const ColorButtonGrid *grid = nullptr) : m_grid(grid) {}

    // Binds the button to a shade; with `enableButtonAction` a click picks it (ChangeColor).
    // The paintable picture that exists now is the one this button will switch on.
    void Initialize(const ToviraColorCodes &colorCode, bool enableButtonAction);
    // Makes the shade the selected one, switches painting on and closes the colour menu.
    void ChangeColor() const;
    // A click on the button: picks the shade, or (on a grid that only shows shades) opens it.
    void Click() const;

    // The shade, in the grid's source list (which the grid keeps alive).
    const ToviraColorCodes *ColorCode = nullptr;
    // The swatch colour and the code label, read from the shade when drawn.
    QColor ColorImage() const;
    QString CodeText() const { return ColorCode ? ColorCode->shadeCode : QString(); }
    bool picks() const { return m_pick; }

private:
    const ColorButtonGrid *m_grid;
    PaintablePicture *rawImage = nullptr;
    bool m_pick = false;
};

// A container of colour buttons, shown to QML as a list model with the roles `shadeCode`,
// `shadeName` (the name, or the code where there is none), `swatchColor` and `picks`. Clearing
// it resets the model. A tap on a button that does not pick opens the shade (`onOpen`); a long
// press does `onHold`, or opens it where nothing else is set.
class ColorButtonGrid : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { ShadeCodeRole = Qt::UserRole + 1, SwatchColorRole, PicksRole, ShadeNameRole };

    ColorButtonGrid(const QString &name, UIManager *hub, ColorManager *colorManager, QObject *parent = nullptr);

    // Removes every button at once.
    void clear();
    // Replaces the buttons with one per shade of `source` that `match` accepts, in list order.
    template<class Match>
    void build(const ShadeList &source, Match &&match, bool pick)
    {
        std::vector<ColorButtonBehavior> buttons;
        if (source) {
            buttons.reserve(source->size());
            for (const ToviraColorCodes &shade : *source)
                if (match(shade))
                    buttons.emplace_back(this).Initialize(shade, pick);
        }
        replace(std::move(buttons), source);
    }
    // One button per listed index of `source`, in the order given.
    void buildRows(const ShadeList &source, const std::vector<int> &rows, bool pick)
    {
        std::vector<ColorButtonBehavior> buttons;
        if (source) {
            buttons.reserve(rows.size());
            for (int i : rows)
                buttons.emplace_back(this).Initialize((*source)[size_t(i)], pick);
        }
        replace(std::move(buttons), source);
    }
    void buildAll(const ShadeList &source, bool pick)
    {
        build(source, [](const ToviraColorCodes &) { return true; }, pick);
    }

    int count() const { return int(m_buttons.size()); }
    const ColorButtonBehavior &at(int i) const { return m_buttons[size_t(i)]; }
    QStringList codes() const;
    // The user pressed the button of that row.
    Q_INVOKABLE void click(int row) const;
    // The user held the button of that row down.
    Q_INVOKABLE void hold(int row) const;

    using ShadeAction = std::function<void(const ToviraColorCodes &)>;
    ShadeAction onOpen;
    ShadeAction onHold;

    UIManager *hub() const { return m_hub; }
    ColorManager *colorManager() const { return m_colorManager; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void replace(std::vector<ColorButtonBehavior> buttons, const ShadeList &source);

    UIManager *m_hub;
    ColorManager *m_colorManager;
    ShadeList m_source;
    std::vector<ColorButtonBehavior> m_buttons;
};
