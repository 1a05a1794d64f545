#pragma once
// The app's own keyboard: four key pages (small letters, capitals, two symbol pages) with a row
// of digits on each, space, backspace and done. It types into the selected text field at its
// caret, within the field's character limit, and slides up from the bottom edge while active.
#include "keyboard/KeyButton.h"
#include "keyboard/KeyboardConfiguration.h"
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

// Named actions; adding a name that is there already replaces it, so each runs once.
class KeyboardActionList
{
public:
    void Add(const QString &name, std::function<void()> action);
    void Remove(const QString &name);
    bool Contains(const QString &name) const;
    int size() const { return int(m_actions.size()); }
    void Invoke() const;

private:
    std::vector<std::pair<QString, std::function<void()>>> m_actions;
};

class TextKeyboard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int keyboardState READ keyboardStateIndex NOTIFY keyboardStateChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY isActiveChanged)
    QX_PROPERTY(bool, enabled, setEnabled)
    // Where the keyboard stands: anchoredY 0 is fully up, −height fully down; QML reports
    // the keyboard's height and the width of its rows.
    QX_CONSTANT(ui::Panel, panel)
    QX_CONSTANT(ui::ItemList, row0)
    QX_CONSTANT(ui::ItemList, row1)
    QX_CONSTANT(ui::ItemList, row2)
    QX_CONSTANT(ui::ItemList, row3)
    QX_CONSTANT(ui::ItemList, row4)
    Q_PROPERTY(double keySpacing READ keySpacing CONSTANT)
    // The key rows one above the other, spacing between them (sizes are fixed once configured).
    Q_PROPERTY(double rowsHeight READ rowsHeight CONSTANT)
    // How soon the view must exist: it is built only once a text field is around (in the
    // background) or a field is selected (at once, before the keyboard rises).
    Q_PROPERTY(int viewDemand READ viewDemand NOTIFY viewDemandChanged)

public:
    static inline TextKeyboard *instance = nullptr;

    // A second keyboard stays inactive (`isDuplicate()`); `instance` keeps the first.
    explicit TextKeyboard(platform::Clock *clock, QObject *parent = nullptr);
    ~TextKeyboard() override;
    bool isDuplicate() const { return m_duplicate; }

    // "enabled" (the on-screen keyboard shows at all), "keySpacing", "keyHeight".
    void Configure(const AppConfig::json &section);

    // The pages the keyboard understands: function keys at the ends of rows 3 and 4.
    static std::array<KeyboardConfiguration, 6> DefaultConfiguration();

    void OnClick_KeyButton(const KeyboardKeyPressResponse &response);
    void SetupKeyboardLayout();
    void SetKeySize(ui::ItemList *h_layout);
    void SetFunctionalKeys(ui::ItemList *h_layout, ui::ItemList *spacekey_layout);
    void SetKeysAndLabels(KeyboardState k_state);
    static QString IdGeneration(int layout, int key, KeyboardState k_state);
    double GetHeight() const { return panel->height(); }

    // The view reports the width of the key rows; the layout follows 0.2 s later.
    Q_INVOKABLE void setLayoutWidth(double width);
    // Opens a page (the digit-first fields open on the first symbol page).
    void ShowPage(KeyboardState state);
    // The letters a field opens on: Bengali in the Bengali app until the user switches.
    KeyboardState LettersPage() const { return m_bengaliLetters ? KeyboardState::FIVE : KeyboardState::ONE; }

    enum ViewDemand { NoView = 0, ViewSoon = 1, ViewNow = 2 };
    Q_ENUM(ViewDemand)
    int viewDemand() const { return m_viewDemand; }
    // A text field appeared: the view may be built in the background.
    Q_INVOKABLE void PrepareView();

    bool isActive() const { return m_isActive; }
    void setIsActive(bool active);
    KeyboardState keyboardState() const { return m_state; }
    int keyboardStateIndex() const { return int(m_state); }
    double keySpacing() const { return h_LayoutSpacing; }
    double rowsHeight() const
    {
        const double rows = double(horizontal_layouts.size());
        return rows * keyHeight + (rows - 1) * h_LayoutSpacing;
    }
    KeyButton *key(int row, int position) const;

    std::array<KeyboardConfiguration, 6> keyboardConfiguration;
    std::array<ui::ItemList *, 5> horizontal_layouts{};
    QPointer<ui::TextField> activeInputField;
    KeyboardActionList OnClickDoneKey;
    qint32 selectionPosition = 0;
    float h_LayoutWidth = 0;
    float h_LayoutSpacing = 6;
    float h_ChildCount = 0;
    float h_SpaceCount = 0;
    float key_width = 0;
    float keyHeight = 46;

signals:
    void keyboardStateChanged();
    void isActiveChanged();
    void viewDemandChanged();

private:
    void insertText(const QString &text);
    void slideStep();

    platform::Clock *m_clock;
    KeyboardState m_state = KeyboardState::ONE;
    bool m_bengaliLetters = false;
    bool m_isActive = false;
    int m_viewDemand = NoView;
    bool m_duplicate = false;
    platform::Clock::Handle m_slide = 0;
    platform::Clock::Handle m_setup = 0;
    double m_lastFrame = 0;
};
