/*
 * Checks the rules that tie a note's name to its page files on disk: building and parsing file
 * names, finding pages, judging names, and moving or copying files. The name tests are tables of
 * input and expected result, while the others lay out real files in the scratch folder and read
 * back what is there afterwards. Within a test, repeated calls for the scratch folder have to give
 * the same folder, since source and target are both built in it.
 */
#include "platform/error.h"
#include "storage/file_helper.h"
#include "storage/folder_helper.h"
#include "support/test_support.h"

namespace pavilune {
namespace {

TEST(FileHelper, BuildsAndParsesPageNames)
{
    // The page argument counts from zero and the file name from one, so 8 becomes #09 and 99
    // becomes #100, with two digits as the least. MaxPageNumber is therefore one too many as an
    // argument. The %1 in the note's name has to survive, which chained QString::arg calls could
    // break.
    EXPECT_EQ(FileHelper::GetPageName("100% %1", 8), "100% %1#09.png");
    EXPECT_EQ(FileHelper::GetPageName("Trip", 99), "Trip#100.png");
    EXPECT_THROW(FileHelper::GetPageName("Trip", FileHelper::MaxPageNumber), Error);

    for (const auto& [fileName, name, number] : {std::tuple{"Trip#01.png", "Trip", 1},
                                                 {"Trip# +012 .png", "Trip", 12},
                                                 {"x#y#03.png", "x#y", 3},
                                                 {"Trip.png", "Trip", -1},
                                                 {"Trip#01.PNG", "", -1},
                                                 {"Trip#.png", "", -1},
                                                 {"Trip#ab.png", "", -1},
                                                 {"Trip#4294967297.png", "", -1},
                                                 {"png", "", -1}}) {
        // The number comes back as written, not as an index, and -1 stands for none. 4294967297 is
        // 2^32 + 1, so cut to 32 bits it would pass for page 1.
        EXPECT_EQ(FileInfo::GetName(fileName), name) << fileName;
        EXPECT_EQ(FileInfo::GetPageNumber(fileName), number) << fileName;
    }
}

TEST(FileHelper, FindsOnlyTheNotesOwnPages)
{
    const StorageFolder folder = test::Scratch();
    for (const char* name : {"Trip#01.png", "Trip#1.png", "Trip#3.png", "Trip#x#02.png", "MyTrip#02.png", "Trip.png",
                             "Trip#00.png", "Trip#-2.png", "Trip#2000000000.png"})
        folder.CreateFile(name);
    folder.CreateFolder("Trip#04.png");
    // A page's place in the list is its number less one, so the missing page 2 leaves an empty
    // entry. Trip#01.png wins over Trip#1.png, and the number 2000000000 must not stretch the
    // list.
    EXPECT_EQ(FileHelper::GetFiles(folder, "Trip"),
              (PageFiles{folder.File("Trip#01.png"), {}, folder.File("Trip#3.png")}));
}

TEST(FileHelper, JudgesNames)
{
    for (const QString& name : QStringList{"a#b", "a?", "a:b", "a/b", ".", "..", ".hidden", QString(100, u'旅')})
        EXPECT_TRUE(FileHelper::IsInvalidName(name)) << name.toStdString();
    for (const char* name : {"Meeting notes", "v1.2; 50%", "旅行", "plan.", "a..b", ""})
        EXPECT_FALSE(FileHelper::IsInvalidName(name)) << name;
    EXPECT_EQ(FileHelper::PathToString("/notes", "/notes/Work/notes/2021"), "Work > notes > 2021");

    // What the user has to take away from a name that is too long, in letters of any width.
    for (const auto& [name, excess] : {std::pair{QString(220, 'a'), 0},
                                       {QString(248, 'a'), 28},
                                       {QString(125, u'é'), 15},
                                       {QString(80, u'旅'), 7},
                                       {QString(216, 'a') + QString::fromUtf8("😀"), 0},
                                       {QString(217, 'a') + QString::fromUtf8("😀"), 1},
                                       {QString(50, 'a') + QString::fromUtf8("😀").repeated(50), 8}}) {
        // The limit works out at 220 bytes of UTF-8, with whole letters counted off the end.
        // Eighty 旅 make 240 bytes, so 7 letters of 3 bytes have to go; the last name makes 250, so
        // 8 emoji of 4 bytes go.
        EXPECT_EQ(FileHelper::ExcessLetters(name), excess) << name.toStdString();
        EXPECT_EQ(FileHelper::IsInvalidName(name), excess > 0) << name.toStdString();
    }
    EXPECT_THROW(FileHelper::RequireValidName("  "), Error);
    // Its files would be hidden from file managers and most backups.
    EXPECT_THROW(FileHelper::RequireValidName(".hidden"), Error);
}

TEST(FileHelper, MovesTheKeptCopiesOfAPageWithItUnlessTheirPlaceIsTaken)
{
    const StorageFolder from = test::Scratch().CreateFolder("Old");
    const StorageFolder to = test::Scratch().CreateFolder("New");
    for (const char* name :
         {"Trip#07.png.damaged", "Trip#07.png.2.damaged", "Trip#07.png.3.damaged", "Trip#07.png.x.damaged",
          "Trip#070.png.damaged", "T.damaged", "Trip#07.png.outside", "Trip#07.png.2.outside"})
        from.File(name).Write(name);
    to.File("Voyage#07.png.3.damaged").Write("theirs");

    // Each file holds its own old name, so the contents show which copy landed where. Neither page
    // file exists here: the copies are found by the page's path alone. Copy 3 stays behind because
    // its target is taken.
    FileHelper::MoveKeptCopies(from.File("Trip#07.png").Path(), to.File("Voyage#07.png").Path());
    EXPECT_EQ(to.File("Voyage#07.png.damaged").ReadAll(), "Trip#07.png.damaged");
    EXPECT_EQ(to.File("Voyage#07.png.2.damaged").ReadAll(), "Trip#07.png.2.damaged");
    EXPECT_EQ(to.File("Voyage#07.png.3.damaged").ReadAll(), "theirs");
    EXPECT_EQ(to.File("Voyage#07.png.outside").ReadAll(), "Trip#07.png.outside");
    EXPECT_EQ(to.File("Voyage#07.png.2.outside").ReadAll(), "Trip#07.png.2.outside");
    QStringList left;
    for (const StorageFile& file : from.GetFiles())
        left << file.Name();
    EXPECT_THAT(left, testing::UnorderedElementsAre("Trip#07.png.3.damaged", "Trip#07.png.x.damaged",
                                                    "Trip#070.png.damaged", "T.damaged"));
}

TEST(FolderHelper, MergesACopyIntoWhatIsThere)
{
    const StorageFolder source = test::Scratch().CreateFolder("source");
    source.CreateFolder("deep").File("both").Write("new");
    const StorageFolder deep = test::Scratch().CreateFolder("copy").CreateFolder("deep");
    deep.File("both").Write("old");
    deep.File("own").Write("own");

    test::Await(FolderHelper::CopyAsAsync(source, test::Scratch(), "copy"));
    EXPECT_EQ(deep.File("both").ReadAll() + deep.File("own").ReadAll(), "newown");
    // A copy into the source's own subfolder would add to what is still being copied, so it has to
    // be refused.
    EXPECT_THROW(test::Await(FolderHelper::CopyAsAsync(source, source.Folder("deep"), "again")), Error);
}

} // namespace
} // namespace pavilune
