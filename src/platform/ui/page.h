// A screen that fills the main window, such as the editor or the gallery. The window owns it, and tells the page in
// front what the desktop wants of the program.
#pragma once

#include "platform/async/async.h"
#include "platform/error.h"
#include "platform/files/storage_item.h"

#include <QWidget>

namespace pavilune {

/// A save has failed, and the page has seen to it that the user knows.
struct SaveFailure : Error {
    using Error::Error;
};

class Page : public QWidget {
public:
    using QWidget::QWidget;

    /// The page has come to the front: for the first time, or because the one above it has gone.
    virtual void OnNavigatedTo() {}
    /// The desktop asks the program to open `file`.
    virtual void OpenWith(const StorageFile& /*file*/) {}
    /// Writes whatever is unsaved. It must not wait for the user, who may not be there.
    virtual Task<> SuspendingSaveAsync() { co_return; }
    /// The user is closing the window, and the suspension save has run. False keeps the program going. A signal
    /// ends the program without asking.
    virtual Task<bool> ConfirmCloseAsync() { co_return true; }

    /// Puts the page's window into full screen, or takes it out.
    void ToggleFullScreen() { window()->setWindowState(window()->windowState() ^ Qt::WindowFullScreen); }
};

} // namespace pavilune
