// What the reader says for things that are only colours on screen, and the larger-text choice
// kept across starts.
#include "app/AccessibilitySettings.h"
#include "platform/Preferences.h"

#include <QTemporaryDir>
#include <QtTest>

// Pins down the exact wording built for a screen reader and the arithmetic of the text scale. The
// wording tests go from a single colour, to a shade with its code and catalogue name, to a painted
// surface, to a whole picture, each text containing the one before. The scale tests write a choice
// through one settings object and read it through another over the same preferences, so rounding
// and limits are checked both on setting and on loading.
class TestAccessibilitySettings : public QObject
{
    Q_OBJECT

private slots:
    void colourWords_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("words");
        QTest::newRow("deep aqua") << QColor(0x00, 0x8C, 0x8C) << "blue-green, medium";
        QTest::newRow("pale aqua") << QColor(0xA8, 0xE0, 0xDE) << "blue-green, very light";
        QTest::newRow("crimson") << QColor(0xA3, 0x12, 0x2A) << "red, dark";
        // Red lies on both sides of the hue circle's join: this colour has a hue of about 350
        // degrees, not one near 0.
        QTest::newRow("red near 360°") << QColor(0xE0, 0x20, 0x40) << "red, medium";
        // Its hue, about 28 degrees, is almost that of the orange below at 30, so darkness is what
        // makes it brown.
        QTest::newRow("dark orange is brown") << QColor(0x7B, 0x4A, 0x1E) << "brown, dark";
        QTest::newRow("orange") << QColor(0xF5, 0x8A, 0x1F) << "orange, light";
        QTest::newRow("lemon") << QColor(0xF7, 0xE8, 0x6A) << "yellow, very light";
        QTest::newRow("navy") << QColor(0x1B, 0x2A, 0x6B) << "blue, very dark";
        QTest::newRow("lavender") << QColor(0xB9, 0xA7, 0xE0) << "violet, light";
        // The channels differ by only 8 (142, 138, 134), too little to be named as a hue.
        QTest::newRow("warm grey") << QColor(0x8E, 0x8A, 0x86) << "grey, medium";
        QTest::newRow("white") << QColor(0xFD, 0xFD, 0xFC) << "white";
        QTest::newRow("black") << QColor(0x0A, 0x0A, 0x0A) << "black";
        // A default QColor is invalid, and gives empty text instead of being read as black.
        QTest::newRow("no colour") << QColor() << "";
    }
    void colourWords()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, words);
        QCOMPARE(AccessibilitySettings::colourWords(colour), words);
    }

    void namesSaidAloud()
    {
        // Works without preferences, and at first without a catalogue lookup, so only code and
        // colour are spoken.
        AccessibilitySettings a(nullptr, 1.0);
        const QColor aqua(0x00, 0x8C, 0x8C);
        QCOMPARE(a.shadeName("AQ7093", aqua), "AQ7093, blue-green, medium");
        // With the catalogue's name once it has one; a name that only repeats the code is left out.
        a.catalogueName = [](const QString &code) { return code == "AQ7093" ? QString(" Deep Aqua ") : code; };
        QCOMPARE(a.shadeName("AQ7093", aqua), "AQ7093, Deep Aqua, blue-green, medium");
        // The lookup returns CR2031 for itself here, so the code is said once.
        QCOMPARE(a.shadeName("CR2031", QColor(0xA3, 0x12, 0x2A)), "CR2031, red, dark");
        QCOMPARE(a.surfaceName("Left wall", "AQ7093", aqua), "Left wall, painted AQ7093, Deep Aqua, blue-green, medium");
        QCOMPARE(a.surfaceName("Ceiling", "", QColor()), "Ceiling, not painted");
        QCOMPARE(AccessibilitySettings::starsText(3, 5), "3 of 5 stars");
        QCOMPARE(AccessibilitySettings::starsText(0, 5), "No stars chosen");
        // The index counts from zero, so 1 is spoken as 2.
        QCOMPARE(AccessibilitySettings::positionText("Offer", 1, 4), "Offer 2 of 4");

        const auto surface = [](const char *name, const char *code, QColor c) {
            return QVariantMap{{"surface", name}, {"code", code}, {"color", c}};
        };
        // Painted surfaces come first in the order given and unpainted ones last: Ceiling goes in
        // first and comes out at the end.
        QCOMPARE(a.describePicture({surface("Ceiling", "", {}), surface("Left wall", "CR2031", QColor(0xA3, 0x12, 0x2A)),
                                    surface("Door", "AQ7093", aqua)}),
                 "Left wall, painted CR2031, red, dark\nDoor, painted AQ7093, Deep Aqua, blue-green, medium\nCeiling, not painted");
        QCOMPARE(a.describePicture({surface("Ceiling", "", {})}), "Nothing is painted yet.");
        QCOMPARE(a.describePicture({}), "Nothing is painted yet.");
    }

    void largerTextIsKept_data()
    {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("kept");
        QTest::newRow("within") << 1.3 << 1.3;
        // The choice is rounded to a step, so 1.26 becomes 1.3.
        QTest::newRow("between steps") << 1.26 << 1.3;
        QTest::newRow("above the range") << 2.0 << 1.5;
        QTest::newRow("below the range") << 0.5 << 1.0;
        // NaN compares false with everything, so limits alone would not reliably catch it; it
        // falls back to 1.0.
        QTest::newRow("not a number") << std::nan("") << 1.0;
    }
    void largerTextIsKept()
    {
        QFETCH(double, chosen);
        QFETCH(double, kept);
        QTemporaryDir dir;
        const QString file = dir.filePath("prefs.ini");
        {
            // The inner scope plays the first start. Both objects are gone before the file is
            // opened again, so the later value can only come from the file.
            platform::SettingsPreferences prefs(file);
            AccessibilitySettings a(&prefs, 1.0);
            QCOMPARE(a.largerText(), 1.0);
            QSignalSpy changed(&a, &AccessibilitySettings::textScaleChanged);
            a.setLargerText(chosen);
            QCOMPARE(a.largerText(), kept);
            // 0.5 and NaN end at 1.0, the value already held, so no signal is sent for them.
            QCOMPARE(changed.size(), kept == 1.0 ? 0 : 1);
        }
        platform::SettingsPreferences prefs(file);
        // The next start reads it back, over the device's own text size.
        AccessibilitySettings again(&prefs, 1.2);
        QCOMPARE(again.largerText(), kept);
        // The device's scale and the user's choice multiply: 1.2 with 1.3 kept gives 1.56.
        QCOMPARE(again.textScale(), 1.2 * kept);
    }

    void storedValueOutOfRange()
    {
        platform::MemoryPreferences prefs;
        // Written straight to the preferences, past the setter, so the limits must hold on loading
        // too: 900 gives 1.5 and -40 gives 1.0.
        prefs.SetInt(AccessibilitySettings::PreferenceKey(), 900);
        QCOMPARE(AccessibilitySettings(&prefs, 1.0).largerText(), 1.5);
        prefs.SetInt(AccessibilitySettings::PreferenceKey(), -40);
        QCOMPARE(AccessibilitySettings(&prefs, 1.0).largerText(), 1.0);
        // A device scale that is no number leaves the standard size.
        QCOMPARE(AccessibilitySettings(&prefs, std::nan("")).textScale(), 1.0);
    }
};

QTEST_MAIN(TestAccessibilitySettings)
#include "tst_accessibilitysettings.moc"
