// One of the user's palettes as a grid of swatches. The last cell adds a colour, and a right tap on any cell offers to
// edit, delete or reset. Whoever shows a palette makes a new grid each time.
#pragma once

#include "platform/async/async.h"
#include "setting/brushes.h"

#include <QWidget>

class QGridLayout;

namespace pavilune::editor {

class ColorsGridView : public QWidget {
    Q_OBJECT

public:
    /// The first cell of the colour `selected` is marked.
    ColorsGridView(Brushes::Palette palette, const QColor& selected);

signals:
    /// The user has chosen, added or edited a colour, and this one is now the chosen one.
    void Updated(const QColor& color);

private:
    void LoadColors();
    /// The index after the last colour is that of the cell that adds one.
    void AddCell(size_t index);
    void ShowContextMenu(QWidget* cell, size_t index);
    Task<> EditAsync(size_t index);
    void Delete(size_t index);
    void Reset();
    bool IsColor(size_t index) const { return index < _brushes.items.size(); }

    Brushes _brushes;
    QColor _selected;
    QGridLayout* _grid;
};

} // namespace pavilune::editor
