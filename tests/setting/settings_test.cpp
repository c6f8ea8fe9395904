/*
 * Checks how settings, palettes and pens survive storage: missing or unreadable values fall back
 * to defaults, and valid ones come back as they were set. Some tests write the settings file
 * before Initialize reads it, while others plant text under a key with SettingsBase::SetValue and
 * then load it. Pens use two keys, one with places in the palette and one with the colours
 * themselves, and the two must agree for a pen to keep its own colour.
 */
#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "setting/brushes.h"
#include "setting/pens.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

using testing::HasSubstr;

StorageFile SettingsFile()
{
    return AppFolders::Config().File("settings.ini");
}

TEST(Settings, TheFirstStartWritesTheDefaultsAndKeepsWhatIsThere)
{
    SettingsFile().Write("[General]\ninkingMode=2\n");
    Settings::Initialize();
    SettingsBase::Flush();

    // People's files hold these keys, misspellings included.
    const QString text = SettingsFile().ReadAll();
    const std::pair<const char*, QString> defaults[] = {{"appFolderOption", "Local App Folder"},
                                                        {"appFolderHistory", ""},
                                                        {"fullScreen", "true"},
                                                        {"selectionMode", "0"},
                                                        {"eraserMode", "0"},
                                                        {"inkingMode", "2"},
                                                        {"titleBox", "true"},
                                                        {"autoSave", "true"},
                                                        {"saveQuality", "false"},
                                                        {"pdfQuality", "false"},
                                                        {"inkInputMode", "0"},
                                                        {"writingAreaPosition", "1"},
                                                        {"writingArea", "true"},
                                                        {"backToPen", "false"},
                                                        {"doubleTap", "true"},
                                                        {"reverseDirection", "false"},
                                                        {"paperLandscape", "false"},
                                                        {"backgoundColorHex", "#FFFFFF"},
                                                        {"paperName", "/Assets/Paper/Square/HighRes/ruled.png"},
                                                        {"borderLine", "true"},
                                                        {"paperStandard", "Letter"},
                                                        {"fontColorHex", "#000000"},
                                                        {"saveFullPage", "true"},
                                                        {"saveBackground", "true"},
                                                        {"defaultProjectPath", AppFolders::LocalPath() + "/Jorvane"}};
    // The newlines on both sides make the match cover a whole line, so neither a longer key nor a
    // longer value passes.
    for (const auto& [key, value] : defaults)
        EXPECT_TRUE(text.contains(QString("\n%1=%2\n").arg(key, value))) << key;
    EXPECT_EQ(Settings::InkingMode(), InkingModes::InkToShapeAndLine);
}

TEST(Settings, WhatCannotBeReadGivesItsDefault)
{
    // Each line fails in its own way: a word for a flag, a number beyond the modes, a letter for a
    // number, a paper name in the wrong case, a colour that is too short, and a last line that is
    // neither valid UTF-8 nor a key with a value.
    SettingsFile().Write("[General]\nautoSave=perhaps\neraserMode=9\nwritingAreaPosition=x\npaperStandard=a4\n"
                         "backgoundColorHex=#12\n\xff[[not a line\n");
    Settings::Initialize();

    EXPECT_TRUE(Settings::AutoSave());
    EXPECT_EQ(Settings::EraserMode(), EraserModes::Stroke);
    EXPECT_EQ(Settings::WritingAreaPosition(), WritingAreaPositions::Bottom);
    EXPECT_EQ(Settings::PaperStandard(), PaperSizes::Standard::Letter);
    EXPECT_EQ(Settings::BackgroundColor(), Qt::white);
    EXPECT_NO_THROW(SettingsBase::Flush());
}

TEST(Settings, AnUnwritableFileIsReportedAndTheValuesStillHold)
{
    // A file at the folder's own path keeps settings.ini from being created inside it, so Flush
    // has to fail.
    StorageFile(AppFolders::ConfigPath()).Write("a file where the folder should be");
    Settings::AutoSave.Set(false);

    EXPECT_THAT(SettingsBase::Flush, testing::ThrowsMessage<Error>(HasSubstr("settings.ini")));
    EXPECT_FALSE(Settings::AutoSave());
}

TEST(Settings, APaperSettingChangesTheOpenNoteAndTheNextOne)
{
    Settings::PaperStandard.Set(PaperSizes::Standard::A4);
    Settings::BackgroundColor.Set(QColor(1, 2, 3));
    // A4 measures 210 by 297, so a width of 2500 gives a height of 3535.7, which toSize rounds to
    // 3536.
    EXPECT_EQ(SettingsCurrent::PageSize().toSize(), QSize(2500, 3536));
    EXPECT_EQ(SettingsBase::GetValue("backgoundColorHex"), "#FF010203");

    // Clears the open note's paper, so that the colour checked next can only come from the
    // settings.
    SettingsCurrent::Paper() = {};
    SettingsCurrent::SetDefaultSettings();
    EXPECT_EQ(SettingsCurrent::Paper().backgroundColor, QColor(1, 2, 3));
}

