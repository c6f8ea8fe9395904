/*
 * Works the list of page previews by mouse, pen, finger, keys and menu, and checks that rows,
 * sheets and files stay in step. Input goes through the page's window where possible, so the
 * list's own gesture handling decides whether a movement scrolls, drags or opens the menu. After
 * an action, Pages waits for the work to settle, compares each row with its sheet and returns the
 * stroke counts on disk; since tests give the pages different counts, these show the page order.
 * One test uses the picture maker alone, without a list or a window.
 */
#include "editor/sheet_manager/preview/page_images.h"
#include "editor/sheet_manager/preview/pages_preview_list.h"
#include "editor/sheet_manager/sheet_scroll_viewer.h"
#include "editor/support/editor_fixture.h"
#include "services/dictionary.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "storage/support/pickers.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPdfDocument>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <span>

namespace pavilune::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Device { Mouse, Pen, Finger };

class PreviewListTest : public test::EditorFixture {
protected:
    // Looked up on every call and dereferenced at once, so the page has to be started or a note
    // opened before this is used.
    PagesPreviewList& List() const { return *page->findChild<PagesPreviewList*>(); }

    /// In the window, `down` of the way from the row's top to its bottom.
    QPoint Row(int index, double down = 0.5) const
    {
        // Taking off the scroll position turns a place in the whole list into one in the viewport.
        // Nothing is clamped: a row that is scrolled out of view gives a point outside the
        // viewport.
        const int y = int((index + down) * PageRow::Height()) - List().verticalScrollBar()->value();
        return List().viewport()->mapTo(page.get(), QPoint(List().width() / 2, y));
    }

    /// Through the window, which makes the list's mouse events out of those of the pen and the finger.
    void Send(Device device, QEventPoint::State state, QPoint at)
    {
        // The devices are static, so each is made once and outlives the events that refer to it.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        static const QPointingDevice pen("pen", 1, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                                         QInputDevice::Capability::Position, 1, 3);
        QWindow* window = page->windowHandle();
        // A state that is neither pressed nor released is sent as a move.
        const bool pressed = state == QEventPoint::Pressed;
        const bool released = state == QEventPoint::Released;
        if (device == Device::Finger) {
            // Auto commit is off, so the explicit commit below is what sends the event, and it
            // does so without processing other events.
            auto touch = QTest::touchEvent(window, screen, false);
            pressed ? touch.press(0, at) : released ? touch.release(0, at) : touch.move(0, at);
            // No timer runs in between, so a busy machine does not make the finger rest.
            touch.commit(false);
        } else if (device == Device::Pen) {
            const auto type = pressed    ? QEvent::MouseButtonPress
                              : released ? QEvent::MouseButtonRelease
                                         : QEvent::MouseMove;
            // The first button argument names the button that caused the event, so a move has
            // none. The second gives the buttons held afterwards, so a release has none.
            QMouseEvent event(type, at, window->mapToGlobal(at), pressed || released ? Qt::LeftButton : Qt::NoButton,
                              released ? Qt::NoButton : Qt::LeftButton, {}, &pen);
            QApplication::sendEvent(window, &event);
        } else if (pressed || released) {
            QTest::mouseEvent(pressed ? QTest::MousePress : QTest::MouseRelease, window, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseMove(window, at);
        }
    }

    // Presses at the first point, moves through the rest and releases at the last. A single point
    // makes a tap without any move, and the list must not be empty.
    void Drag(const QList<QPoint>& way, Device device = Device::Mouse)
    {
        Send(device, QEventPoint::Pressed, way.first());
        for (const QPoint at : way.mid(1))
            Send(device, QEventPoint::Updated, at);
        Send(device, QEventPoint::Released, way.last());
        Settle();
    }

    void Tap(int index) { Drag({Row(index)}); }

    void Choose(int index, const char* key)
    {
        // The context menu event goes to the viewport in its own coordinates, while Row answers in
        // those of the page.
        const QPoint at = List().viewport()->mapFrom(page.get(), Row(index));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, page->mapToGlobal(Row(index)));
        QApplication::sendEvent(List().viewport(), &event);
        // Read straight after the event, so the menu has to be open by the time the event returns.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QList<QAction*> items = menu->actions();
        // Items are found by their translated text, so the key has to be the one the menu itself
        // uses.
        const auto item = std::ranges::find(items, Dictionary::GetString(key), &QAction::text);
        ASSERT_NE(item, items.end()) << key;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
    }

