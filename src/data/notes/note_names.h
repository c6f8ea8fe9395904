// The order of names in the library's lists, and the search for a name that no other note has.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QCollator>
#include <QString>

#include <functional>

namespace pavilune {

/// Sorts as the user's language does, whatever the case. Each thread needs its own.
class NameOrder {
public:
    NameOrder() { _collator.setCaseSensitivity(Qt::CaseInsensitive); }

    bool operator()(const QString& first, const QString& second) const;

private:
    QCollator _collator;
};

/// The first of "name", "name (1)", "name (2)", ... that is not taken.
QString FirstFreeName(const QString& name, const std::function<bool(const QString&)>& isTaken);

/// Whether `candidate` is `name` or one of the names that FirstFreeName makes of it, whatever the case.
bool IsNameOrNumbered(const QString& candidate, const QString& name);

/// The first such name that nothing in `folder` has, whatever the case, other than the notes `leaving`. It asks the
/// disk, which also knows the pages that are not listed.
Task<QString> FreeNameAsync(StorageFolder folder, QString name, NoteList leaving = {});

} // namespace pavilune
