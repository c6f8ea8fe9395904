/*
 * Checks what a page puts on the clipboard and what it makes of the content there. CommandOnAll
 * selects the whole page and copies, cuts or clones it, Offer puts the formats of another program
 * on the clipboard instead, and Paste returns the box of what landed. Where a test undoes a paste
 * with one Undo and finds the page empty, it also shows that the paste is a single step.
 */
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "sheet/clipboard.h"
#include "sheet/history/history.h"
#include "sheet/selection/selection_actions.h"
#include "sheet/support/sheet_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCharFormat>

#include <gmock/gmock.h>

#include <map>

namespace pavilune::test {
namespace {

using Formats = std::map<QString, QByteArray>;

class Pasting : public SheetFixture {
protected:
    // The clipboard is shared by the whole program, so what a test left there would reach the next
    // one.
    ~Pasting() override { QGuiApplication::clipboard()->clear(); }

    void CommandOnAll(const QString& tag)
    {
        SetMode(Modes::Selecting);
        Page().SelectAllLayers();
        SelectionActions::SelectionCommand(Page(), tag);
    }

    /// Yields the box around what was pasted.
    QRectF Paste(int page = 0)
    {
        // Pasted items end up selected; without this the box could also cover what was selected
        // before.
        Page(page).UnselectAll();
        Await(Clipboard::PasteAsync(&Page(page)));
        return Page(page).GetSelectedBoundingRectangle();
    }

