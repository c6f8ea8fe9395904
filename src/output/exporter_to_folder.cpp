#include "output/exporter_to_folder.h"

#include "services/progress.h"
#include "storage/file_picker.h"

namespace pavilune::ExporterToFolder {

Task<> ExportAsync(NoteList notes)
{
    const StorageFolder folder = co_await FilePicker::SelectFolderAsync();
    if (!folder)
        co_return;
    // A bar of one step would never move.
    const Progress::Scope progress = notes.size() > 1 ? Progress::Scope(int(notes.size())) : Progress::Scope();
    for (const NotePtr& note : notes) {
        co_await note->files.CopyFilesToFolderAsync(folder);
        Progress::Step();
    }
}

} // namespace pavilune::ExporterToFolder
