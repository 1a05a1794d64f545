#pragma once
// One banner image ready for the carousel.
#include <QImage>
#include <QString>

struct AdUnit
{
    QString Name;
    // The carousel shows units in ascending Order.
    qint32 Order = 0;
    // A 1 by 1 picture until the download replaces it.
    QImage Texture = blank();
    QString Url;

    static QImage blank()
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
};
