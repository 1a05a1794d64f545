/*
 * Filters the catalogue and the saved shades into button grids, for family buttons, chips and two
 * search fields. The catalogue grids are filled from bankOrder(), which sorts a catalogue once and
 * keeps the result, so the row numbers found by a search and the grid's rows refer to the same
 * list. Saved shades skip that sort and keep their own order. Configure has to run before the
 * first bankOrder(): the family order comes from the buttons it creates, and the sorted list is
 * renewed only when the catalogue object changes.
 */
#include "colours/ColorBankGenerator.h"

#include "analytics/FacebookManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/SwatchCell.h"

#include "colours/ColourDifference.h"

#include <algorithm>
#include <cmath>

ColorBankGenerator::ColorBankGenerator(UIManager *hub, ColorManager *colorManager, ColorCodesController *shades,
                                       QObject *parent)
    : QObject(parent), m_hub(hub), m_shades(shades)
{
    // The grids' cells, for QML.
    static const bool registered = (SwatchCell::registerType(), true);
    // The static initialiser registers the cell type once per process, however many generators are
    // created.
    Q_UNUSED(registered)
    userColorScrollParent = new ColorButtonGrid(QStringLiteral("UserColorScrollParent"), hub, colorManager, this);
    slideUpScrollParent = new ColorButtonGrid(QStringLiteral("SlideUpScrollParent"), hub, colorManager, this);
    WallPainterColorRect = new ScrollRect(QStringLiteral("WallPainterColorRect"), this);
    slideUpUserScrollParent = new ColorButtonGrid(QStringLiteral("SlideUpUserScrollParent"), hub, colorManager, this);
    ColorBankParent = new ColorButtonGrid(QStringLiteral("ColorBankParent"), hub, colorManager, this);
    ColorBankScrollRect = new ScrollRect(QStringLiteral("ColorBankScrollRect"), this);
    SearchPanel = new ColorButtonGrid(QStringLiteral("SearchPanel"), hub, colorManager, this);
    NoResultsMessage = new ui::Label(QStringLiteral("NoResultsMessage"), this, false);
    NoResultsMessage->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No shade matches this text.")));
    bankSearchField = new ui::TextField(QStringLiteral("BankSearchField"), this);
    bankSearchField->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Search by code, name or colour")));
    menuSearchField = new ui::TextField(QStringLiteral("MenuSearchField"), this);
    menuSearchField->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Search by code, name or colour")));
    familyButtons = new ui::ItemList(QStringLiteral("FamilyButtons"), this);
    bankFamilyButtons = new ui::ItemList(QStringLiteral("BankFamilyButtons"), this);

    // The two fields differ: the bank's handler waits for three characters before it searches, the
    // menu's searches after every change.
    connect(bankSearchField, &ui::TextField::textChanged, this,
            [this] { SearchColorCodeWithPrefixInBank(bankSearchField->text()); });
    connect(menuSearchField, &ui::TextField::textChanged, this, [this] { SearchColorCode(menuSearchField->text()); });
    // The bank opens on its first family; a catalogue that arrives while the bank is still
    // untouched fills it. The colour menu opens on its first family too.
    connect(shades, &ColorCodesController::toviraColorCodesChanged, this, [this] {
        // tempPrefix is set once two characters are typed, so a search already begun is not
        // replaced by the first family. Without configured families value(0) gives an empty
        // string, which ShowBankFamily takes as the whole bank.
        if (m_bankBuilt && !tempPrefix && ColorBankParent->count() == 0)
            ShowBankFamily(prefixes().value(0));
        // The count is checked first because itemAt(0) needs a button to exist.
        if (slideUpScrollParent->count() == 0 && familyButtons->count() > 0)
            ShowFamily(familyButtons->itemAt<ColorFamilyButton>(0)->prefix());
    });
}

