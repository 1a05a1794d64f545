#pragma once
// One cell of a shade grid as a single painted item: the swatch with its code and name under it.
// A grid makes a screenful of cells at every search keystroke, so a cell is one light item
// whose drawing waits for the frame, instead of a tree of items with bindings.
#include <QColor>
#include <QQuickPaintedItem>

class SwatchCell : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor swatchColor READ swatchColor WRITE setSwatchColor NOTIFY changed)
    Q_PROPERTY(QString shadeCode READ shadeCode WRITE setShadeCode NOTIFY changed)
    // Drawn under the code when it differs from it.
    Q_PROPERTY(QString shadeName READ shadeName WRITE setShadeName NOTIFY changed)
    Q_PROPERTY(qreal chipHeight READ chipHeight WRITE setChipHeight NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    // The shade in use: its chip carries a check mark, so the choice is not told by colour alone.
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY changed)

public:
    explicit SwatchCell(QQuickItem *parent = nullptr);

    QColor swatchColor() const { return m_swatchColor; }
    void setSwatchColor(const QColor &c);
    QString shadeCode() const { return m_shadeCode; }
    void setShadeCode(const QString &code);
    QString shadeName() const { return m_shadeName; }
    void setShadeName(const QString &name);
    qreal chipHeight() const { return m_chipHeight; }
    void setChipHeight(qreal h);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    void paint(QPainter *painter) override;

    // Makes the type available to QML as Quellix.Colours/SwatchCell.
    static void registerType();

signals:
    void changed();

private:
    QColor m_swatchColor;
    QString m_shadeCode;
    QString m_shadeName;
    qreal m_chipHeight = 0;
    QColor m_textColor = QColor(0x1F, 0x29, 0x33);
    bool m_selected = false;
};
