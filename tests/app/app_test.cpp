/*
 * Runs the application and its main window inside the test process, and checks how they start,
 * open files, save and end. App::Run blocks in the event loop, so a test queues its steps on
 * timers beforehand and they run once the window exists. Small pages defined here stand in for the
 * editor and record or hold up what the window asks of them. Other tests skip App and await the
 * start of a MainPage directly.
 */
#include "app/app.h"
#include "app/main_page.h"
#include "data/note_data.h"
#include "data/support/test_library.h"
#include "editor/editor.h"
#include "editor/support/skip_guide.h"
#include "platform/desktop/suspension.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "platform/ui/page.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "support/test_support.h"

#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <csignal>

namespace pavilune {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

/// Notes what the window asks of it, and never agrees to closing.
class StubbornPage : public Page {
public:
    explicit StubbornPage(Calls& calls) : _calls(calls) {}

    void OnNavigatedTo() override { _calls.push_back("shown"); }
    void OpenWith(const StorageFile& file) override { _calls.push_back(file.Name().toStdString()); }

    Task<> SuspendingSaveAsync() override
    {
        co_await DelayAsync({});
        // Recorded after an await, so the flag has to last until the save ends and not just until
        // it begins.
        _calls.push_back(Suspension::IsSuspending() ? "saved" : "saved without the flag");
    }

    Task<bool> ConfirmCloseAsync() override
    {
        _calls.push_back("asked");
        // The signal arrives while the close is still being decided. The refusal that follows may
        // stop the close, but not the end that the signal asks for.
        std::raise(SIGTERM);
        co_return false;
    }

private:
    // Belongs to the fixture, so the record can still be read after the window has deleted the
    // page.
    Calls& _calls;
};

class AppTest : public testing::Test {
protected:
    // The library's state is shared by the whole process, and without this the next test would
    // start with it.
    void TearDown() override { NoteData::Reset(); }

