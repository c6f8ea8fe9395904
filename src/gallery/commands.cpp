/*
 * Turns two tables of rows, and a few commands added by hand, into QActions that are children of
 * Commands and are found again by tag. A table command reads the selection or the current project
 * when it is triggered and goes through RunAloneAsync, which drops it while another is running and
 * keeps the editor's last note up to date. EnableActions follows the selection and the projects,
 * and the commands rely on it for a note or project to act on.
 */
#include "gallery/commands.h"

#include "actions/actions.h"
#include "data/last_note.h"
#include "data/library_events.h"
#include "data/navigation.h"
#include "data/note_data.h"
#include "gallery/controls/project_list.h"
#include "gallery/grid/grid_selection.h"
#include "platform/desktop/launcher.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "setting/settings.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace pavilune::gallery {
namespace {

// One note is asked about by name, several by number. A single folder note among them is enough
// for the text about folders.
Task<bool> ConfirmDeletionAsync(NoteList notes)
{
    return MessageService::ConfirmDangerAsync(
        notes.size() == 1 ? Dictionary::GetString("Gallery/DeleteOne", notes.front()->name)
                          : Dictionary::GetString("Gallery/DeleteSeveral", QString::number(notes.size())),
        Dictionary::GetString(std::ranges::any_of(notes, &Note::IsFolderNote) ? "Gallery/DeleteFoldersText"
                                                                              : "Gallery/DeleteNotesText"),
        Dictionary::GetString("Gallery/Delete"), Dictionary::GetString("Cancel"));
}

Task<> AskAndDeleteAsync(NoteList notes)
{
    if (co_await ConfirmDeletionAsync(notes))
        co_await Actions::DeleteAsync(notes);
}

template <Task<> (*Action)(NoteList)>
Task<> OnAllAsync(NoteList selected)
{
    {
        // The scope ends before the action begins, so this progress is over when, say,
        // AskAndDeleteAsync waits for an answer.
        const Progress::Scope busy;
        for (const NotePtr& note : selected)
            co_await note->LoadAllFilesAsync();
    }
    co_await Action(selected);
}

template <Task<> (*Action)(NotePtr)>
Task<> OnFirstAsync(NoteList selected)
{
    // front() needs a selected note. EnableActions sees to that by disabling the command while the
    // selection is empty.
    co_await selected.front()->LoadAllFilesAsync();
    co_await Action(selected.front());
}

/// The project takes its place in the list, and the list goes on showing the project of the notes in view.
Task<> NewProjectAsync()
{
    co_await Actions::NewProjectAsync();
}

Task<> ReloadAllNotesAsync()
{
    const Progress::Scope busy;
    co_await NoteData::ReloadAllAsync();
}

// Subject is what the command acts on, a list of notes or a project. Plain function pointers let
// the tables be constexpr.
template <typename Subject>
struct Row {
    const char* tag;
    Glyph glyph;
    const char* textKey;
    Task<> (*run)(Subject);
};

constexpr Row<NoteList> NoteCommands[]{
    {"Rename", Glyph::Rename, "Rename/Label", OnFirstAsync<Actions::RenameAsync>},
    {"Move", Glyph::Move, "Gallery/Move", OnAllAsync<Actions::MoveAsync>},
    {"Clone", Glyph::Clone, "Gallery/Clone", OnAllAsync<Actions::CloneAsync>},
    {"Merge", Glyph::Merge, "Gallery/Merge", OnAllAsync<Actions::MergeAsync>},
    {"Delete", Glyph::Delete, "Gallery/Delete", OnAllAsync<AskAndDeleteAsync>},
    {"ExportPDF", Glyph::Pdf, "Gallery/ExportPDF", OnAllAsync<Actions::ExportToPDFAsync>},
    {"ExportToFolder", Glyph::Export, "Gallery/ExportToFolder", OnAllAsync<Actions::ExportToFolderAsync>},
    {"Email", Glyph::Mail, "Gallery/Email", OnAllAsync<Actions::EmailAsync>},
    {"Share", Glyph::Share, "Gallery/Share", OnAllAsync<Actions::ShareAsync>},
    {"Print", Glyph::Print, "Gallery/Print", OnFirstAsync<Actions::PrintAsync>},
};

constexpr Row<Project> ProjectCommands[]{
    {"NewFolder", Glyph::NewFolder, "NewFolder/Label", Actions::NewFolderAsync},
    {"RenameProject", Glyph::Rename, "RenameProject/Label", Actions::RenameProjectAsync},
    {"DeleteProject", Glyph::Delete, "Gallery/DeleteProject", Actions::DeleteProjectAsync},
    {"ExportToPDF", Glyph::Pdf, "Gallery/ExportProject", Actions::ExportToPDFAsync},
};

/// The editor finds its note again by name and folder. While the result lives, those follow the note when it is
/// renamed or moved, and give way to a new note when it is deleted.
auto FollowLastNote()
{
    // The folder path and the name, joined by '/', make an id. If no note has it, the guard does
    // nothing.
    const NotePtr note = NoteData::FindById(Settings::ProjectPath() + '/' + Settings::NoteName());
    // The old id is kept by value, because a renamed or moved note gives a new one, and the
    // difference is what shows the change.
    return qScopeGuard([note, id = note ? note->Id() : QString()] {
        if (note && note->Id() != id)
            LastNote::Set(note);
        else if (note && !NoteData::FindById(id))
            LastNote::Set(std::make_shared<Note>());
    });
}

} // namespace

