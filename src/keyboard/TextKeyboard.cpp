/*
 * Keeps one set of key buttons, relabels it for six pages, and turns key presses into edits of the
 * active text field. A press arrives in OnClick_KeyButton, which switches page, finishes editing
 * or changes the text; insertText enforces the character limit and places the caret. Widths are
 * derived from the row width the view reports, after a short delay. Raising and lowering only sets
 * a target, and slideStep moves the panel towards it frame by frame, with m_slide telling whether
 * that animation is running.
 */
#include "keyboard/TextKeyboard.h"
#include "keyboard/AlphabetData.h"
#include "platform/Logging.h"

#include <algorithm>
#include <cmath>

void KeyboardActionList::Add(const QString &name, std::function<void()> action)
{
    // Removing first keeps names unique. A replaced action moves to the end of the list and so
    // runs last.
    Remove(name);
    m_actions.emplace_back(name, std::move(action));
}

void KeyboardActionList::Remove(const QString &name)
{
    std::erase_if(m_actions, [&name](const auto &entry) { return entry.first == name; });
}

bool KeyboardActionList::Contains(const QString &name) const
{
    return std::any_of(m_actions.begin(), m_actions.end(), [&name](const auto &entry) { return entry.first == name; });
}

void KeyboardActionList::Invoke() const
{
    const auto actions = m_actions; // an action may change the list
    for (const auto &entry : actions)
        if (entry.second)
            entry.second();
}

namespace {

constexpr int kRowSizes[5] = {10, 10, 9, 9, 4};

KeyboardKeyConfiguration functionKey(const char *id, const QString &label, const char *sprite = nullptr)
{
    KeyboardKeyConfiguration key;
    key.isfunctionKey = true;
    key.id = QString::fromLatin1(id);
    key.label = label;
    if (sprite)
        key.sprite = QUrl(QStringLiteral("qrc:/qt/qml/Quellix/images/") + QLatin1String(sprite));
    return key;
}

// Where a page's characters start in its alphabet table, before IdGeneration adds the row. The
// symbol pages lie only 26 apart (72 and 98) because the English digit row is shared and takes no
// room of its own.
int pageOffset(KeyboardState state)
{
    switch (state) {
    case KeyboardState::ONE: return 0;
    case KeyboardState::TWO: return 36;
    case KeyboardState::THREE: return 72;
    case KeyboardState::FOUR: return 98;
    case KeyboardState::FIVE: return 0;
    case KeyboardState::SIX: return 36;
    }
    return 0;
}

} // namespace

TextKeyboard::TextKeyboard(platform::Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_enabled = true;
    panel = new ui::Panel(QStringLiteral("TextKeyboard"), this);
    row0 = new ui::ItemList(QStringLiteral("KeyRow0"), this);
    row1 = new ui::ItemList(QStringLiteral("KeyRow1"), this);
    row2 = new ui::ItemList(QStringLiteral("KeyRow2"), this);
    row3 = new ui::ItemList(QStringLiteral("KeyRow3"), this);
    row4 = new ui::ItemList(QStringLiteral("KeyRow4"), this);
    horizontal_layouts = {row0, row1, row2, row3, row4};
    keyboardConfiguration = DefaultConfiguration();
    const auto onPress = [this](const KeyboardKeyPressResponse &response) { OnClick_KeyButton(response); };
    // The buttons are made once, in row order; changing page later only rewrites their ids, labels
    // and pictures. SetKeysAndLabels below needs both these buttons and the configuration.
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < kRowSizes[row]; ++k)
            horizontal_layouts[size_t(row)]->instantiate<KeyButton>(clock, onPress)->setHeight(keyHeight);
    SetKeysAndLabels(KeyboardState::ONE);
    m_bengaliLetters = ui::Translation::instance().isBengali();
    connect(&ui::Translation::instance(), &ui::Translation::languageChanged, this,
            [this] { m_bengaliLetters = ui::Translation::instance().isBengali(); });
    // Down until a field is selected, whatever height the view gives it.
    connect(panel, &ui::Panel::heightChanged, this, [this] {
        // While the keyboard is up a new height must not move it. While it is down, a running
        // slide is dropped and the panel jumps to the new hidden position, so a late height report
        // cannot leave part of it showing.
        if (m_isActive)
            return;
        if (m_clock)
            m_clock->cancel(m_slide);
        m_slide = 0;
        panel->setAnchoredY(-panel->height());
    });

    // The first keyboard keeps the static pointer, and the destructor clears it only when it
    // points to itself, so destroying a duplicate leaves the first one registered.
    if (instance) {
        m_duplicate = true;
        qCWarning(lcKeyboard) << "a second keyboard was created; it stays inactive";
        return;
    }
    instance = this;
}