    /// The strokes of each page on disk, once every row has been checked to stand for its page's file.
    std::vector<int> Pages()
    {
        Settle();
        EXPECT_EQ(List().Pages().rowCount(), Sheets().GetSheetList().GetCount());
        for (int index = 0; index < List().Pages().rowCount(); ++index)
            EXPECT_EQ(List().Pages().At(index).file.Path(), SheetAt(index).File().Path()) << index;
        return StrokesOnDisk();
    }
};

TEST_F(PreviewListTest, MakesPicturesOnlyForTheRowsInView)
{
    library.AddNote("Work/Long", 60);
    // The folder and the name are set before the start, which then opens this note.
    Settings::ProjectPath.Set(library.Folder("Work").Path());
    Settings::NoteName.Set("Long");
    Start();
    const auto hasPicture = [&](int row) { return !List().Pages().At(row).image.isNull(); };
    // The row at the lower edge. With rows 200 high in a viewport of 700, for example, this is row
    // 3, the fourth one.
    const int last = List().viewport()->height() / PageRow::Height();
    ASSERT_TRUE(test::WaitUntil([&] { return hasPicture(0) && hasPicture(last); }));
    // Checked once the visible rows are done, so a picture here would show that rows out of view
    // are drawn as well.
    EXPECT_FALSE(hasPicture(last + 1));

    List().scrollToBottom();
    ASSERT_TRUE(test::WaitUntil([&] { return hasPicture(59); }));
    EXPECT_FALSE(hasPicture(30));
    EXPECT_FALSE(hasPicture(0)) << "far rows let go of their pictures";
}

TEST_F(PreviewListTest, FollowsTheViewTheSavesAndThePaper)
{
    // Without timed saves, the picture can change only through the save that the test asks for.
    Settings::AutoSave.Set(false);
    Open({1, 2, 3});
    Tap(2);
    // The page has reached the top when a point just inside the view's corner lies at or below the
    // page's upper edge.
    ASSERT_TRUE(test::WaitUntil([&] { return Sheets().View().mapToScene(5, 5).y() >= SheetAt(2).y(); }));
    // Here the pages are scrolled and not the list, and the list's current row has to follow.
    Sheets().GetScrollViewer().ScrollToPage(0);
    ASSERT_TRUE(test::WaitUntil([&] { return List().currentIndex().row() == 0 && List().Pages().At(0).isCurrent; }));

    const QImage before = List().Pages().At(0).image;
    Write(0);
    test::Await(Sheets().SaveAsync());
    EXPECT_TRUE(test::WaitUntil([&] { return List().Pages().At(0).image != before; }));

    // The second page's picture holds only its content: the paper comes into it without a save.
    const QColor cream(255, 240, 200);
    Settings::BackgroundColor.Set(cream);
    page->OnSettingsUpdated();
    EXPECT_TRUE(test::WaitUntil([&] { return List().Pages().At(1).image.pixelColor(2, 2) == cream; }));

    // A Letter page 150 wide is 150 * 11 / 8.5 = 194.1 high, and in landscape 150 * 8.5 / 11 =
    // 115.9. The fraction is dropped in both.
    EXPECT_EQ(PageRow::PictureSize(), QSize(150, 194));
    Settings::PaperLandscape.Set(true);
    page->OnSettingsUpdated();
    EXPECT_EQ(PageRow::PictureSize(), QSize(150, 115));
    // The second row has to start at the new row height, so the list must have laid out its rows
    // again.
    EXPECT_EQ(List().visualRect(List().Pages().index(1)).top(), PageRow::Height());
}

