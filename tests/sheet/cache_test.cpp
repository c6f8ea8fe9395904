/*
 * Checks that pages can give up their ink canvas and get the ink back. CacheAsync leaves a page's
 * strokes in a temporary file and returns its canvas, RestoreAsync reads them again, and the page
 * file serves when the temporary one is lost. The tests compare the strokes before and after
 * through ContentOf, and watch the canvases in use, the temporary files and the messages on the
 * way.
 */
#include "platform/files/app_folders.h"
#include "platform/support/handwriting.h"
#include "sheet/history/history.h"
#include "sheet/sheet_cacher.h"
#include "sheet/support/sheet_fixture.h"
#include "support/file_size_limit.h"

#include <QSignalSpy>

namespace pavilune {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PageCache : public SheetFixture {
protected:
    /// Starts with a first page that has 20 strokes in its file, and has not read it.
    PageCache()
    {
        SettingsCurrent::Paper().saveFullPage = false;
        Page().GetStrokeLayer().Drawing().AddToLayer(Handwriting(20));
        // Taken before the page is dropped below, as a cached page yields no content to compare
        // with.
        content = ContentOf(Page());
        Save();
        pages.clear();
        AddCachedPage(note->files.GetFirstFile());
    }

    void Restore(int index = 0) { Await(SheetCacher::RestoreAsync(&Page(index))); }
    void Cache(int index = 0) { Await(SheetCacher::CacheAsync(&Page(index))); }
    static std::vector<StorageFile> TempFiles() { return AppFolders::Temporary().GetFiles(); }

