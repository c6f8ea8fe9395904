/*
 * Starts the program's window and then passes requests to the page in front. Start-up shows the
 * window, sets the library's root folder, starts reading the notes and puts an editor at the
 * bottom of the stack; browsing lays a gallery above it, and going back removes that again. Files
 * that arrive before the editor is there wait in a list. Closing, minimizing and restoring are
 * only signalled, and App decides what follows.
 */
#include "app/main_page.h"

#include "data/app_storage_folder.h"
#include "data/note_data.h"
#include "editor/editor.h"
#include "gallery/gallery.h"
#include "platform/desktop/product.h"
#include "platform/error.h"
#include "platform/files/file_error.h"
#include "platform/imaging/imaging.h"
#include "platform/ui/page.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "setting/rating_settings.h"
#include "setting/settings.h"
#include "storage/file_helper.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>

#include <utility>

namespace pavilune {
namespace {

constexpr QSize LeastSize(640, 480);
constexpr QSize PreferredSize(1280, 860);

/// Opening a file puts the open note away, so what is plainly unusable is turned down before that, with a message.
bool CanOpen(const StorageFile& file)
{
    try {
        if (QFileInfo(file.Path()).isDir())
            throw FileError("open", file.Path(), "It is a folder, not a picture or a PDF file");
        // The size itself is not used: the call is made for the Error it throws if the picture
        // can't be read.
        if (!FileHelper::IsPDF(file))
            Imaging::SizeOfFile(file.Path());
        else if (!file.Exists() || !QFileInfo(file.Path()).isReadable())
            throw FileError("read", file.Path(), "It is missing, or you may not read it");
        return true;
    } catch (const Error& failure) {
        MessageService::ShowNoWait(MessageOf(failure));
        return false;
    }
}

} // namespace

MainPage::MainPage() : _pages(new QStackedLayout(this))
{
    setWindowTitle(Product::Name());
    setMinimumSize(LeastSize);
    // Takes at most nine tenths of the free screen area: with 1366 x 768 available, the window
    // becomes 1229 x 691.
    resize(PreferredSize.boundedTo(screen()->availableSize() * 0.9));

    // Comes before StartAsync, which reads the full-screen setting to show the window.
    Settings::Initialize();
    RatingSettings::IncrementLaunch();
}

Task<> MainPage::StartAsync(StorageFile file)
{
    // The window may be deleted while the prompt below is awaited. This pointer is then null, and
    // no member is touched after it.
    const QPointer self(this);
    Logging::StartSession();
    ShowInPreferredMode();
    Guarded(SettingsBase::Flush);

    // Carries the failure out of the catch block, where co_await is not allowed. It stays empty if
    // the folder was set.
    QString problem;
    try {
        NoteData::SetRootFolder(AppStorageFolder::GetStorageFolder(Settings::AppFolderOption()));
    } catch (const Error& failure) {
        problem = MessageOf(failure);
    }
    co_await AppStorageFolder::PromptIfAccessErrorAsync(problem);
    if (!self)
        co_return;
    // Not awaited, so the editor appears while the notes are still being read. The root folder
    // must be set by now.
    Spawn(NoteData::ReloadAllAsync());

    auto* editor = new editor::Editor(file && CanOpen(file) ? file : StorageFile());
    connect(editor, &editor::Editor::OnBrowse, this, &MainPage::Browse);
    Navigate(editor);
    // Set once a page is in front, so that OpenWith stops queueing. The exchange below empties the
    // list first, and the loop runs over its own copy.
    _started = true;
    for (const StorageFile& pending : std::exchange(_pendingFiles, {}))
        OpenWith(pending);
}

void MainPage::Navigate(Page* page)
{
    _pages->addWidget(page);
    BringToFront(page);
}

void MainPage::GoBack()
{
    // The bottom page stays, so there is always one to return to.
    if (_pages->count() < 2)
        return;
    Page* left = CurrentPage();
    _pages->removeWidget(left);
    // Deleted later, because the page may be the sender of the signal that led here and is still
    // running.
    left->deleteLater();
    BringToFront(static_cast<Page*>(_pages->widget(_pages->count() - 1)));
}

Page* MainPage::CurrentPage() const
{
    // The cast holds because Navigate, which takes only a Page, is the one place that adds to the
    // stack.
    return static_cast<Page*>(_pages->currentWidget());
}

void MainPage::OpenWith(const StorageFile& file)
{
    if (!_started)
        _pendingFiles << file;
    else if (CanOpen(file) && CurrentPage())
        Guarded([&] { CurrentPage()->OpenWith(file); });
}

Task<> MainPage::SuspendingSaveAsync()
{
    if (Page* page = CurrentPage())
        co_await page->SuspendingSaveAsync();
}

Task<bool> MainPage::ConfirmCloseAsync()
{
    Page* page = CurrentPage();
    co_return page ? co_await page->ConfirmCloseAsync() : true;
}

void MainPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Leaves just the flags that differ. Restoring a minimized full-screen window changes
    // Minimized alone, so the full-screen setting is not written.
    const Qt::WindowStates changed = static_cast<QWindowStateChangeEvent*>(event)->oldState() ^ windowState();
    if (changed & Qt::WindowMinimized)
        emit isMinimized() ? Minimized() : Restored();
    else if (changed & Qt::WindowFullScreen)
        Settings::FullScreen.Set(isFullScreen());
}

void MainPage::closeEvent(QCloseEvent* event)
{
    // Keeps the window open while App saves and asks. The end comes from App leaving the event
    // loop.
    event->ignore();
    emit CloseRequested();
}

void MainPage::Browse()
{
    auto* gallery = new gallery::Gallery;
    connect(gallery, &gallery::Gallery::GoBack, this, &MainPage::GoBack);
    Navigate(gallery);
}

void MainPage::ShowInPreferredMode()
{
    if (Settings::FullScreen())
        showFullScreen();
    else
        show();
}

void MainPage::BringToFront(Page* page)
{
    _pages->setCurrentWidget(page);
    page->setFocus();
    // Called for a new page and for one uncovered by GoBack, after it has become current and has
    // the focus.
    Guarded([page] { page->OnNavigatedTo(); });
}

} // namespace pavilune
