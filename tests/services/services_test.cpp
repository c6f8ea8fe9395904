/*
 * Checks the services that speak to the user: texts by key, the log file, message dialogs and the
 * progress dialog. Work that asks something is started first, answered through the helpers in
 * test, and then awaited. Logging, messages and progress are reached through static calls, so
 * their state outlives a single call and the order within a test matters: logging is switched on
 * before it writes, and progress stays open until Hide or the end of its outermost scope.
 */
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/support/fake_launcher.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest-spi.h>

namespace pavilune {
namespace {

using namespace std::chrono_literals;

TEST(Dictionary, FillsTokensAndFallsBackToTheKey)
{
    EXPECT_EQ(Dictionary::GetString("OkButton/Content"), "OK");
    EXPECT_EQ(Dictionary::GetString("ReplaceFile", "a %1"), "\"a %1\" exists already. Replace it?");
    // Asking for a key that has no text fails any test.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Dictionary::GetString("NoSuchKey"), "NoSuchKey"), "no text for the key");
    // EXPECT_NONFATAL_FAILURE wants exactly one failure, so the inner comparison must hold while
    // GetString reports the missing key. With tokens the fallback is an empty string instead of
    // the key.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Dictionary::GetString("NoSuchKey", "1", "2"), ""), "no text for the key");
}

TEST(Dictionary, HoldsEachKeyOnceAndWithAText)
{
    QFile file(":/texts/en.txt");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    QSet<QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QString key = line.section('=', 0, 0).trimmed();
        EXPECT_FALSE(keys.contains(key)) << key.toStdString() << " stands twice";
        // The token matters: with one, a key without text yields an empty string, while without
        // one the key itself would come back and pass.
        EXPECT_NE(Dictionary::GetString(key, "token"), "") << key.toStdString();
        keys.insert(key);
    }
}

TEST(Logging, WritesLinesOnlyWhileItIsOn)
{
    const StorageFile log = AppFolders::Local().File("LogFile.txt");
    Logging::Message("unheard");
    EXPECT_FALSE(log.Exists());

    Logging::SetOn(true);
    test::Await(RunOnWorker([] { Logging::Message("één"); }));
    ASSERT_TRUE(test::WaitUntil([&] { return log.Exists(); }));
    MessageService::ShowNoWait("<b>two");
    MessageService::ShowNoWait("<b>two");
    EXPECT_EQ(test::AnswerDialog(), "<b>two");
    EXPECT_EQ(test::OpenDialog(), nullptr);
    // The repeated message opened one dialog but is logged twice, and the line from the worker
    // thread stands in the same file before them.
    EXPECT_EQ(log.ReadAll(), "één\r\n<b>two\r\n<b>two\r\n");

    test::FakeLauncher launcher;
    Logging::BrowseForFile();
    EXPECT_THAT(launcher.opened, testing::ElementsAre(QUrl::fromLocalFile(log.Parent().Path())));
    launcher.succeeds = false;
    EXPECT_THROW(Logging::BrowseForFile(), Error);
}

TEST(MessageService, GivesTheKeyOfTheButtonChosen)
{
    // The empty answer stands for closing the dialog without a button, which yields an empty key.
    // The other two yield the very key that was passed in.
    for (const QString answer : {"OkButton/Content", "Cancel", ""}) {
        auto asking = MessageService::ShowConfirmationAsync("", "PickFolder", "OkButton/Content", "Cancel");
        EXPECT_EQ(test::WaitForDialog().Title(), "");
        if (answer.isEmpty())
            test::WaitForDialog().Close();
        else
            EXPECT_EQ(test::AnswerDialog(answer), "Choose a folder");
        EXPECT_EQ(test::Await(std::move(asking)), answer);
    }
}

TEST(Progress, ComesLateWithAllThatWasSaidAndCanBeCancelled)
{
    Progress::Show(0);
    EXPECT_FALSE(Progress::IsOpen());
    Progress::Show(10);
    Progress::Step(3, "Page");
    Progress::Show();
    EXPECT_FALSE(test::WaitUntil([] { return Overlay::Top() != nullptr; }, 200ms));
    ASSERT_TRUE(test::WaitUntil([] { return Overlay::Top() != nullptr; }));

    // Step without a number goes on from the last one: 3 was set before the dialog came up, so the
    // bar now shows 4.
    Progress::Step();
    Progress::Message("Page 4");
    EXPECT_EQ(Overlay::Top()->findChild<QProgressBar*>()->value(), 4);
    EXPECT_THAT(Overlay::Top()->findChildren<QLabel*>(), testing::Contains(testing::Property(&QLabel::text, "Page 4")));
    auto* cancel = Overlay::Top()->findChild<QPushButton*>();
    EXPECT_FALSE(cancel->isVisible());
    Progress::EnableInterrupt();
    EXPECT_TRUE(cancel->isVisible());
    cancel->click();
    EXPECT_TRUE(Progress::Interrupted() && Progress::IsOpen());

    // A new Show clears the interrupt but keeps the dialog that is open, so there is still just
    // one overlay.
    Progress::Show(5);
    EXPECT_FALSE(Progress::Interrupted());
    EXPECT_EQ(Overlay::Opened().size(), 1);
    Progress::Hide();
    EXPECT_EQ(Overlay::Top(), nullptr);
}

TEST(Progress, EscapeAndAClosingWindowManagerCancelAsTheButtonDoes)
{
    const std::function<void(QWidget*)> pressEscape = [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
    const std::function<void(QWidget*)> close = [](QWidget* dialog) {
        QCloseEvent closing;
        QApplication::sendEvent(dialog, &closing);
    };
    for (const auto& cancel : {pressEscape, close}) {
        Progress::Show(10);
        ASSERT_TRUE(test::WaitUntil([] { return Overlay::Top() != nullptr; }));
        Overlay* dialog = Overlay::Top();
        pressEscape(dialog);
        EXPECT_FALSE(Progress::Interrupted()) << "there is nothing to cancel yet";

        Progress::EnableInterrupt();
        cancel(dialog);
        EXPECT_TRUE(Progress::Interrupted());
        EXPECT_EQ(Overlay::Top(), dialog) << "it stays until the work has stopped";
        Progress::Hide();
    }
}

TEST(Progress, NeverCoversAQuestionAndEndsWithItsOutermostScope)
{
    {
        const Progress::Scope outer;
        {
            const Progress::Scope inner;
        }
        EXPECT_TRUE(Progress::IsOpen());
        MessageService::ShowNoWait("Read me");
        // Leaves the progress time to come up, which it must not do while the question waits. Once
        // that is answered the progress appears, since the outer scope still holds it open.
        test::Await(DelayAsync(600ms));
        EXPECT_EQ(Overlay::Top(), test::OpenDialog());
        test::AnswerDialog();
        EXPECT_TRUE(test::WaitUntil([] { return Overlay::Top() != nullptr; }));
    }
    EXPECT_FALSE(Progress::IsOpen());
    EXPECT_EQ(Overlay::Top(), nullptr);
}

} // namespace
} // namespace pavilune
