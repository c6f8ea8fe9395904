/*
 * Works the colour palette in the pen editor by clicks and typed codes, and checks what becomes of
 * the colours and of the pens that use them. A change has to show in the stored palette, in the
 * stored pens and in the pen in hand. Brushes() and Pens::Load() are therefore called afresh for a
 * check, while the values taken at the start of a test serve as the state before. The palette
 * shows one swatch more than it has colours, so 29 colours make 30 swatches.
 */
#include "editor/support/toolbar_fixture.h"
#include "setting/brushes.h"
#include "setting/pens.h"

#include <QLineEdit>
#include <QTest>

namespace pavilune::editor {
namespace {

class PaletteTest : public test::ToolbarFixture {
protected:
    void TypeCode(const char* code) const
    {
        // Selecting first makes the typed code replace the colour that the box starts with.
        Shown<QLineEdit>().at(0)->selectAll();
        QTest::keyClicks(Shown<QLineEdit>().at(0), code);
    }

    void ConfirmColor() const
    {
        Click("OkButton/Content");
        ASSERT_TRUE(test::WaitUntil([] { return !Overlay::Top(); }));
    }
};

TEST_F(PaletteTest, AMixedColourIsAddedOrReplacesTheEditedOne)
{
    const std::vector<QColor> standard = Brushes().items;
    // One click is enough, since pen 0 is in hand from the start and a click on the current pen
    // opens its editor.
    Pen(0).click();
    ASSERT_EQ(Shown<Swatch>().size(), 30);
    EXPECT_TRUE(Shown<Swatch>()[0]->isChecked());
    Click("Color/Add");
    EXPECT_EQ(Shown<QLineEdit>().at(0)->text(), "#000000") << "the pen's colour";
    // Five digits make no colour, so the code can't be confirmed. Further down, six digits are
    // taken with the "#" and without it.
    TypeCode("12345");
    EXPECT_FALSE(Button("OkButton/Content").isEnabled());
    Click("Cancel");
    Click("Color/Add");
    EXPECT_EQ(Brushes().items, standard);

    TypeCode("#123457");
    ConfirmColor();
    EXPECT_EQ(Brushes().items.back(), QColor(0x123457));
    EXPECT_EQ(Pens::Load()[0].color, QColor(0x123457));

    Pen(0).click();
    RightTap(Button("#123457"));
    Click("Color/Edit");
    TypeCode("abcdef");
    ConfirmColor();
    // Editing replaces the colour in its place: the palette is still one longer than the standard
    // one, from the colour that was added before.
    EXPECT_EQ(Brushes().items.size(), standard.size() + 1);
    EXPECT_EQ(Brushes().items.back(), QColor(0xABCDEF));
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(0xABCDEF));
}

TEST_F(PaletteTest, DeletingAndResettingLeaveEveryPenItsColour)
{
    const std::vector<PenAttributes> pens = Pens::Load();
    // The first click takes the pen and the second opens its editor.
    Pen(1).click();
    Pen(1).click();
    // Red, which this pen uses, and black, which three others use.
    for (const char* color : {"#FF0000", "#000000"}) {
        RightTap(Button(color));
        Click("Color/Delete");
    }
    ASSERT_TRUE(Overlay::Top());
    // Two of the 29 colours are gone, which leaves 27 and so 28 swatches. The stored list is
    // shorter at once, but the swatches are waited for.
    EXPECT_TRUE(test::WaitUntil([this] { return Shown<Swatch>().size() == 28; }));
    EXPECT_EQ(Brushes().items.size(), 27);
    EXPECT_EQ(Sheets().GetCurrentPen(), pens[1]);
    EXPECT_EQ(Pen(0).GetPenAttributes(), pens[0]);
    EXPECT_EQ(Pens::Load(), pens);

    RightTap(Button("Color/Add"));
    // There is no colour under this entry that could be edited or deleted, but the reset is still
    // offered.
    EXPECT_FALSE(Button("Color/Edit").isEnabled() || Button("Color/Delete").isEnabled());
    Click("Color/Reset");
    EXPECT_TRUE(Button("#D1D3D4").isVisible());
    EXPECT_EQ(Shown<Swatch>().size(), 30);
    EXPECT_EQ(Pens::Load(), pens);
}

TEST_F(PaletteTest, EditingAColourRecoloursAtOnceThePensThatUseIt)
{
    const std::vector<PenAttributes> pens = Pens::Load();
    ASSERT_EQ(pens[0].color, QColor(Qt::black));
    // The editor of another pen than the one in hand.
    RightTap(Pen(2));
    RightTap(Button("#000000"));
    Click("Color/Edit");
    TypeCode("#102030");
    ConfirmColor();

    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(0x102030));
    // The button and the stored list are checked separately, as either could keep the old colour.
    // Pens 1 and 3 must come through unchanged.
    for (const int pen : {0, 2, 7, 8}) {
        EXPECT_EQ(Pen(pen).GetPenAttributes().color, QColor(0x102030)) << pen;
        EXPECT_EQ(Pens::Load()[pen].color, QColor(0x102030)) << pen;
    }
    EXPECT_EQ(Pens::Load()[1], pens[1]);
    EXPECT_EQ(Pen(3).GetPenAttributes(), pens[3]);
}

TEST_F(PaletteTest, DeletingTheLastColourBringsTheStandardOnesBack)
{
    Brushes palette;
    // A palette of one colour, saved before the pen editor opens, makes the deletion below empty
    // the list.
    palette.items = {Qt::red};
    palette.Save();
    Pen(0).click();
    RightTap(Button("#FF0000"));
    Click("Color/Delete");
    EXPECT_EQ(Brushes().items.size(), 29);
    EXPECT_TRUE(test::WaitUntil([this] { return Shown<Swatch>().size() == 30; }));
    // The pen in hand is black, so neither the deletion of red nor the return of the standard
    // colours may touch it.
    EXPECT_EQ(Sheets().GetCurrentPen().color, QColor(Qt::black));
}

} // namespace
} // namespace pavilune::editor
