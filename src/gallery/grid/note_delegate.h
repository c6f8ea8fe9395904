// Measures and paints the rows of the grid. A cover is asked for only here, so only for a row in view. The grid owns
// it.
#pragma once

#include "gallery/grid/cover_painter.h"
#include "gallery/grid/note_model.h"
#include "gallery/grid/thumbnail_size.h"

#include <QAbstractItemDelegate>

namespace pavilune::gallery {

class NoteDelegate : public QAbstractItemDelegate {
public:
    static constexpr int HeadingHeight = 48;

    /// `viewport` is repainted when a cover is ready.
    NoteDelegate(const NoteModel& model, QWidget* viewport) : _model(model), _viewport(viewport) {}

    /// Takes the thumbnail size from the setting, and shares out `rowWidth`.
    void Arrange(int rowWidth);
    CellParts Parts(const QRect& cell) const { return _size->Parts(cell); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void PaintNote(QPainter& painter, const QStyleOptionViewItem& option, const Note& note) const;

    const NoteModel& _model;
    QWidget* _viewport;
    const ThumbnailSize* _size = &ThumbnailSize::Current();
    int _rowWidth = 0;
    mutable CoverPainter _covers;
};

} // namespace pavilune::gallery
