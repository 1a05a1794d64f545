/*
 * Paints a shade cell from top to bottom: the chip, the selection mark when set, the code line and
 * then the name line. Each setter returns early on an unchanged value; otherwise it stores it,
 * schedules a repaint with update() and emits the one changed signal that the properties share. No
 * drawing happens in the setters, so several changes before a frame can end in one paint.
 */
#include "colours/SwatchCell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtQml/qqml.h>
#include <cmath>

SwatchCell::SwatchCell(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SwatchCell::setSwatchColor(const QColor &c)
{
    if (c == m_swatchColor)
        return;
    m_swatchColor = c;
    update();
    emit changed();
}

void SwatchCell::setShadeCode(const QString &code)
{
    if (code == m_shadeCode)
        return;
    m_shadeCode = code;
    update();
    emit changed();
}

void SwatchCell::setShadeName(const QString &name)
{
    if (name == m_shadeName)
        return;
    m_shadeName = name;
    update();
    emit changed();
}

void SwatchCell::setChipHeight(qreal h)
{
    if (h == m_chipHeight)
        return;
    m_chipHeight = h;
    update();
    emit changed();
}

void SwatchCell::setTextColor(const QColor &c)
{
    if (c == m_textColor)
        return;
    m_textColor = c;
    update();
    emit changed();
}

void SwatchCell::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
    emit changed();
}

void SwatchCell::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The 4.5 at each side leaves room for the selection ring: at width 100 the chip spans 4.5 to
    // 95.5 and the ring's line runs 2 further out, at 2.5 and 97.5.
    const QRectF chip(4.5, 0.5, width() - 9, m_chipHeight - 1);
    painter->setPen(QPen(QColor(0, 0, 0, 0x22), 1));
    painter->setBrush(m_swatchColor);
    painter->drawRoundedRect(chip, 6, 6);
    if (m_selected) {
        // A ring round the chip and a tick in a disc on it, the tick black or white by the
        // shade's lightness (relative luminance, the sRGB weights).
        const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        // The channels are made linear before weighting: a grey of 0.5 per channel has a luminance
        // of about 0.214, above the 0.179 limit, and so gets the dark ink.
        const qreal luminance = 0.2126 * linear(m_swatchColor.redF()) + 0.7152 * linear(m_swatchColor.greenF())
            + 0.0722 * linear(m_swatchColor.blueF());
        const QColor ink = luminance > 0.179 ? QColor(0x1F, 0x29, 0x33) : QColor(Qt::white);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(m_textColor, 2.5));
        painter->drawRoundedRect(chip.adjusted(-2, -0.5, 2, 0.5), 7, 7);
        // The disc shrinks with a low chip: a chip height of 25 gives 24 / 3 = 8, and from 34 up
        // it stays at 11.
        const qreal r = std::min<qreal>(11, chip.height() / 3);
        const QPointF c = chip.center();
        painter->setPen(QPen(ink, 1.5));
        painter->setBrush(luminance > 0.179 ? QColor(255, 255, 255, 0xB0) : QColor(0, 0, 0, 0x70));
        painter->drawEllipse(c, r, r);
        QPainterPath tick;
        // The tick's points are fractions of r, so it scales with the disc; y grows downwards,
        // which makes the second point the low corner.
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.38));
        tick.lineTo(c + QPointF(r * 0.5, -r * 0.4));
        painter->setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(m_textColor);
    const QRectF codeLine(0, m_chipHeight + 2, width(), 15);
    painter->drawText(codeLine, Qt::AlignHCenter | Qt::AlignTop, m_shadeCode);
    if (m_shadeName.isEmpty() || m_shadeName == m_shadeCode)
        return;
    // Only cells with a separate name get here, so drawing meant for every cell has to come before
    // the return above.
    font.setPixelSize(10);
    painter->setFont(font);
    QColor muted = m_textColor;
    muted.setAlphaF(0.65f);
    painter->setPen(muted);
    // With a chip height of 40 the code takes 42 to 57 and the name 57 to 70, so an item needs 30
    // more than its chip height to show both.
    const QRectF nameLine(2, codeLine.bottom(), width() - 4, 13);
    painter->drawText(nameLine, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(font).elidedText(m_shadeName, Qt::ElideRight, int(nameLine.width())));
}

void SwatchCell::registerType()
{
    qmlRegisterType<SwatchCell>("Quellix.Colours", 1, 0, "SwatchCell");
}

