/*
 * Cuts one page file of a stored note short, opens that note in the editor and checks the notice
 * that tells of the damage. The file is damaged before Start(), so that the load meets it, and the
 * tests then scroll to and from the page. Pages are indexed from 0 here while file names and the
 * notice count from 1, so index 6, "#07" and "Page 7" are the same page. The tests also follow the
 * kept ".damaged" copy through a save under another name.
 */
#include "base/page_metrics.h"
#include "editor/controls/damaged_page_notice.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "editor/support/editor_fixture.h"
#include "setting/settings.h"
#include "sheet/support/note_maker.h"

#include <QLineEdit>
#include <QTest>

namespace pavilune {
namespace {

using testing::HasSubstr;

class DamagedPageNoticeTest : public test::EditorFixture {
protected:
    /// Opens a note of ten pages whose seventh is cut short inside the chunk of this type: its ink, or its picture.
    void OpenWithDamagedPage(const char* cutIn = "sINK")
    {
        const StorageFolder folder = library.Folder("Work");
        const NotePtr note = test::Await(test::MakeNoteAsync(folder, "Trip", std::vector(10, 3)));
        const StorageFile seventh = folder.File("Trip#07.png");
        QByteArray bytes = seventh.ReadAll();
        // Keeps the four letters of the chunk type and 26 bytes after them, so the file ends
        // inside the chunk if its data is longer than that. A type that doesn't occur gives -1 and
        // would leave 29 bytes, less than the signature and header chunk of a PNG.
        bytes.truncate(bytes.indexOf(cutIn) + 30);
        seventh.Write(bytes);
        // These two settings name the note that is opened, so they have to be set before Start().
        Settings::ProjectPath.Set(folder.Path());
        Settings::NoteName.Set("Trip");
        Start();
    }

    // findChild() gives null where the page has no such child, so call this only after the editor
    // has been started.
    editor::DamagedPageNotice& Notice() const { return *page->findChild<editor::DamagedPageNotice*>(); }

    /// Waits until the page is at the top of the view, and read.
    void GoTo(int index)
    {
        Sheets().GetScrollViewer().ScrollToPage(index);
        // The point 5 pixels inside the view has to lie within the first 100 units of the page. A
        // failed ASSERT leaves only this helper, and the test goes on after the call.
        ASSERT_TRUE(test::WaitUntil([&] {
            const double top = Sheets().View().mapToScene(5, 5).y();
            return top >= SheetAt(index).y() && top < SheetAt(index).y() + 100 && SheetAt(index).IsLoaded();
        }));
    }
};

TEST_F(DamagedPageNoticeTest, TellsOnceWhileTheDamagedPageIsOnScreen)
{
    OpenWithDamagedPage();
    ASSERT_FALSE(Notice().isVisible());

    GoTo(6);
    ASSERT_TRUE(test::WaitUntil([&] { return Notice().isVisible(); }));
    EXPECT_EQ(Notice().Shown(), &SheetAt(6));
    EXPECT_THAT(Notice().Text().toStdString(), HasSubstr("Page 7 "));
    EXPECT_THAT(Notice().Text().toStdString(), HasSubstr("Trip#07.png.damaged"));
    EXPECT_THAT(Notice().Text().toStdString(), HasSubstr("picture of the page"));
    EXPECT_TRUE(library.Folder("Work").File("Trip#07.png.damaged").Exists());

    // Scrolling away hides the notice without counting as an answer, so it returns with the page.
    // After its button has been clicked, the same round trip must not bring it back.
    GoTo(1);
    EXPECT_FALSE(Notice().isVisible());
    GoTo(6);
    EXPECT_TRUE(test::WaitUntil([&] { return Notice().isVisible(); }));

    QTest::mouseClick(Notice().findChild<QAbstractButton*>(), Qt::LeftButton);
    EXPECT_FALSE(Notice().isVisible());
    GoTo(1);
    GoTo(6);
    EXPECT_FALSE(Notice().isVisible());
}

TEST_F(DamagedPageNoticeTest, TheKeptCopyGoesWithTheNoteThatIsSavedUnderAnotherName)
{
    OpenWithDamagedPage();
    GoTo(6);
    ASSERT_TRUE(test::WaitUntil([&] { return Notice().isVisible(); }));
    Press(Qt::CTRL | Qt::Key_S);
    Button("Options");
    // The cast to a reference throws std::bad_cast if the focus is on anything but a line edit, so
    // the test can't type the name into the wrong widget.
    auto& title = dynamic_cast<QLineEdit&>(*page->focusWidget());
    title.clear();
    QTest::keyClicks(&title, "Voyage");
    Press(Qt::Key_Return);
    Settle();

    EXPECT_EQ(OpenNote()->name, "Voyage");
    // The copy has to be renamed along with the pages, and the notice has to name the new file.
    EXPECT_TRUE(library.Folder("Work").File("Voyage#07.png.damaged").Exists());
    EXPECT_FALSE(library.Folder("Work").File("Trip#07.png.damaged").Exists());
    EXPECT_THAT(Notice().Text().toStdString(), HasSubstr("Voyage#07.png.damaged"));
}

TEST_F(DamagedPageNoticeTest, SaysWhenTheWholePageIsAPictureAndCoversNoneOfIt)
{
    OpenWithDamagedPage("IDAT");
    GoTo(6);
    ASSERT_TRUE(test::WaitUntil([&] { return Notice().isVisible(); }));
    EXPECT_THAT(Notice().Text().toStdString(), HasSubstr("picture of the page"));

    // Where a first line of writing would be.
    QRectF firstLine = SheetAt(6).sceneBoundingRect();
    firstLine.setHeight(2 * LineHeight);
    const PageView& view = Sheets().View();
    // mapFromScene() gives viewport coordinates. Adding the place of the viewport in the page
    // makes them comparable with the notice, which is mapped to the page too.
    const QRect shown =
        view.mapFromScene(firstLine).boundingRect().translated(view.viewport()->mapTo(page.get(), QPoint()));
    // Without this, a first line that had scrolled out of the window would pass the next check for
    // nothing.
    ASSERT_TRUE(QRect(QPoint(), page->size()).contains(shown.center()));
    EXPECT_FALSE(shown.intersects({Notice().mapTo(page.get(), QPoint()), Notice().size()}));
}

} // namespace
} // namespace pavilune