TEST(Brushes, APaletteIsStoredOpaqueAndCanBeReset)
{
    Brushes palette(Brushes::Palette::PaperColors);
    palette.items = {QColor(1, 2, 3, 128)};
    palette.Save();
    // The order is alpha, red, green, blue, and the alpha of 128 has become 255.
    EXPECT_EQ(SettingsBase::GetValue("papercolors"), "255,1,2,3");

    palette.Reset();
    EXPECT_EQ(SettingsBase::GetValue("papercolors"),
              "255,255,255,255,255,240,240,240,255,224,224,224,255,54,54,54,255,24,24,24,255,0,0,0,255,229,224,228,"
              "255,245,245,220,255,240,246,246,255,212,228,218,255,219,234,255,");
    // The default text has 44 numbers, four to a colour, and its trailing comma does not count as
    // a further entry.
    EXPECT_EQ(Brushes(Brushes::Palette::PaperColors).items.size(), 11U);
}

TEST(Brushes, AnUnreadablePaletteGivesTheDefault)
{
    // One bad entry drops the whole palette: three numbers, a 256, a letter, and a second colour
    // cut off after two numbers all give the 29 defaults.
    for (const char* text : {"", "255,0,0", "255,0,0,256", "255,a,0,0", "255,0,0,0,255,1"}) {
        SettingsBase::SetValue("colors", text);
        EXPECT_EQ(Brushes().items.size(), 29U) << text;
    }
}

TEST(Pens, PensKeepTheirOwnColoursAndOlderListsStillRead)
{
    EXPECT_EQ(Pens::Load().at(9), (PenAttributes{QColor(0x600080), 5, PenAttributes::Type::Calligraphy}));
    // Three numbers make a pen: place in the palette, width and type. Here place 7 is red, the
    // width is 8 and type 1 is a pencil.
    SettingsBase::SetValue("pens", "7,8,1");
    EXPECT_EQ(Pens::Load(), (std::vector<PenAttributes>{{Qt::red, 8, PenAttributes::Type::Pencil}}));

    const std::vector<PenAttributes> pens{{Qt::red, 8, PenAttributes::Type::Pencil},
                                          {QColor(1, 2, 3), 30, PenAttributes::Type::Highlighter}};
    Pens::Save(pens);
    // Older versions read the places alone, and get the nearest colour for one that the palette lacks.
    EXPECT_EQ(SettingsBase::GetValue("pens"), "7,8,1,0,30,3");

    Brushes palette;
    // Erasing the first colour moves red from place 7 to 6, where blue then replaces it. The pens
    // must still load unchanged, so their colours cannot come from the palette.
    palette.items.erase(palette.items.begin());
    palette.items[6] = Qt::blue;
    palette.Save();
    EXPECT_EQ(Pens::Load(), pens);

    // A pen that an older version has given another place since has the palette's colour there.
    SettingsBase::SetValue("pens", "2,8,1,0,30,3");
    // The first pen now says place 2 while its stored colour belongs to place 7, so the colour is
    // dropped for the palette's. The second still matches at place 0 and keeps its own.
    EXPECT_EQ(Pens::Load().at(0).color, palette.items[2]);
    EXPECT_EQ(Pens::Load().at(1).color, QColor(1, 2, 3));

    SettingsBase::SetValue("pens", "99,6,0");
    EXPECT_EQ(Pens::Load().at(0), (PenAttributes{palette.items[0], 6}));
    SettingsBase::SetValue("pens", "7,8,1,0,30,3");
    // Each entry holds a place and four channels. The second one ends in 300, beyond 255, so that
    // pen takes the palette's colour.
    SettingsBase::SetValue("penColors", "7,255,255,0,0,0,255,1,2,300");
    EXPECT_EQ(Pens::Load().at(1).color, palette.items[0]);
}

TEST(Pens, APenComesBackInTheColourThatItShowedInOnThePaperThatItWasStoredOn)
{
    // Older versions stored no paper: their pens take the colours that show on the one that they meet.
    SettingsBase::SetValue("pens", "1,8,1");
    SettingsBase::SetValue("penColors", "1,255,255,255,255");
    EXPECT_FALSE(Pens::Load().at(0).given);

    // A white pen, for writing over a dark picture on white paper, stays white there; on dark paper it stays white
    // too, and a black one turns white.
    SettingsCurrent::Paper().backgroundColor = Qt::white;
    Pens::Save({{Qt::white, 8, PenAttributes::Type::Pencil}, {Qt::black, 4}});
    const std::vector<PenAttributes> pens = Pens::Load();
    for (const auto& [paper, white, black] : {std::tuple{QColor(Qt::white), QColor(Qt::white), QColor(Qt::black)},
                                              {QColor(24, 24, 24), QColor(Qt::white), QColor(Qt::white)}}) {
        ASSERT_TRUE(pens.at(0).given && pens.at(1).given);
        EXPECT_EQ(ColorHelper::ShownOn(*pens.at(0).given, paper), white);
        EXPECT_EQ(ColorHelper::ShownOn(*pens.at(1).given, paper), black);
    }
}

TEST(Pens, AnUnreadableListGivesTheDefault)
{
    // No numbers, too few, a letter, an unknown type and a negative width each give the ten
    // default pens.
    for (const char* text : {"", "0,4", "0,x,0", "0,4,7", "0,-4,0"}) {
        SettingsBase::SetValue("pens", text);
        EXPECT_EQ(Pens::Load().size(), 10U) << text;
    }
}

} // namespace
} // namespace pavilune