TextKeyboard::~TextKeyboard()
{
    // Both callbacks capture this, so they must not outlive the keyboard.
    if (m_clock) {
        m_clock->cancel(m_slide);
        m_clock->cancel(m_setup);
    }
    if (instance == this)
        instance = nullptr;
}

// The current values serve as defaults, and the results are clamped: a spacing of -4 becomes 0, a
// key height of 12 becomes 20. Call it before the view reads keySpacing and rowsHeight, which are
// constant properties and announce no change. Existing buttons got their height in the
// constructor, so it is set on them again.
void TextKeyboard::Configure(const AppConfig::json &section)
{
    bool on = true;
    AppConfig::Read(section, "enabled", on);
    setEnabled(on);
    double spacing = h_LayoutSpacing, height = keyHeight;
    AppConfig::Read(section, "keySpacing", spacing);
    AppConfig::Read(section, "keyHeight", height);
    h_LayoutSpacing = float(std::max(0.0, spacing));
    keyHeight = float(std::max(20.0, height));
    for (ui::ItemList *row : horizontal_layouts)
        for (int k = 0; k < row->count(); ++k)
            row->itemAt<KeyButton>(k)->setHeight(keyHeight);
}

std::array<KeyboardConfiguration, 6> TextKeyboard::DefaultConfiguration()
{
    std::array<KeyboardConfiguration, 6> pages;
    struct PageKeys
    {
        const char *shift;
        QString shiftLabel;
        const char *shiftSprite;
        const char *symbols;
        QString symbolsLabel;
        QString extra;
    };
    // The letter pages' second key switches between English and Bengali letters ("@" is on
    // the first symbol page).
    const PageKeys keys[6] = {
        {"shift1", QStringLiteral("\u21E7"), "key-shift.svg", "symbols1", QStringLiteral("?123"), QStringLiteral("বাং")},
        {"shift2", QStringLiteral("\u21E7"), "key-shift-on.svg", "symbols1", QStringLiteral("?123"), QStringLiteral("বাং")},
        {"shift3", QStringLiteral("#+="), nullptr, "symbols2", QStringLiteral("ABC"), QStringLiteral(".")},
        {"shift4", QStringLiteral("?123"), nullptr, "symbols2", QStringLiteral("ABC"), QStringLiteral(",")},
        {"shift5", QStringLiteral("\u21E7"), "key-shift.svg", "symbols1", QStringLiteral("?১২৩"), QStringLiteral("ABC")},
        {"shift6", QStringLiteral("\u21E7"), "key-shift-on.svg", "symbols1", QStringLiteral("?১২৩"), QStringLiteral("ABC")},
    };
    // The index p is the numeric value of KeyboardState, so the order of the table above must
    // match the enum. Keys left untouched here stay character keys with an empty id, to be filled
    // by IdGeneration.
    for (int p = 0; p < 6; ++p) {
        KeyboardConfiguration &page = pages[size_t(p)];
        page.layouts.resize(5);
        for (int row = 0; row < 5; ++row)
            page.layouts[size_t(row)].keys.resize(size_t(kRowSizes[row]));
        auto &row3 = page.layouts[3].keys;
        row3.front() = functionKey(keys[p].shift, keys[p].shiftLabel, keys[p].shiftSprite);
        row3.back() = functionKey("backspace", QStringLiteral("\u232B"), "key-backspace.svg");
        auto &row4 = page.layouts[4].keys;
        row4[0] = functionKey(keys[p].symbols, keys[p].symbolsLabel);
        // Any id the keyboard does not know is typed as its label.
        const bool letters = p < 2 || p > 3;
        // On the two symbol pages the id is the punctuation mark itself. The temporary byte array
        // lives until the end of this statement, and functionKey copies it into a QString before
        // that.
        row4[1] = functionKey(letters ? (p < 2 ? "bengali" : "english") : keys[p].extra.toLatin1().constData(), keys[p].extra);
        //: The space bar of the on-screen keyboard.
        row4[2] = functionKey("space", QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "space")));
        row4[3] = functionKey("done", QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Done")));
    }
    return pages;
}

