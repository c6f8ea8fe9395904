/*
 * Shows a palette six swatches to a row and works on its own Brushes object, saving or resetting
 * it with every change. Clicking a colour emits Updated at once, while adding and editing go
 * through a dialog in EditAsync and emit it when confirmed. Deleting and resetting rebuild the
 * cells and emit nothing. Each cell keeps the index it was made with, so the cells must be rebuilt
 * when colours move to other places.
 */
#include "editor/controls/colors/colors_grid_view.h"

#include "editor/controls/colors/custom_color_dialog.h"
#include "editor/controls/colors/palette_events.h"
#include "editor/controls/colors/swatch.h"
#include "editor/controls/common/choice_flyout.h"
#include "services/dictionary.h"
#include "setting/pens.h"

#include <QGridLayout>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace pavilune::editor {

namespace {

constexpr int Columns = 6;

/// The stored pens also name their colours by place in the palette, for older versions, so they are stored anew when
/// `change` moves those.
void KeepingPenColors(const std::function<void()>& change)
{
    // The pens are read while the palette still matches their stored places, and written after it
    // has changed. Deleting the second colour, for example, moves the third into its place.
    const std::vector<PenAttributes> pens = Pens::Load();
    change();
    Pens::Save(pens);
}

} // namespace

ColorsGridView::ColorsGridView(Brushes::Palette palette, const QColor& selected)
    : _brushes(palette), _selected(selected), _grid(new QGridLayout(this))
{
    _grid->setContentsMargins({});
    _grid->setSpacing(0);
    _grid->setAlignment(Qt::AlignHCenter);
    LoadColors();
}

void ColorsGridView::LoadColors()
{
    // takeAt hands over the layout item but not its widget, which has to be removed separately.
    // Deletion waits for the event loop, so the old cell is hidden at once.
    while (const std::unique_ptr<QLayoutItem> cell{_grid->takeAt(0)}) {
        cell->widget()->hide();
        cell->widget()->deleteLater();
    }
    // Runs one past the last colour: seven colours give eight cells, the eighth being the one that
    // adds.
    for (size_t index = 0; index <= _brushes.items.size(); ++index)
        AddCell(index);
}

void ColorsGridView::AddCell(size_t index)
{
    const std::vector<QColor>& colors = _brushes.items;
    // Compares RGBA values, as QColor's own comparison also tells RGB from HSV. Without a match
    // this equals the number of colours, which is the index of the adding cell; hence the IsColor
    // test below.
    const size_t marked = std::ranges::find(colors, _selected.rgba(), &QColor::rgba) - colors.begin();

    auto* cell = new Swatch(IsColor(index) ? colors[index] : QColor());
    cell->setChecked(IsColor(index) && index == marked);
    connect(cell, &Swatch::clicked, this, [this, cell, index] {
        if (cell->Color().isValid())
            emit Updated(cell->Color());
        else
            Spawn(EditAsync(index));
    });
    connect(cell, &Swatch::RightTapped, this, [this, cell, index] { ShowContextMenu(cell, index); });
    // Index 8 goes to row 1, column 2.
    _grid->addWidget(cell, int(index) / Columns, int(index) % Columns);
}

void ColorsGridView::ShowContextMenu(QWidget* cell, size_t index)
{
    ChoiceFlyout::Open(cell, {{.icon = GlyphIcon(Glyph::Edit),
                               .name = Dictionary::GetString("Color/Edit"),
                               .action = [this, index] { Spawn(EditAsync(index)); },
                               .enabled = IsColor(index)},
                              {.icon = GlyphIcon(Glyph::Delete),
                               .name = Dictionary::GetString("Color/Delete"),
                               .action = [this, index] { Delete(index); },
                               .enabled = IsColor(index)},
                              {.icon = GlyphIcon(Glyph::Reset),
                               .name = Dictionary::GetString("Color/Reset"),
                               .action = [this] { Reset(); }}});
}

Task<> ColorsGridView::EditAsync(size_t index)
{
    // The grid may be destroyed while the dialog is open, for instance together with its flyout.
    const QPointer self(this);
    // A new colour starts from the one in use, which the user most likely wants a shade of.
    const QColor start = _selected.isValid() ? _selected : QColorConstants::Svg::teal;
    CustomColorDialog dialog(IsColor(index) ? _brushes.items[index] : start);
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary || !self)
        co_return;

    if (!IsColor(index)) {
        _brushes.items.push_back(dialog.Color());
        _brushes.Save();
    } else {
        // The old colour is kept for the signal, which names both, and the palette is saved before
        // listeners hear of it. No place moves here or when a colour is appended, so
        // KeepingPenColors is not needed.
        const QColor edited = std::exchange(_brushes.items[index], dialog.Color());
        _brushes.Save();
        if (_brushes.Kind() == Brushes::Palette::PenColors)
            emit PaletteEvents::Instance()->PenColorEdited(edited, dialog.Color());
    }
    emit Updated(dialog.Color());
}

// Whoever uses the colour keeps it: nothing is chosen, and the grid stays open without it.
void ColorsGridView::Delete(size_t index)
{
    KeepingPenColors([&] {
        _brushes.items.erase(_brushes.items.begin() + std::ptrdiff_t(index));
        // A palette is not saved empty: deleting its last colour resets it.
        if (_brushes.items.empty())
            _brushes.Reset();
        else
            _brushes.Save();
    });
    LoadColors();
}

void ColorsGridView::Reset()
{
    KeepingPenColors([this] { _brushes.Reset(); });
    LoadColors();
}

} // namespace pavilune::editor
