/*
 * Collects what is to leave the library and passes it to an exporter, the emailer, the sharer or
 * the printer. The commands differ in their input: a selection, one whole note, some pages of it,
 * or a project. Most of them are plain functions that return the output's own task. Email and
 * export take their files from GetFiles, sharing and printing from GetExistingFiles, and the
 * variants for pages follow the same split.
 */
#include "actions/actions.h"
#include "data/note_data.h"
#include "output/emailer.h"
#include "output/exporter_to_folder.h"
#include "output/pdf_exporter.h"
#include "output/printer.h"
#include "output/sharer.h"

namespace pavilune::Actions {
namespace {

// Used for a single note, whole or in part: the subject is the note's name, and the files are the
// ones the caller picked.
Task<> EmailFilesAsync(const Note& note, const PageFiles& files)
{
    Emailer emailer;
    emailer.AddSubject(note.name);
    emailer.AddFiles(files);
    return emailer.SendAsync();
}

Task<> ShareFilesAsync(const Note& note, const PageFiles& files)
{
    Sharer sharer;
    sharer.SetSubject(note);
    sharer.AddFiles(files);
    return sharer.ShareAsync();
}

} // namespace

Task<> ExportToPDFAsync(NoteList selected)
{
    return PdfExporter::ExportAsync(std::move(selected));
}

Task<> ExportToPDFAsync(NotePtr note)
{
    // The note is copied and not moved here, because the order in which arguments are evaluated is
    // not fixed and the second one still reads it.
    return PdfExporter::ExportAsync(note, note->files.GetFiles());
}

Task<> ExportPagesToPDFAsync(NotePtr note, std::vector<int> pages)
{
    return PdfExporter::ExportAsync(note, note->files.GetFiles(pages));
}

Task<> ExportToPDFAsync(Project project)
{
    // The inner await ends first, so the export starts with the complete list of the project's
    // notes.
    co_await PdfExporter::ExportAsync(co_await NoteData::GetAllNotesInFolderAsync(project.folder));
}

Task<> ExportToFolderAsync(NoteList selected)
{
    return ExporterToFolder::ExportAsync(std::move(selected));
}

Task<> ExportToFolderAsync(NotePtr note)
{
    // The braces make a list of one, so a single note takes the same path as a selection.
    return ExporterToFolder::ExportAsync({std::move(note)});
}

Task<> EmailAsync(NoteList selected)
{
    Emailer emailer;
    // Hands over whole notes, unlike the single-note commands, which set the subject and the files
    // separately.
    for (const NotePtr& note : selected)
        emailer.Add(*note);
    return emailer.SendAsync();
}

Task<> EmailAsync(NotePtr note)
{
    return EmailFilesAsync(*note, note->files.GetFiles());
}

Task<> EmailPagesAsync(NotePtr note, std::vector<int> pages)
{
    return EmailFilesAsync(*note, note->files.GetFiles(pages));
}

Task<> ShareAsync(NoteList selected)
{
    Sharer sharer;
    for (const NotePtr& note : selected) {
        // A folder note has no files, and adds nothing to the subject.
        sharer.SetSubject(*note);
        sharer.AddFiles(note->files.GetExistingFiles());
    }
    return sharer.ShareAsync();
}

Task<> ShareAsync(NotePtr note)
{
    return ShareFilesAsync(*note, note->files.GetExistingFiles());
}

Task<> SharePagesAsync(NotePtr note, std::vector<int> pages)
{
    return ShareFilesAsync(*note, note->files.GetExistingFiles(pages));
}

Task<> PrintAsync(NotePtr note)
{
    return Printer::PrintAsync(note, note->files.GetExistingFiles());
}

Task<> PrintPagesAsync(NotePtr note, std::vector<int> pages)
{
    return Printer::PrintAsync(note, note->files.GetExistingFiles(pages));
}

} // namespace pavilune::Actions
