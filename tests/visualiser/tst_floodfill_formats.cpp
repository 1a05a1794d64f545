// The flood filler keeps the caller's picture format, and tells the fill colour apart from the
// stored pixels at the colour's own precision.
#include "visualiser/TextureFloodFIller.h"

#include <QtTest>

class tst_FloodFillFormats : public QObject
{
    Q_OBJECT

private slots:
    void otherFormatsKeepTheirFormat_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB888") << QImage::Format_RGB888;
        QTest::newRow("RGB16") << QImage::Format_RGB16;
        QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    }
    void otherFormatsKeepTheirFormat()
    {
        QFETCH(QImage::Format, format);
        QImage picture(3, 1, format);
        picture.setPixelColor(0, 0, Qt::red);
        picture.setPixelColor(1, 0, Qt::red);
        picture.setPixelColor(2, 0, Qt::blue);
        const QImage before = picture;
        TextureFloodFIller filler(&picture, true);
        QCOMPARE(picture.format(), format); // binding changes nothing
        filler.FloodFillArea(0, 0, Qt::green, 10);
        QCOMPARE(picture.format(), format);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(1, 0), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(2, 0), QColor(Qt::blue));
        filler.Undo();
        QCOMPARE(picture.format(), format);
        QCOMPARE(picture, before);
    }

    void fillColourComparedAtItsOwnPrecision_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<int>("filled");
        // 0.5 lies between the 8-bit steps 127 and 128: no stored pixel has it, so grey 128 fills.
        QTest::newRow("between steps") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << 3;
        // Exactly 128/255: the pixels already have the fill colour.
        QTest::newRow("exact") << QColor(128, 128, 128) << 0;
    }
    void fillColourComparedAtItsOwnPrecision()
    {
        QFETCH(QColor, fill);
        QFETCH(int, filled);
        QImage picture(3, 1, QImage::Format_RGBA8888);
        picture.fill(QColor(128, 128, 128));
        TextureFloodFIller filler(&picture, false);
        filler.FloodFillArea(0, 0, fill, 10);
        QCOMPARE(int(filler.lastFilledPixels()), filled);
    }
};

QTEST_MAIN(tst_FloodFillFormats)
#include "tst_floodfill_formats.moc"
