// The program's one window. It runs the start-up sequence and holds a stack of pages, of which it shows the top one.
// App owns it.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QList>
#include <QWidget>

class QStackedLayout;

namespace pavilune {

class Page;

class MainPage : public QWidget {
    Q_OBJECT

public:
    /// Brings up the settings, and counts the launch.
    MainPage();

    /// Shows the window, finds the library and starts reading it. `file`, unless null, is then opened.
    Task<> StartAsync(StorageFile file);

    /// Takes `page`, and shows it above the others, which stay alive.
    void Navigate(Page* page);
    /// Deletes the page in front, and shows the one beneath.
    void GoBack();
    /// Null until there is one.
    Page* CurrentPage() const;

    /// These go to the page in front. A file that can't be opened gets a message instead.
    void OpenWith(const StorageFile& file);
    Task<> SuspendingSaveAsync();
    Task<bool> ConfirmCloseAsync();

signals:
    /// The window never closes by itself.
    void CloseRequested();
    void Minimized();
    void Restored();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Browse();
    void ShowInPreferredMode();
    void BringToFront(Page* page);

    QStackedLayout* _pages;
    bool _started = false;
    /// Handed over before the start was done, to be opened in turn.
    QList<StorageFile> _pendingFiles;
};

} // namespace pavilune