    QStringList content;
};

TEST_F(PageCache, InkGoesToOneFileAndComesBackUnchanged)
{
    EXPECT_FALSE(Page().IsEmpty());
    // Two restores overlap here; the ink must still come back once and not twice.
    auto first = SheetCacher::RestoreAsync(&Page());
    Restore();
    Await(std::move(first));
    EXPECT_EQ(ContentOf(Page()), content);
    const auto files = TempFiles();

    Cache();
    EXPECT_TRUE(Page().IsCached());
    EXPECT_FALSE(Page().IsEmpty());
    EXPECT_THAT(ContentOf(Page()), IsEmpty());
    EXPECT_EQ(InkCanvasRecycler::CountInUse(), 0);
    // The ink has not changed since the restore, so caching it writes no further file.
    EXPECT_EQ(TempFiles(), files);

    SetMode(Modes::Selecting);
    EXPECT_FALSE(Page().CanSelect());
    Restore();
    EXPECT_TRUE(Page().CanSelect());
    EXPECT_EQ(ContentOf(Page()), content);
    EXPECT_TRUE(Page().GetStatus().IsUpToDate());

    pages.clear();
    EXPECT_THAT(TempFiles(), IsEmpty());
}

TEST_F(PageCache, InkThatChangedWithoutAnUndoStepIsWrittenAnew)
{
    Restore();
    Page().GetStrokeLayer().GetStrokes().front()->SetAttributes({.color = Qt::red});
    const QStringList recoloured = ContentOf(Page());
    {
        // Makes the write fail for this block only. The page must then keep its canvas, as the new
        // colour is in no file yet.
        const FileSizeLimit fullDisk(10);
        Cache();
    }
    EXPECT_FALSE(Page().IsCached());

    Cache();
    EXPECT_TRUE(Page().IsCached());
    Restore();
    EXPECT_EQ(ContentOf(Page()), recoloured);
}

TEST_F(PageCache, APageInUseKeepsItsCanvas)
{
    Restore();
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    Cache();
    EXPECT_FALSE(Page().IsCached());

    // The pen comes down while the ink is being written.
    Page().MoveSelected({1, 1});
    SetMode(Modes::Inking);
    // Not awaited, so that the pen can touch the page between the start of the write and its end.
    // The stroke must not be lost: 20 from the file and this one make 21.
    auto caching = SheetCacher::CacheAsync(&Page());
    input.Press({100, 600});
    Await(std::move(caching));
    input.Move({300, 600});
    input.Release();
    Cache();
    EXPECT_FALSE(Page().IsCached());
    EXPECT_THAT(ContentOf(Page()), SizeIs(21));
}

TEST_F(PageCache, AFarPageIsRecolouredAndSavedWithoutACanvas)
{
    SetPaperColor(Qt::black);
    Save();
    EXPECT_TRUE(Page().IsCached());
    EXPECT_THAT(ContentOf(Page()), IsEmpty());
    EXPECT_TRUE(Page().GetStatus().IsUpToDate());

    // replaceInStrings also changes content itself, so both hold white ink from here on.
    const QStringList white = content.replaceInStrings("#000000", "#ffffff");
    EXPECT_EQ(ContentOf(*Reopen()), white);
    EXPECT_THAT(Await(Page().ReadInkAsync()), SizeIs(20));
    Restore();
    EXPECT_EQ(ContentOf(Page()), white);
}

TEST_F(PageCache, InkLostFromTheCacheComesBackFromThePageFile)
{
    const QSignalSpy told(&Page(), &Sheet::DamageFound);
    const auto loseTheCache = [] {
        for (const StorageFile& file : TempFiles())
            file.DeletePermanently();
    };

    // Saved as it is, the page file holds all of it.
    Await(Page().LoadAsync());
    loseTheCache();
    Restore();
    EXPECT_EQ(ContentOf(Page()), content);
    EXPECT_TRUE(Page().GetStatus().IsUpToDate());
    // Marks the page as changed, so that Save writes it again from the restored ink.
    Page().GetStatus().Invalidate();
    Save();
    EXPECT_EQ(ContentOf(*Reopen()), content);
    EXPECT_FALSE(note->projectFolder.File("Trip#01.png.damaged").Exists());
    EXPECT_EQ(told.count(), 0);

    // A change since the last save is in no file but the lost one, and the user learns of it. Only a change without
    // an undo step, such as recolouring, can be cached unsaved.
    const QByteArray saved = Page().File().ReadAll();
    const QStringList savedContent = ContentOf(Page());
    Page().GetStrokeLayer().GetStrokes().front()->SetAttributes({.color = Qt::red});
    ASSERT_FALSE(Page().GetStatus().IsUpToDate());
    Cache();
    ASSERT_TRUE(Page().IsCached());
    loseTheCache();
    Restore();
    // The red is gone: what comes back is the state of the last save.
    EXPECT_EQ(ContentOf(Page()), savedContent);
    Save();
    // The save that follows a loss keeps the earlier page file under this name, byte for byte as
    // it was.
    EXPECT_EQ(note->projectFolder.File("Trip#01.png.damaged").ReadAll(), saved);
    EXPECT_EQ(told.count(), 1);
    EXPECT_THAT(Page().OriginalKeptAs().toStdString(), testing::EndsWith("Trip#01.png.damaged"));
}

TEST_F(PageCache, WritingOnManyPagesDoesNotExhaustThePool)
{
    constexpr int PageCount = 150;
    for (int index = 1; index <= PageCount; ++index) {
        AddPage();
        DrawStroke(On(index, {100, 100}), On(index, {400, 100}));
        // Caches the page before the one just drawn on, so canvases return to the pool while the
        // loop runs.
        Cache(index - 1);
    }
    SetMode(Modes::Selecting);
    EXPECT_LT(InkCanvasRecycler::CountInUse(), 30);
    EXPECT_THAT(errors.Messages(), IsEmpty());

    // Undo also reaches the pages that gave up their canvas.
    ASSERT_TRUE(Page(PageCount - 1).IsCached());
    // The first Undo takes back the stroke on the last page, the second the one on the page before
    // it, which is cached.
    History::Undo();
    History::Undo();
    EXPECT_TRUE(Page(PageCount - 1).IsEmpty());
    History::Redo();
    Restore(PageCount - 1);
    EXPECT_THAT(ContentOf(Page(PageCount - 1)), SizeIs(1));
}

TEST(InkCanvasRecycler, ShutsDownAtItsLimitAndThenWarns)
{
    ErrorCollector errors;
    QSignalSpy shutDown(InkCanvasRecycler::Instance(), &InkCanvasRecycler::ShutDownRequested);
    std::vector<InkCanvasRecycler::Loan> canvases;
    const auto borrowUpTo = [&canvases](std::size_t count) {
        while (canvases.size() < count)
            canvases.push_back(InkCanvasRecycler::GetCanvas());
    };

    borrowUpTo(125);
    // Clearing gives all 125 loans back, so borrowing as many again must bring no message: the
    // limit concerns canvases in use at once.
    canvases.clear();
    borrowUpTo(125);
    EXPECT_THAT(errors.Messages(), IsEmpty());
    borrowUpTo(141);
    ASSERT_TRUE(WaitUntil([&] { return shutDown.count() == 1; }));
    borrowUpTo(142);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("then shut down"), HasSubstr("restart the app")));
}

} // namespace
} // namespace pavilune
