/*
 * Holds the current shade and the painting switch, and signals only real changes; the first object
 * created registers itself as the shared instance.
 */
#include "colours/ColorManager.h"

ColorManager::ColorManager(QObject *parent) : QObject(parent)
{
    if (!instance)
        instance = this;
}

ColorManager::~ColorManager()
{
    if (instance == this)
        instance = nullptr;
}

void ColorManager::setSelectedColor(const ShadeColor &color)
{
    if (color == m_selectedColor)
        return;
    m_selectedColor = color;
    emit selectionChanged();
}

void ColorManager::setSelectedColorShadeCode(const QString &code)
{
    // A null code becomes an empty one, so null after empty counts as no change.
    const QString value = code.isNull() ? QStringLiteral("") : code;
    if (value == m_selectedColorShadeCode)
        return;
    m_selectedColorShadeCode = value;
    emit selectionChanged();
}

void ColorManager::setCanPaint(bool on)
{
    if (on == m_canPaint)
        return;
    m_canPaint = on;
    emit canPaintChanged();
}