// Maps a key position to its character. Rows 1 to 3 start at 10, 20 and 28 plus the page offset;
// row 3 uses 28 because its position 0 is the shift key and its first character sits at position
// 1. On page TWO that key gives 1 + 28 + 36 = 65. Row 4 has no characters and yields an empty
// string.
QString TextKeyboard::IdGeneration(int layout, int key, KeyboardState k_state)
{
    const int offset = pageOffset(k_state);
    int mapKey = -1;
    switch (layout) {
    case 0: mapKey = key; break;
    case 1: mapKey = key + 10 + offset; break;
    case 2: mapKey = key + 20 + offset; break;
    case 3: mapKey = key + 28 + offset; break;
    default: return {};
    }
    // The Bengali pages have a top row each, so the page offset is added for row 0 too: position 3
    // on page SIX reads entry 39, while an English page reads entry 3 whatever the page.
    if (k_state == KeyboardState::FIVE || k_state == KeyboardState::SIX)
        return AlphabetData::bengaliAlphabetDictionary().value(layout == 0 ? mapKey + offset : mapKey);
    return AlphabetData::englishAlphabetDictionary().value(mapKey);
}

KeyButton *TextKeyboard::key(int row, int position) const
{
    if (row < 0 || row >= 5)
        return nullptr;
    return horizontal_layouts[size_t(row)]->itemAt<KeyButton>(position);
}

// Rewrites every button for a page without touching m_state; use ShowPage to change page, or the
// state and the labels drift apart. A character key gets the same string as id and label, and the
// label is what gets typed.
void TextKeyboard::SetKeysAndLabels(KeyboardState k_state)
{
    const KeyboardConfiguration &config = keyboardConfiguration[size_t(k_state)];
    for (int L = 0; L < int(config.layouts.size()) && L < 5; ++L) {
        const auto &keys = config.layouts[size_t(L)].keys;
        for (int K = 0; K < int(keys.size()); ++K) {
            KeyButton *button = key(L, K);
            if (!button)
                continue;
            const KeyboardKeyConfiguration &c = keys[size_t(K)];
            if (c.isfunctionKey && c.sprite.isEmpty()) {
                button->image->hide();
                button->text->show();
                button->setId(c.id);
                button->text->setText(c.label);
            } else if (c.isfunctionKey) {
                button->text->hide();
                button->image->show();
                button->image->setSource(c.sprite);
                button->setId(c.id);
                // Kept for the press report; the picture shows instead.
                button->text->setText(c.label);
            } else {
                const QString character = IdGeneration(L, K, k_state);
                button->image->hide();
                button->text->show();
                button->setId(character);
                button->text->setText(character);
            }
        }
    }
}

// Each new width cancels the pending layout, so a resize through 360, 380 and 400 in quick
// succession lays the keys out once, for 400. Zero, negative and practically unchanged widths are
// ignored. Without a clock the layout runs at once.
void TextKeyboard::setLayoutWidth(double width)
{
    if (width <= 0 || qFuzzyCompare(float(width), h_LayoutWidth))
        return;
    h_LayoutWidth = float(width);
    if (!m_clock) {
        SetupKeyboardLayout();
        return;
    }
    m_clock->cancel(m_setup);
    m_setup = m_clock->after(0.2, [this] {
        m_setup = 0;
        SetupKeyboardLayout();
    });
}

// Goes back to page ONE and sizes the keys so that row 0 fills the width with a gap on both sides
// of every key. With a width of 366, spacing 6 and 10 keys, key_width is (366 - 66) / 10 = 30.
// SetFunctionalKeys must come after the loop: it reads key_width and overwrites the width of row
// 3's end keys.
void TextKeyboard::SetupKeyboardLayout()
{
    ShowPage(KeyboardState::ONE);
    const float W = h_LayoutWidth;
    const float s = h_LayoutSpacing;
    const int n = row0->count();
    h_ChildCount = float(n);
    h_SpaceCount = float(n + 1);
    key_width = n > 0 ? (W - float(n + 1) * s) / float(n) : 0;
    for (int row = 0; row < 4; ++row)
        SetKeySize(horizontal_layouts[size_t(row)]);
    SetFunctionalKeys(row3, row4);
    SetKeysAndLabels(KeyboardState::ONE);
}

