/*
 * Chooses tools, pens, shapes and the ruler by key, click and right tap, and checks the mode, the
 * marks on the buttons and what is stored. The pattern behind most tests is that a first click on
 * a tool or pen takes it and a second click, or a right tap at once, opens its choices. A button
 * goes by the name of its current variant, so that name changes with the choice. Some tests then
 * draw on the page to show that the choice reaches the ink or shape.
 */
#include "base/drawing_attributes.h"
#include "editor/controls/pens/stroke_preview.h"
#include "editor/controls/tools/text_and_shape_glyph.h"
#include "editor/controls/tools/tool_buttons.h"
#include "editor/support/toolbar_fixture.h"
#include "entities/ink/point_eraser.h"
#include "entities/shapes/shape.h"
#include "setting/pens.h"
#include "setting/settings.h"

#include <QSlider>

#include <set>

namespace pavilune::editor {
namespace {

using PenToolbarTest = test::ToolbarFixture;
using Type = PenAttributes::Type;

TEST_F(PenToolbarTest, KeysChooseTheToolAndMarkOnlyItsButton)
{
    const std::tuple<Qt::Key, Modes, const char*> keys[]{{Qt::Key_E, Modes::Erasing, "Tool/EraserStroke"},
                                                         {Qt::Key_G, Modes::Shaping, "Tool/Shape"},
                                                         {Qt::Key_S, Modes::Selecting, "Tool/SelectRectangle"},
                                                         {Qt::Key_T, Modes::Texting, "Tool/Text"},
                                                         {Qt::Key_V, Modes::Viewing, "Tool/View"},
                                                         {Qt::Key_I, Modes::Inking, "Tool/InkFreehand"},
                                                         {Qt::Key_Q, Modes::Inking, "Tool/InkFreehand"}};
    for (const auto& [key, mode, button] : keys) {
        SCOPED_TRACE(char(key));
        Press(key);
        EXPECT_EQ(Sheets().GetCurrentMode(), mode);
        EXPECT_TRUE(Button(button).isChecked());
        EXPECT_EQ(std::ranges::count_if(Shown<ToolButton>(), &ToolButton::isChecked), 1);
        // Inking and shaping both draw with the current pen, so its button stays marked in these
        // two modes.
        EXPECT_EQ(Pen(0).isChecked(), mode == Modes::Inking || mode == Modes::Shaping);
    }
}

TEST_F(PenToolbarTest, TheRulerKeysShowSwitchAndHideIt)
{
    const PenToolbar& toolbar = The<PenToolbar>();
    // Each row states what holds after its key, starting from the row before. R shows the ruler
    // and hides it again, P brings the protractor, and R then switches to the ruler instead of
    // hiding it. Inking keeps the ruler, while selecting hides it.
    const std::tuple<Qt::Key, bool, RulerModes> steps[]{
        {Qt::Key_E, false, RulerModes::Ruler}, {Qt::Key_R, true, RulerModes::Ruler},
        {Qt::Key_R, false, RulerModes::Ruler}, {Qt::Key_P, true, RulerModes::Protractor},
        {Qt::Key_R, true, RulerModes::Ruler},  {Qt::Key_I, true, RulerModes::Ruler},
        {Qt::Key_S, false, RulerModes::Ruler}};
    for (const auto& [key, shown, kind] : steps) {
        Press(key);
        EXPECT_EQ(toolbar.GetRulerVisibility(), shown) << char(key);
        EXPECT_EQ(toolbar.GetRulerMode(), kind) << char(key);
    }
    // From selecting, the button shows the ruler and returns to inking in one click, without
    // opening any choices.
    Click("Tool/Ruler");
    EXPECT_TRUE(toolbar.GetRulerVisibility());
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Inking);
    EXPECT_FALSE(Overlay::Top());
}

TEST_F(PenToolbarTest, AFirstClickTakesAPenAndASecondEditsIt)
{
    // From the eraser, the first click has to change both the tool and the pen.
    Press(Qt::Key_E);
    Pen(1).click();
    EXPECT_FALSE(Overlay::Top());
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Inking);
    EXPECT_EQ(Sheets().GetCurrentPen(), Pens::Load()[1]);

    Pen(1).click();
    ASSERT_TRUE(Overlay::Top());
    The<QSlider>().setValue(9);
    // The same size of 9 is drawn 5 thick as a pen and 10 thick as a highlighter. The stored size
    // is still 9.
    EXPECT_EQ(The<StrokePreview>().Thickness(), 5);
    Click("Pen/Highlighter");
    EXPECT_EQ(The<StrokePreview>().Thickness(), 10);
    // Picking a colour ends the editing and closes the editor.
    Click("#008055");
    EXPECT_FALSE(Overlay::Top());