TEST(PageImages, ShowEachPageWholeOnTheOpenNotesPaper)
{
    QImage ink(500, 250, QImage::Format_ARGB32);
    // A new image holds undefined pixels, so it has to be cleared before half of it is painted.
    ink.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is complete before it is used.
    // The left half is yellow and the right half stays transparent.
    QPainter(&ink).fillRect(0, 0, 250, 250, Qt::yellow);
    const QColor night(20, 30, 60);
    test::TestLibrary library;
    // The ink is 500 by 250 and lies at (1000, 1500) on its page. At 0.1236 it runs from 123.6 to
    // 185.4 across, yellow up to 154.5, so x = 139 and x = 170 hit the middles of its two halves.
    // The second page names no paper and must get that of the open note.
    library.AddNote("Work/Night", {test::ContentOnlyPage(ink, {1000, 1500}, PaperSettings{.backgroundColor = night}),
                                   test::ContentOnlyPage(ink, {1000, 1500}), test::PagePicture(Qt::red, {400, 200})});
    library.Load();
    SettingsCurrent::Paper().backgroundColor = night;
    PageImages rows;
    const PageFiles files = library.Get("Work/Night")->files.GetFiles();
    for (int row = 0; row < 3; ++row)
        rows.Add(row, files[row]);
    // Waits until all three rows are current, so no check reads a picture that is still to be
    // replaced.
    const auto drawn = [&rows](int row) {
        EXPECT_TRUE(
            test::WaitUntil([&] { return rows.At(0).isCurrent && rows.At(1).isCurrent && rows.At(2).isCurrent; }));
        return rows.At(row).image;
    };
    rows.SetRowsInView(0, 2);

    // A Letter page, at 0.1236 pixels to one of the page's picture. The wide picture is fitted and centred.
    const std::pair<QPoint, QColor> content[] = {
        {{2, 2}, night}, {{306, 397}, night}, {{139, 200}, Qt::yellow}, {{170, 200}, night}};
    // The picture of 400 by 200 becomes 309 by 154.5 and is centred in a height of 400, so it
    // covers about 123 to 277. The points at 100 and 300 therefore show paper.
    const std::pair<QPoint, QColor> picture[] = {
        {{154, 100}, night}, {{2, 200}, Qt::red}, {{306, 200}, Qt::red}, {{154, 300}, night}};
    // Both arrays have four entries, which gives their spans one type. If one array gets another
    // length, this list no longer compiles.
    for (const auto& [row, pixels] : {std::pair{1, std::span(content)}, {2, std::span(picture)}}) {
        const QImage image = drawn(row);
        EXPECT_EQ(image.size(), QSize(309, 400)) << row;
        for (const auto& [at, color] : pixels)
            EXPECT_EQ(image.pixelColor(at), color) << row << ": " << at.x() << ", " << at.y();
    }

    // Other paper gets pictures of its own, though the files stay as they are.
    SettingsCurrent::Paper().backgroundColor = Qt::white;
    // The wait in drawn relies on this having marked the rows as out of date before it returns.
    rows.RedrawAll();
    EXPECT_EQ(drawn(1).pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(PreviewListTest, APageThatBecomesTheFirstGetsThePaperWithoutWaitingForTheTimedSave)
{
    Settings::AutoSave.Set(false);
    Settings::BackgroundColor.Set(Qt::black);
    Open({1, 2, 3});
    // The general setting is now white while the open note stays black, so black at the end can
    // come only from the note.
    Settings::BackgroundColor.Set(Qt::white);
    SettingsCurrent::Paper().backgroundColor = Qt::black;

    Drag({Row(2), Row(1), Row(0, 0.25)});
    // Timed saves are off, so the reordering itself has to write the paper into the page that is
    // now first.
    ASSERT_TRUE(test::WaitUntil([&] { return Sheets().IsUpToDate(); }));
    // Leaving the note and coming back reads the paper from disk again.
    Run(Command::Browse);
    page->OnNavigatedTo();
    EXPECT_THAT(Pages(), ElementsAre(3, 1, 2));
    EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, QColor(Qt::black));
}

TEST_F(PreviewListTest, MousePenAndFingerReorderThePages)
{
    Open({1, 2, 3});
    QSignalSpy reorders(&List(), &PagesPreviewList::PageReorder);
    // A drop in the upper part of a row goes before it, one at 0.8 goes after it. The signal
    // carries the old indexes in their new order: 2, 0, 1 turns pages 1, 2, 3 into 3, 1, 2.
    Drag({Row(2), Row(1), Row(0, 0.25)});
    EXPECT_THAT(reorders.at(0).at(0).value<std::vector<int>>(), ElementsAre(2, 0, 1));
    EXPECT_THAT(Pages(), ElementsAre(3, 1, 2));
    Drag({Row(0), Row(1), Row(1, 0.8)}, Device::Pen);
    EXPECT_THAT(Pages(), ElementsAre(1, 3, 2));
    // The first move goes 40 sideways, which makes the finger pick up the page; a first move up or
    // down would scroll the list.
    Drag({Row(1), Row(1) + QPoint(40, 0), Row(2, 0.8)}, Device::Finger);
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3));

    // A finger that rests picks the page up, whichever way it goes then.
    Send(Device::Finger, QEventPoint::Pressed, Row(1));
    const auto* gesture = List().findChild<ListGesture*>();
    ASSERT_TRUE(test::WaitUntil([&] { return gesture->IsLifted(); }));
    Send(Device::Finger, QEventPoint::Updated, Row(0, 0.3));
    Send(Device::Finger, QEventPoint::Released, Row(0, 0.3));
    EXPECT_THAT(Pages(), ElementsAre(2, 1, 3));

    List().setFocus();
    Tap(0);
    // Control and Down move the current page one place down, so 2, 1, 3 becomes 1, 2, 3.
    Press(Qt::ControlModifier | Qt::Key_Down);
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3));
}

