// A flourish written with a pen, in real ink on the colour of the note's paper.
#pragma once

#include "base/pen_attributes.h"

#include <QWidget>

namespace pavilune::editor {

class StrokePreview : public QWidget {
    Q_OBJECT

public:
    StrokePreview();

    void SetPen(const PenAttributes& pen);
    /// In pixels.
    int Thickness() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PenAttributes _pen;
};

} // namespace pavilune::editor
