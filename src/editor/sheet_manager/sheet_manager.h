// The open note as a stack of pages in one view. The editor page owns it and talks to nothing else; the work is done
// by the classes beside it. It keeps the note's page files in step with the pages by itself.
//
// Opening, saving and the page operations take turns, so any of them may be asked for at any time. A failure is
// thrown as Error, except that of a save.
#pragma once

#include "base/modes.h"
#include "base/pen_attributes.h"
#include "editor/sheet_manager/save_result.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QImage>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace pavilune {
class Note;
class PageView;
class Sheet;
class Text;
enum class EntityType;
} // namespace pavilune

namespace pavilune::editor {

class SheetList;
class SheetScrollViewer;

class SheetManager : public QWidget {
    Q_OBJECT

public:
    explicit SheetManager(QWidget* parent = nullptr);
    ~SheetManager() override;

    PageView& View() const;
    SheetList& GetSheetList() const;
    SheetScrollViewer& GetScrollViewer() const;
    /// An empty page on the note's paper, for previews of pages that have no picture.
    QImage GetPaperThumbnail() const;

    // Opening. Each of these drops the pages that were there, saved or not, after any running save.

    /// Leaves no note and no page. Wait for it before the note's files are deleted.
    Task<> ClearAsync();
    /// Also goes back to the default paper.
    Task<> InitializeAsync();
    /// Two empty pages on the default paper, fitted to the window, for a note without files.
    Task<> NewAsync(std::shared_ptr<Note> note);
    /// Finds the note's page files, takes its paper from the first, and reads only the first two pages.
    Task<> LoadAsync(std::shared_ptr<Note> note);
    /// Fills a new note from a picture or PDF file. After a failure the note is open with the pages so far.
    Task<> ImportFileAsync(std::shared_ptr<Note> note, StorageFile file);

    /// Call it after any setting, or the paper of SettingsCurrent, has changed. It notices a new custom picture.
    void ApplySettings();

    // Saving, into the note that was opened last.

    bool IsUpToDate() const;
    /// The timed save: it writes nothing while the user types or has a selection on the current page.
    Task<> AutoSaveAsync();
    /// The save for commands, suspension and closing: it ends typing and selecting, waits for a running save, and
    /// goes on until nothing is unsaved or a write has failed.
    Task<SaveResult> SaveAsync();
    /// Runs `job` while no page file is read or written: for moving or renaming the note. It must not wait for
    /// another task of this class.
    Task<> WithFilesAtRestAsync(std::function<Task<>()> job);

    // Page operations. They rename and delete the page files too. There are always at least two pages.

    /// An empty page at `index`. Null when the note was closed meanwhile.
    Task<Sheet*> InsertNewSheetAndNotifyAsync(int index);
    /// Adds the pages of a picture or PDF file behind the last saved page. The other pages stay: do not clear first.
    Task<> InsertFileAsync(StorageFile file);
    Task<> RemoveSheetsAsync(std::vector<int> indexes);
    /// `order` holds the old index for each new one.
    Task<> ReorderPageAsync(std::vector<int> order);
    /// The copies follow the last of the pages, in the order given.
    Task<> ClonePagesAsync(std::vector<int> indexes);
    /// A page that has not been read yet does not count as empty.
    bool AllEmptySheets(const std::vector<int>& indexes) const;
    /// Places a picture on the page on screen, and selects it. Does nothing for a null file.
    Task<> InsertImageAsync(StorageFile file);

    // Tools

    Modes GetCurrentMode() const;
    void SetCurrentMode(Modes mode);
    PenAttributes GetCurrentPen() const;
    void SetCurrentPen(const PenAttributes& pen);
    void SetCurrentShape(EntityType shape);
    /// Any mode but Inking switches the ruler off.
    void SetRulerOn(bool on);
    void SetRulerMode(RulerModes mode);
    /// Leaves a spacing mode.
    void Escape();
    /// For the text box that is being edited; see TextLayer::Command.
    void TextCommand(const QString& tag, const QVariant& argument = {});

    /// Selects everything on the page on screen.
    void SelectAll();
    void ClearSelection();
    /// For the selection of GetCurrentSelectionSheet; see SelectionActions::SelectionCommand.
    void SelectionCommand(const QString& tag, const QVariant& argument = {});
    /// Onto the page on screen.
    Task<> SelectionPasteAsync();
    /// The current page if it holds a selection, or else the first page that does, or null.
    Sheet* GetCurrentSelectionSheet() const;
    PenAttributes GetSelectionPenAttributes() const;

    /// Fits the page into the window's width less `panelWidth`. It need not wait for a layout.
    void FitWidth(bool toTop, double panelWidth = 0);

signals:
    /// The user cancelled the progress dialog during an import or load. No note is open; start a new one.
    void Interrupted();

    // These four, in the order in which they come, describe every change of the page list but a reorder.
    void Cleared();
    /// At the page's SaveIndex.
    void PageAdded(pavilune::Sheet* sheet);
    /// The page has another file or picture: it was opened, duplicated, saved or refreshed.
    void PageUpdated(pavilune::Sheet* sheet);
    /// The positions that they had.
    void PagesRemoved(const std::vector<int>& indexes);
    /// A new page stands before the last one, and the files have been renumbered.
    void FileInserted(pavilune::Sheet* sheet);

    /// GetPaperThumbnail and the size of the pages may have changed.
    void PaperChanged();

    /// IsUpToDate may have changed, either way.
    void StatusChanged();
    /// To be shown to the user. It comes once for each cause, until a save succeeds again.
    void SaveFailed(const QString& message);
    /// Another program has given the open note's files another name, which the note has taken.
    void NoteRenamedOnDisk();

    void ModeChanged(pavilune::Modes mode);
    void TextFocused(pavilune::Text* text);
    void SelectionChanged();
    /// The same selection lies elsewhere now: it was moved or reshaped.
    void SelectionPlaced();

    /// The view has come to rest on this page, or the pages have changed under it.
    void ViewChanged(int pageIndex);
    /// Whether there is room for the page preview pane beside the pages.
    void CanOpenPanel(bool open);

private:
    struct Workers;

    void ForwardSignals();

    std::unique_ptr<Workers> _workers;
};

} // namespace pavilune::editor
