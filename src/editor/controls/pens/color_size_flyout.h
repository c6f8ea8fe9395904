// The pen editor: a pen's type, size and colour, under a sample of its stroke. It is the content of a flyout, and is
// made anew for each opening.
#pragma once

#include "base/pen_attributes.h"

#include <QWidget>

class QLabel;
class QLayout;

namespace pavilune::editor {

class StrokePreview;

class ColorSizeFlyout : public QWidget {
    Q_OBJECT

public:
    explicit ColorSizeFlyout(const PenAttributes& pen);

signals:
    void Updated(const pavilune::PenAttributes& pen);
    /// A colour was picked, which ends the editing.
    void Selected();

private:
    QLayout* BuildTypes();
    QLayout* BuildSize();
    QWidget* BuildColors();
    void ShowPen();
    void Announce();

    PenAttributes _pen;
    StrokePreview* _preview;
    QLabel* _size;
};

} // namespace pavilune::editor
