#include "editor/sheet_manager/note_loader.h"

#include "data/import/file_importer.h"
#include "editor/sheet_manager/cacher.h"
#include "editor/sheet_manager/note_paper.h"
#include "editor/sheet_manager/open_note.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_tools.h"
#include "platform/view/page_view.h"
#include "services/progress.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"
#include "storage/chunks/paper_chunks.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace pavilune::editor {
namespace {

/// Keeps the view of the pages as it is now, their paper without ink, while it lives. The ink of a dense page takes
/// long to draw on the UI thread, and the load's Cancel must not wait behind it: the pages are drawn once they have all
/// been read.
class FrozenView {
public:
    explicit FrozenView(PageView* view) : _view(view)
    {
        if (_view)
            _view->Freeze();
    }

    ~FrozenView()
    {
        if (_view)
            _view->Thaw();
    }

    FrozenView(const FrozenView&) = delete;
    FrozenView& operator=(const FrozenView&) = delete;

private:
    QPointer<PageView> _view;
};

} // namespace

Task<> NoteLoader::ClearAsync()
{
    Clear();
    co_return;
}

Task<> NoteLoader::InitializeAsync()
{
    Clear();
    SettingsCurrent::SetDefaultSettings();
    co_return;
}

Task<> NoteLoader::NewAsync(NotePtr note)
{
    Clear();
    SettingsCurrent::SetDefaultSettings();
    return ShowAsync(std::move(note), Stop::Never);
}

Task<> NoteLoader::LoadAsync(NotePtr note)
{
    const QPointer self(this);
    // First, since the old pages must never meet the new paper.
    Clear();
    Progress::EnableInterrupt();
    // A page whose file was not known would be saved over it.
    co_await note->LoadAllFilesAsync();
    co_await SettingsCurrent::FromFileAsync(note->files.GetFirstFile());
    Progress::Step();
    if (self && !StopsHere())
        co_await ShowAsync(note, Stop::OnCancel);
}

Task<> NoteLoader::ImportFileAsync(NotePtr note, StorageFile file)
{
    const QPointer self(this);
    Clear();
    SettingsCurrent::SetDefaultSettings();
    note->suggestedName = file.DisplayName().replace('#', ' ');

    std::exception_ptr failure;
    bool bringsPaper = false;
    try {
        bringsPaper = co_await FileImporter::ImportFileAsync(note, file);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self && !StopsHere())
        co_await ShowAsync(note, Stop::Never, !bringsPaper);
    // An imported page does not carry the note's paper yet.
    if (self && note->files.GetFirstFile())
        _list.InvalidateFirstSheet();
    if (failure)
        std::rethrow_exception(failure);
}

void NoteLoader::Clear()
{
    _tools.FinishEditing();
    _note.Set(nullptr);
    _list.Clear();
    _paper.ForgetCustomPaper();
}

Task<> NoteLoader::ShowAsync(NotePtr note, Stop stop, bool fromElsewhere)
{
    const QPointer self(this);
    co_await _paper.LoadCustomPaperAsync();
    if (!self)
        co_return;
    _paper.Apply();

    // Without a wait: a save of only some of the pages would delete the files of the others.
    _note.Set(note);
    for (const StorageFile& file : note->files.GetFiles()) {
        Sheet* sheet = _list.Insert(_list.GetCount(), file);
        if (fromElsewhere)
            sheet->SetFileFromElsewhere();
        emit _list.PageUpdated(sheet);
    }
    _list.AddMinNumPages();

    // Only these pages are read now, and they may take long: the bar counts them, and the user may stop between them.
    const FrozenView frozen(PageView::Of(_list.Get(0)));
    for (int index = 0; index < std::min(Settings::CacheSize, _list.GetCount()); ++index) {
        co_await _cacher.RestoreAsync(_list.Get(index));
        if (!self)
            co_return;
        // The note that comes next will not wait behind the drawing of this one.
        if (stop == Stop::OnCancel && StopsHere()) {
            Clear();
            co_return;
        }
        Progress::Step();
    }
    if (!_list.IsUpToDate())
        SaveTimer::Start();
}

bool NoteLoader::StopsHere()
{
    if (!Progress::IsOpen() || !Progress::Interrupted())
        return false;
    emit Interrupted();
    return true;
}

} // namespace pavilune::editor
