// A rounded field of colours with a knob that pointer and arrow keys move: the two halves of the colour picker.
#pragma once

#include <QBrush>
#include <QWidget>

#include <vector>

namespace pavilune::editor {

class ColorPlane : public QWidget {
    Q_OBJECT

public:
    static constexpr int KnobRadius = 11;

    /// With Qt::Horizontal alone, the knob stays on the middle line.
    ColorPlane(const QString& name, Qt::Orientations directions);

    /// `layers` are gradients in QGradient::ObjectMode, from back to front. `knob` runs from 0 to 1 both ways.
    void Show(std::vector<QBrush> layers, QPointF knob, const QColor& knobColor);

signals:
    void Moved(QPointF knob);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF Field() const;
    void MoveTo(QPointF knob);

    Qt::Orientations _directions;
    std::vector<QBrush> _layers;
    QPointF _knob;
    QColor _knobColor;
};

} // namespace pavilune::editor
