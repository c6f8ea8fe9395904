// The groups of notes as one list: each group is a heading row followed by a row for each note. The grid owns it.
#pragma once

#include "data/group_data.h"
#include "data/notes/note.h"

#include <QAbstractListModel>

#include <vector>

namespace pavilune::gallery {

class NoteModel : public QAbstractListModel {
public:
    struct Row {
        /// Null for a heading.
        NotePtr note;
        QString heading;
        int noteCount = 0;
    };

    /// Groups without notes get no heading.
    void SetGroups(const std::vector<GroupedNoteList>& groups);

    const Row& RowAt(int row) const { return _rows.at(row); }
    /// Null for a heading and for an invalid index.
    NotePtr NoteAt(const QModelIndex& index) const;
    /// Both are invalid when there is no such row.
    QModelIndex IndexOfNote(const QString& id) const;
    QModelIndex IndexOfHeading(const QString& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Row> _rows;
};

} // namespace pavilune::gallery