    /// As another program would.
    static void Offer(const Formats& formats)
    {
        auto content = std::make_unique<QMimeData>();
        for (const auto& [type, bytes] : formats)
            content->setData(type, bytes);
        QGuiApplication::clipboard()->setMimeData(content.release());
    }
};

TEST_F(Pasting, ACopyLandsBesideItsPlaceAsOneStepAndStaysTogether)
{
    DrawShape(EntityType::rect, {200, 200}, {400, 400});
    CommandOnAll("Copy");
    SetMode(Modes::Inking);
    EXPECT_EQ(Paste(), QRectF(250, 250, 200, 200));
    // Both pastes land 50 beyond the copied shape, at 200 + 50. After Cut below, the offset grows
    // from 50 to 100 though the first paste was undone.
    EXPECT_EQ(Paste(), QRectF(250, 250, 200, 200));
    History::Undo();
    History::Undo();

    const QRectF ink = DrawStroke({250, 250}, {350, 350})->BoundingRect();
    CommandOnAll("Cut");
    EXPECT_TRUE(Page().IsEmpty());
    for (const double step : {50, 100}) {
        EXPECT_EQ(Paste(), QRectF(200 + step, 200 + step, 200, 200));
        EXPECT_EQ(BoundingRectOf(Page().GetSelectedStrokes()), ink.translated(step, step));
        // One Undo must take away both the shape and the ink, which have moved by the same step.
        History::Undo();
        EXPECT_TRUE(Page().IsEmpty());
    }
}

TEST_F(Pasting, CloneSelectsOnlyTheCopyAndKeepsItOnThePage)
{
    const double bottom = Page().GetPageSize().height();
    view.ChangeView({0, bottom}, 1);
    // Shifted by 50 both ways, the copy would reach bottom + 40. It is held back so that it ends
    // at the page's edge: across it moves the full 50, down only 10.
    DrawShape(EntityType::rect, {200, bottom - 110}, {300, bottom - 10});
    CommandOnAll("Clone");
    EXPECT_EQ(Page().GetShapeLayer().Items().size(), 2U);
    EXPECT_EQ(Page().GetSelectedBoundingRectangle().toRect(), QRectF(250, bottom - 100, 100, 100).toRect());
}

TEST_F(Pasting, EveryPasteLandsOnScreen)
{
    DrawShape(EntityType::rect, {200, 200}, {400, 400});
    CommandOnAll("Copy");
    AddPage();
    // Scrolls to a part of the second page away from the copy's own place near 250, 250, so the
    // paste has to land elsewhere.
    view.ChangeView({900, On(1, {0, 1500}).y()}, 1);
    for (int paste = 0; paste < 3; ++paste)
        EXPECT_TRUE(view.VisibleRect().contains(Page(1).mapRectToScene(Paste(1))));
}

TEST_F(Pasting, TextOfAnotherProgramComesBeforeAnOlderCopy)
{
    const QByteArray rtf = R"({\rtf1\ansi\b rich})";
    // Readable RTF wins, then plain text, then HTML. RTF that cannot be read is passed over, and
    // the next format on offer is used.
    const struct {
        Formats formats;
        QString text;
    } cases[] = {
        {{{"text/plain", "plain"}}, "plain"},
        {{{"text/plain", "plain"}, {"text/html", "<b>html</b>"}}, "plain"},
        {{{"text/plain", "plain"}, {"text/html", "<b>html</b>"}, {"text/rtf", rtf}}, "rich"},
        {{{"text/richtext", rtf}}, "rich"},
        {{{"text/plain", "plain"}, {"text/html", "<b>html</b>"}, {"text/rtf", "}{ no RTF"}}, "plain"},
        {{{"text/html", "<p>only <b>html</b></p>"}}, "only html"},
        {{{"text/html", "<a href='https://example.org/'>a link</a>"}}, "a link"},
        {{{"text/html", "<table><tr><td>cell</td></tr></table>"}}, "cell"},
        {{{"text/html", "<ul><li>item</li></ul>"}, {"text/rtf", "}{ no RTF"}}, "item"},
    };
    DrawShape(EntityType::rect, {200, 200}, {400, 400});
    // Leaves the program's own content on the clipboard, which each Offer then has to replace.
    CommandOnAll("Cut");
    for (const auto& each : cases) {
        Offer(each.formats);
        EXPECT_TRUE(view.VisibleRect().contains(Paste()));
        ASSERT_EQ(Page().GetTextLayer().Items().size(), 1U);
        EXPECT_EQ(static_cast<Text&>(*Page().GetTextLayer().Items()[0]).GetAsciiValue().trimmed(), each.text);
        History::Undo();
        EXPECT_TRUE(Page().IsEmpty());
    }
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

TEST_F(Pasting, PlainTextCanBeReadOnDarkPaper)
{
    SetPaperColor(QColor(30, 30, 30));
    Offer({{"text/plain", "plain"}});
    Paste();
    EXPECT_EQ(static_cast<Text&>(*Page().GetTextLayer().Items().at(0)).GetFormat().foreground().color(),
              QColor(Qt::white));
}

TEST_F(Pasting, APictureIsTakenAsAFileOrAsPixels)
{
    const QByteArray file = PagePicture(Qt::red, {60, 40});
    // The picture wins over the caption offered with it, and its file is kept byte for byte.
    Offer({{"image/png", file}, {"text/plain", "a caption"}});
    EXPECT_EQ(Paste().size(), QSizeF(60, 40));
    EXPECT_EQ(static_cast<Picture&>(*Page().GetPictureLayer().Items().at(0)).Source()->Bytes(), file);

    QGuiApplication::clipboard()->setImage(QImage::fromData(PagePicture(Qt::blue, {30, 50})));
    EXPECT_EQ(Paste().size(), QSizeF(30, 50));
}

TEST_F(Pasting, TheUserHearsOfWhatCannotBePasted)
{
    DrawStroke({250, 250}, {350, 350});
    CommandOnAll("Cut");
    for (const Formats& nothing : {Formats{}, Formats{{"text/html", "<img src='picture.png'>"}}}) {
        Offer(nothing);
        Paste();
        // Closes the message, so that the next one is shown.
        errors.Messages();
    }
    EXPECT_THAT(errors.Messages(), testing::ElementsAre("Cannot paste from clipboard", "Cannot paste from clipboard"));

    for (const char* type : {"image/png", "application/x-pavilune-ink"}) {
        // The list of messages keeps growing over the test, so only those after this count belong
        // to the current format.
        const std::size_t before = errors.Messages().size();
        Offer({{type, "damaged"}});
        Paste();
        const std::vector<std::string>& all = errors.Messages();
        EXPECT_THAT(std::vector(all.begin() + before, all.end()),
                    testing::Contains(testing::StartsWith("Error retrieving data from Clipboard: ")));
    }
    EXPECT_TRUE(Page().IsEmpty());
}

} // namespace
} // namespace pavilune::test