void TextKeyboard::SetKeySize(ui::ItemList *h_layout)
{
    for (int k = 0; k < h_layout->count(); ++k)
        h_layout->itemAt<KeyButton>(k)->setWidth(key_width);
}

// Shares what is left of row 3 between its two end keys, with seven character keys in between. For
// width 366, spacing 6 and key_width 30 that is (366 - 60 - 210) / 2 = 48. Row 4 uses the same 48
// for its three side keys, and the space bar takes the rest: 366 - 30 - 144 = 192.
void TextKeyboard::SetFunctionalKeys(ui::ItemList *h_layout, ui::ItemList *spacekey_layout)
{
    const float W = h_LayoutWidth;
    const float s = h_LayoutSpacing;
    const int c3 = h_layout->count();
    const float a = (W - s * float(c3 + 1) - 7 * key_width) * 0.5f;
    if (c3 > 0) {
        h_layout->itemAt<KeyButton>(0)->setWidth(a);
        h_layout->itemAt<KeyButton>(c3 - 1)->setWidth(a);
    }
    const int c4 = spacekey_layout->count();
    if (c4 < 4)
        return;
    for (int k : {0, 1, 3})
        spacekey_layout->itemAt<KeyButton>(k)->setWidth(a);
    KeyButton *space = spacekey_layout->itemAt<KeyButton>(2);
    space->setWidth(W - s * float(c4 + 1) - 3 * a);
    space->setHeight(spacekey_layout->itemAt<KeyButton>(1)->height());
}

// The labels are written even when the state is unchanged, so this also refreshes a page that is
// already open.
void TextKeyboard::ShowPage(KeyboardState state)
{
    if (m_state != state) {
        m_state = state;
        emit keyboardStateChanged();
    }
    SetKeysAndLabels(state);
}

// Page keys and done are handled before the check for a field, so they work without one. Typing
// never changes the page: capitals stay until shift is pressed again.
void TextKeyboard::OnClick_KeyButton(const KeyboardKeyPressResponse &response)
{
    ui::TextField *field = activeInputField;
    qCDebug(lcKeyboard) << "caret" << (field ? field->caretPosition() : -1) << "selection" << selectionPosition;
    const QString &id = response.id;
    if (id == QLatin1String("shift1"))
        return ShowPage(KeyboardState::TWO);
    if (id == QLatin1String("shift2"))
        return ShowPage(KeyboardState::ONE);
    if (id == QLatin1String("symbols2"))
        return ShowPage(LettersPage());
    if (id == QLatin1String("shift3"))
        return ShowPage(KeyboardState::FOUR);
    if (id == QLatin1String("shift4") || id == QLatin1String("symbols1"))
        return ShowPage(KeyboardState::THREE);
    if (id == QLatin1String("bengali") || id == QLatin1String("shift6") || id == QLatin1String("english")) {
        // Remembers the chosen alphabet, so that leaving the symbol pages, or selecting another
        // field, returns to it. A change of the app language sets it anew.
        m_bengaliLetters = id != QLatin1String("english");
        return ShowPage(LettersPage());
    }
    if (id == QLatin1String("shift5"))
        return ShowPage(KeyboardState::SIX);
    if (id == QLatin1String("done")) {
        // Editing ends before the done actions run, so those actions find the field already
        // finished.
        if (field)
            field->endEdit();
        OnClickDoneKey.Invoke();
        return;
    }
    if (!field)
        return;
    if (id == QLatin1String("space"))
        return insertText(QStringLiteral(" "));
    if (id == QLatin1String("backspace")) {
        const QString text = field->text();
        const int caret = std::clamp(field->caretPosition(), 0, int(text.size()));
        if (text.isEmpty() || caret == 0)
            return;
        // Removes one UTF-16 unit before the caret, so a Bengali vowel sign goes first and its
        // letter stays. The caret is set afterwards because it must follow the shorter text: "abc"
        // with the caret at 2 becomes "ac" with the caret at 1.
        field->setText(QString(text).remove(caret - 1, 1));
        field->setCaretPosition(caret - 1);
        return;
    }
    qCDebug(lcKeyboard) << "typing into" << field->objectName();
    if (const QString vowel = AlphabetData::independentVowel(response.label); !vowel.isEmpty()) {
        // A vowel sign after hasanta, or where no letter precedes it, is typed as the vowel.
        const QString text = field->text();
        const int caret = std::clamp(field->caretPosition(), 0, int(text.size()));
        const QChar before = caret > 0 ? text.at(caret - 1) : QChar();
        // The hasanta is replaced, not kept: a letter plus hasanta with the caret at 2 shrinks to
        // the letter with the caret at 1, then the vowel goes in there. Removing first also frees
        // one place under the character limit.
        if (before == QChar(0x09CD)) {
            field->setText(QString(text).remove(caret - 1, 1));
            field->setCaretPosition(caret - 1);
            insertText(vowel);
            ++selectionPosition;
            return;
        }
        // A null character here means the caret is at the very start. After any other character
        // the sign falls through and is typed as it is, joining the letter before it.
        if (before.isNull() || before.isSpace()) {
            insertText(vowel);
            ++selectionPosition;
            return;
        }
    }
    insertText(response.label);
    ++selectionPosition;
}

