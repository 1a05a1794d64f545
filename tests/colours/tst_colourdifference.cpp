// CIEDE2000 against the published test pairs (Sharma, Wu & Dalal 2005, in ciede2000-sharma.csv
// beside this file), its symmetry, sRGB to CIELAB, and the words shown for a difference.
#include "colours/ColourDifference.h"

#include <QFile>
#include <QtTest>

using namespace ColourDifference;

// Checks the colour difference maths against tables of known answers. Qt Test calls each _data
// slot once to fill its rows, then runs the slot of the same name for every row, which fetches its
// columns by name and type. No fields are shared between the slots.
class tst_ColourDifference : public QObject
{
    Q_OBJECT

private slots:
    void publishedPairs_data()
    {
        QTest::addColumn<double>("L1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("L2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("expected");
        QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/colours/ciede2000-sharma.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int pair = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> v = line.split(',');
            QCOMPARE(v.size(), 7);
            QTest::addRow("pair %d", ++pair) << v[0].toDouble() << v[1].toDouble() << v[2].toDouble() << v[3].toDouble()
                                             << v[4].toDouble() << v[5].toDouble() << v[6].toDouble();
        }
        // Without this count a shortened table would pass, since the rows left in it would all
        // agree.
        QCOMPARE(pair, 34);
    }
    void publishedPairs()
    {
        QFETCH(double, L1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, L2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, expected);
        const Lab first{L1, a1, b1}, second{L2, a2, b2};
        const double there = CIEDE2000(first, second), back = CIEDE2000(second, first);
        // The bound is half a unit in the fourth decimal: for an expected 2.0425, results between
        // 2.04245 and 2.04255 pass.
        QVERIFY2(qAbs(there - expected) < 0.00005, qPrintable(QString::number(there, 'f', 6)));
        QVERIFY2(qAbs(back - there) < 1e-9, "not symmetric");
        // QCOMPARE's fuzzy margin is relative and shrinks to nothing at 0.0, so the result must be
        // exactly zero.
        QCOMPARE(CIEDE2000(first, first), 0.0);
    }

    void srgbToLab_data()
    {
        QTest::addColumn<QColor>("rgb");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("white") << QColor(255, 255, 255) << 100.0 << 0.0 << 0.0;
        QTest::newRow("black") << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("red") << QColor(255, 0, 0) << 53.2408 << 80.0925 << 67.2032;
        QTest::newRow("green") << QColor(0, 255, 0) << 87.7347 << -86.1827 << 83.1793;
        QTest::newRow("blue") << QColor(0, 0, 255) << 32.2970 << 79.1875 << -107.8602;
        // Grey 119 comes out near L 50.03 rather than 50, which the 0.1 allowed for L covers.
        QTest::newRow("mid grey") << QColor(119, 119, 119) << 50.0 << 0.0 << 0.0;
    }
    void srgbToLab()
    {
        QFETCH(QColor, rgb);
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);
        const Lab lab = SrgbToLab(rgb.redF(), rgb.greenF(), rgb.blueF());
        const QString got = QString("%1 %2 %3").arg(lab.L).arg(lab.a).arg(lab.b);
        // The room for a and b grows with the expected value: 0.01 where it is 0, about 0.09 for
        // red's 80.0925. Without the fixed part a row expecting 0 could never pass, as the test is
        // a strict less-than.
        QVERIFY2(qAbs(lab.L - L) < 0.1 && qAbs(lab.a - a) < 0.01 + 0.001 * qAbs(a) && qAbs(lab.b - b) < 0.01 + 0.001 * qAbs(b),
                 qPrintable(got));
    }

    void words_data()
    {
        QTest::addColumn<double>("deltaE");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("band");
        QTest::newRow("0") << 0.0 << "0.0" << "same to the eye";
        QTest::newRow("0.94") << 0.94 << "0.9" << "same to the eye";
        // The word follows the rounded figure, not the raw one: 0.96 is below 1 but reads 1.0, so
        // it gets the word for 1.0 and the two agree on screen.
        QTest::newRow("0.96 shows as 1.0") << 0.96 << "1.0" << "very close";
        QTest::newRow("1.99") << 1.94 << "1.9" << "very close";
        // A value on an edge belongs to the higher band: 2.0, 3.5 and 5.0 each open a new one.
        QTest::newRow("2") << 2.0 << "2.0" << "close";
        QTest::newRow("3.44") << 3.44 << "3.4" << "close";
        QTest::newRow("3.5") << 3.5 << "3.5" << "noticeably different";
        QTest::newRow("4.9") << 4.9 << "4.9" << "noticeably different";
        QTest::newRow("5") << 5.0 << "5.0" << "different";
        QTest::newRow("42.37") << 42.37 << "42.4" << "different";
    }
    void words()
    {
        QFETCH(double, deltaE);
        QFETCH(QString, shown);
        QFETCH(QString, band);
        QCOMPARE(FormatDelta(deltaE), shown);
        QCOMPARE(Band(deltaE), band);
    }
};

QTEST_MAIN(tst_ColourDifference)
#include "tst_colourdifference.moc"
