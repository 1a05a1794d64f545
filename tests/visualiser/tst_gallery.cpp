// The gallery's loader, saver and desktop picker on real files in a temporary folder.
#include "platform/Gallery.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using platform::DesktopGallery;
using platform::Gallery;

namespace {

// A JPEG whose EXIF orientation says how to turn it upright (6: a quarter turn clockwise).
QByteArray withOrientation(QByteArray jpeg, int orientation)
{
    // APP1 "Exif", big-endian TIFF header, one entry: tag 0x0112 (orientation), SHORT, count 1.
    QByteArray app1 = QByteArray::fromHex("FFE10022") + QByteArray("Exif\0\0", 6) +
                      QByteArray::fromHex("4D4D002A000000080001011200030000000100");
    // The value is big-endian and the bytes above end with its high byte, so only the low byte is
    // added here.
    app1 += char(orientation);
    app1 += QByteArray(2 + 4, 0); // rest of the value, no next directory
    // A JPEG starts with a two-byte start-of-image marker, and the new segment has to come after
    // it.
    jpeg.insert(2, app1);
    return jpeg;
}

// Quality 90 makes the JPEGs slightly lossy, so tests on them check colours with a margin. PNG is
// lossless at any setting.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// White with a red square in the top-left corner.
QImage marked(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return. At 4000 by 3000 the square is 500 by 375.
    QPainter(&image).fillRect(0, 0, w / 8, h / 8, Qt::red);
    return image;
}

// The wide limits allow for JPEG loss and for blending when the picture is scaled down.
bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

// The tests share one temporary folder, deleted along with the object, so each uses file or folder
// names of its own.
class TestGallery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Aborts on failure with qFatal, because QVERIFY returns without a value and cannot be used in
    // a function that returns one. The file is closed on return, so the caller can read it
    // straight away.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(f.fileName()));
        return f.fileName();
    }