void ColorBankGenerator::Configure(const AppConfig::json &section)
{
    AppConfig::Read(section, "analyticsName", objectNameForAnalytics);
    QString noResults;
    AppConfig::Read(section, "noResultsText", noResults);
    if (!noResults.isEmpty())
        NoResultsMessage->setText(noResults);
    // Both rows start again from empty, so a second call replaces the buttons rather than adding
    // to them.
    familyButtons->clear();
    bankFamilyButtons->clear();
    auto addBankChip = [this](const QString &name, const QString &prefix) {
        auto *chip = bankFamilyButtons->instantiate<ColorFamilyButton>(QStringLiteral("BankFamily") + prefix);
        chip->setText(name);
        chip->setPrefix(prefix);
        connect(chip, &ui::Button::clicked, this, [this, prefix] { ShowBankFamily(prefix); });
    };
    // The empty prefix is what ShowBankFamily reads as "no filter". This chip is added before the
    // families are looked up, so it is there even when the section lists none.
    addBankChip(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "All")), QString());
    if (auto it = section.find("families"); it != section.end() && it->is_array())
        for (const auto &entry : *it) {
            QString name, prefix;
            AppConfig::Read(entry, "name", name);
            AppConfig::Read(entry, "prefix", prefix);
            // An entry without a name gives no button. One without a prefix is kept: its button
            // shows all shades, but sorting and FamilyOf pass over it.
            if (name.isEmpty())
                continue;
            auto *button = familyButtons->instantiate<ColorFamilyButton>(QStringLiteral("Family") + prefix);
            button->setText(name);
            button->setPrefix(prefix);
            // The prefix is captured by value, as the local string ends with this pass of the loop
            // while the button lives on.
            connect(button, &ui::Button::clicked, this, [this, prefix] { ShowFamily(prefix); });
            addBankChip(name, prefix);
        }
}

