/*
 * Makes choices in the paper chooser and follows them to the paper of the open note, to the stored
 * defaults, and to the pens, ink, shapes and text on the page. The note's own paper and the
 * defaults are separate: a choice goes to both, while a note that merely differs from the defaults
 * leaves them alone. Each test begins with the chooser open, so those that work on the page itself
 * close it first with Escape. Changes that arrive later are waited for.
 */
#include "editor/controls/paper/paper_tile.h"
#include "editor/support/toolbar_fixture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "entities/text/text_builder.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/ui/theme.h"
#include "setting/settings.h"
#include "storage/support/pickers.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

namespace pavilune::editor {
namespace {

class PaperChooserTest : public test::ToolbarFixture {
protected:
    // The base fixture is complete when this body runs, so the toolbar can be clicked here
    // already.
    PaperChooserTest() { Click("Paper/Choose"); }

    void PickColor(const char* code) const
    {
        // The code serves as the name of the swatch and as the expected colour, so this works only
        // for colours that the palette offers. Others have to be typed into the colour box.
        Click("Paper/Color");
        Click(code);
        ASSERT_TRUE(test::WaitUntil([&] { return paper.backgroundColor == QColor(code); }));
    }

    // A reference, so that a test sees what the chooser changes and can also set up the note's
    // paper directly.
    PaperSettings& paper = SettingsCurrent::Paper();
};

TEST_F(PaperChooserTest, ChoicesReachTheNoteAndTheDefaults)
{
    EXPECT_EQ(Shown<PaperTile>().size(), Settings::English() ? 36 : 26);
    Click("PaperDaily");
    // The border line and the writing pane start switched on, so one click on each switches it
    // off. Both the note and the defaults have to follow.
    Click("Paper/Landscape");
    Click("Paper/BorderLine");
    Click("Paper/WritingPane");
    EXPECT_TRUE(Button("PaperDaily").isChecked());
    EXPECT_EQ(paper.paperName, "/Assets/Paper/Landscape/HighRes/daily.png");
    EXPECT_EQ(Settings::PaperName(), paper.paperName);
    EXPECT_FALSE(paper.borderLine || Settings::BorderLine() || Settings::WritingArea());
    EXPECT_GT(SheetAt(0).GetPageSize().width(), SheetAt(0).GetPageSize().height());
}

TEST_F(PaperChooserTest, ANoteKeepsItsOwnDesignAndColourWhenItIsTurnedOrNothingIsPicked)
{
    // Set on the note directly, past the chooser, so that its paper differs from the stored
    // defaults.
    paper.paperName = "/Assets/Paper/Portrait/HighRes/monthly.png";
    paper.backgroundColor = 0xF5F5DC;
    Click("Paper/Color");
    Click("Color/Add");
    EXPECT_EQ(Shown<QLineEdit>().at(0)->text(), "#F5F5DC") << "the paper's colour";
    // One Escape for the colour box and one for the palette. The chooser beneath them has to stay,
    // as the next click needs it.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    Click("Paper/Landscape");
    QCoreApplication::processEvents();
    // Turning exchanges only the folder in the path, Portrait for Landscape, and keeps the file
    // name. The default stays at the square ruled paper because no design was picked.
    EXPECT_EQ(paper.paperName, "/Assets/Paper/Landscape/HighRes/monthly.png");
    EXPECT_EQ(paper.backgroundColor, QColor(0xF5F5DC));
    EXPECT_EQ(Settings::PaperName(), "/Assets/Paper/Square/HighRes/ruled.png");
}

TEST_F(PaperChooserTest, DarkPaperClosesItAndSwapsBlackAndWhitePens)
{
    PickColor("#F5F5DC");
    // A light colour leaves the chooser open. The dark one below closes it, so it is opened again
    // before white is picked.
    EXPECT_TRUE(Overlay::Top());
    PickColor("#181818");
    EXPECT_FALSE(Overlay::Top());
    EXPECT_TRUE(Theme::IsDark());
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::white));
    EXPECT_EQ(TextBuilder::WritingColor(), QColor(Qt::white));
    EXPECT_EQ(Settings::FontColor(), QColor(Qt::black)) << "only a choice is stored";
    // Red isn't the counterpart of either paper, so it isn't swapped.
    EXPECT_EQ(Pen(1).GetPenAttributes().color, QColor(Qt::red));

