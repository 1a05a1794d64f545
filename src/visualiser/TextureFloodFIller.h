#pragma once
// Fills the area of similar colour around a pixel with one colour, and undoes fills one by one.
//
// Works in place on an 8-bit RGBA picture. The similarity test is the 32-bit float formula on
// 0–1 channel values; the fill itself runs on a lazily built bitmask of "fillable" pixels so each
// pixel is tested once and rows are scanned 64 pixels at a time. Undo keeps only the pixels a fill
// changed (their old values and where they were), not a copy of the whole picture.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QtGlobal>
#include <memory>
#include <vector>

class TextureFloodFIller : public QObject
{
    Q_OBJECT

public:
    // One colour as the similarity test sees it: channels 0 to 1.
    struct Color
    {
        float r = 0, g = 0, b = 0, a = 0;
        static Color fromRgba8(int r, int g, int b, int a)
        {
            return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
        }
        static Color fromQColor(const QColor &c)
        {
            const QColor rgb = c.toRgb();
            return fromRgba8(rgb.red(), rgb.green(), rgb.blue(), rgb.alpha());
        }
    };

    // A queued seed; 16-bit coordinates limit a picture to 32767 pixels a side.
    struct Point
    {
        qint16 x = 0;
        qint16 y = 0;
    };
    static constexpr int MaxSide = 32767;

    // Decides "similar to the reference colour" for stored pixels exactly as ColorTest would,
    // mostly by an integer sum of channel differences; only pixels within float rounding of the
    // threshold take the float formula.
    class Similarity
    {
    public:
        // `ref` and pixels are stored values of `format` (RGBA8888/RGBX8888 or ARGB32/RGB32).
        Similarity(quint32 ref, float tolerance, QImage::Format format);
        bool test(quint32 pixel) const;
        // Sums of channel differences up to yesMax are similar; above maybeMax they are not;
        // in between the float formula decides.
        int yesMax() const { return m_yesMax; }
        int maybeMax() const { return m_maybeMax; }
        bool exact(quint32 pixel) const;

    private:
        friend class FloodFillRun;
        Color decode(quint32 pixel) const;
        quint32 m_ref;
        Color m_refColor;
        float m_threshold;
        int m_yesMax = -1;
        int m_maybeMax = -1;
        bool m_argb = false;
    };

    // `texture2D` must outlive the filler. Pictures in other formats are filled through an RGBA8888
    // copy and keep their own format.
    TextureFloodFIller(QImage *texture2D, bool undo, QObject *parent = nullptr);
    ~TextureFloodFIller() override;

    // (aX, aY) counts rows from the bottom of the picture, as its pixel array does.
    void FloodFillArea(int aX, int aY, const QColor &aFillColor, float tolerance);
    Q_INVOKABLE void Undo();
    static bool ColorTest(const Color &c1, const Color &c2, float tol);

    int undoDepth() const { return int(_undoStack.size()); }
    // Heap bytes held for undo by all fills on the stack.
    qsizetype undoBytes() const;
    // Pixels the last fill changed, and their bounding box (in QImage coordinates, top row 0).
    qsizetype lastFilledPixels() const { return m_lastFilled; }
    QRect lastChangedRect() const { return m_lastRect; }

    QImage *cachedTexture = nullptr;
    bool _undoEnabled = false;

signals:
    // The picture's pixels were committed after a fill or an undo.
    void textureChanged();

private:
    struct UndoRecord;
    friend class FloodFillRun;
    std::vector<std::unique_ptr<UndoRecord>> _undoStack;
    qsizetype m_lastFilled = 0;
    QRect m_lastRect;
};
