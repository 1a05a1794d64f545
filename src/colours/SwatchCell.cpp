#include "colours/SwatchCell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtQml/qqml.h>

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

void SwatchCell::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF chip(4.5, 0.5, width() - 9, m_chipHeight - 1);
    painter->setPen(QPen(QColor(0, 0, 0, 0x22), 1));
    painter->setBrush(m_swatchColor);
    painter->drawRoundedRect(chip, 6, 6);
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(m_textColor);
    const QRectF codeLine(0, m_chipHeight + 2, width(), 15);
    painter->drawText(codeLine, Qt::AlignHCenter | Qt::AlignTop, m_shadeCode);
    if (m_shadeName.isEmpty() || m_shadeName == m_shadeCode)
        return;
    font.setPixelSize(10);
    painter->setFont(font);
    QColor muted = m_textColor;
    muted.setAlphaF(0.65f);
    painter->setPen(muted);
    const QRectF nameLine(2, codeLine.bottom(), width() - 4, 13);
    painter->drawText(nameLine, Qt::AlignHCenter | Qt::AlignTop,
                      QFontMetrics(font).elidedText(m_shadeName, Qt::ElideRight, int(nameLine.width())));
}

void SwatchCell::registerType()
{
    qmlRegisterType<SwatchCell>("Quellix.Colours", 1, 0, "SwatchCell");
}