private slots:
    // Each wanted size is the stored one divided by the smallest power of two that brings the
    // longer side to 1024 or less.
    void decodeSize_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("wanted");
        QTest::newRow("a quarter fits exactly") << QSize(4000, 3000) << QSize(1000, 750);
        QTest::newRow("odd sides take the floor") << QSize(4001, 3001) << QSize(1000, 750);
        QTest::newRow("small enough already") << QSize(1024, 600) << QSize(1024, 600);
        QTest::newRow("a half") << QSize(2048, 1536) << QSize(1024, 768);
        // An eighth of 9000 is 1125, still over the limit, so a sixteenth is wanted: 562.5 and
        // 187.5, rounded down.
        QTest::newRow("past the decoder's eighth") << QSize(9000, 3000) << QSize(562, 187);
        // A quarter of 3 rounds down to 0, which would be an empty picture, so the side is held at
        // 1.
        QTest::newRow("thin stays at least one pixel") << QSize(4096, 3) << QSize(1024, 1);
    }

    void decodeSize()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, wanted);
        QCOMPARE(Gallery::decodeSize(stored, 1024), wanted);
    }

    void loadsALargeJpegWithinTheLimit()
    {
        const QString path = write("large.jpg", encode(marked(4000, 3000), "JPG"));
        QString error;
        const QImage image = Gallery::loadPicture(path, 1024, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(1000, 750));
        // The red square shrinks to about 125 by 93, so (10, 10) is well inside it. The far corner
        // must stay white, which rules out a flipped picture.
        QVERIFY(isRed(image.pixel(10, 10)));
        QVERIFY(!isRed(image.pixel(990, 740)));
    }

    void appliesTheExifOrientation()
    {
        const QString path = write("turned.jpg", withOrientation(encode(marked(400, 200), "JPG"), 6));
        const QImage image = Gallery::loadPicture(path, 100);
        // 400 by 200 is scaled to 100 by 50 and then turned, so width and height change places.
        QCOMPARE(image.size(), QSize(50, 100));
        QVERIFY(isRed(image.pixel(image.width() - 3, 3))); // the top-left corner turned to the top-right
    }

    void scalesFormatsTheDecoderCannot()
    {
        const QString path = write("wide.png", encode(marked(3000, 500), "PNG"));
        const QImage image = Gallery::loadPicture(path, 1024);
        QCOMPARE(image.size(), QSize(750, 125));
    }

    void unreadableFilesGiveAReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << "notes.jpg" << QByteArray("hello");
        QTest::newRow("cut short") << "short.jpg" << encode(marked(64, 64), "JPG").left(20);
        // An empty name tells the test to write no file and to use a path that does not exist.
        QTest::newRow("missing") << "" << QByteArray();
    }

    void unreadableFilesGiveAReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = name.isEmpty() ? m_dir.filePath("absent.jpg") : write(name, bytes);
        QString error;
        QVERIFY(Gallery::loadPicture(path, 1024, &error).isNull());
        QVERIFY(!error.isEmpty());
    }

    void savesTwiceUnderOneName()
    {
        DesktopGallery gallery;
        gallery.setPicturesFolder(m_dir.filePath("Pictures"));
        QList<Gallery::SaveAnswer> answers;
        const QByteArray first = encode(marked(8, 8), "PNG"), second = encode(marked(16, 16), "PNG");
        const QString name = QStringLiteral("Wall_Painter1080X2340_05-03-2025.png");
        gallery.savePng(first, "Tovira", name, [&](const Gallery::SaveAnswer &a) { answers.append(a); });
        gallery.savePng(second, "Tovira", name, [&](const Gallery::SaveAnswer &a) { answers.append(a); });
        // Checked without running an event loop, so both answers must have arrived before savePng
        // returned.
        QCOMPARE(answers.size(), 2);
        QVERIFY(answers[0].success && answers[1].success);
        QCOMPARE(answers[0].path, m_dir.filePath("Pictures/Tovira/" + name));
        // The second save has to choose another name in the same folder instead of replacing the
        // first file. The two pictures differ in size, so mixing them up would show in the
        // contents.
        QVERIFY(answers[1].path != answers[0].path);
        QCOMPARE(QFileInfo(answers[1].path).dir(), QFileInfo(answers[0].path).dir());
        QFile a(answers[0].path), b(answers[1].path);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), first);
        QCOMPARE(b.readAll(), second);
    }

    void refusesNamesThatLeaveTheAlbum_data()
    {
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("name");
        QTest::newRow("separator in the name") << "Tovira" << "../escape.png";
        QTest::newRow("parent as album") << ".." << "x.png";
        QTest::newRow("empty name") << "Tovira" << "";
    }

    void refusesNamesThatLeaveTheAlbum()
    {
        QFETCH(QString, album);
        QFETCH(QString, name);
        DesktopGallery gallery;
        gallery.setPicturesFolder(m_dir.filePath("Refused"));
        // Starts out as a success so that the test fails if the callback is never called.
        Gallery::SaveAnswer answer{true, "unset", {}};
        gallery.savePng("png", album, name, [&](const Gallery::SaveAnswer &a) { answer = a; });
        QVERIFY(!answer.success);
        QVERIFY(!answer.message.isEmpty());
        // A refusal must come before anything is created: even an empty album folder would make
        // this fail.
        QVERIFY(!QDir(m_dir.filePath("Refused")).exists() || QDir(m_dir.filePath("Refused")).isEmpty());
    }

    void picksThroughAFileDialog()
    {
        QQmlEngine engine;
        QQuickWindow window; // the app's window the dialog opens in
        window.show();
        // Declared after the engine and window, so it is destroyed before them.
        DesktopGallery gallery;
        gallery.setEngine(&engine);
        const QString picked = write("picked.png", encode(marked(8, 8), "PNG"));
        QStringList answers;
        // Both rounds use the same gallery, so the second also shows that a finished dialog does
        // not block the next one.
        for (bool accept : {true, false}) {
            QCOMPARE(gallery.pickImage("Select an image", "image/*", [&](const QString &p) { answers.append(p); }),
                     QStringLiteral("Granted"));
            QVERIFY(gallery.isBusy());
            QObject *dialog = gallery.dialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->property("title").toString(), QStringLiteral("Select an image"));
            const QString filter = dialog->property("nameFilters").toStringList().value(0);
            QVERIFY2(filter.contains("*.jpg") && filter.contains("*.png"), qPrintable(filter));
            if (accept) {
                dialog->setProperty("currentFolder", QUrl::fromLocalFile(m_dir.path()));
                dialog->setProperty("selectedFile", QUrl::fromLocalFile(picked));
                // The slot is called by name and runs at once on this thread, so the answer is in
                // and the busy state cleared by the check below.
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                QMetaObject::invokeMethod(dialog, "reject");
            }
            QVERIFY(!gallery.isBusy());
        }
        // A cancelled dialog still answers, once and with an empty path, so the caller is not left
        // waiting.
        QCOMPARE(answers, (QStringList{picked, QString()}));
    }
};

// The dialog test opens a real window, so this needs a GUI application and not just a core one.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
