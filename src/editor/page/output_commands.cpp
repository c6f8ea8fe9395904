/*
 * Binds each output command to an action on the open note. The note is looked up when a command
 * runs, not when it is bound, so one binding serves whichever note is open by then.
 */
#include "editor/page/output_commands.h"

#include "actions/actions.h"
#include "editor/controls/progress_overlay.h"
#include "editor/editor.h"
#include "editor/page/note_text.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "output/emailer.h"

namespace pavilune::editor {
namespace {

// Holding the note by shared pointer keeps it alive while the text is recognized.
Task<> EmailRecognizedAsync(const EditorLayout* layout, NotePtr note)
{
    const ProgressOverlay::Scope busy(*layout->progressOverlay);
    const QString text = co_await NoteText::RecognizeTextAsync(&layout->sheets->GetSheetList());
    // Spawned rather than awaited, so the command and its progress scope end without waiting for
    // the mail to be sent.
    Spawn(Emailer(*note, text).SendAsync());
}

} // namespace

void BindOutputCommands(Editor& editor)
{
    CommandRunner& commands = editor.Commands();
    const auto note = [&editor] { return editor.Session().CurrentNote(); };
    commands.Bind(Command::ExportPDF, [note] { return Actions::ExportToPDFAsync(note()); });
    commands.Bind(Command::ExportToFolder, [note] { return Actions::ExportToFolderAsync(note()); });
    commands.Bind(Command::Share, [note] { return Actions::ShareAsync(note()); });
    commands.Bind(Command::Print, [note] { return Actions::PrintAsync(note()); });
    commands.Bind(Command::ExploreSaveLocation, [note] { Actions::Explore(*note()); });
    commands.Bind(Command::Email, [note] { return Actions::EmailAsync(note()); });
    commands.Bind(Command::EmailRecognized, [note, &editor] { return EmailRecognizedAsync(&editor.Layout(), note()); });
}

} // namespace pavilune::editor
