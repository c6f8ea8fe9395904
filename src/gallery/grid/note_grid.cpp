/*
 * Lays the notes out in wrapped lines under their headings, and turns clicks and keys into opening
 * or selecting. The scroll position is kept as a note and its offset from the top of the viewport,
 * not as a scroll value, so it survives new groups, window sizes and thumbnail sizes. Each layout
 * ends by scrolling back to it. While the grid moves itself, _arranging is set, so that
 * scrollContentsBy neither records a position nor emits Scrolled.
 */
#include "gallery/grid/note_grid.h"

#include "gallery/grid/grid_selection.h"
#include "platform/ui/drag_scroll.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QContextMenuEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <ranges>

namespace pavilune::gallery {
namespace {

constexpr int WheelStep = 40;

} // namespace

NoteGrid::NoteGrid(GridSelection& selection) : _selection(selection), _delegate(_model, viewport())
{
    setAccessibleName(Dictionary::GetString("Notes"));
    setFlow(LeftToRight);
    setWrapping(true);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(Metrics::Padding, 0, 0, 0);
    // It would move a note from under the finger that taps it. The keys scroll in keyPressEvent.
    setAutoScroll(false);
    verticalScrollBar()->setSingleStep(WheelStep);
    viewport()->setAttribute(Qt::WA_Hover);
    setItemDelegate(&_delegate);
    setModel(&_model);
    DragScroll::Install(this);
    // The flags change on the notes without the model's knowledge, so the repaint has to be asked
    // for here.
    connect(&selection, &GridSelection::Changed, viewport(), qOverload<>(&QWidget::update));
}

void NoteGrid::SetGroups(const std::vector<GroupedNoteList>& groups)
{
    // The rollback restores the former value, not false, so the calls below can set and release
    // the flag within this one.
    const QScopedValueRollback arranging(_arranging, true);
    const NotePtr current = _model.NoteAt(currentIndex());
    _model.SetGroups(groups);
    doItemsLayout();
    if (current)
        setCurrentIndex(_model.IndexOfNote(current->Id()));
}

NoteList NoteGrid::NotesInView() const
{
    NoteList notes;
    for (QModelIndex index = _model.index(FirstNoteInView());
         index.isValid() && visualRect(index).top() < viewport()->height(); index = NoteFrom(index.row() + 1, 1))
        notes.push_back(_model.NoteAt(index));
    return notes;
}

void NoteGrid::ScrollToPosition(const Navigation::ScrollPosition& position)
{
    // A flick still under way would carry the grid off the new position.
    QScroller::scroller(viewport())->stop();
    const QScopedValueRollback arranging(_arranging, true);
    _position = position;
    if (position.noteId.isEmpty())
        verticalScrollBar()->setValue(0);
    else if (const QModelIndex index = _model.IndexOfNote(position.noteId); index.isValid()) {
        // The offset is the note's top as seen in the viewport, so a note at 1000 with an offset
        // of -50 needs a scroll value of 1050. If the note is now only 200 high, an offset of -300
        // is held to -199, which keeps its last line of pixels in view.
        const int wanted = rectForIndex(index).top() - std::max(position.offset, 1 - rectForIndex(index).height());
        verticalScrollBar()->setValue(wanted);
        // Near an end the grid can't go that far. What it shows is the position then, or the next change of its
        // size, such as the selection toolbar coming, would move the notes under the user's finger.
        if (verticalScrollBar()->value() != wanted)
            RememberPosition();
    } else {
        RememberPosition();
    }
}

void NoteGrid::ScrollToGroup(const QString& key)
{
    if (const QModelIndex heading = _model.IndexOfHeading(key); heading.isValid()) {
        const QModelIndex first = NoteFrom(heading.row(), 1);
        // The first group is shown from the very top. For another, its first note goes one
        // heading's height down, which brings the heading itself to the top edge.
        ScrollToPosition(heading.row() == 0
                             ? Navigation::ScrollPosition()
                             : Navigation::ScrollPosition{_model.NoteAt(first)->Id(), NoteDelegate::HeadingHeight});
        setCurrentIndex(first);
    }
}

void NoteGrid::doItemsLayout()
{
    const QScopedValueRollback arranging(_arranging, true);
    // The view wraps its rows as if the scroll bar were always there.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // Has to come before the layout, which asks sizeHint for cells that fit this width.
    _delegate.Arrange(maximumViewportSize().width() - bar - 1);
    QListView::doItemsLayout();
    ScrollToPosition(Position());
}

void NoteGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = byKey ? currentIndex() : indexAt(event->pos());
    const NotePtr note = _model.NoteAt(index);
    if (note && (byKey || _delegate.Parts(visualRect(index)).cover.contains(event->pos())))
        Toggle(note);
}

void NoteGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    const NotePtr note = _model.NoteAt(before);
    const bool isSpace = event->key() == Qt::Key_Space;
    if (note && (isSpace || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A key held down would otherwise toggle the note on and off.
        if (!event->isAutoRepeat())
            Activate(note, isSpace);
        return;
    }
    QListView::keyPressEvent(event);
    if (currentIndex() == before)
        return;
    // Shows where the keys are, as Tab does.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // The first note of a group brings its heading into view as well. The note is scrolled to
    // last, so it wins if both don't fit.
    if (const QModelIndex above = currentIndex().siblingAtRow(currentIndex().row() - 1); !_model.NoteAt(above))
        scrollTo(above);
    scrollTo(currentIndex());
}

