#pragma once
// The colour bank browser: turns the catalogue and My Shades into grids of colour buttons and
// filters them by shade code. Its grids:
//   ColorBankParent          the Colour Bank page (buttons only show a shade)
//   SearchPanel              the colour menu's search (buttons pick)
//   slideUpScrollParent      the colour menu's family grid (buttons pick)
//   slideUpUserScrollParent  the colour menu's My Shades (buttons pick)
//   userColorScrollParent    the My Shades page (buttons only show a shade)
// A shade matches a text when its code, its name or one of its colour words ("blue", "নীল")
// contains it, ignoring case and accents; an empty text matches all. The bank lists shades
// family by family (the configured order), each family by hue and then from light to dark.
#include "colours/ColorButtonBehavior.h"
#include "platform/AppConfig.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointF>
#include <optional>

class UIManager;
class ColorManager;
class ColorCodesController;

// A scroll view's position as the code sets it; (0, 1) is the top.
class ScrollRect : public QObject
{
    Q_OBJECT
    QX_PROPERTY(QPointF, normalizedPosition, setNormalizedPosition)

public:
    explicit ScrollRect(const QString &name, QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(name);
        m_normalizedPosition = QPointF(0, 1);
    }
    void scrollToTop()
    {
        setNormalizedPosition(QPointF(0, 1));
        emit scrolledToTop();
    }

signals:
    // The view goes to its beginning (sent even when the position already read as the top).
    void scrolledToTop();
};

// A family button of the colour menu: its name and the text its shades' codes carry.
class ColorFamilyButton : public ui::Button
{
    Q_OBJECT
    QX_PROPERTY(QString, prefix, setPrefix)
    QX_PROPERTY(bool, selected, setSelected)

public:
    using ui::Button::Button;
};

// The bank's search: the rows of a list whose search key holds a text. A text that extends the
// previous one (a keystroke more) looks only among the previous rows.
class ShadeSearch
{
public:
    const std::vector<int> &Find(const ShadeList &list, const QString &text);

private:
    ShadeList m_list;
    QString m_text;
    std::vector<int> m_rows;
};

class ColorBankGenerator : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ColorButtonGrid, userColorScrollParent)
    QX_CONSTANT(ColorButtonGrid, slideUpScrollParent)
    QX_CONSTANT(ScrollRect, WallPainterColorRect)
    QX_CONSTANT(ColorButtonGrid, slideUpUserScrollParent)
    QX_CONSTANT(ColorButtonGrid, ColorBankParent)
    QX_CONSTANT(ScrollRect, ColorBankScrollRect)
    QX_CONSTANT(ColorButtonGrid, SearchPanel)
    QX_CONSTANT(ui::Label, NoResultsMessage)
    // The Colour Bank page's search field and the colour menu's.
    QX_CONSTANT(ui::TextField, bankSearchField)
    QX_CONSTANT(ui::TextField, menuSearchField)
    // ColorFamilyButton rows, from the configuration.
    QX_CONSTANT(ui::ItemList, familyButtons)
    // The Colour Bank page's chips: "All", then the families.
    QX_CONSTANT(ui::ItemList, bankFamilyButtons)
    Q_PROPERTY(QString tempPrefix READ tempPrefixText NOTIFY tempPrefixChanged)

public:
    ColorBankGenerator(UIManager *hub, ColorManager *colorManager, ColorCodesController *shades,
                       QObject *parent = nullptr);

    // Reads the families ({"name", "prefix"} each) and the name sent as the search event's
    // content id.
    void Configure(const AppConfig::json &section);

    Q_INVOKABLE void SearchColorCode(const QString &shadecode);
    // The wall painter's family buttons: builds the menu's family grid, then opens or closes the menu.
    Q_INVOKABLE void GenerateColorCodeWithPrefix(const QString &prefix);
    Q_INVOKABLE void GenerateColorCodeWithPrefixInBank(const QString &prefix);
    // The Colour Bank page's search, with the field's whole text after each change.
    Q_INVOKABLE void SearchColorCodeWithPrefixInBank(const QString &prefix);
    Q_INVOKABLE void GenerateUserColors();
    Q_INVOKABLE void GenerateUserColorsOnPaintWall();

    // The colour menu's own family buttons: the same family grid without moving the menu,
    // which is already open.
    Q_INVOKABLE void ShowFamily(const QString &prefix);
    // The Colour Bank page before any search: its first family (built once the catalogue is there).
    Q_INVOKABLE void ShowWholeBankIfEmpty();
    // A chip of the bank page: that family, or the whole bank for an empty prefix.
    Q_INVOKABLE void ShowBankFamily(const QString &prefix);
    // The family a shade belongs to by its code ("Blues"); empty when none.
    QString FamilyOf(const ToviraColorCodes &shade) const;
    // The catalogue in bank order.
    const ShadeList &bankOrder();
    // Where a tap on a shade that is only shown goes (the shade card), and a long press on My Shades.
    void setShadeActions(ColorButtonGrid::ShadeAction open, ColorButtonGrid::ShadeAction removeSaved);

    // The last bank search of two or more characters; none at start.
    std::optional<QString> tempPrefix;
    QString tempPrefixText() const { return tempPrefix.value_or(QString()); }
    QString objectNameForAnalytics = QStringLiteral("ColorBankGenerator");

    // Code, name or colour words contain the text, case and accents ignored; an empty text
    // matches every shade.
    static bool Matches(const ToviraColorCodes &shade, const QString &text);
    // The same for a text already folded (ToviraColorCodes::FoldForSearch).
    static bool MatchesFolded(const ToviraColorCodes &shade, const QString &folded);
    // A list in bank order: by family (the order of `prefixes`; others last), hue, then light to dark.
    static std::vector<ToviraColorCodes> SortForBank(std::vector<ToviraColorCodes> shades, const QStringList &prefixes);

signals:
    void tempPrefixChanged();

private:
    void build(ColorButtonGrid *grid, const ShadeList &source, const QString &text, bool pick);
    void selectFamily(const QString &prefix);
    void selectBankChip(const QString &prefix);
    QStringList prefixes() const;

    UIManager *m_hub;
    ColorCodesController *m_shades;
    bool m_bankBuilt = false;
    ShadeList m_bankSource;
    ShadeList m_bankOrder;
    ShadeSearch m_bankSearch;
};