    Calls calls;
};

TEST_F(AppTest, APageMayRefuseTheCloseButtonButNotASignal)
{
    // The connection and the timer end with this object, so neither can reach `calls` after the
    // test.
    const QObject listener;
    QObject::connect(&Suspension::Instance(), &Suspension::Resumed, &listener, [&] { calls.push_back("resumed"); });
    QTimer::singleShot(0, &listener, [&] {
        auto* window = static_cast<MainPage*>(HostWindow());
        window->Navigate(new StubbornPage(calls));
        window->close();
    });
    EXPECT_EQ(App().Run({}), 0);
    // The close saves first and then asks. The refusal resumes the program, and the signal then
    // saves once more without asking again.
    EXPECT_THAT(calls, ElementsAre("shown", "saved", "asked", "resumed", "saved"));
    EXPECT_FALSE(Suspension::IsSuspending());
}

TEST_F(AppTest, ClosingTheWindowLetsWorkThatTheUserCouldCancelEndWhole)
{
    // A note that is being opened may have been written on already: only the user's Cancel stops it.
    /// Shows a bar that the user may cancel, and counts its steps until the end or the cancel.
    struct BusyPage : Page {
        explicit BusyPage(Calls& calls) : calls(calls) {}
        void OnNavigatedTo() override { Spawn(WorkAsync()); }

        Task<> WorkAsync()
        {
            const Progress::Scope bar(20);
            Progress::EnableInterrupt();
            int step = 0;
            // Twenty steps of 20 ms take at least 400 ms, and the close comes about 200 ms after
            // the page is shown. The work is then about half done, so "finished" means that the
            // close waited for it.
            while (step < 20 && !Progress::Interrupted()) {
                co_await DelayAsync(std::chrono::milliseconds(20));
                Progress::Step(++step);
            }
            // An interrupt leaves the loop before step 20, so the step count tells the two ends
            // apart.
            calls.push_back(step < 20 ? "cancelled" : "finished");
        }

        Calls& calls;
    };
    QTimer::singleShot(0, [this] {
        auto* window = static_cast<MainPage*>(HostWindow());
        window->Navigate(new BusyPage(calls));
        QTimer::singleShot(200, window, [window] { window->close(); });
    });
    EXPECT_EQ(App().Run({}), 0);
    EXPECT_THAT(calls, ElementsAre("finished"));
}

TEST_F(AppTest, ASaveThatFailsAtASignalShowsInTheExitStatus)
{
    struct FailingPage : Page {
        // Not a coroutine, as it has no co_ keyword: the error leaves the call itself and not an
        // awaited task, and the caller has to catch it there too.
        Task<> SuspendingSaveAsync() override { throw Error("The disk is full."); }
    };
    const test::ErrorCollector errors;
    QTimer::singleShot(0, [] {
        static_cast<MainPage*>(HostWindow())->Navigate(new FailingPage);
        std::raise(SIGTERM);
    });
    EXPECT_EQ(App().Run({}), 1);
    EXPECT_FALSE(Suspension::IsSuspending());
}

TEST_F(AppTest, ClosingEndsAtTheStopLimitWithWhatWasWrittenByThen)
{
    /// Writes its first page, then waits until the test lets it go on.
    struct StuckPage : Page {
        explicit StuckPage(std::coroutine_handle<>& held) : _held(held) {}

        Task<> SuspendingSaveAsync() override
        {
            test::Scratch().File("first.png").Write("written");
            // The save never ends by itself, since only the test resumes it.
            co_await Held{_held};
        }

        struct Held {
            std::coroutine_handle<>& held;
            // Never ready, so the coroutine is suspended and its handle passed to the test.
            bool await_ready() const { return false; }
            void await_suspend(std::coroutine_handle<> handle) const { held = handle; }
            void await_resume() const {}
        };
        std::coroutine_handle<>& _held;
    };
    std::coroutine_handle<> held;
    QSemaphore release;
    std::atomic_bool workerEnded = false;
    // Keeps a pool thread busy, so that the end of the program can't count on idle workers.
    QThreadPool::globalInstance()->start([&] {
        // Without a limit of its own the end would wait for it.
        release.tryAcquire(1, 30'000);
        workerEnded = true;
    });
    // Turns null if the window is deleted elsewhere, which makes the delete at the end harmless.
    QPointer<QWidget> window;
    QTimer::singleShot(0, [&] {
        window = HostWindow();
        static_cast<MainPage*>(window.data())->Navigate(new StuckPage(held));
        window->close();
    });
    // Where the close waits for the save, only this ends it.
    QTimer::singleShot(20'000, [] { QCoreApplication::exit(2); });

    {
        // The save is stuck, so the run can end only through this limit, and it reports 1 for the
        // unfinished save.
        App app(std::chrono::milliseconds(200));
        EXPECT_EQ(app.Run({}), 1);
        EXPECT_EQ(test::Scratch().File("first.png").ReadAll(), "written");
        // So that nothing is left suspended when the test ends.
        held.resume();
    }
    // Still false, so the run returned without waiting for the worker.
    EXPECT_FALSE(workerEnded);

    // The worker uses `release` and `workerEnded` by reference, so it must be done before they go
    // out of scope.
    release.release();
    QThreadPool::globalInstance()->waitForDone();
    // The program would end here; the test takes back the window that it left to the worker.
    delete window.data();
}

TEST_F(AppTest, ASignalDoesNotWaitForTheAnswerToAQuestion)
{
    const test::TestLibrary library;
    library.AddNote("Work/Memo");
    const StorageFolder other = test::Scratch().CreateFolder("Drive");
    // The new place already has a folder named like the project in the library.
    other.CreateFolder("Work");
    test::SkipGuide();

    bool asked = false;
    QTimer user;
    // With no interval set the timer fires on every turn of the event loop. An early turn, once
    // the editor exists, asks for the move; a later one finds the question open and raises the
    // signal.
    user.callOnTimeout([&] {
        auto* editor = HostWindow()->findChild<editor::Editor*>();
        // The exchange marks the request as made, so it is queued once however often the timer
        // fires.
        if (editor && !std::exchange(asked, true)) {
            editor->Commands().RunWhenFree([editor, other] { return editor->Session().MoveLibraryAsync(other); });
        } else if (test::OpenDialog()) {
            user.stop();
            std::raise(SIGTERM);
        }
    });
    user.start();
    EXPECT_EQ(App().Run({}), 0);
    // The question was never answered, so the library stays where it was.
    EXPECT_EQ(NoteData::RootFolder(), library.Root());
}

TEST_F(AppTest, OnlyAUsableFileReachesThePageInFront)
{
    const StorageFile picture = test::Scratch().File("picture.png");
    picture.Write(Imaging::EncodePng(QImage(1, 1, QImage::Format_Mono)));
    // Has the right ending but no image inside, so the name alone must not be enough.
    const StorageFile text = test::Scratch().File("text.png");
    text.Write("no picture");

    test::ErrorCollector errors;
    MainPage window;
    // A file that is missing is reported, and the start still goes on to open the library.
    test::Await(window.StartAsync(test::Scratch().File("missing.pdf")));
    EXPECT_TRUE(NoteData::RootFolder().Exists());
    window.Navigate(new StubbornPage(calls));
    window.OpenWith(text);
    window.OpenWith(StorageFile(test::Scratch().CreateFolder("Album").Path()));
    window.OpenWith(picture);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("missing.pdf"), HasSubstr("text.png"),
                                               AllOf(HasSubstr("Album"), HasSubstr("It is a folder"))));

    const QPointer above = new Page;
    window.Navigate(above);
    window.OpenWith(picture);
    window.GoBack();
    // The page that is left is deleted later and not within GoBack, so the test waits for it.
    EXPECT_TRUE(test::WaitUntil([&] { return !above; }));
    // "picture.png" appears once: the second time another page was in front. Going back shows the
    // first page again.
    EXPECT_THAT(calls, ElementsAre("shown", "picture.png", "shown"));
}

TEST_F(AppTest, StartsInFullScreenWhenItWasLeftSo)
{
    Settings::FullScreen.Set(true);
    MainPage window;
    test::Await(window.StartAsync({}));
    EXPECT_TRUE(window.isFullScreen());
    window.Navigate(new Page);
    // Has to change both the window and the stored setting, or the next start would bring back the
    // old state.
    window.CurrentPage()->ToggleFullScreen();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(Settings::FullScreen());
}

TEST_F(AppTest, SaysOnceWhyTheLocationCannotHoldTheLibrary)
{
    const StorageFolder location = test::Scratch().CreateFolder("Drive");
    // A file with the name of the library's folder blocks that folder from being made.
    location.CreateFile(Settings::Storage);
    Settings::AppFolderOption.Set(location.Path());
    std::vector<std::string> shown;
    QTimer user;
    // Closes each dialog as it appears and keeps its text. A second message would add an entry and
    // fail the check for exactly one.
    user.callOnTimeout([&] {
        if (Dialog* dialog = test::OpenDialog()) {
            shown.push_back(dialog->Text().toStdString());
            dialog->Finish(Dialog::Result::None);
        }
    });
    user.start();
    MainPage window;
    test::Await(window.StartAsync({}));
    EXPECT_THAT(shown, ElementsAre(testing::AllOf(HasSubstr('"' + location.Path().toStdString() + "\" can't hold"),
                                                  HasSubstr("Choose another location"))));
}

TEST_F(AppTest, SaysWhichOfItsFoldersCannotBeWritten)
{
    // Plain files now stand where the two folders belong, so neither folder can be made.
    for (const QString& path : {AppFolders::ConfigPath(), AppFolders::LocalPath()})
        StorageFile(path).Write("in the way");

    test::ErrorCollector errors;
    QTimer user;
    user.callOnTimeout([&] {
        errors.Messages();
        if (const Dialog* question = test::OpenDialog())
            question->Button(Dialog::Result::Secondary)->click();
    });
    user.start();
    EXPECT_EQ(App().Run({}), 0);
    EXPECT_THAT(errors.Messages(), Contains(HasSubstr(AppFolders::ConfigPath().toStdString())));
    EXPECT_THAT(errors.Messages(), Contains(HasSubstr(AppFolders::LocalPath().toStdString())));
}

} // namespace
} // namespace pavilune
