/*
 * Draws two kinds of picture with QPainter, an A4 page of label and value rows and a banner image,
 * and puts them on disk. Both functions create the target directory, draw at fixed coordinates and
 * write through a QSaveFile, so an existing file is replaced only when commit succeeds. They
 * report failure by returning false and throw nothing of their own. Both draw text, for which Qt
 * needs a QGuiApplication to exist.
 */
#include "Documents.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tovira {

namespace {
const QColor kBrand(4, 120, 185);

bool ensureDir(const QString &file)
{
    // mkpath creates missing parents too and succeeds when the directory is already there, so
    // repeated calls are harmless.
    return QDir().mkpath(QFileInfo(file).absolutePath());
}
} // namespace

bool writePdf(const std::string &path, const std::string &title, const std::string &subtitle, const DocLines &lines,
              const std::string &footer)
{
    QString file = QString::fromStdString(path);
    if (!ensureDir(file))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Coordinates below are in units of 1/144 inch. The resolution has to be set before
        // width() is read, because the width depends on it.
        pdf.setResolution(144);
        pdf.setTitle(QString::fromStdString(title));
        pdf.setCreator("tovira-server");
        QPainter p(&pdf);
        const int w = pdf.width();
        p.fillRect(QRect(0, 0, w, 150), kBrand);
        p.setPen(Qt::white);
        QFont big("DejaVu Sans", 20, QFont::Bold);
        p.setFont(big);
        p.drawText(QRect(40, 20, w - 80, 70), Qt::AlignLeft | Qt::AlignVCenter, "Tovira");
        QFont normal("DejaVu Sans", 10);
        p.setFont(normal);
        p.drawText(QRect(40, 90, w - 80, 40), Qt::AlignLeft | Qt::AlignVCenter, "Paints and express painting service");

        p.setPen(Qt::black);
        p.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
        p.drawText(QRect(40, 190, w - 80, 50), Qt::AlignLeft, QString::fromStdString(title));
        p.setFont(normal);
        p.setPen(QColor(80, 80, 80));
        p.drawText(QRect(40, 245, w - 80, 40), Qt::AlignLeft, QString::fromStdString(subtitle));

        // Rows start at 320 and take 46 units each, so eight rows end at 688 and the footer begins
        // at 728. No further page is started, so the rows and the footer must fit on one.
        int y = 320;
        p.setPen(Qt::black);
        for (const auto &[label, value] : lines) {
            p.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
            p.drawText(QRect(40, y, w / 2 - 40, 36), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(label));
            p.setFont(normal);
            p.drawText(QRect(w / 2, y, w / 2 - 40, 36), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(value));
            p.setPen(QColor(210, 210, 210));
            p.drawLine(40, y + 38, w - 40, y + 38);
            p.setPen(Qt::black);
            y += 46;
        }
        p.setPen(QColor(90, 90, 90));
        p.setFont(QFont("DejaVu Sans", 8));
        p.drawText(QRect(40, y + 40, w - 80, 120), Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(footer));
        // Ends the page while the writer and its device still exist; the writer itself goes with
        // this block, before commit moves the finished file into place.
        p.end();
    }
    return out.commit();
}

bool writeBanner(const std::string &path, int index, const std::string &title, const std::string &subtitle)
{
    QString file = QString::fromStdString(path);
    if (!ensureDir(file))
        return false;
    static const QColor tints[] = {QColor(4, 120, 185), QColor(216, 67, 21), QColor(46, 125, 50)};
    // Tints repeat after three, so index 4 gets the second one. The index must not be negative.
    QColor tint = tints[index % 3];
    QImage img(1080, 480, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 1080, 480);
    g.setColorAt(0, tint);
    g.setColorAt(1, tint.darker(170));
    p.fillRect(img.rect(), g);
    // A fan of paint swatches on the right.
    for (int i = 0; i < 6; ++i) {
        // Hues lie 40 degrees apart and wrap at 360: a tint with hue 201 gives a last swatch of
        // 401 % 360 = 41.
        QColor c = QColor::fromHsv((tint.hsvHue() + i * 40) % 360, 150, 240);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.save();
        p.translate(880, 420);
        // Swatches turn about the point (880, 420), from -60 to 10 degrees. The save and restore
        // around them keep the rotations from adding up.
        p.rotate(-60 + i * 14);
        p.drawRoundedRect(QRect(-30, -360, 60, 300), 12, 12);
        p.restore();
    }
    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 40, QFont::Bold));
    p.drawText(QRect(60, 110, 700, 140), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromStdString(title));
    p.setFont(QFont("DejaVu Sans", 22));
    p.drawText(QRect(60, 270, 700, 120), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(subtitle));
    p.end();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The format is named, so the file's suffix plays no part. Returning here leaves the save
    // uncommitted and the old file in place.
    if (!img.save(&out, "PNG"))
        return false;
    return out.commit();
}

} // namespace tovira
