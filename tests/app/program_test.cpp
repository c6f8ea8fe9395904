/*
 * Runs the built program as a separate process and judges it from outside, by its exit status, its
 * output, its log and settings.ini on disk. The first test needs no display; the others start the
 * program on a Desktop and end it through its window or by a signal. Tests and program meet only
 * in files, so settings must be written before the start that is to read them.
 */
#include "app/support/desktop.h"
#include "platform/files/app_folders.h"
#include "support/test_support.h"

#include <csignal>

namespace pavilune {
namespace {

using testing::HasSubstr;

std::string Log()
{
    const StorageFile log = AppFolders::Local().TryGetFile("LogFile.txt");
    // Empty text for a log that isn't there, so that a caller can poll before the program has made
    // one.
    return log ? log.ReadAll().toStdString() : "";
}

bool WaitForLog(const char* text)
{
    return test::WaitUntil([&] { return Log().find(text) != std::string::npos; });
}

void WriteSettings(const QByteArray& lines)
{
    // In an INI file QSettings keeps keys without a group under [General], so `traceLog=true` is
    // read back as plain `traceLog`.
    AppFolders::Config().File("settings.ini").Write("[General]\n" + lines);
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay)
{
    // Every text contains the empty one, so the rows for `--nonsense` and `note.png` check the
    // exit status alone.
    const std::tuple<const char*, int, const char*> cases[]{
        {"--help", 0, "[FILE]"}, {"--version", 0, "Pavilune 1."}, {"--nonsense", 1, ""}, {"note.png", 1, ""}};
    for (const auto& [argument, status, output] : cases) {
        test::Process program(test::ProgramPath(), {argument});
        EXPECT_EQ(program.WaitForExit(), status) << argument;
        EXPECT_THAT(program.Output().toStdString(), HasSubstr(output));
    }
    // None of the four runs may leave a settings folder behind, not even the one that was given a
    // file.
    EXPECT_FALSE(StorageFolder(AppFolders::ConfigPath()).Exists());
}

TEST(Program, WritesTheDefaultsAndCountsItsStarts)
{
    const test::Desktop desktop;
    // Close returns only after the process has ended, so what is read below is the final state of
    // the file.
    EXPECT_EQ(desktop.Close(*desktop.Start()), 0);
    const std::pair<const char*, const char*> defaults[]{{"appLanched", "1"},
                                                         {"ratingRequested1", "false"},
                                                         {"traceLog", "false"},
                                                         {"autoSave", "true"},
                                                         {"appFolderOption", "Local App Folder"}};
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(test::StoredSetting(key), value) << key;

    // The second run finds the settings of the first, so the count goes from 1 to 2.
    EXPECT_EQ(desktop.Close(*desktop.Start()), 0);
    EXPECT_EQ(test::StoredSetting("appLanched"), "2");
}

TEST(Program, EndsWithSuccessAfterSuspending)
{
    // Signal numbers start at 1, which leaves 0 free to stand for the close button in the same
    // list.
    constexpr int CloseButton = 0;
    WriteSettings("traceLog=true\n");
    const test::Desktop desktop;
    for (const int ending : {CloseButton, SIGTERM, SIGINT, SIGHUP}) {
        AppFolders::Local().CreateFile("LogFile.txt");
        const auto program = desktop.Start();
        // The signals don't use the id, but they need the wait: the program is to be ended when
        // its window is up.
        const QString window = desktop.WindowOf(*program);
        if (ending == CloseButton)
            desktop.Run("wmctrl", {"-ic", window});
        else
            program->Signal(ending);
        EXPECT_EQ(program->WaitForExit(), 0) << ending;
        EXPECT_THAT(Log(), testing::ContainsRegex("Start session - .*Suspended\r\n")) << ending;
    }
}

TEST(Program, HandsItsFileToTheRunningInstanceAndLeavesItsScratchFilesAlone)
{
    WriteSettings("traceLog=true\n");
    // Made before the first start, which has to clear it away. "in use" is made after it and has
    // to survive the second start.
    const StorageFile leftOver = AppFolders::Temporary().CreateFile("left over");
    const test::Desktop desktop;
    const auto first = desktop.Start();
    const QString window = desktop.WindowOf(*first, "Untitled");
    EXPECT_FALSE(leftOver.Exists());
    desktop.Minimize(window, [] { return Log().find("Suspended") != std::string::npos; });

    const StorageFile inUse = AppFolders::Temporary().CreateFile("in use");
    // This file is never created. Its name has a space and a letter outside ASCII, and must reach
    // the log unharmed.
    EXPECT_EQ(desktop.Start({test::Scratch().File("gone ü.png").Path()})->WaitForExit(), 0);
    EXPECT_TRUE(WaitForLog("gone ü.png"));
    EXPECT_TRUE(inUse.Exists());

    // The message about the file is still open.
    EXPECT_EQ(desktop.Close(*first), 0);
    // The start that only handed its file over is not counted.
    EXPECT_EQ(test::StoredSetting("appLanched"), "1");
}

TEST(Program, StartsAgainAfterItWasKilled)
{
    const test::Desktop desktop;
    const auto killed = desktop.Start();
    desktop.WindowOf(*killed);
    killed->Signal(SIGKILL);
    // WaitForExit gives -1 for an end by signal, so this also shows that the program didn't end by
    // itself first.
    EXPECT_EQ(killed->WaitForExit(), -1);
    EXPECT_EQ(desktop.Close(*desktop.Start()), 0);
}

} // namespace
} // namespace pavilune
