/*
 * Flattens the groups into rows that a list view can show, and answers the view's questions about
 * them. SetGroups rebuilds the rows within one model reset, after which indexes handed out earlier
 * no longer hold. The lookups and the view's calls only read those rows, and they tell a heading
 * by its null note.
 */
#include "gallery/grid/note_model.h"

#include <algorithm>

namespace pavilune::gallery {

void NoteModel::SetGroups(const std::vector<GroupedNoteList>& groups)
{
    beginResetModel();
    _rows.clear();
    for (const GroupedNoteList& group : groups) {
        if (!group.notes.empty())
            _rows.push_back({.heading = group.key, .noteCount = int(group.notes.size())});
        for (const NotePtr& note : group.notes)
            _rows.push_back({.note = note});
    }
    endResetModel();
}

NotePtr NoteModel::NoteAt(const QModelIndex& index) const
{
    return index.isValid() ? RowAt(index.row()).note : nullptr;
}

QModelIndex NoteModel::IndexOfNote(const QString& id) const
{
    // SameId is the quick test, but "Trip" and "trip" may lie side by side.
    const auto found = std::ranges::find_if(
        _rows, [&id](const Row& row) { return row.note && row.note->SameId(id) && row.note->Id() == id; });
    // Without a match this asks for the row just past the end, for which index() returns an
    // invalid index. IndexOfHeading relies on the same.
    return index(int(found - _rows.begin()));
}

QModelIndex NoteModel::IndexOfHeading(const QString& key) const
{
    return index(int(std::ranges::find(_rows, key, &Row::heading) - _rows.begin()));
}

int NoteModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant NoteModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = RowAt(index.row());
    if (role == Qt::DisplayRole)
        return row.note ? row.note->name : row.heading;
    // The qt tag makes Qt treat the tip as rich text, which wraps long names. Escaping keeps a
    // name such as "a<b" literal.
    if (role == Qt::ToolTipRole && row.note)
        return QString("<qt>%1</qt>").arg(row.note->name.toHtmlEscaped());
    if (role == Qt::CheckStateRole && row.note)
        return row.note->selected ? Qt::Checked : Qt::Unchecked;
    return {};
}

Qt::ItemFlags NoteModel::flags(const QModelIndex& index) const
{
    // Without flags a heading can't be selected.
    return NoteAt(index) ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace pavilune::gallery
