#pragma once
// How the keyboard's pages are laid out: which key positions are function keys and what they
// show. Character keys take their text from AlphabetData.
#include <QString>
#include <QUrl>
#include <vector>

// ONE/TWO: English letters and capitals, THREE/FOUR: symbols, FIVE/SIX: Bengali letters
// (the national Bangla layout) and their shifted keys.
enum class KeyboardState { ONE = 0, TWO = 1, THREE = 2, FOUR = 3, FIVE = 4, SIX = 5 };

struct KeyboardKeyConfiguration
{
    bool isfunctionKey = false;
    QString id;
    // A picture instead of the label; empty when the key shows its label.
    QUrl sprite;
    QString label;
};

struct KeyboardLayout
{
    std::vector<KeyboardKeyConfiguration> keys;
};

struct KeyboardConfiguration
{
    std::vector<KeyboardLayout> layouts;
};

// What a key press reports: the key's id and the text shown on it.
struct KeyboardKeyPressResponse
{
    QString id;
    QString label;
};
