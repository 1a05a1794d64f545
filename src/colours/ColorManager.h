#pragma once
// The selected shade: what the painters paint with. Picking a shade in a colour grid
// (ColorButtonBehavior::ChangeColor) writes all three fields and switches painting on; the
// preset-room painter switches `canPaint` itself. The shade stays for the whole run.
//
// C++ readers use the fields; QML binds to the properties (`selectedQColor` for drawing,
// `selectedColorShadeCode`, `canPaint`, `hasSelection`).
#include "colours/ToviraColorCodes.h"
#include "platform/ui/Property.h"

#include <QColor>
#include <QObject>

class ColorManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor selectedQColor READ selectedQColor NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedColorShadeCode READ selectedColorShadeCode NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool canPaint READ canPaint WRITE setCanPaint NOTIFY canPaintChanged)

public:
    // The one instance, for the painters that look it up by type.
    static inline ColorManager *instance = nullptr;

    explicit ColorManager(QObject *parent = nullptr);
    ~ColorManager() override;

    // Starts as all zero, an empty code (never null) and painting off.
    ShadeColor selectedColor() const { return m_selectedColor; }
    QString selectedColorShadeCode() const { return m_selectedColorShadeCode; }
    bool canPaint() const { return m_canPaint; }

    void setSelectedColor(const ShadeColor &color);
    void setSelectedColorShadeCode(const QString &code);
    void setCanPaint(bool on);

    QColor selectedQColor() const { return m_selectedColor.toQColor(); }
    // Whether a shade was ever picked this run.
    bool hasSelection() const { return !m_selectedColorShadeCode.isEmpty(); }

signals:
    void selectionChanged();
    void canPaintChanged();

private:
    ShadeColor m_selectedColor;
    QString m_selectedColorShadeCode = QStringLiteral("");
    bool m_canPaint = false;
};