// The actions must exist before EnableActions looks them up by tag. `projects` connected to
// ProjectsChanged in its own constructor, so it has refilled its rows when EnableActions asks for
// the current project.
Commands::Commands(GridSelection& selection, const ProjectList& projects, QObject* parent)
    : QObject(parent), _selection(selection), _projects(projects)
{
    AddNoteCommands();
    AddProjectCommands();
    AddLibraryCommands();
    EnableActions();
    connect(LibraryEvents::Instance(), &LibraryEvents::ProjectsChanged, this, &Commands::EnableActions);
    connect(&selection, &GridSelection::Changed, this, &Commands::EnableActions);
}

QAction* Commands::Get(const QString& tag) const
{
    // Null for a tag that was not added. EnableActions uses the result unchecked, so its tags must
    // match those given to Add.
    return findChild<QAction*>(tag);
}

QList<QAction*> Commands::GetAll(const QStringList& tags) const
{
    QList<QAction*> actions;
    for (const QString& tag : tags)
        actions.append(Get(tag));
    return actions;
}

QAction* Commands::Add(const char* tag, Glyph glyph, const char* textKey)
{
    auto* action = new QAction(GlyphIcon(glyph), Dictionary::GetString(textKey), this);
    action->setObjectName(tag);
    return action;
}

void Commands::Add(const char* tag, Glyph glyph, const char* textKey, Run run)
{
    connect(Add(tag, glyph, textKey), &QAction::triggered, this, [this, run] { Spawn(RunAloneAsync(run)); });
}

void Commands::AddNoteCommands()
{
    for (const auto& row : NoteCommands)
        Add(row.tag, row.glyph, row.textKey, [this, run = row.run] { return run(_selection.Notes()); });
    connect(Add("Explore", Glyph::OpenFolder, "Gallery/Explore"), &QAction::triggered, this,
            [this] { Guarded([this] { Actions::Explore(*_selection.Notes().front()); }); });
    connect(Add("Clear", Glyph::Close, "Gallery/Clear"), &QAction::triggered, &_selection,
            &GridSelection::ClearSelection);
}

void Commands::AddProjectCommands()
{
    // value() throws without a current project. EnableActions keeps these actions disabled then.
    for (const auto& row : ProjectCommands)
        Add(row.tag, row.glyph, row.textKey, [this, run = row.run] { return run(_projects.CurrentProject().value()); });
    // NewNote waits for nothing, so it stays outside RunAloneAsync and looks at _busy itself.
    connect(Add("NewNote", Glyph::NewNote, "Gallery/NewNote"), &QAction::triggered, this, &Commands::NewNote);
    Add("NewProject", Glyph::NewProject, "NewProject/Label", NewProjectAsync);
}

void Commands::AddLibraryCommands()
{
    Add("Refresh", Glyph::Refresh, "Gallery/Refresh", ReloadAllNotesAsync);
    // The shortcut works where a widget has been given the action, as Gallery does with addAction.
    Get("Refresh")->setShortcut(Qt::Key_F5);
    connect(Add("ExploreSaveLocation", Glyph::OpenFolder, "Gallery/ExploreLibrary"), &QAction::triggered, this,
            [] { Guarded([] { Launcher::Open(NoteData::RootFolder()); }); });
}

void Commands::EnableActions()
{
    const auto enable = [this](const QStringList& tags, bool enabled) {
        for (QAction* action : GetAll(tags))
            action->setEnabled(enabled);
    };
    const bool hasProject = _projects.CurrentProject().has_value();
    enable({"NewProject"}, ProjectData::HasNewProject());
    enable({"NewNote", "NewFolder", "ExportToPDF"}, hasProject);
    // A folder note is renamed and deleted from outside, as a note.
    enable({"RenameProject", "DeleteProject"}, hasProject && ProjectData::HasNewProject());

    for (const auto& row : NoteCommands)
        enable({row.tag}, !_selection.IsEmpty());
    enable({"Explore"}, !_selection.IsEmpty());
    // Has to follow the loop, which enables Merge for a single note as well.
    enable({"Merge"}, _selection.Notes().size() > 1);
}

Task<> Commands::RunAloneAsync(Run run)
{
    // A second trigger is dropped, not queued. The flag is set before the first co_await, so no
    // other command can slip in between.
    if (std::exchange(_busy, true))
        co_return;
    // Commands may be destroyed while the command waits, hence the QPointer. The guard clears
    // _busy after an exception too.
    const QScopeGuard done([self = QPointer(this)] {
        if (self)
            self->_busy = false;
    });
    // Declared after `done` and so destroyed before it: the last note is brought up to date after
    // the reload below, while _busy still holds.
    const auto following = FollowLastNote();
    co_await run();
    // The filter also finds the folder that the gallery is in. When that is renamed or gone, the way leads to the root.
    if (!Navigation::BackListIsEmpty() && !ProjectData::Projects().front().folder.Exists())
        co_await ReloadAllNotesAsync();
}

void Commands::NewNote()
{
    if (_busy)
        return;
    // The project and the empty note are stored before the signal, because the gallery leaves as
    // soon as it gets it.
    Settings::DefaultProjectPath.Set(_projects.CurrentProject().value().folder.Path());
    LastNote::Set(std::make_shared<Note>());
    emit NewNoteStarted();
}

} // namespace pavilune::gallery