void NoteGrid::mousePressEvent(QMouseEvent* event)
{
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QListView::mousePressEvent(event);
}

void NoteGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (const NotePtr note = _model.NoteAt(index); note && event->button() == Qt::LeftButton) {
        const bool onMark = _delegate.Parts(visualRect(index)).check.contains(event->pos());
        Activate(note, onMark || event->modifiers().testFlag(Qt::ControlModifier));
    }
}

QModelIndex NoteGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int row = currentIndex().row();
    if (row < 0)
        return _model.index(FirstNoteInView());
    switch (action) {
    case MoveLeft:
        // Past either end the index is invalid, and the view then keeps its current note.
        return NoteFrom(row - 1, -1);
    case MoveRight:
        return NoteFrom(row + 1, 1);
    case MoveHome:
        return NoteFrom(0, 1);
    case MoveEnd:
        return NoteFrom(_model.rowCount() - 1, -1);
    case MoveUp:
    case MovePageUp:
    case MoveDown:
    case MovePageDown:
        return NoteBeyond(action == MoveUp || action == MovePageUp ? -1 : 1,
                          action == MoveUp || action == MoveDown ? 0 : viewport()->height());
    default:
        return QListView::moveCursor(action, modifiers);
    }
}

void NoteGrid::resizeEvent(QResizeEvent* event)
{
    // The view has its new size already, but the notes still lie where they were shown.
    const int lower = event->oldSize().isValid() ? event->oldSize().height() - event->size().height() : 0;
    const QRect current = visualRect(currentIndex());
    // Adding `lower` gives back the old viewport: when the height goes from 600 to 550, it is 50,
    // and a part of the note that lay at 590 still counts as seen.
    const QRect seen = current & viewport()->rect().adjusted(0, 0, 0, lower);
    QListView::resizeEvent(event);
    doItemsLayout();
    if (!seen.isEmpty())
        KeepSeen(seen.translated(0, -current.top()));
}

void NoteGrid::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (_arranging)
        return;
    RememberPosition();
    emit Scrolled();
}

void NoteGrid::updateGeometries()
{
    const QScopedValueRollback arranging(_arranging, true);
    QListView::updateGeometries();
}

int NoteGrid::FirstNoteInView() const
{
    const auto rows = std::views::iota(0, _model.rowCount());
    // The binary search needs bottoms that never decrease from row to row, as in lines of equal
    // cells. A note whose last line of pixels is at 0 is still in view.
    const auto first =
        std::ranges::partition_point(rows, [this](int row) { return visualRect(_model.index(row)).bottom() < 0; });
    return NoteFrom(int(first - rows.begin()), 1).row();
}

QModelIndex NoteGrid::NoteFrom(int row, int step) const
{
    while (_model.hasIndex(row, 0) && !_model.RowAt(row).note)
        row += step;
    return _model.index(row);
}

QModelIndex NoteGrid::NoteBeyond(int step, int distance) const
{
    const QRect from = visualRect(currentIndex());
    const auto miss = [&](const QModelIndex& index) {
        const QPoint away = visualRect(index).topLeft() - from.topLeft();
        return std::pair(qAbs(step * away.y() - distance), qAbs(away.x()));
    };
    QModelIndex best;
    for (QModelIndex index = currentIndex(); index.isValid(); index = NoteFrom(index.row() + step, step)) {
        if (visualRect(index).top() == from.top())
            continue;
        if (best.isValid() && miss(index).first > miss(best).first)
            break;
        if (!best.isValid() || miss(index) < miss(best))
            best = index;
    }
    return best;
}

void NoteGrid::KeepSeen(const QRect& part)
{
    // The view keeps its top in place, which would hide the bottom of a note that the selection toolbar comes over.
    const int top = visualRect(currentIndex()).top();
    const int below = top + part.bottom() - (viewport()->height() - 1);
    if (const int step = std::min(below, top + part.top()); step > 0) {
        const QScopedValueRollback arranging(_arranging, true);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + step);
        RememberPosition();
    }
}

void NoteGrid::RememberPosition()
{
    const QModelIndex first = _model.index(FirstNoteInView());
    // At the very top no note is stored, so the grid stays there when notes are added above the
    // first one.
    if (first.isValid() && verticalScrollBar()->value() > 0)
        _position = {_model.NoteAt(first)->Id(), visualRect(first).top()};
    else
        _position = {};
}

void NoteGrid::Activate(const NotePtr& note, bool toggles)
{
    // While anything is selected, a plain click or Enter toggles the note instead of opening it.
    if (toggles || !_selection.IsEmpty())
        Toggle(note);
    else
        emit NoteOpened(note);
}

void NoteGrid::Toggle(const NotePtr& note)
{
    // It is the note that stays in view when the selection toolbar comes or goes.
    setCurrentIndex(_model.IndexOfNote(note->Id()));
    // Comes second, since Changed may resize the grid at once, and resizeEvent looks after
    // whichever note is current.
    _selection.Toggle(note);
}

} // namespace pavilune::gallery
