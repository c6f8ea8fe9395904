#include "output/exporter_to_folder.h"

#include "data/note_data.h"
#include "data/notes/note_names.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "storage/file_helper.h"
#include "storage/file_picker.h"

#include <QSet>

#include <algorithm>

namespace pavilune::ExporterToFolder {
namespace {

/// A note takes its own name where nothing has it. Otherwise it goes over an earlier copy of itself, under its name or
/// a number after it, so that copying it again adds nothing. Failing that, it keeps its name unless an earlier one of
/// this copy took it, or another note of the library has it there; whatever else of that name is in the folder gives
/// way to it.
Task<QString> NameInFolderAsync(StorageFolder folder, NotePtr note, QSet<QString> landed)
{
    const QString name = note->name;
    const NotePtr namesake = NoteData::FindById(folder.Path() + '/' + name);
    const bool mayHaveOwn = !landed.contains(name.toCaseFolded()) && (!namesake || namesake == note);
    // The note itself, where it lies in that folder, is on disk there.
    const bool isOnDisk = co_await RunOnWorker([path = folder.Path(), name] {
        return std::ranges::any_of(FileHelper::GetFiles(StorageFolder(path), name), &StorageFile::Exists);
    });
    if (mayHaveOwn && !isOnDisk)
        co_return name;
    const QString copy = co_await note->files.FindCopyAsync(folder, [landed, name](const QString& other) {
        return !landed.contains(other.toCaseFolded()) && IsNameOrNumbered(other, name);
    });
    if (!copy.isEmpty())
        co_return copy;
    if (mayHaveOwn)
        co_return name;
    co_return co_await FreeNameAsync(folder, name);
}

} // namespace

Task<> ExportAsync(NoteList notes)
{
    const StorageFolder folder = co_await FilePicker::SelectFolderAsync();
    if (!folder)
        co_return;
    QSet<QString> landed;
    QStringList renamed;
    {
        // A bar of one step would never move.
        const Progress::Scope progress = notes.size() > 1 ? Progress::Scope(int(notes.size())) : Progress::Scope();
        for (const NotePtr& note : notes) {
            if (note->IsFolderNote() || std::ranges::none_of(note->files.GetFiles(), &StorageFile::Exists)) {
                Progress::Step();
                continue;
            }
            const QString name = co_await NameInFolderAsync(folder, note, landed);
            co_await note->files.CopyFilesToFolderAsync(folder, name);
            landed.insert(name.toCaseFolded());
            if (name != note->name) {
                const QString from = FileHelper::PathToString(NoteData::RootFolder().Path(), note->Id());
                renamed.append(Dictionary::GetString("CopiedAs", from, name));
            }
            Progress::Step();
        }
    }
    if (!renamed.isEmpty())
        MessageService::ShowNoWait(Dictionary::GetString("CopiedUnderOtherNames", renamed.join('\n')));
}

} // namespace pavilune::ExporterToFolder
