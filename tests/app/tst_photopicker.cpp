// The in-app photo picker over a temporary Pictures folder: what the grid lists and in which
// order, and the real page driven as a user would from the colour picker's gallery button.
#include "AppFixture.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "platform/PhotoPicker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A photo of one colour, modified `age` minutes before a fixed moment.
QString writePhoto(const QString &path, const QColor &colour, int age, const char *format = "JPG")
{
    // Creates the nested folders such as Camera/2026 and also succeeds when they already exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    const QDateTime when = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC).addSecs(-60 * age);
    // Done after saving, because writing the image stamps the file with the current time. Qt sets
    // file times through an open file, hence the open above.
    file.setFileTime(when, QFileDevice::FileModificationTime);
    // A file URL built from the absolute path, the form in which the picker lists its photos, so
    // results compare directly. The failure paths return an empty string instead.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

const QStringList Patterns = {QStringLiteral("*.jpg"), QStringLiteral("*.png")};

} // namespace

// The first test calls PhotoPicker::Scan directly on a temporary folder. The other two load the
// real QML, click items by name and check three sides of it: the picker, the current page and
// whether the gallery is still busy.
class tst_PhotoPicker : public QObject
{
    Q_OBJECT

private slots:
    void scanListsNewestFirst()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("Pictures");
        const QString old = writePhoto(root + "/old.jpg", Qt::red, 30);
        const QString newest = writePhoto(root + "/Camera/2026/new.jpg", Qt::green, 1);
        const QString middle = writePhoto(root + "/Screenshots/mid.png", Qt::blue, 10, "PNG");
        // With age 0 this is the newest file of all, so it would head the list if hidden folders
        // were scanned.
        writePhoto(root + "/.thumbnails/hidden.jpg", Qt::gray, 0);
        QFile notes(root + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a photo");
        notes.close();

        // Ages 1, 10 and 30 minutes give the order, whatever the folder depth or file type. The
        // limit of 2 then drops the oldest, and a folder that doesn't exist gives an empty list
        // rather than an error.
        QCOMPARE(PhotoPicker::Scan(root, Patterns), (QStringList{newest, middle, old}));
        QCOMPARE(PhotoPicker::Scan(root, Patterns, 2), (QStringList{newest, middle}));
        QCOMPARE(PhotoPicker::Scan(dir.filePath("missing"), Patterns), QStringList());
    }

    // The gallery button of the colour picker opens the grid; a tap takes the newest photo.
    void pickFromTheGrid()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        const QString root = f.gallery->picturesFolder();
        writePhoto(root + "/Holiday/beach.jpg", QColor(200, 120, 40), 20);
        // Two minutes old against 5 and 20 for the others, so it must come first although it is
        // neither written first nor last.
        const QString newest = writePhoto(root + "/wall.jpg", QColor(40, 120, 200), 2);
        writePhoto(root + "/Holiday/hills.jpg", QColor(60, 160, 60), 5);

        f.app->pageManager->ShowPage(QStringLiteral("ColorPicker"), true);
        QVERIFY(f.click("pickerGallery"));
        PhotoPicker *picker = f.app->hub->PhotoPicker;
        // The grid can be open while the scan is still running, so the photo list is read only
        // once scanning has ended.
        QTRY_VERIFY(picker->isOpen() && !picker->scanning());
        QCOMPARE(picker->photos().size(), 3);
        QCOMPARE(picker->photos().first(), newest);
        QTRY_VERIFY(f.item("photoPickerCell2") && f.item("photoPickerCell2")->isVisible());

        // Thumbnails come from decodes at thumbnail size, not from the 1200 x 800 photos.
        for (int i = 0; i < 3; ++i) {
            QQuickItem *thumb = f.item(QStringLiteral("photoPickerThumb%1").arg(i));
            QVERIFY(thumb);
            QTRY_COMPARE(thumb->property("status").toInt(), 1); // Image.Ready
            // An image's implicit size is that of its decoded picture. A 1200 x 800 photo decoded
            // in full would give 800 for the shorter side instead of ThumbnailSide.
            QCOMPARE(std::min(thumb->implicitWidth(), thumb->implicitHeight()), qreal(PhotoPicker::ThumbnailSide));
        }
        f.screenshot("photo-picker-grid");

        // The back key closes the grid and picks nothing.
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QVERIFY(!picker->isOpen());
        QCOMPARE(f.currentPage(), QStringLiteral("ColorPicker"));
        // Closing without a choice must also end the gallery's request, so that the button can
        // start a new one below.
        QVERIFY(!f.gallery->isBusy());

        QVERIFY(f.click("pickerGallery"));
        QTRY_VERIFY(f.item("photoPickerCell0") && f.item("photoPickerCell0")->isVisible());
        QVERIFY(f.click("photoPickerCell0"));
        QVERIFY(!picker->isOpen());
        // The page change may come after the grid has closed, so it is waited for. No message box
        // may appear on the way.
        QTRY_COMPARE(f.currentPage(), QStringLiteral("PickColor"));
        QVERIFY(!f.app->messageBox->isShown());

        // "Browse…" goes on in the file dialog.
        f.app->pageManager->ShowPage(QStringLiteral("ColorPicker"), true);
        QVERIFY(f.click("pickerGallery"));
        QVERIFY(f.click("photoPickerBrowse"));
        QVERIFY(!picker->isOpen());
        QTRY_VERIFY(f.gallery->dialog());
        // Calls reject by name through the meta-object, so the test needs no dialog type. The
        // gallery must become free after a cancelled dialog too.
        QMetaObject::invokeMethod(f.gallery->dialog(), "reject");
        QTRY_VERIFY(!f.gallery->isBusy());
    }

    void emptyFolderSaysSo()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        f.app->pageManager->ShowPage(QStringLiteral("ColorPicker"), true);
        QVERIFY(f.click("pickerGallery"));
        // No photo was written for this fixture, so the scan finds nothing and the grid shows its
        // notice instead.
        QTRY_VERIFY(f.item("photoPickerEmpty") && f.item("photoPickerEmpty")->isVisible());
        f.screenshot("photo-picker-empty");
        QVERIFY(f.click("photoPickerCancel"));
        QVERIFY(!f.app->hub->PhotoPicker->isOpen());
        QVERIFY(!f.gallery->isBusy());
    }
};

QTEST_MAIN(tst_PhotoPicker)
#include "tst_photopicker.moc"