    Click("Paper/Choose");
    PickColor("#FFFFFF");
    EXPECT_EQ(TextBuilder::WritingColor(), QColor(Qt::black));
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::black));
}

TEST_F(PaperChooserTest, WhatIsDrawnAndTypedOnAPaperOfTheColourThatItWasGivenComesBackInThatColour)
{
    // Red, given on white, shows white on red paper; what the pen and the typing make there is red on white again.
    Press(Qt::Key_Escape);
    Pen(1).click();
    Settings::FontColor.Set(Qt::red);
    Click("Paper/Choose");
    Click("Paper/Color");
    Click("Color/Add");
    Shown<QLineEdit>().at(0)->selectAll();
    QTest::keyClicks(Shown<QLineEdit>().at(0), "#FF0000");
    Click("OkButton/Content");
    ASSERT_TRUE(test::WaitUntil([&] { return paper.backgroundColor == QColor(Qt::red); }));
    // Escape is pressed only while something is open, since it would otherwise go to the editor
    // itself.
    if (Overlay::Top())
        Press(Qt::Key_Escape);
    ASSERT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::white));

    // One stroke, one shape and one text box with a letter, all made while the red pen shows white
    // on the red paper.
    Drag({200, 200}, {600, 200});
    Press(Qt::Key_G);
    Drag({200, 400}, {600, 600});
    Press(Qt::Key_T);
    Drag({200, 800}, {900, 900});
    QTest::keyClicks(page->focusWidget(), "b");
    Press(Qt::Key_Escape);
    // The reference is used again after the paper has changed, so recolouring has to keep the same
    // shape object.
    const auto& shape = static_cast<const Shape&>(*SheetAt(0).GetShapeLayer().Items().at(0));
    const auto letterColor = [this] {
        QTextCursor cursor(static_cast<Text&>(*SheetAt(0).GetTextLayer().Items().at(0)).Box().document());
        // charFormat() describes the character before the cursor, so at the end of the text it is
        // that of the typed letter. It is read anew at each call because the colour changes in
        // between.
        cursor.movePosition(QTextCursor::End);
        return cursor.charFormat().foreground().color();
    };
    ASSERT_THAT(Strokes(), testing::SizeIs(1));
    EXPECT_EQ(Strokes()[0]->Attributes().color, QColor(Qt::white));
    EXPECT_EQ(shape.GetAttributes().color, QColor(Qt::white));
    EXPECT_EQ(letterColor(), QColor(Qt::white));

    Click("Paper/Choose");
    PickColor("#FFFFFF");
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::red));
    EXPECT_EQ(Strokes()[0]->Attributes().color, QColor(Qt::red));
    EXPECT_EQ(shape.GetAttributes().color, QColor(Qt::red));
    EXPECT_EQ(letterColor(), QColor(Qt::red));
}

TEST_F(PaperChooserTest, OtherPaperIsSavedAtOnceForThePageListAndTheGalleryThatShowTheFiles)
{
    Press(Qt::Key_Escape);
    Open({1, 2, 3});
    Click("Paper/Choose");
    PickColor("#181818");
    // The new paper counts as an unsaved change at first and has to be written within three
    // seconds without a command. The stroke counts then show that no page lost its ink.
    EXPECT_FALSE(Sheets().IsUpToDate());
    EXPECT_TRUE(test::WaitUntil([this] { return Sheets().IsUpToDate(); }, std::chrono::seconds(3)));
    EXPECT_THAT(StrokesOnDisk(), testing::ElementsAre(1, 2, 3));
}

TEST_F(PaperChooserTest, APictureBecomesThePaperUnlessThePickerIsCancelled)
{
    Click("PaperCustom");
    // Cancelling has to put the mark back on the design that was in use.
    test::CancelPicker();
    EXPECT_TRUE(Button("PaperRuled").isChecked());

    QImage picture(40, 50, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    const QString path = test::Scratch().Path() + "/mine.png";
    ASSERT_TRUE(picture.save(path));
    Click("PaperCustom");
    test::Pick(path);
    ASSERT_TRUE(test::WaitUntil([&] { return !SheetAt(0).GetPaperImage().isNull(); }));
    // The setting holds the word "custom" in place of a path to a design.
    EXPECT_EQ(Settings::PaperName(), "custom");
    EXPECT_FALSE(Overlay::Top());
}

} // namespace
} // namespace pavilune::editor
