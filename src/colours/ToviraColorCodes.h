#pragma once
// The shade record of the catalogue and of My Shades, its colour, and the body that saves a
// shade to My Shades.
#include "net/Records.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A colour as four 32-bit floats, 0 to 1 for a readable shade (a component above 255 gives
// more than 1: shade colours are not clamped).
struct ShadeColor
{
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const ShadeColor &) const = default;
    // For drawing only: QColor clamps to 0..1.
    QColor toQColor() const { return QColor::fromRgbF(r, g, b, a); }
};

// One catalogue shade. The colour components travel as decimal text, both from the server and
// in the catalogue file.
struct ToviraColorCodes
{
    qint32 id = 0;
    QString shadeSequence;
    QString shadeCode;
    QString R;
    QString G;
    QString B;
    bool isDeleted = false;
    bool isActive = false;
    // A readable name ("Harbour Blue"); servers before names send none, and the code stands in.
    QString name;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("shadeSequence", self.shadeSequence);
        field("shadeCode", self.shadeCode);
        field("r", self.R);
        field("g", self.G);
        field("b", self.B);
        field("isDeleted", self.isDeleted);
        field("isActive", self.isActive);
        field("name", self.name);
    }

    // What the user reads for the shade: its name where the catalogue has one, else its code.
    QString DisplayName() const { return name.trimmed().isEmpty() ? shadeCode : name; }

    // Component / 255 each, alpha 1; nothing when a component is not a finite number, which
    // makes the record unreadable (such a shade is neither listed, matched nor cached).
    std::optional<ShadeColor> TryColor() const;
    // The colour of a readable shade (all zero for an unreadable one).
    ShadeColor Color() const { return TryColor().value_or(ShadeColor{}); }
    bool IsReadable() const { return TryColor().has_value(); }

    // A component as the number it stands for; nothing when it does not parse.
    static std::optional<float> ParseComponent(const QString &text);

    // The readable shades of a list as read, in order, each with its colour worked out once;
    // `dropped` counts the unreadable ones left out.
    static std::vector<ToviraColorCodes> Prepare(std::vector<ToviraColorCodes> list, int *dropped = nullptr);

    // Set by Prepare (never serialised): the parsed colour, so that grids of thousands of
    // shades don't parse text on every build.
    std::optional<ShadeColor> parsed;
    QColor parsedForDrawing;
    // Set by Prepare: code, name and the colour's words (English and Bengali), folded as
    // FoldForSearch folds a search, so a keystroke compares plain text.
    QString searchKey;

    // Lower case without accents: "Crème" and "CREME" both read "creme".
    static QString FoldForSearch(const QString &text);
    // The everyday words for a colour ("blue", "নীল", "light", ...).
    static QStringList ColourWords(const ShadeColor &colour);
    // Light reflectance value: the relative luminance Y × 100 (0 black, 100 white).
    static double LRV(const ShadeColor &colour);
    // "#RRGGBB" of a readable colour (components clamped to 0..255).
    static QString Hex(const ShadeColor &colour);
};

// A shade list as it is held and handed out: loads replace the whole list, readers keep the
// list they were given, nothing edits a held list.
using ShadeList = std::shared_ptr<const std::vector<ToviraColorCodes>>;

inline ShadeList MakeShadeList(std::vector<ToviraColorCodes> shades = {})
{
    return std::make_shared<const std::vector<ToviraColorCodes>>(std::move(shades));
}

// The body of a save-to-My-Shades request.
struct ColorCodeSaveData
{
    QString name;
    QString userId;
    qint32 colorCodeId = 0;

    ColorCodeSaveData() = default;
    ColorCodeSaveData(QString colorName, QString user, qint32 codeId)
        : name(std::move(colorName)), userId(std::move(user)), colorCodeId(codeId)
    {
    }

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("name", self.name);
        field("userId", self.userId);
        field("colorCodeId", self.colorCodeId);
    }
};