TEST_F(PreviewListTest, AFingerScrollsAndRestsForTheMenu)
{
    // Six pages make the list longer than its viewport, which the scrolling below needs.
    Open({1, 2, 3, 4, 5, 6});
    Send(Device::Finger, QEventPoint::Pressed, Row(1));
    ASSERT_TRUE(test::WaitUntil([&] { return List().findChild<ListGesture*>()->IsLifted(); }));
    // A finger that has rested and lifts without moving opens the menu for its row instead of
    // dropping the page.
    Send(Device::Finger, QEventPoint::Released, Row(1));
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_THAT(List().GetSelectedPageIndexes(), ElementsAre(1));
    QApplication::activePopupWidget()->close();

    // The first move is vertical and comes without a rest, so the list scrolls and the order
    // stays.
    Drag({Row(2), Row(2, 0.2), Row(1), Row(0)}, Device::Finger);
    EXPECT_TRUE(test::WaitUntil([&] { return List().verticalScrollBar()->value() > 0; }));
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(PreviewListTest, ADragWithoutAMoveLeavesTheListWorking)
{
    Open({1, 2, 3});
    // Selecting starts with page 0 as the one checked page, so a later tap on it unchecks the last
    // one and ends the selecting.
    Choose(0, "PageList/StartSelecting");
    // One drag ends on its own row, the other far to the side of the list. Neither may move a page
    // or end the selecting.
    Drag({Row(0), Row(1), Row(0)});
    Drag({Row(0), Row(2), Row(2) + QPoint(500, 0)});
    EXPECT_TRUE(List().IsMultiSelection());
    Tap(0);
    EXPECT_FALSE(List().IsMultiSelection()) << "the last page was unchecked";

    Send(Device::Mouse, QEventPoint::Pressed, Row(0));
    Send(Device::Mouse, QEventPoint::Updated, Row(2));
    // Escape calls the drag off while the button is still down, so the release that follows must
    // not drop the page.
    Press(Qt::Key_Escape);
    Send(Device::Mouse, QEventPoint::Released, Row(2));
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3));
}