// Inserts at the caret, all or nothing: text that would exceed the limit is dropped whole, never
// cut. The caret is clamped first, since its stored position may lie outside the text.
void TextKeyboard::insertText(const QString &text)
{
    ui::TextField *field = activeInputField;
    if (!field || text.isEmpty())
        return;
    const QString current = field->text();
    // A limit of 0 is a field without one, as everywhere else in the app.
    const int limit = field->characterLimit();
    if (limit > 0 && current.size() + text.size() > limit)
        return;
    if (limit > 0)
        qCDebug(lcKeyboard) << limit << "-:-" << current.size();
    const int caret = std::clamp(field->caretPosition(), 0, int(current.size()));
    field->setText(QString(current).insert(caret, text));
    // The field may refuse the key (a digits-only field): the caret moves by what it took.
    const int taken = int(field->text().size() - current.size());
    // For a refused letter in "12" with the caret at 2, the size does not grow and the caret stays
    // at 2; an accepted digit moves it to 3.
    field->setCaretPosition(std::clamp(caret + taken, 0, int(field->text().size())));
}

// Demand only ever rises, so a call after the view was already wanted at once changes nothing.
void TextKeyboard::PrepareView()
{
    if (m_viewDemand < ViewSoon) {
        m_viewDemand = ViewSoon;
        emit viewDemandChanged();
    }
}

// A disabled keyboard treats a request to rise as one to go down. The view demand is announced
// while m_isActive is still false, because the height handler in the constructor positions the
// panel only in that state.
void TextKeyboard::setIsActive(bool active)
{
    if (active && !m_enabled)
        active = false;
    // The view is made (and reports its height, which puts the panel down) before it rises.
    if (active && m_viewDemand < ViewNow) {
        m_viewDemand = ViewNow;
        emit viewDemandChanged();
    }
    if (m_isActive != active) {
        m_isActive = active;
        emit isActiveChanged();
    }
    const double target = m_isActive ? 0.0 : -panel->height();
    // A running slide is not restarted: slideStep works out its target anew on each frame, so a
    // change of mind halfway simply turns the panel round.
    if (m_clock && !m_slide && panel->anchoredY() != target) {
        // Without this the first frame would measure its time from the previous slide and jump
        // straight to the end.
        m_lastFrame = m_clock->now();
        m_slide = m_clock->everyFrame([this] { slideStep(); });
    }
}

void TextKeyboard::slideStep()
{
    const double now = m_clock->now();
    const double dt = std::max(now - m_lastFrame, 0.0);
    m_lastFrame = now;
    const double target = m_isActive ? 0.0 : -panel->height();
    const double p = panel->anchoredY();
    // Covers a share of the remaining distance, five times the frame time and at most all of it.
    // From -300 towards 0 with a 0.016 s frame the share is 0.08, giving -276; a frame of 0.2 s or
    // more lands at once.
    double next = p + std::min(1.0, std::max(0.0, 5.0 * dt)) * (target - p);
    // The steps shrink with the distance, so without this snap the panel would creep on and the
    // exact comparison below might not end the slide.
    if (std::abs(target - next) < 0.5)
        next = target;
    panel->setAnchoredY(next);
    if (next == target) {
        m_clock->cancel(m_slide);
        m_slide = 0;
    }
}
