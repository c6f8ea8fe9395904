/*
 * Takes the real program along its main road: start, draw, save, close and reset. Each test works
 * from outside with mouse, keys and signals, and then judges the files that are left on disk. The
 * folders stay in place between two starts within a test, which lets the second run continue what
 * the first one saved.
 */
#include "app/support/desktop.h"
#include "entities/loader/png_loader.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "setting/settings.h"
#include "support/test_support.h"

#include <QFile>

#include <csignal>

namespace pavilune {
namespace {

class MainRoad : public testing::Test {
protected:
    // Written before the program starts, so that it is there when the settings are read. The reset
    // test also uses it as a value that has to disappear.
    MainRoad() { AppFolders::Config().File("settings.ini").Write("[General]\nsaveFullPage=false\n"); }

    void Start(const QStringList& arguments = {})
    {
        program = desktop.Start(arguments);
        window = desktop.WindowOf(*program, "Untitled");
    }

    void Draw(int y) const
    {
        // The stop halfway gives the stroke a point between its ends. Each %1 is replaced by the
        // same height, so the line is level.
        desktop.Run(
            "xdotool",
            QString("mousemove 600 %1 mousedown 1 mousemove 700 %1 mousemove 800 %1 mouseup 1").arg(y).split(' '));
    }

    StorageFile FirstPage() const { return AppFolders::Local().Folder(Settings::Storage).File("Untitled#01.png"); }
    int StrokesOnDisk() const { return test::Await(PngLoader::LoadAsync(FirstPage())).numStrokes; }

    const test::Desktop desktop;
    std::unique_ptr<test::Process> program;
    QString window;
};

TEST_F(MainRoad, StrokesOutlastAKillAfterASaveAndAnImmediateClose)
{
    Start();
    Draw(400);
    // This saves at once, where the autosave would wait for its countdown.
    desktop.Minimize(window, [&] { return FirstPage().Size() > 0; });
    // SIGKILL can't be caught, so only what was saved before it can survive.
    program->Signal(SIGKILL);
    EXPECT_EQ(program->WaitForExit(), -1);

    Start();
    Draw(500);
    EXPECT_EQ(desktop.Close(*program), 0);
    // One stroke from before the kill and one from the run that was closed right after drawing.
    EXPECT_EQ(StrokesOnDisk(), 2);
    EXPECT_FALSE(QImage(FirstPage().Path()).isNull());
}

TEST_F(MainRoad, OpensAPictureFromTheCommandLineAsANewNote)
{
    QImage picture(85, 110, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const StorageFile file = test::Scratch().File("scan.png");
    file.Write(Imaging::EncodePng(picture));
    Start({file.Path()});
    EXPECT_EQ(desktop.Close(*program), 0);
    const QImage page(FirstPage().Path());
    // The new page shows the red picture at its centre, and the close alone was enough to save it.
    EXPECT_EQ(page.pixelColor(page.rect().center()), QColor(Qt::red));
}

TEST_F(MainRoad, TheResetRemovesOnlyTheProgramsOwnFiles)
{
    const StorageFile outside = test::Scratch().CreateFile("not ours");
    // A link from the program's folder to a place outside it. The reset must remove the link
    // itself and not follow it, or `outside` would be deleted too.
    ASSERT_TRUE(QFile::link(test::Scratch().Path(), AppFolders::Local().Folder("link").Path()));
    Start();
    // From the dialog itself, Tab goes to its first button.
    desktop.Run("xdotool", {"key", "ctrl+shift+r", "Tab", "Return"});
    EXPECT_EQ(program->WaitForExit(), 0);
    EXPECT_TRUE(outside.Exists());
    EXPECT_FALSE(StorageFolder(AppFolders::LocalPath()).Exists());
    EXPECT_FALSE(StorageFolder(AppFolders::TemporaryPath()).Exists());
    // Empty because the settings file went with the rest.
    EXPECT_EQ(test::StoredSetting("saveFullPage"), "");
}

} // namespace
} // namespace pavilune
