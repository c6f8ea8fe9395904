/*
 * Orders names and finds free ones. FreeNameAsync collects the names in use from a folder listing,
 * and FirstFreeName then counts up until one is not among them.
 */
#include "data/notes/note_names.h"

#include "data/notes/disk_change.h"
#include "storage/file_helper.h"
#include "storage/folder_helper.h"

#include <QSet>

namespace pavilune {

bool NameOrder::operator()(const QString& first, const QString& second) const
{
    const int order = _collator.compare(first, second);
    // Names that differ only in case compare as equal in the collator. The plain comparison then
    // decides, so that different names have a fixed order.
    return order != 0 ? order < 0 : first < second;
}

QString FirstFreeName(const QString& name, const std::function<bool(const QString&)>& isTaken)
{
    QString candidate = name;
    // Ends only when isTaken returns false for some candidate.
    for (int number = 1; isTaken(candidate); ++number)
        candidate = name + " (" + QString::number(number) + ')';
    return candidate;
}

bool IsNameOrNumbered(const QString& candidate, const QString& name)
{
    if (!candidate.startsWith(name, Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(candidate).sliced(name.size());
    if (rest.isEmpty())
        return true;
    if (!rest.startsWith(u" (") || !rest.endsWith(u')'))
        return false;
    bool isNumber = false;
    const int number = rest.sliced(2, rest.size() - 3).toInt(&isNumber);
    // For "Cat (12)" the rest is " (12)", and its 2 characters from index 2 give 12. The digit
    // check refuses " (+1)", which toInt would accept.
    return isNumber && number > 0 && rest.size() > 3 && rest.at(2).isDigit();
}

Task<QString> FreeNameAsync(StorageFolder folder, QString name, NoteList leaving)
{
    QSet<QString> leavingFiles;
    QSet<QString> leavingFolders;
    for (const NotePtr& note : leaving) {
        if (note->IsInFolder(folder))
            (note->IsFolderNote() ? leavingFolders : leavingFiles).insert(note->name);
    }

    co_return co_await DiskChange::ReadBetweenAsync([path = folder.Path(), name, leavingFiles, leavingFolders] {
        QSet<QString> taken;
        for (const auto& [entry, isFolder] : FolderHelper::List(path)) {
            const bool isPage = !isFolder && FileInfo::GetPageNumber(entry) > 0;
            const QString owner = isPage ? FileInfo::GetName(entry) : entry;
            // Pages and folders are kept apart: a leaving file note "Cat" does not free the name
            // of a folder "Cat".
            if (!(isPage ? leavingFiles : leavingFolders).contains(owner))
                taken.insert(owner.toCaseFolded());
        }
        return FirstFreeName(name, [&taken](const QString& free) { return taken.contains(free.toCaseFolded()); });
    });
}

} // namespace pavilune
