/*
 * Checks small value helpers against fixed inputs: paper sizes, stored names and codes, colours
 * and titles. The tests are independent of each other and need neither window nor library.
 */
#include "base/color_helper.h"
#include "base/entity_type.h"
#include "base/paper_data_type.h"
#include "base/paper_sizes.h"
#include "base/string_helper.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

using PaperSizes::Standard;

TEST(PaperSizes, APictureGetsTheNearestStandard)
{
    // The cases follow proportions, not size or direction: 2800 by 1700 is 1.647 to 1, as is
    // Legal's 14 by 8.5 inches, though it lies on its side. A picture with no width falls back to
    // Letter.
    const std::pair<QSizeF, Standard> cases[] = {
        {{2500, 3235}, Standard::Letter}, {{500, 500}, Standard::Letter}, {{2800, 1700}, Standard::Legal},
        {{210, 297}, Standard::A2},       {{74, 105}, Standard::A5},      {{0, 100}, Standard::Letter},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(PaperSizes::NameOf(PaperSizes::GetStandard(size)), PaperSizes::NameOf(expected));
    // `true` lays the sheet on its side, with the longer edge as the width.
    EXPECT_EQ(PaperSizes::GetSize(Standard::A4, true).toSize(), QSize(3536, 2500));
}

TEST(EntityType, StoredNamesAreReadExactly)
{
    // The stored form is the enumerator's own spelling, so renaming an enumerator would change
    // what is read and written.
    EXPECT_EQ(ParseEntityType("polygonfill10"), EntityType::polygonfill10);
    EXPECT_EQ(NameOf(EntityType::starfill), "starfill");
    EXPECT_FALSE(ParseEntityType("Circle"));
}

TEST(PaperDataType, OldPaperCodesNameTodaysPapers)
{
    PaperDataType paper;
    paper.SetDataFromPaperType(3);
    EXPECT_EQ(paper.source, "/Assets/Paper/Square/HighRes/blank.png");
    EXPECT_EQ(paper.color, Qt::black);

    // Two codes in a row on one object: the second must replace what the first has set.
    paper.SetDataFromPaperType(5);
    paper.SetDataFromPaperType(7);
    EXPECT_EQ(paper.source, "custom");
    EXPECT_EQ(paper.color, Qt::white);
}

TEST(ColorHelper, ReadsOnlyTheTwoHexForms)
{
    EXPECT_EQ(ColorHelper::ParseHex("#ff8000"), QColor(255, 128, 0));
    EXPECT_EQ(ColorHelper::ToHex(*ColorHelper::ParseHex("#80ff0000")), "#80FF0000");
    // QColor itself would take "red", "magenta" and "#F00", so the parser has to be stricter than
    // Qt.
    for (const char* text : {"", "red", "magenta", "#F00", "#GG0000"})
        EXPECT_FALSE(ColorHelper::ParseHex(text)) << text;
}

TEST(ColorHelper, DarknessFollowsTheEye)
{
    // Both colours have one channel at full strength. Only a measure that weighs green above red
    // tells them apart.
    EXPECT_TRUE(ColorHelper::IsDark(QColor(255, 0, 0)));
    EXPECT_FALSE(ColorHelper::IsDark(QColor(0, 255, 0)));
}

TEST(ColorHelper, FaintTextCanBeReadOnEveryPaper)
{
    EXPECT_NEAR(ColorHelper::GetContrast(Qt::black, Qt::white), 21, 0.01);
    // The luminance of this grey is about 0.216, and (0.216 + 0.05) / 0.05 gives 5.32. Against
    // white only 21 / 5.32 = 3.95 is left, so on a middle grey like this faint text must be dark
    // to reach the 4.5 below.
    EXPECT_NEAR(ColorHelper::GetContrast(QColor(0x808080), Qt::black), 5.32, 0.01);
    for (const QRgb paper :
         {0x808080u, 0xFFFFFFu, 0x000000u, 0xFFFDD0u, 0x00008Bu, 0x1E3A5Fu, 0x767676u, 0x959595u, 0xF0F0F0u, 0xE0E0E0u,
          0x363636u, 0x181818u, 0xE5E0E4u, 0xF5F5DCu, 0xD4E4DAu, 0xDBEAFFu, 0xFF0000u, 0x00FF00u, 0xFFFB0Au}) {
        const QColor faint = ColorHelper::GetFaintOn(QColor(paper), 130);
        EXPECT_GE(ColorHelper::GetContrast(faint, QColor(paper)), 4.5) << QColor(paper).name().toStdString();
        // Still a hint, not the colour of what the user writes.
        EXPECT_LT(ColorHelper::GetContrast(faint, QColor(paper)), 7) << QColor(paper).name().toStdString();
    }
}

TEST(StringHelper, TidiesATitle)
{
    // The hyphen becomes a space, small words stay small, and a word all in capitals is kept,
    // while "tEST" is not.
    EXPECT_EQ(StringHelper::ToTitleCase(" this is a well-known  ABC tEST"), "This is a Well Known ABC Test");
    // A line break goes without a space in its place. Each pair of spaces becomes one in a single
    // pass, so three leave two.
    EXPECT_EQ(StringHelper::RemoveNewLine("one\ntwo  three   four"), "onetwo three  four");
}

} // namespace
} // namespace pavilune