    const PenAttributes edited{.color = 0x008055, .size = 9, .type = Type::Highlighter};
    EXPECT_EQ(Pens::Load()[1], edited);
    Write();
    // The attributes of the stroke are turned back into those of a pen, so that type, size and
    // colour can be compared in one go.
    EXPECT_EQ(DrawingAttributes::Attributes2Pen(Strokes()[0]->Attributes()), edited);
}

TEST_F(PenToolbarTest, ANarrowWindowOffersEveryPenAndKeepsTheCurrentOneInSight)
{
    page->resize(800, 600);
    // At this width the tenth pen no longer fits and is hidden. The window has to stay at 800
    // rather than being widened by its toolbar.
    ASSERT_TRUE(test::WaitUntil([&] { return Pen(9).isHidden(); }));
    EXPECT_EQ(page->width(), 800);

    Click("Pen/All");
    ASSERT_EQ(Shown<PenButton>().size(), 10);
    // The last of the ten is pen 9, the one that was hidden.
    Shown<PenButton>().back()->click();
    EXPECT_FALSE(Overlay::Top());
    EXPECT_EQ(Sheets().GetCurrentPen().type, Type::Calligraphy);
    EXPECT_TRUE(Pen(9).isVisible() && Pen(9).isChecked());
    // isVisible() is also true for a button that its parent cuts off, so its place inside the
    // parent is checked too.
    EXPECT_TRUE(Pen(9).parentWidget()->rect().contains(Pen(9).geometry()));
}

TEST_F(PenToolbarTest, ASecondClickOnAToolOffersItsVariantsAndTheChoiceIsStored)
{
    Click("Tool/EraserStroke");
    EXPECT_FALSE(Overlay::Top());
    Click("Tool/EraserStroke");
    ASSERT_TRUE(Overlay::Top());
    EXPECT_TRUE(Button("Tool/EraserStroke").isChecked());
    Click("Tool/EraserLarge");
    // The variant has to reach the settings and the eraser itself, whose size becomes 100.
    EXPECT_EQ(Settings::EraserMode(), EraserModes::PointLarge);
    EXPECT_EQ(PointEraser::GetSize(), 100);

    RightTap(Button("Tool/InkFreehand"));
    Click("Tool/InkToShape");
    EXPECT_EQ(Settings::InkingMode(), InkingModes::InkToShape);
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Inking);
}

TEST_F(PenToolbarTest, SpacingIsNotStoredAsTheWayOfSelecting)
{
    RightTap(Button("Tool/SelectRectangle"));
    Click("Tool/SelectLasso");
    RightTap(Button("Tool/SelectLasso"));
    // Spacing is offered among the ways of selecting but is a mode of its own. The stored way
    // stays Lasso, and Escape has something to return to.
    Click("Tool/TwoPagesSpacing");
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::TwoPagesSpacing);
    EXPECT_EQ(Settings::SelectionMode(), SelectionModes::Lasso);
    EXPECT_TRUE(Button("Tool/TwoPagesSpacing").isChecked());

    Press(Qt::Key_Escape);
    EXPECT_TRUE(Button("Tool/SelectLasso").isChecked());
}

TEST_F(PenToolbarTest, TheShapeOutlastsTheChoiceOfTextAndOfAnotherPen)
{
    RightTap(Button("Tool/Shape"));
    std::set<QString> names;
    for (const IconButton* cell : Shown<IconButton>()) {
        // The cells have to carry readable names, not keys such as "Shape/text".
        EXPECT_FALSE(cell->accessibleName().contains("Shape/"));
        names.insert(cell->accessibleName());
    }
    // A set drops repeated names, so 35 means that many different ones.
    EXPECT_EQ(names.size(), 35);
    Click(TextAndShapeGlyph::GetName(EntityType::starfill));
    Click("Tool/Shape");
    Click("Shape/text");
    EXPECT_EQ(Sheets().GetCurrentMode(), Modes::Texting);
    EXPECT_EQ(SettingsBase::GetValue("lastObject"), "text");

    // Text was the last choice and is stored as such, yet G has to bring back the star. Taking pen
    // 2 after that must change only the colour and not leave shaping.
    Press(Qt::Key_G);
    Pen(2).click();
    Drag({300, 300}, {600, 600});
    ASSERT_EQ(SheetAt(0).GetShapeLayer().Items().size(), 1);
    const auto& shape = dynamic_cast<const Shape&>(*SheetAt(0).GetShapeLayer().Items()[0]);
    EXPECT_EQ(shape.Type(), EntityType::starfill);
    EXPECT_EQ(shape.GetAttributes().color, Pens::Load()[2].color);
}

} // namespace
} // namespace pavilune::editor
