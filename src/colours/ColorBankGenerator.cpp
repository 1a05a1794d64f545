#include "colours/ColorBankGenerator.h"

#include "analytics/FacebookManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/SwatchCell.h"

#include <algorithm>

ColorBankGenerator::ColorBankGenerator(UIManager *hub, ColorManager *colorManager, ColorCodesController *shades,
                                       QObject *parent)
    : QObject(parent), m_hub(hub), m_shades(shades)
{
    // The grids' cells, for QML.
    static const bool registered = (SwatchCell::registerType(), true);
    Q_UNUSED(registered)
    userColorScrollParent = new ColorButtonGrid(QStringLiteral("UserColorScrollParent"), hub, colorManager, this);
    slideUpScrollParent = new ColorButtonGrid(QStringLiteral("SlideUpScrollParent"), hub, colorManager, this);
    WallPainterColorRect = new ScrollRect(QStringLiteral("WallPainterColorRect"), this);
    slideUpUserScrollParent = new ColorButtonGrid(QStringLiteral("SlideUpUserScrollParent"), hub, colorManager, this);
    ColorBankParent = new ColorButtonGrid(QStringLiteral("ColorBankParent"), hub, colorManager, this);
    ColorBankScrollRect = new ScrollRect(QStringLiteral("ColorBankScrollRect"), this);
    SearchPanel = new ColorButtonGrid(QStringLiteral("SearchPanel"), hub, colorManager, this);
    NoResultsMessage = new ui::Label(QStringLiteral("NoResultsMessage"), this, false);
    NoResultsMessage->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No shade code contains this text.")));
    bankSearchField = new ui::TextField(QStringLiteral("BankSearchField"), this);
    bankSearchField->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Search by shade code")));
    menuSearchField = new ui::TextField(QStringLiteral("MenuSearchField"), this);
    menuSearchField->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Search by shade code")));
    familyButtons = new ui::ItemList(QStringLiteral("FamilyButtons"), this);

    connect(bankSearchField, &ui::TextField::textChanged, this,
            [this] { SearchColorCodeWithPrefixInBank(bankSearchField->text()); });
    connect(menuSearchField, &ui::TextField::textChanged, this, [this] { SearchColorCode(menuSearchField->text()); });
    // The bank shows the whole catalogue until the first search; a catalogue that arrives
    // while the bank is still untouched fills it.
    // The colour menu opens on its first family.
    connect(shades, &ColorCodesController::toviraColorCodesChanged, this, [this] {
        if (m_bankBuilt && !tempPrefix && ColorBankParent->count() == 0)
            ColorBankParent->buildAll(m_shades->toviraColorCodes, false);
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
    familyButtons->clear();
    if (auto it = section.find("families"); it != section.end() && it->is_array())
        for (const auto &entry : *it) {
            QString name, prefix;
            AppConfig::Read(entry, "name", name);
            AppConfig::Read(entry, "prefix", prefix);
            if (name.isEmpty())
                continue;
            auto *button = familyButtons->instantiate<ColorFamilyButton>(QStringLiteral("Family") + prefix);
            button->setText(name);
            button->setPrefix(prefix);
            connect(button, &ui::Button::clicked, this, [this, prefix] { ShowFamily(prefix); });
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

} // namespace

bool ColorBankGenerator::Matches(const ToviraColorCodes &shade, const QString &text)
{
    if (text.isEmpty())
        return true;
    const QString &code = shade.shadeCode;
    // Codes and searches are ASCII: folding them by hand is several times faster than Qt's
    // general search, which a keystroke runs once per shade of the catalogue. Anything else is
    // folded by Qt, as some non-ASCII letters fold to ASCII ones.
    if (!isAscii(code) || !isAscii(text))
        return code.contains(text, Qt::CaseInsensitive);
    const qsizetype n = code.size(), m = text.size();
    const char16_t *c = reinterpret_cast<const char16_t *>(code.utf16());
    const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t first = lowerAscii(t[0]);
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

void ColorBankGenerator::build(ColorButtonGrid *grid, const ShadeList &source, const QString &text, bool pick)
{
    grid->build(source, [&text](const ToviraColorCodes &shade) { return Matches(shade, text); }, pick);
}

void ColorBankGenerator::SearchColorCode(const QString &shadecode)
{
    const ShadeList catalogue = m_shades->toviraColorCodes;
    const bool any = std::any_of(catalogue->begin(), catalogue->end(),
                                 [&shadecode](const ToviraColorCodes &s) { return Matches(s, shadecode); });
    NoResultsMessage->setVisible(!any);
    if (!any) {
        SearchPanel->clear();
        return;
    }
    build(SearchPanel, catalogue, shadecode, true);
}

void ColorBankGenerator::GenerateColorCodeWithPrefix(const QString &prefix)
{
    build(slideUpScrollParent, m_shades->toviraColorCodes, prefix, true);
    selectFamily(prefix);
    WallPainterColorRect->scrollToTop();
    m_hub->ToggleColorMenu();
}

void ColorBankGenerator::ShowFamily(const QString &prefix)
{
    build(slideUpScrollParent, m_shades->toviraColorCodes, prefix, true);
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
    build(ColorBankParent, m_shades->toviraColorCodes, prefix, false);
    ColorBankScrollRect->scrollToTop();
}

void ColorBankGenerator::SearchColorCodeWithPrefixInBank(const QString &prefix)
{
    if (prefix.size() >= 2 && tempPrefix != prefix) {
        tempPrefix = prefix;
        emit tempPrefixChanged();
    }
    if (prefix.isEmpty() && tempPrefix)
        GenerateColorCodeWithPrefixInBank(*tempPrefix);
    if (prefix.size() < 3)
        return;
    GenerateColorCodeWithPrefixInBank(prefix);
    if (prefix.size() == 3 && FacebookManager::Instance)
        FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_search"), objectNameForAnalytics,
                                           QStringLiteral("Viewed Page"), 0);
}

void ColorBankGenerator::GenerateUserColors()
{
    build(userColorScrollParent, m_shades->userColorCodes, QString(), false);
}

void ColorBankGenerator::GenerateUserColorsOnPaintWall()
{
    build(slideUpUserScrollParent, m_shades->userColorCodes, QString(), true);
}

void ColorBankGenerator::ShowWholeBankIfEmpty()
{
    m_bankBuilt = true;
    if (ColorBankParent->count() == 0 && !tempPrefix)
        ColorBankParent->buildAll(m_shades->toviraColorCodes, false);
}