TEST_F(PreviewListTest, TheMenuActsOnItsOwnPageAndAsksBeforeDeletingInk)
{
    Open({1, 2, 3});
    // Page 0 is made current, so the menu on row 1 shows that it acts on the row under it and not
    // on the current one.
    Tap(0);
    Choose(1, "PageList/Delete");
    EXPECT_EQ(List().currentIndex().row(), 1);
    EXPECT_THAT(test::AnswerDialog("Cancel"), HasSubstr("this page"));
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3));
    // Enter and Escape give the harmless answer.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Choose(1, "PageList/Delete");
        QTest::keyClick(&test::WaitForDialog(), key);
        Settle();
        EXPECT_THAT(Pages(), ElementsAre(1, 2, 3));
    }
    Choose(1, "PageList/Delete");
    test::AnswerDialog("OkButton/Content");
    EXPECT_THAT(Pages(), ElementsAre(1, 3));

    Choose(0, "PageList/Duplicate");
    EXPECT_THAT(Pages(), ElementsAre(1, 1, 3));
    Choose(0, "PageList/Insert");
    // The new page has no strokes, for which 0 or a lower count is accepted.
    EXPECT_THAT(Pages(), ElementsAre(1, testing::Le(0), 1, 3));
    Choose(1, "PageList/Delete");
    EXPECT_THAT(Pages(), ElementsAre(1, 1, 3)) << "an empty page goes without a question";
}

TEST_F(PreviewListTest, SeveralPagesAreMovedDuplicatedExportedAndDeletedTogether)
{
    Open({1, 2, 3});
    // The menu checks the first page and the tap adds the second. The selection keeps that order,
    // so select(2, 0) is reported as 2, 0.
    const auto select = [&](int first, int second) {
        Choose(first, "PageList/StartSelecting");
        Tap(second);
    };
    select(2, 0);
    Sheets().GetScrollViewer().ScrollToPage(1);
    test::Await(SignalAsync(&Sheets(), &SheetManager::ViewChanged));
    EXPECT_THAT(List().GetSelectedPageIndexes(), ElementsAre(2, 0)) << "scrolling leaves the checks alone";
    // The checked pages move together and keep their page order, not the order in which they were
    // checked: 1 and 3 come before 2.
    Drag({Row(2), Row(1), Row(0, 0.25)});
    EXPECT_THAT(Pages(), ElementsAre(1, 3, 2));
    EXPECT_FALSE(List().IsMultiSelection());

    select(0, 1);
    const QString pdf = test::Scratch().File("two.pdf").Path();
    Click("PageSelection/ExportPDF");
    test::Pick(pdf);
    test::AnswerDialog("No");
    Settle();
    // The file is read back to show that it holds the two checked pages and not the whole note.
    QPdfDocument document;
    document.load(pdf);
    EXPECT_EQ(document.pageCount(), 2);

    // The pages are still checked after the export. Their copies follow the last of them as a
    // group, so 1, 3, 2 becomes 1, 3, 1, 3, 2.
    Click("PageSelection/Duplicate");
    EXPECT_THAT(Pages(), ElementsAre(1, 3, 1, 3, 2));
    EXPECT_FALSE(List().IsMultiSelection());

    // Rows 0 and 2 are both pages of one stroke, which leaves 3, 3, 2.
    select(0, 2);
    Click("PageSelection/Delete");
    EXPECT_THAT(test::AnswerDialog("OkButton/Content"), HasSubstr("these pages"));
    EXPECT_THAT(Pages(), ElementsAre(3, 3, 2));

    select(0, 1);
    QAbstractButton& clear = Button("PageSelection/Clear");
    clear.click();
    EXPECT_FALSE(List().IsMultiSelection());
    EXPECT_FALSE(clear.isVisible());
}

} // namespace
} // namespace pavilune::editor
