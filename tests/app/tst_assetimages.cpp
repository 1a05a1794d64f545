// The app's artwork through image://assets: SVG drawn at the size asked for (one side keeps
// the proportions), nothing outside the artwork folder (an empty picture instead).
#include "platform/ui/AssetImageProvider.h"

#include <QtTest>

class TestAssetImages : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        // splash-bottom.svg is drawn on a 1080 x 700 canvas.
        QTest::newRow("width only") << "splash-bottom.svg" << QSize(412, 0) << QSize(412, 267);
        QTest::newRow("height only") << "splash-bottom.svg" << QSize(0, 350) << QSize(540, 350);
        QTest::newRow("both: stretched") << "splash-bottom.svg" << QSize(412, 124) << QSize(412, 124);
        QTest::newRow("natural size") << "splash-bottom.svg" << QSize() << QSize(1080, 700);
        QTest::newRow("missing file") << "no-such.svg" << QSize(10, 10) << QSize();
        QTest::newRow("out of the folder") << "../Main.qml" << QSize() << QSize();
        QTest::newRow("absolute path") << "/etc/hostname" << QSize() << QSize();
    }
    void sizes()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        ui::AssetImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, requested);
        if (!expected.isValid()) {
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(image.size(), expected);
        {
            QCOMPARE(size, expected);
            // Drawn, not blank: some pixel is opaque.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; y += 4)
                for (int x = 0; x < image.width() && !drawn; x += 4)
                    drawn = qAlpha(image.pixel(x, y)) == 255;
            QVERIFY(drawn);
        }
    }
};

QTEST_MAIN(TestAssetImages)
#include "tst_assetimages.moc"
