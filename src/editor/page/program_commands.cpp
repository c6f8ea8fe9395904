/*
 * Binds the commands for settings, help, reset and the debug card, and opens the help that is due.
 * A location chosen in the settings flyout or in the help overlay leads to the same library move,
 * which stores the setting only if the library has ended up there. Reset asks twice, deletes the
 * program's own folders and exits. The tasks hold the editor as a QPointer, because it may be
 * destroyed while a dialog is open.
 */
#include "editor/page/program_commands.h"

#include "data/app_storage_folder.h"
#include "data/note_data.h"
#include "editor/controls/location_box.h"
#include "editor/controls/rating_review_dialog.h"
#include "editor/controls/settings_flyout.h"
#include "editor/editor.h"
#include "editor/help/help_flyout.h"
#include "editor/help/help_overlay.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "setting/settings.h"
#include "sheet/layers/ink_canvas_recycler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <array>

namespace pavilune::editor {
namespace {

constexpr int DebugLogWidth = 560;

using Dictionary::GetString;

// Both arguments are taken by value so that they live in the coroutine's own frame across the
// waits.
Task<> MoveLibraryAsync(QPointer<Editor> editor, QString location)
{
    if (location == Settings::AppFolderOption())
        co_return;
    StorageFolder root;
    // This text serves when the folder comes back null without an exception. A thrown Error puts
    // its own message in its place, and both cases then end in the same Error below.
    QString problem = GetString("LocationNotReachable", location);
    try {
        root = AppStorageFolder::GetStorageFolder(location);
    } catch (const Error& failure) {
        problem = MessageOf(failure);
    }
    if (!root) {
        LocationBox::Forget(location);
        throw Error(problem + ' ' + GetString("NotesStay"));
    }
    if (!editor)
        co_return;
    // Only afterwards, so that a start after a crash in the middle of the copying finds the library whole.
    const QScopeGuard store([&] {
        if (NoteData::RootFolder().Contains(root) && root.Contains(NoteData::RootFolder())) {
            Settings::AppFolderOption.Set(location);
            LocationBox::Remember(location);
        }
    });
    try {
        co_await editor->Session().MoveLibraryAsync(root);
    } catch (const Error&) {
        // This handler runs before the guard above. If the library did reach the new root before
        // the failure, the guard therefore remembers the location again.
        LocationBox::Forget(location);
        throw;
    }
}

Task<> ShowSettingsAsync(QPointer<Editor> editor)
{
    SettingsFlyout flyout;
    QObject::connect(&flyout, &SettingsFlyout::Updated, editor, &Editor::OnSettingsUpdated);
    co_await flyout.ShowAsync();
    // The editor may have gone while the flyout was open; MoveLibraryAsync tests for that before
    // it uses the pointer.
    co_await MoveLibraryAsync(editor, flyout.ChosenLocation());
}

std::array<StorageFolder, 3> OwnFolders()
{
    return {StorageFolder(AppFolders::LocalPath()), StorageFolder(AppFolders::CachePath()),
            StorageFolder(AppFolders::ConfigPath())};
}

Task<bool> ConfirmResetAsync(bool deletesNotes)
{
    const QString warning = deletesNotes ? ' ' + GetString("LocalFolderWarning") : QString();
    return MessageService::ConfirmDangerAsync(GetString("ResetAppData"), GetString("AboutToResetAppData") + warning,
                                              GetString("ResetAppDataAndExit"), GetString("Cancel"));
}

Task<> ResetAllDataAsync(QPointer<Editor> editor)
{
    // The extra warning is given only if the library lies inside one of the three folders that are
    // about to be deleted.
    const bool deletesNotes = std::ranges::any_of(
        OwnFolders(), [](const StorageFolder& own) { return own.Contains(NoteData::RootFolder()); });
    if (!co_await ConfirmResetAsync(deletesNotes) || !editor)
        co_return;
    // Also where the notes go: the open one may lie elsewhere, and no save may be running.
    if (!co_await editor->ConfirmCloseAsync() || !editor)
        co_return;

    // Logging stops first, so that no log line is written while the folders are being deleted.
    Logging::SetOn(false);
    for (const StorageFolder& own : OwnFolders()) {
        // These folders may lie inside one another, so one of them can already have gone with its
        // parent.
        if (own.Exists())
            own.DeletePermanently();
    }
    SettingsBase::Clear();
    QCoreApplication::exit();
}

/// A line over the pages that tells a developer what the editor holds.
QWidget* NewDebugLog(Editor& editor)
{
    auto* log = new QLabel;
    Theme::SetRole(log, Theme::Role::Card);
    log->setTextFormat(Qt::PlainText);
    log->setWordWrap(true);
    log->setFixedWidth(DebugLogWidth);
    log->setMargin(Metrics::Spacing);
    log->hide();
    const auto update = [log, &editor] {
        log->setText(GetString("DebugLog", editor.Session().CurrentNote()->Id(),
                               QString::number(InkCanvasRecycler::CountInUse())));
    };
    // The key that shows the card puts it away again.
    editor.Commands().Bind(Command::ShowDebugLog, [log, update] {
        update();
        log->setVisible(log->isHidden());
    });
    // The session is the context object, so the connection ends with it, and the update no longer
    // asks it for a note.
    QObject::connect(&editor.Sheets(), &SheetManager::ViewChanged, &editor.Session(), update);
    return log;
}

} // namespace

void BindProgramCommands(Editor& editor)
{
    editor.Commands().Bind(Command::Settings, [&editor] { return ShowSettingsAsync(&editor); });
    editor.Commands().Bind(Command::ResetAllData, [&editor] { return ResetAllDataAsync(&editor); });
    editor.Commands().Bind(Command::Help, [&editor] { help::HelpFlyout::Show(editor.Layout().hamburgerButton); });
    editor.Layout().AddContextBar(NewDebugLog(editor));
    QObject::connect(&editor.Session(), &NoteSession::Begun, [] { Spawn(RatingReviewDialog::TryRequestAsync()); });
}

// The caller owns the overlay and has to keep it for as long as it should stay on screen.
std::unique_ptr<Overlay> ShowDueHelp(Editor& editor)
{
    const auto pages = help::DuePages();
    if (pages.empty())
        return nullptr;
    auto overlay = std::make_unique<help::HelpOverlay>(pages);
    QObject::connect(overlay.get(), &help::HelpOverlay::LocationChosen, &editor, [&editor](const QString& location) {
        // The location is captured by value, because the move may start after the signal's
        // reference has expired.
        editor.Commands().RunWhenFree([&editor, location] { return MoveLibraryAsync(&editor, location); });
    });
    overlay->Show(editor.window());
    return overlay;
}

} // namespace pavilune::editor
