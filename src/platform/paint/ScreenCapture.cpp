/*
 * Finds the application's Quick window, measures or grabs it, and separately encodes a picture as
 * PNG. The encoder filters and deflates one row at a time into a single buffer, then wraps the
 * result as the header, data and end chunks, in that order.
 */
#include "platform/paint/ScreenCapture.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtEndian>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace paint {

namespace {
QQuickWindow *appWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
            return q;
    // With no window visible, a hidden Quick window still serves, so a size can be had before it
    // is shown.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *q = qobject_cast<QQuickWindow *>(w))
            return q;
    return nullptr;
}
} // namespace

QSize ScreenCapture::screenSize() const
{
    if (QQuickWindow *w = appWindow())
        return (QSizeF(w->size()) * w->devicePixelRatio()).toSize();
    return {};
}

QImage ScreenCapture::grabScreen() const
{
    QQuickWindow *w = appWindow();
    return w ? w->grabWindow() : QImage();
}

namespace {

// Appends one PNG chunk: big-endian length, type, data, checksum. The length counts the data
// alone, while the checksum covers type and data, hence the start at head + 4.
void chunk(QByteArray &out, const char type[4], const uchar *data, size_t size)
{
    uchar head[8];
    qToBigEndian(quint32(size), head);
    std::memcpy(head + 4, type, 4);
    out.append(reinterpret_cast<const char *>(head), 8);
    out.append(reinterpret_cast<const char *>(data), qsizetype(size));
    uLong crc = crc32(0, head + 4, 4);
    if (size) // crc32 of a null buffer restarts the sum
        crc = crc32(crc, data, uInt(size));
    uchar tail[4];
    qToBigEndian(quint32(crc), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
}

} // namespace

QByteArray ScreenCapture::EncodePng(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // Screens are opaque: 8-bit RGB, each row Sub-filtered, deflated fast with run-length
    // matching, which suits the flat areas and gradients of a screen.
    const QImage rgb = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return {};
    // Three bytes a pixel plus the leading filter byte.
    const size_t rowBytes = size_t(w) * 3 + 1;
    std::vector<uchar> row(rowBytes);
    // Sized for the whole compressed stream up front, so the loop never has to drain or grow the
    // output.
    std::vector<uchar> packed(deflateBound(&z, uLong(rowBytes * size_t(h))) + 64);
    z.next_out = packed.data();
    z.avail_out = uInt(packed.size());
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(rgb.constScanLine(y));
        uchar *o = row.data();
        *o++ = 1; // Sub
        // The left neighbour counts as zero at each row's start, so the first pixel is stored as
        // it is.
        quint32 pr = 0, pg = 0, pb = 0;
        for (int x = 0; x < w; ++x) {
            const quint32 p = in[x];
            // The top byte is ignored, so ARGB32 input loses its alpha. Differences wrap modulo
            // 256: red 10 after 250 is stored as 16, and a decoder adding 250 gets 10 back.
            const quint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            *o++ = uchar(r - pr);
            *o++ = uchar(g - pg);
            *o++ = uchar(b - pb);
            pr = r;
            pg = g;
            pb = b;
        }
        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        // The last row must finish the stream, which flushes what deflate still holds and writes
        // the trailer.
        if (deflate(&z, y + 1 == h ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) {
            deflateEnd(&z);
            return {};
        }
    }
    const size_t idatSize = packed.size() - z.avail_out;
    deflateEnd(&z);

    QByteArray out;
    // Signature, three chunk frames of 12 bytes and the 13 header bytes come to 57, so 64 spare
    // bytes avoid a reallocation.
    out.reserve(qsizetype(idatSize + 64));
    out.append("\x89PNG\r\n\x1a\n", 8);
    uchar ihdr[13];
    qToBigEndian(quint32(w), ihdr);
    qToBigEndian(quint32(h), ihdr + 4);
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // RGB
    ihdr[10] = 0; // deflate
    ihdr[11] = 0; // adaptive filtering
    ihdr[12] = 0; // no interlace
    chunk(out, "IHDR", ihdr, sizeof ihdr);
    chunk(out, "IDAT", packed.data(), idatSize);
    chunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace paint
