// One paper of the chooser: a small sheet of it in the open note's colour and orientation, over its name.
#pragma once

#include "editor/controls/common/painted_button.h"

#include <QImage>

namespace pavilune::Papers {
struct Paper;
}

namespace pavilune::editor {

class PaperTile : public PaintedButton {
    Q_OBJECT

public:
    /// Null stands for the user's own picture.
    explicit PaperTile(const Papers::Paper* paper);

    /// As settings and page files keep it, in the open note's orientation.
    QString PaperName() const;
    /// Follows the open note's paper.
    void Refresh();

protected:
    void PaintFace(QPainter& painter) override;

private:
    QRect SheetRect() const;
    void PaintDesign(QPainter& painter, const QRect& sheet);

    const Papers::Paper* _paper;
    QImage _thumbnail;
    /// Its lines were chosen for this paper colour.
    QColor _thumbnailColor;
};

} // namespace pavilune::editor