namespace {

bool isAscii(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// The code contains the text, case ignored (a family's tag in its codes).
bool codeContains(const QString &code, const QString &text)
{
    // The matching loop below reads t[0], so an empty text has to be answered before it.
    if (text.isEmpty())
        return true;
    // Codes and searches are ASCII: folding them by hand is several times faster than Qt's
    // general search, which a keystroke runs once per shade of the catalogue. Anything else is
    // folded by Qt, as some non-ASCII letters fold to ASCII ones.
    if (!isAscii(code) || !isAscii(text))
        return code.contains(text, Qt::CaseInsensitive);
    const qsizetype n = code.size(), m = text.size();
    const char16_t *c = reinterpret_cast<const char16_t *>(code.utf16());
    const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t first = lowerAscii(t[0]);
    // The bound keeps c[i + j] inside the code, and a text longer than the code never enters the
    // loop. For code "TB12" and text "b1", i = 0 fails on the first letter; at i = 1 both letters
    // agree, j reaches 2 and the answer is true.
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (lowerAscii(c[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && lowerAscii(c[i + j]) == lowerAscii(t[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

bool ColorBankGenerator::Matches(const ToviraColorCodes &shade, const QString &text)
{
    // Folds the text on each call; loops over a list fold it once and call MatchesFolded instead.
    return MatchesFolded(shade, ToviraColorCodes::FoldForSearch(text));
}

bool ColorBankGenerator::MatchesFolded(const ToviraColorCodes &shade, const QString &folded)
{
    if (folded.isEmpty())
        return true;
    // Only the code and the name are joined here, so a colour word finds such a shade only if one
    // of those contains it.
    if (shade.searchKey.isEmpty()) // a shade that was never prepared
        return ToviraColorCodes::FoldForSearch(shade.shadeCode + u' ' + shade.name).contains(folded);
    return shade.searchKey.contains(folded);
}

// Remembers the last list, folded text and rows. The returned reference is to the remembered rows,
// so the next call that searches anew changes what it shows.
const std::vector<int> &ShadeSearch::Find(const ShadeList &list, const QString &text)
{
    const QString folded = ToviraColorCodes::FoldForSearch(text);
    // A key that contains "blue" also contains "blu", so after "blu" the rows for "blue" are all
    // among the previous ones. Deleting a letter or changing the list object breaks that and scans
    // the whole list. A null m_text means nothing has been searched yet.
    const bool narrows = list == m_list && !m_text.isNull() && folded.contains(m_text);
    if (narrows && folded == m_text)
        return m_rows;
    // The result is gathered apart because the narrowing loop is still reading m_rows.
    std::vector<int> rows;
    if (narrows) {
        rows.reserve(m_rows.size());
        for (int i : m_rows)
            if (ColorBankGenerator::MatchesFolded((*list)[size_t(i)], folded))
                rows.push_back(i);
    } else if (list) {
        for (int i = 0; i < int(list->size()); ++i)
            if (ColorBankGenerator::MatchesFolded((*list)[size_t(i)], folded))
                rows.push_back(i);
    }
    m_list = list;
    // An empty search is stored as empty but not null, so it counts as a previous search and its
    // rows can be narrowed.
    m_text = folded.isNull() ? QStringLiteral("") : folded;
    m_rows = std::move(rows);
    return m_rows;
}

// Keeps the configured order and the empty prefixes, so a position in this list is the family's
// rank in SortForBank.
QStringList ColorBankGenerator::prefixes() const
{
    QStringList out;
    for (int i = 0; i < familyButtons->count(); ++i)
        out << familyButtons->itemAt<ColorFamilyButton>(i)->prefix();
    return out;
}

QString ColorBankGenerator::FamilyOf(const ToviraColorCodes &shade) const
{
    for (int i = 0; i < familyButtons->count(); ++i) {
        auto *family = familyButtons->itemAt<ColorFamilyButton>(i);
        // Every code starts with an empty prefix, so those are skipped. The first match wins, as
        // in SortForBank: with "B" listed before "BG", code "BG12" belongs to "B".
        if (!family->prefix().isEmpty() && shade.shadeCode.startsWith(family->prefix(), Qt::CaseInsensitive))
            return family->text();
    }
    return {};
}

// Works on keys and moves the shades only at the end. The first sort puts neighbouring hues side
// by side so strips can be numbered; the second orders each strip by lightness.
std::vector<ToviraColorCodes> ColorBankGenerator::SortForBank(std::vector<ToviraColorCodes> shades,
                                                              const QStringList &prefixes)
{
    struct Key
    {
        int family;
        double hue; // degrees; -1 for a grey, which has none
        double lightness;
        int index;
        int group = 0;
    };
    std::vector<Key> keys;
    keys.reserve(shades.size());
    for (size_t i = 0; i < shades.size(); ++i) {
        const ToviraColorCodes &s = shades[i];
        // A shade that no prefix claims keeps this rank, one past the last family, and so sorts
        // behind them all.
        int family = int(prefixes.size());
        for (int f = 0; f < prefixes.size(); ++f)
            if (!prefixes[f].isEmpty() && s.shadeCode.startsWith(prefixes[f], Qt::CaseInsensitive)) {
                family = f;
                break;
            }
        const ShadeColor c = s.Color();
        const ColourDifference::Lab lab = ColourDifference::SrgbToLab(c.r, c.g, c.b);
        double hue = -1;
        // Below a chroma of 6 the hue angle says little, so the shade counts as grey. Otherwise
        // atan2's range of -180 to 180 is shifted to 0 to 360: a = 10, b = -10 has chroma 14.1 and
        // angle -45, giving hue 315.
        if (std::hypot(lab.a, lab.b) >= 6) {
            const double h = std::atan2(lab.b, lab.a) * 180 / 3.14159265358979323846;
            hue = h < 0 ? h + 360 : h;
        }
        keys.push_back({family, hue, lab.L, int(i)});
    }
    // Within a family, hues that follow each other without a gap of more than 12° form one
    // strip, listed from light to dark (a shade's CIELAB hue drifts with its lightness, so
    // fixed hue steps would cut a family's strip in two).
    std::sort(keys.begin(), keys.end(), [](const Key &x, const Key &y) {
        // Greys, at hue -1, come first in their family. The index settles ties, so equal colours
        // keep their catalogue order.
        return x.family != y.family ? x.family < y.family : x.hue != y.hue ? x.hue < y.hue : x.index < y.index;
    });
    // Each gap is measured from the previous shade, not from the strip's start. Hues 200, 208, 219
    // and 240 in one family have gaps of 8, 11 and 21, so the first three share a group and 240
    // opens the next, though the strip already spans 19 degrees.
    for (size_t i = 1; i < keys.size(); ++i) {
        const bool sameFamily = keys[i].family == keys[i - 1].family;
        const bool grey = keys[i].hue < 0, wasGrey = keys[i - 1].hue < 0;
        const bool joins = sameFamily && grey == wasGrey && (grey || keys[i].hue - keys[i - 1].hue <= 12);
        // Numbers run on from one family to the next and never fall, so the second sort can
        // compare groups alone and still keep the families in order.
        keys[i].group = joins ? keys[i - 1].group : keys[i - 1].group + 1;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key &x, const Key &y) {
        if (x.group != y.group)
            return x.group < y.group;
        if (x.lightness != y.lightness)
            return x.lightness > y.lightness;
        return x.index < y.index;
    });
    std::vector<ToviraColorCodes> sorted;
    sorted.reserve(shades.size());
    // Each index occurs once among the keys, so no shade is moved from twice.
    for (const Key &k : keys)
        sorted.push_back(std::move(shades[size_t(k.index)]));
    return sorted;
}

const ShadeList &ColorBankGenerator::bankOrder()
{
    // Compares the list object, not its contents: a new catalogue has to arrive as a new list to
    // be sorted again.
    if (m_bankSource != m_shades->toviraColorCodes || !m_bankOrder) {
        m_bankSource = m_shades->toviraColorCodes;
        // SortForBank takes its list by value, so it sorts a copy and the published catalogue
        // keeps its order.
        m_bankOrder = MakeShadeList(SortForBank(*m_bankSource, prefixes()));
    }
    return m_bankOrder;
}

void ColorBankGenerator::setShadeActions(ColorButtonGrid::ShadeAction open, ColorButtonGrid::ShadeAction removeSaved)
{
    for (ColorButtonGrid *grid : {userColorScrollParent, slideUpScrollParent, slideUpUserScrollParent, ColorBankParent,
                                  SearchPanel})
        grid->onOpen = open;
    // Only My Shades gets a hold action of its own; holding a shade in the other grids falls back
    // to opening it.
    userColorScrollParent->onHold = std::move(removeSaved);
}

void ColorBankGenerator::build(ColorButtonGrid *grid, const ShadeList &source, const QString &text, bool pick)
{
    const QString folded = ToviraColorCodes::FoldForSearch(text);
    // The filter refers to the local folded text, so it is valid only during this call.
    grid->build(source, [&folded](const ToviraColorCodes &shade) { return MatchesFolded(shade, folded); }, pick);
}

void ColorBankGenerator::SearchColorCode(const QString &shadecode)
{
    const ShadeList catalogue = bankOrder();
    const QString folded = ToviraColorCodes::FoldForSearch(shadecode);
    // Stops at the first match, just to choose between the message and the grid. An empty text
    // matches every shade, so the message then appears only for an empty catalogue.
    const bool any = std::any_of(catalogue->begin(), catalogue->end(),
                                 [&folded](const ToviraColorCodes &s) { return MatchesFolded(s, folded); });
    NoResultsMessage->setVisible(!any);
    if (!any) {
        SearchPanel->clear();
        return;
    }
    build(SearchPanel, catalogue, shadecode, true);
}

void ColorBankGenerator::GenerateColorCodeWithPrefix(const QString &prefix)
{
    // The menu looks for the prefix anywhere in the code, while the bank's chips want it at the
    // start: "TB12" is listed for "B" here but not there.
    slideUpScrollParent->build(bankOrder(), [&prefix](const ToviraColorCodes &s) { return codeContains(s.shadeCode, prefix); }, true);
    selectFamily(prefix);
    WallPainterColorRect->scrollToTop();
    // Comes last, so the grid is already filled and scrolled up when the menu opens.
    m_hub->ToggleColorMenu();
}

void ColorBankGenerator::ShowFamily(const QString &prefix)
{
    slideUpScrollParent->build(bankOrder(), [&prefix](const ToviraColorCodes &s) { return codeContains(s.shadeCode, prefix); }, true);
    selectFamily(prefix);
    WallPainterColorRect->scrollToTop();
}

void ColorBankGenerator::selectFamily(const QString &prefix)
{
    for (int i = 0; i < familyButtons->count(); ++i) {
        auto *button = familyButtons->itemAt<ColorFamilyButton>(i);
        button->setSelected(button->prefix() == prefix);
    }
}

void ColorBankGenerator::GenerateColorCodeWithPrefixInBank(const QString &prefix)
{
    if (prefix.isEmpty())
        return;
    m_bankBuilt = true;
    const ShadeList &order = bankOrder();
    // The rows are indexes into this same order, so both have to be passed on together.
    ColorBankParent->buildRows(order, m_bankSearch.Find(order, prefix), false);
    // An empty string would light the "All" chip, whose prefix is empty.
    selectBankChip(QStringLiteral("\n")); // a search is no family
    ColorBankScrollRect->scrollToTop();
}

void ColorBankGenerator::ShowBankFamily(const QString &prefix)
{
    m_bankBuilt = true;
    ColorBankParent->build(bankOrder(), [&prefix](const ToviraColorCodes &s) {
        return prefix.isEmpty() || s.shadeCode.startsWith(prefix, Qt::CaseInsensitive);
    }, false);
    selectBankChip(prefix);
    ColorBankScrollRect->scrollToTop();
}

void ColorBankGenerator::selectBankChip(const QString &prefix)
{
    for (int i = 0; i < bankFamilyButtons->count(); ++i) {
        auto *chip = bankFamilyButtons->itemAt<ColorFamilyButton>(i);
        chip->setSelected(chip->prefix() == prefix);
    }
}

void ColorBankGenerator::SearchColorCodeWithPrefixInBank(const QString &prefix)
{
    // Typing "b", "bl", "blu" does nothing at first, then stores "bl" without touching the grid,
    // then stores "blu" and searches.
    if (prefix.size() >= 2 && tempPrefix != prefix) {
        tempPrefix = prefix;
        emit tempPrefixChanged();
    }
    // A cleared search shows the whole bank (not the last search's shades again).
    if (prefix.isEmpty())
        ShowBankFamily(QString());
    // One or two characters leave the grid as it was; an empty text has been dealt with above and
    // stops here too.
    if (prefix.size() < 3)
        return;
    GenerateColorCodeWithPrefixInBank(prefix);
    // Sent at exactly three characters, so typing further does not report each key. Coming back to
    // three reports again.
    if (prefix.size() == 3 && FacebookManager::Instance)
        FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_search"), objectNameForAnalytics,
                                           QStringLiteral("Viewed Page"), 0);
}

void ColorBankGenerator::GenerateUserColors()
{
    // The empty text lets every saved shade through.
    build(userColorScrollParent, m_shades->userColorCodes, QString(), false);
}

void ColorBankGenerator::GenerateUserColorsOnPaintWall()
{
    build(slideUpUserScrollParent, m_shades->userColorCodes, QString(), true);
}

void ColorBankGenerator::ShowWholeBankIfEmpty()
{
    // Set before the checks, so that if the catalogue is still empty the constructor's handler
    // knows to fill the bank when it arrives.
    m_bankBuilt = true;
    if (ColorBankParent->count() == 0 && !tempPrefix && !m_shades->toviraColorCodes->empty())
        ShowBankFamily(prefixes().value(0));
}
