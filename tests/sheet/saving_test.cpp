/*
 * Draws, types and selects on the pages of a test note, saves them, and checks what the page files
 * hold and what comes back from them. A save is judged in several ways: by the file's raw bytes or
 * chunks, by its decoded picture, by a fresh sheet from Reopen, and by the status that the page
 * keeps in memory. Damaged files are mostly made from a good save by cutting or garbling its
 * bytes, then opened as a new page. Paper settings, save quality, history and the save timer are
 * shared state, so tests set what they depend on before they draw or save. The last tests drive
 * the timer itself, without looking at files.
 */
#include "base/color_helper.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/support/sample_entities.h"
#include "entities/text/text.h"
#include "entities/vertex.h"
#include "platform/files/file_error.h"
#include "platform/imaging/imaging.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/support/handwriting.h"
#include "platform/support/rich_samples.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/saving/save_timer.h"
#include "sheet/selection/selection_actions.h"
#include "sheet/sheet_cacher.h"
#include "sheet/support/selecting.h"
#include "sheet/support/sheet_fixture.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/writer.h"
#include "storage/support/garbled.h"
#include "support/file_size_limit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace pavilune {
namespace {

using namespace std::chrono_literals;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// With saveFullPage off, the saved picture is cut to the content, so a pixel of the picture is not
// at its place on the page. Tests that sample pixels by page coordinates turn the setting on
// first.
class PageSaving : public SheetFixture {
protected:
    // Small pictures keep the saves quick.
    PageSaving() { SettingsCurrent::Paper().saveFullPage = false; }

    // Indexes count from zero while the file names count from one: index 0 of the test note is
    // Trip#01.png.
    StorageFile FileOf(int index) { return note->projectFolder.File(note->GetFileName(index)); }
    // Asks the status that the page holds in memory and does not read the file. A test that must
    // know what was written also needs FileOf or Reopen.
    bool IsSaved(int index = 0) { return Page(index).GetStatus().IsUpToDate(); }

    // Joins the chunk types in file order, so a comparison with the result checks their order as
    // well as their presence. In PNG a lowercase first letter marks a chunk that decoders may
    // skip, which drops IHDR, IDAT and IEND; pHYs and oFFs are lowercase too and are excluded by
    // name. A file of IHDR, pHYs, IDAT, sVER, sINK and IEND gives "sVER sINK".
    std::string PrivateChunksOf(int index)
    {
        // The chunk types are views, so the bytes are kept in a variable that outlives the loop.
        const QByteArray bytes = FileOf(index).ReadAll();
        QByteArrayList types;
        for (const Chunk& chunk : ScanChunks(bytes).chunks) {
            if (QChar(chunk.type.front()).isLower() && chunk.type != "pHYs" && chunk.type != "oFFs")
                types << chunk.type.toByteArray();
        }
        return types.join(' ').toStdString();
    }
};

TEST_F(PageSaving, WritesAllContentSelectedOrNotAndReadsItBack)
{
    Page().SetCurrentPen({.color = Qt::blue, .size = 10});
    DrawStroke({100, 100}, {400, 100});
    DrawShape(EntityType::star, {100, 200}, {300, 400});
    TypeText({300, 500}, "Hello");
    SetMode(Modes::Selecting);
    Await(Page().InsertFileAsync(PictureFile("red.png", {200, 100}, Qt::red)));
    Page().SelectAllLayers();
    // The full page is needed for the pixel check below: the stroke runs from (100, 100) to (400,
    // 100), so (250, 100) is its middle only if the picture starts at the page's corner.
    SettingsCurrent::Paper().saveFullPage = true;
    Save();

    EXPECT_TRUE(IsSaved());
    EXPECT_EQ(Page().File(), FileOf(0));
    EXPECT_EQ(note->files.GetFirstFile(), FileOf(0));
    // The whole list is compared, so an added chunk, a missing one or a new order fails here. This
    // is the first page, which also carries the note's paper; a second page with one stroke has
    // just "sVER sINK".
    EXPECT_EQ(PrivateChunksOf(0), "sVER sIMG sSHP sRTF sINK sLYT sBKG sCRP sSTD sPNA sBKC sBRL");
    const QImage picture = Imaging::DecodeFile(FileOf(0).Path());
    EXPECT_EQ(picture.size(), QSize(2500, 3235));
    EXPECT_EQ(picture.pixelColor(250, 100), Qt::blue);

    const auto reopened = Reopen();
    // One stroke, one star, one text and one picture. The size is checked apart from the equality
    // below, which would also hold if both sides had lost the same item.
    EXPECT_THAT(ContentOf(*reopened), SizeIs(4));
    EXPECT_EQ(ContentOf(*reopened), ContentOf(Page()));
    EXPECT_TRUE(reopened->GetStatus().IsUpToDate());
}

TEST_F(PageSaving, ThePictureShowsNeitherTheCaretNorTheSelection)
{
    SettingsCurrent::Paper().saveFullPage = true;
    DrawShape(EntityType::rect, {100, 200}, {300, 300});
    // Returns two pictures of the same page, index 0 saved with SaveQuality on and index 1 with it
    // off. The loop over road further down compares like with like through these indexes.
    const auto pictures = [this] {
        std::vector<QImage> both;
        for (const bool sharper : {true, false}) {
            Settings::SaveQuality.Set(sharper);
            Save();
            both.push_back(Imaging::DecodeFile(FileOf(0).Path()));
        }
        return both;
    };
    TypeText({300, 500}, "Hello");
    const QImage typingScreen = Screen();
    const auto whileTyping = pictures();
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    const QImage selectedScreen = Screen();
    const auto whileSelected = pictures();
    SetMode(Modes::Inking);
    const QImage plainScreen = Screen();
    const auto plain = pictures();

    // Proves that the caret and the selection really were on screen when the pictures were saved.
    // Without this the equal pictures below would say nothing.
    EXPECT_NE(typingScreen, plainScreen);
    EXPECT_NE(selectedScreen, plainScreen);
    for (const size_t road : {0, 1}) {
        EXPECT_TRUE(whileTyping[road] == plain[road]) << road;
        EXPECT_TRUE(whileSelected[road] == plain[road]) << road;
    }
}

TEST_F(PageSaving, AWordLongerThanManyLinesWrapsInItsBoxAndComesBackWhole)
{
    QString word(2'000, u' ');
    // Steps of 7 modulo 26 run through the whole alphabet before they repeat (a, h, o, v, c and so
    // on), so a piece lost or swapped at a line break changes the text. With no space in 2000
    // letters, the box has to break inside the word.
    for (qsizetype index = 0; index < word.size(); ++index)
        word[index] = QChar(char16_t(u'a' + index * 7 % 26));
    QGuiApplication::clipboard()->setText(word);
    const TextPtr text = TypeText({300, 500}, "key ");
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    SetMode(Modes::Inking);
    ASSERT_EQ(text->GetAsciiValue().trimmed(), "key " + word);
    const QRectF box = text->Geometry().GetBoundingRectangle();
    // The box must stay within the page's width and so grow downwards: 15 * 55 = 825 is far more
    // than a single line takes.
    EXPECT_LE(box.right(), SettingsCurrent::PageSize().width());
    EXPECT_GT(box.height(), 15 * 55);
    Save();

    const auto reopened = Reopen();
    EXPECT_EQ(ContentOf(*reopened), ContentOf(Page()));
    const auto& shown = static_cast<const Text&>(*reopened->GetTextLayer().Items().front());
    // Equal text could still be laid out differently. Equal document sizes show that the reopened
    // box wraps to the same extent as the one that was typed.
    EXPECT_EQ(shown.Box().Document().size(), text->Box().Document().size());
}

TEST_F(PageSaving, EveryChangeMarksThePageAndRestartsTheCountdown)
{
    const InkStrokePtr stroke = DrawStroke({100, 100}, {400, 100});
    const auto shape = DrawShape(EntityType::rect, {100, 200}, {300, 300});
    const TextPtr text = TypeText({300, 400}, "Hello");
    // The entries run from top to bottom on one page and build on each other: undo takes back an
    // earlier edit, and redo needs that undo. Moving or removing an entry can therefore break
    // those after it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a key that is still held", [&] { QTest::keyPress(&view, 'a'); }},
        {"formatting", [&] { Page().GetTextLayer().Command("Bold"); }},
        {"undo", [&] { History::Undo(); }},
        {"redo", [&] { History::Redo(); }},
        {"restyling a selected stroke",
         [&] {
             Page().SelectAllLayers();
             stroke->SetAttributes({.color = Qt::red});
         }},
        {"restyling a shape", [&] { shape->SetAttributes({.color = Qt::red}); }},
        {"recolouring the selection",
         [&] {
             Page().SelectAllLayers();
             SelectionActions::SelectionCommand(Page(), "Color",
                                                QVariant::fromValue(PenAttributes{.color = Qt::green}));
         }},
        {"aligning",
         [&] {
             Page().SelectAllLayers();
             SelectionActions::SelectionCommand(Page(), "AlignRight");
         }},
        {"an inserted picture", [&] { Await(Page().InsertFileAsync(PictureFile("red.png", {20, 10}, Qt::red))); }},
        {"moving an entity by itself",
         [&] {
             // Goes straight to the geometry, with neither a selection nor a command, so the page
             // has to notice a change that the entity makes on its own.
             text->Geometry().TransformP1P2(QTransform::fromTranslate(0, 10));
             text->UpdatePoints();
         }},
        {"deleting", [&] { History::ExecuteDelete(Page()); }},
        {"a ruler stroke",
         [&] {
             // The stroke from (0, 0) to (90, 0) lands at (5, 5) to (95, 5). It reaches the layer
             // without any pen input, so the page can't rely on the end of a gesture to be marked.
             Page().GetStrokeLayer().Drawing().TransformAndAddStrokesToDrawingLayer({StraightStroke({}, {90, 0})},
                                                                                    QTransform::fromTranslate(5, 5));
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Each change has to start from a saved page and a stopped timer. Otherwise the mark or
        // the countdown left by the entry before it would make the checks pass.
        Save();
        SaveTimer::Stop();
        ASSERT_TRUE(IsSaved());
        change();
        EXPECT_FALSE(IsSaved());
        EXPECT_TRUE(SaveTimer::IsRunning());
    }
}

TEST_F(PageSaving, SelectingIsNoChangeButPositionAndPaperAre)
{
    DrawStroke({100, 100}, {400, 100});
    DrawShape(EntityType::rect, {100, 200}, {300, 300});
    Save();
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    SetMode(Modes::Inking);
    EXPECT_TRUE(IsSaved());

    // This page shows the content of the first page's file but is to be saved at index 5, so it is
    // out of date although nothing on it was edited. IsSaved(1) counts by the place in the
    // fixture's list, not by that save index.
    Sheet& far = AddCachedPage(Page().File());
    far.SetSaveIndex(5);
    Await(far.LoadAsync());
    EXPECT_FALSE(IsSaved(1));
    // Recording index 5 as the saved one is enough to make the page up to date: the status
    // compares where the page was saved with where it belongs. Turning the paper then makes it
    // stale again.
    far.GetStatus().SetSavedIndex(5);
    EXPECT_TRUE(IsSaved(1));
    SettingsCurrent::Paper().landscape = true;
    EXPECT_FALSE(IsSaved(1));
}

TEST_F(PageSaving, AnEditDuringASaveIsWrittenByTheNext)
{
    DrawStroke({100, 100}, {400, 100});
    // The save is started but not awaited, so the next stroke falls between its start and its end.
    // The file must hold the one stroke that was there at the start, and the page must stay marked
    // for the other.
    auto first = Page().SaveSheetAsync(note);
    DrawStroke({100, 200}, {400, 200});
    Await(std::move(first));
    EXPECT_FALSE(IsSaved());
    EXPECT_THAT(ContentOf(*Reopen()), SizeIs(1));

    auto second = Page().SaveSheetAsync(note);
    DrawStroke({100, 300}, {400, 300});
    // Begins while the second save is still pending. Whatever the order in which the two finish,
    // the file must end with all three strokes, so the older content may not land on top of the
    // newer.
    Save();
    Await(std::move(second));
    EXPECT_TRUE(IsSaved());
    EXPECT_THAT(ContentOf(*Reopen()), SizeIs(3));
}

TEST_F(PageSaving, AHandleThatIsStillHeldCountsOnlyOnceItIsLetGo)
{
    DrawShape(EntityType::rect, {100, 200}, {300, 300});
    SetMode(Modes::Selecting);
    Page().SelectAllLayers();
    // This is what a save must write as long as the handle is held: the content as it was at the
    // press, not the half-finished drag.
    const QStringList pressed = ContentOf(Page());
    const QPointF corner = HandlesOf(Page()).at(Vertex::BottomRight);
    input.Press(corner, WithMouse);
    input.Move(corner + QPointF(150, 100));
    const QStringList held = ContentOf(Page());
    const std::map<int, QPointF> handles = HandlesOf(Page());
    // Makes sure that the drag has already changed the page. Otherwise the file would equal the
    // content at the press for the wrong reason.
    ASSERT_NE(held, pressed);

    Save();
    EXPECT_EQ(ContentOf(*Reopen()), pressed);
    // Saving the earlier state must not disturb the gesture: both the content and the handles stay
    // where the pointer has dragged them.
    EXPECT_EQ(ContentOf(Page()), held);
    EXPECT_EQ(HandlesOf(Page()), handles);

    input.Release();
    EXPECT_FALSE(IsSaved());
    Save();
    EXPECT_EQ(ContentOf(*Reopen()), held);
}

TEST_F(PageSaving, AFailedWriteKeepsTheOldFileAndTheChange)
{
    DrawStroke({100, 100}, {400, 100});
    Save();
    const QByteArray old = FileOf(0).ReadAll();
    DrawStroke({100, 200}, {400, 200});
    {
        // Limits the file size so that the write breaks off. The limit ends with this block, which
        // lets the later Save go through.
        const FileSizeLimit fullDisk(100);
        EXPECT_THROW(Save(), FileError);
    }
    // The old file must be the same byte for byte, so a write that fails may not have begun to
    // replace it. The page also stays marked, and the next save writes both strokes.
    EXPECT_EQ(FileOf(0).ReadAll(), old);
    EXPECT_FALSE(IsSaved());

    Save();
    EXPECT_THAT(ContentOf(*Reopen()), SizeIs(2));
}

TEST_F(PageSaving, APageMayBeDestroyedWhileItSavesOrLoads)
{
    DrawStroke({100, 100}, {400, 100});
    auto saving = Page().SaveSheetAsync(note);
    // A second save is asked for while the first is pending, so both are outstanding when the page
    // goes. Each must complete without the sheet it was started on.
    auto waiting = Page().SaveSheetAsync(note);
    input.Press({100, 300});
    pages.clear();
    // The gesture began on a page that no longer exists, so its move and release must reach
    // nothing that was destroyed.
    input.Move({200, 300});
    input.Release();
    Await(std::move(saving));
    Await(std::move(waiting));

    // A cached page has to load its content before it can be saved, and here it is destroyed in
    // between. The file must keep its one stroke rather than be replaced by an empty page.
    auto loading = AddCachedPage(FileOf(0)).SaveSheetAsync(note);
    pages.clear();
    Await(std::move(loading));
    EXPECT_THAT(ContentOf(*Reopen()), SizeIs(1));
}

TEST_F(PageSaving, ANoteWrittenOnlyOnItsSecondPageIsFoundByTheLibrary)
{
    AddPage();
    DrawStroke(On(1, {100, 100}), On(1, {400, 100}));
    Save(1);

    EXPECT_EQ(PrivateChunksOf(1), "sVER sINK");
    // The stroke is 300 units long, so a width below 350 shows that the picture was cut to the
    // content rather than drawn for the full page.
    EXPECT_LT(Imaging::SizeOfFile(FileOf(1).Path()).width(), 350);
    EXPECT_EQ(note->files.GetFirstFile(), FileOf(0));
    library.Load();
    // Only the second page was saved here, yet two files are counted: the first page needs its
    // file too, or the note could not be found by it.
    EXPECT_EQ(library.Get("Work/Trip")->files.GetFileCount(), 2);
}

TEST_F(PageSaving, AnEmptyPageIsAnEmptyFileButContentOutsideThePaperIsSaved)
{
    AddPage();
    // At y = -500 the stroke lies wholly above the paper. Whether a page counts as empty must
    // depend on its content and not on what the paper would show.
    Page(1).GetStrokeLayer().Drawing().AddToLayer({StraightStroke({100, -500}, {400, -500})});
    Save(1);
    EXPECT_THAT(ContentOf(*Reopen(1)), SizeIs(1));

    Page(1).GetStrokeLayer().DeleteStrokes(Page(1).GetStrokeLayer().GetStrokes());
    Save(1);
    // Zero bytes is how an empty page after the first is stored, and reading such a file must give
    // an empty page again. The first page differs, since it has the paper to keep.
    EXPECT_EQ(FileOf(1).ReadAll(), QByteArray());
    EXPECT_TRUE(Reopen(1)->IsEmpty());
}

TEST_F(PageSaving, AnEmptiedFirstPageKeepsTheNotesPaper)
{
    struct Case {
        bool landscape;
        QColor color;
    };
    // The two cases differ in both fields, so a result that merely repeated the default paper
    // passed to LoadPageInfo would fail at least one of them.
    for (const Case& paper : {Case{true, Qt::white}, Case{false, Qt::black}}) {
        SettingsCurrent::Paper().landscape = paper.landscape;
        SetPaperColor(paper.color);
        DrawStroke({100, 100}, {400, 100});
        Save();
        Page().GetStrokeLayer().DeleteStrokes(Page().GetStrokeLayer().GetStrokes());
        Save();

        const PageInfo info = PaperChunks::LoadPageInfo(FileOf(0).Path(), PaperSettings());
        EXPECT_FALSE(info.failed);
        EXPECT_EQ(info.paper.landscape, paper.landscape);
        EXPECT_EQ(info.paper.backgroundColor, paper.color);
        EXPECT_TRUE(Reopen()->IsEmpty());
    }
}

TEST_F(PageSaving, APlainPictureStaysACopyUntilThePageHoldsMore)
{
    const StorageFile photo = PictureFile("photo.png", {85, 110}, Qt::green);
    Sheet& page = AddPage(photo);
    ASSERT_TRUE(page.IsFlatPNG());
    Save(1);
    // Byte for byte the same, so the picture was copied and not encoded again.
    EXPECT_EQ(FileOf(1).ReadAll(), photo.ReadAll());

    SettingsCurrent::Paper().borderLine = !SettingsCurrent::Paper().borderLine;
    {
        // With a limit of zero no byte can be written. The save must therefore see that the new
        // border line does not concern this copied picture, and still leave the page up to date.
        const FileSizeLimit nothingIsWritten(0);
        Save(1);
    }
    EXPECT_TRUE(IsSaved(1));

    // As the first page it has to carry the paper, so it gets chunks of its own. It still reads
    // back as a flat picture.
    page.SetSaveIndex(0);
    Save(1);
    EXPECT_THAT(PrivateChunksOf(0), testing::StartsWith("sVER sIMG sLYT"));
    EXPECT_TRUE(Reopen(0)->IsFlatPNG());

    page.SetSaveIndex(1);
    SetMode(Modes::Selecting);
    // The outline lies 9 units outside the page on every side, so it encloses the picture that
    // fills the page. Once moved by (50, 50), the picture is no longer just the page, and the file
    // has to record it as content.
    page.SelectWithPolyline(page.boundingRect().adjusted(-9, -9, 9, 9));
    page.MoveSelected({50, 50});
    Save(1);
    EXPECT_EQ(PrivateChunksOf(1), "sVER sIMG");
}

TEST_F(PageSaving, APictureOfAnotherShapeIsFittedIntoItsPageOnScreenInItsFileAndWhenReadAgain)
{
    const StorageFile photo = PictureFile("wide.png", {800, 600}, Qt::green);
    Sheet& page = AddPage(photo);
    // The page is 2500 by 3235. At full width the 800 by 600 picture becomes 2500 * 600 / 800 =
    // 1875 high, and the remaining 1360 is split into 680 above and 680 below.
    const QRectF fitted(0, 680, 2500, 1875);
    EXPECT_EQ(page.GetEntitiesBoundingRectangle(), fitted);
    ASSERT_TRUE(page.IsFlatPNG());
    Save(1);
    EXPECT_EQ(FileOf(1).ReadAll(), photo.ReadAll());

    // The first page carries the paper, so it is drawn anew rather than copied.
    page.SetSaveIndex(0);
    SettingsCurrent::Paper().saveFullPage = true;
    for (const bool sharper : {true, false}) {
        Settings::SaveQuality.Set(sharper);
        // The save quality is not part of the page, so the page is marked by hand to have it
        // written again with each setting.
        page.GetStatus().Invalidate();
        Save(1);
        const QImage picture = Imaging::DecodeFile(FileOf(0).Path());
        // The picture covers y from 680 to 2555. Of the three samples, 300 lies above it, 1617 in
        // its middle and 3000 below it.
        EXPECT_NE(picture.pixelColor(1250, 300), Qt::green) << sharper;
        EXPECT_EQ(picture.pixelColor(1250, 1617), Qt::green) << sharper;
        EXPECT_NE(picture.pixelColor(1250, 3000), Qt::green) << sharper;
    }
    const auto reopened = Reopen(0);
    EXPECT_EQ(reopened->GetEntitiesBoundingRectangle(), fitted);
    EXPECT_TRUE(reopened->IsFlatPNG());

    // On the turned page the picture must be fitted anew: it keeps its 4 to 3 shape, within
    // rounding, and stays centred.
    page.SetPageSize(PaperSizes::GetSize(PaperSizes::Standard::Letter, true));
    const QRectF turned = page.GetEntitiesBoundingRectangle();
    EXPECT_NEAR(turned.width() / turned.height(), 4.0 / 3, 0.01);
    EXPECT_EQ(turned.center().toPoint(), page.boundingRect().center().toPoint());
}

TEST_F(PageSaving, ADamagedFileIsKeptAsItWasWhenItOpens)
{
    DrawStroke({100, 100}, {400, 100});
    Save();
    QByteArray damaged = FileOf(0).ReadAll();
    // Cuts inside the ink chunk, 30 bytes after the start of its type, so that chunk is incomplete
    // and whatever followed it is gone. The chunks before it stay intact.
    damaged.truncate(damaged.indexOf("sINK") + 30);

    // Opened again before it was saved, it is kept once. Other damage is kept beside that.
    for (const auto& [bytes, keptAs] : {std::pair{damaged, "Trip#01.png.damaged"},
                                        {damaged, "Trip#01.png.damaged"},
                                        {damaged.chopped(1), "Trip#01.png.2.damaged"}}) {
        FileOf(0).Write(bytes);
        pages.clear();
        const Sheet& page = AddPage(FileOf(0));
        EXPECT_TRUE(page.OpenedDamaged());
        EXPECT_FALSE(page.IsEmpty());
        EXPECT_EQ(note->projectFolder.File(keptAs).ReadAll(), bytes);
        EXPECT_THAT(page.OriginalKeptAs().toStdString(), testing::EndsWith(keptAs));
    }
    DrawStroke({100, 200}, {400, 200});
    Save();
    Save();
    // The page's file and the two kept copies. Saving the page, even twice, neither adds a copy
    // nor removes one, and the file it writes is whole again.
    EXPECT_THAT(note->projectFolder.GetFiles(), SizeIs(3));
    EXPECT_FALSE(Reopen()->OpenedDamaged());
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

TEST_F(PageSaving, PicturesInATextKeepTheirFilesWhetherTheyCanBeShownOrNot)
{
    const QByteArray photo = PlainPng({8000, 6000}, 90);
    // Declared as a JPEG below, but its data can't be decoded. The page can show no image for it,
    // yet must keep its bytes.
    const QByteArray garbled = QByteArray::fromHex("FFD8FFE0").append(100, '\x55');
    const QString goal = R"(\picwgoal9000\pichgoal6750 )";
    const QString shown = R"({\pict\pngblip\picw8000\pich6000)" + goal + photo.toHex() + '}';
    const QString unshown = R"({\pict\jpegblip\picw40\pich30)" + goal + garbled.toHex() + '}';
    DrawStroke({100, 100}, {400, 100});
    Save();
    const QByteArray text =
        Writer().Concat(QRectF(100, 300, 1400, 1000)).ConcatText(R"({\rtf1 a)" + shown + unshown + "}").Buffer();
    // The page file is put together by hand, with the text's rectangle followed by its RTF as the
    // text chunk, so that the pictures' RTF is known exactly and can be looked for after the save.
    FileOf(0).Write(AssemblePageFile(QuarteredPng(), Writer().AppendChunk("sRTF", text).Buffer()));

    pages.clear();
    AddPage(FileOf(0));
    // As any page that shows less than its file holds, which the bar above the pages tells.
    EXPECT_TRUE(Page().OpenedDamaged());
    EXPECT_FALSE(Page().OpenedWhole());
    EXPECT_FALSE(Page().OriginalKeptAs().isEmpty());
    const auto picturesOf = [](const Sheet& page) {
        std::vector<InlinePicture> pictures;
        const RichDocument& document = static_cast<Text&>(*page.GetTextLayer().Items().at(0)).Box().Document();
        // Qt puts an object replacement character in the text wherever an inline object stands,
        // and the format of that character leads to the picture. Each search goes on from the last
        // match, and a null cursor ends the loop.
        for (QTextCursor at = document.find(QChar(QChar::ObjectReplacementCharacter)); !at.isNull();
             at = document.find(QChar(QChar::ObjectReplacementCharacter), at))
            pictures.push_back(*RichFormat::PictureOf(at.charFormat()));
        return pictures;
    };
    const std::vector<InlinePicture> opened = picturesOf(Page());
    ASSERT_THAT(opened, SizeIs(2));
    // The image in memory is an eighth of 8000 by 6000 in each direction, while the file keeps its
    // full size. That is why the file and the image are compared separately further down.
    EXPECT_EQ(opened[0].image.size(), QSize(1000, 750));
    EXPECT_TRUE(opened[1].image.isNull());

    DrawStroke({100, 200}, {400, 200});
    Save();
    // The RTF of each picture must return unchanged, hex digits included. A picture encoded again
    // from the small image, or dropped because it can't be shown, would fail here.
    for (const QString& picture : {shown, unshown})
        EXPECT_TRUE(FileOf(0).ReadAll().contains(picture.toLatin1()));
    const auto reopened = Reopen();
    const std::vector<InlinePicture> again = picturesOf(*reopened);
    ASSERT_THAT(again, SizeIs(2));
    EXPECT_TRUE(again[0].file == photo && again[1].file == garbled);
    EXPECT_EQ(again[0].image, opened[0].image);
}

TEST_F(PageSaving, InkThatCanNotBeReadStillShowsAndIsKeptThroughSaves)
{
    SettingsCurrent::Paper().saveFullPage = true;
    Page().SetCurrentPen({.color = Qt::blue, .size = 10});
    DrawStroke({100, 100}, {400, 100});
    TypeText({300, 500}, "Hello");
    SetMode(Modes::Inking);
    Save();
    QByteArray damaged = FileOf(0).ReadAll();
    damaged.truncate(damaged.indexOf("sINK") + 30);
    FileOf(0).Write(damaged);
    const QImage written = Imaging::Decode(damaged);

    pages.clear();
    AddPage(FileOf(0));
    // The text, and a picture that stands in for the ink. The stroke layer itself stays empty.
    EXPECT_THAT(ContentOf(Page()), SizeIs(2));
    EXPECT_TRUE(Page().GetStrokeLayer().GetStrokes().empty());
    const auto pictureOf = [](const Sheet& page) {
        return dynamic_cast<const Picture&>(*page.GetPictureLayer().Items().at(0)).Source()->Decode(0);
    };
    // The text box that was read whole shows once, live: its likeness is not in the picture, to look bold under it
    // or to stay behind when it is deleted. The ink is.
    const QImage standIn = pictureOf(Page());
    EXPECT_EQ(standIn.pixelColor(250, 100), Qt::blue);
    const QRect text = Page().GetTextLayer().Items().at(0)->GetDrawnRectangle().toAlignedRect();
    // Counts the opaque dark pixels within the text's rectangle. The alpha test matters because a
    // fully transparent pixel can have black as its colour and would otherwise count as a letter.
    const auto letters = [&text](const QImage& picture) {
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x)
                dark += qAlpha(picture.pixel(x, y)) > 128 && qGray(picture.pixel(x, y)) < 100;
        }
        return dark;
    };
    EXPECT_GT(letters(written), 20);
    EXPECT_EQ(letters(standIn), 0);
    const QRect above(0, 0, 2500, text.top() - 2);
    EXPECT_EQ(standIn.copy(above), written.copy(above).convertToFormat(standIn.format()));

    for (int round = 0; round < 2; ++round) {
        DrawStroke({100, 300 + 10.0 * round}, {400, 300});
        Save();
        const auto reopened = Reopen();
        EXPECT_FALSE(reopened->OpenedDamaged());
        EXPECT_THAT(ContentOf(*reopened), SizeIs(3 + round)) << round;
        EXPECT_EQ(pictureOf(*reopened), standIn) << round;
        EXPECT_EQ(Imaging::DecodeFile(FileOf(0).Path()).pixelColor(250, 100), Qt::blue) << round;
    }
    SetMode(Modes::Selecting);
    Page().GetSelection().SelectWithTap(text.center(), 1);
    SelectionActions::SelectionCommand(Page(), "Delete");
    EXPECT_TRUE(Page().GetTextLayer().Items().empty());
    Save();
    EXPECT_EQ(letters(Imaging::DecodeFile(FileOf(0).Path())), 0);
}

TEST_F(PageSaving, APageWhosePictureIsGarbledShowsAllItsContentAndIsWholeOnceSaved)
{
    const QColor cream(255, 250, 220);
    SetPaperColor(cream);
    Page().SetCurrentPen({.color = Qt::blue, .size = 10});
    DrawStroke({100, 100}, {400, 100});
    DrawShape(EntityType::rect, {100, 200}, {300, 300});
    TypeText({300, 500}, "Hello");
    SetMode(Modes::Inking);
    Save();
    const QStringList content = ContentOf(Page());
    const QByteArray garbled = WithGarbledPicture(FileOf(0).ReadAll());
    // Makes sure that the helper did change the file; with an intact file the rest would test
    // nothing.
    ASSERT_NE(garbled, FileOf(0).ReadAll());
    FileOf(0).Write(garbled);

    // The paper is the page's own, not the one that the note had before.
    SetPaperColor(Qt::white);
    EXPECT_EQ(PaperChunks::LoadPageInfo(FileOf(0).Path(), PaperSettings()).paper.backgroundColor, cream);
    pages.clear();
    const Sheet& page = AddPage(FileOf(0));
    EXPECT_EQ(ContentOf(page), content);
    EXPECT_TRUE(page.GetPictureLayer().Items().size() == 0);
    EXPECT_TRUE(page.OpenedDamaged());
    // Here the ink could be read, so unlike ink that is cut off, nothing needs a picture to stand
    // in for it. The two answers keep these kinds of damage apart.
    EXPECT_TRUE(page.LostOnlyItsPicture());
    EXPECT_FALSE(page.InkShownAsPicture());
    EXPECT_EQ(note->projectFolder.File("Trip#01.png.damaged").ReadAll(), garbled);
    // Its file does not show it, so it wants saving.
    EXPECT_FALSE(IsSaved());

    DrawStroke({100, 700}, {400, 700});
    Save();
    const auto reopened = Reopen();
    EXPECT_FALSE(reopened->OpenedDamaged());
    EXPECT_THAT(ContentOf(*reopened), SizeIs(4));
    EXPECT_TRUE(ScanChunks(FileOf(0).ReadAll()).IsWhole());
    EXPECT_NO_THROW(Imaging::DecodeFile(FileOf(0).Path()));
    // The page's file and the one copy of the garbled file.
    EXPECT_THAT(note->projectFolder.GetFiles(), SizeIs(2));
}

TEST_F(PageSaving, APictureOfPartOfThePageGoesBackWhereItWasCut)
{
    DrawStroke({300, 400}, {700, 450});
    const QRectF content = Page().GetEntitiesBoundingRectangle();
    Save();
    QByteArray damaged = FileOf(0).ReadAll();
    damaged.truncate(damaged.indexOf("sINK") + 30);
    FileOf(0).Write(damaged);

    pages.clear();
    AddPage(FileOf(0));
    ASSERT_EQ(Page().GetPictureLayer().Items().size(), 1);
    const QRectF place = Page().GetPictureLayer().Items()[0]->Geometry().GetBoundingRectangle();
    // The saved picture starts on a whole pixel, so the corner of the content is cut down to whole
    // numbers: 297.5 would become 297. The size check after it shows that the picture goes back at
    // its own scale.
    EXPECT_EQ(place.topLeft(), QPointF(int(content.x()), int(content.y())));
    EXPECT_EQ(place.size(), QSizeF(Imaging::Decode(damaged).size()));
}

TEST_F(PageSaving, NewPaperRecoloursOnlyWhatWouldVanishOnIt)
{
    const QColor cream(255, 250, 220);
    Page().SetCurrentPen({.color = cream});
    const InkStrokePtr pale = DrawStroke({100, 100}, {400, 100});
    Page().SetCurrentPen({.color = Qt::black});
    const InkStrokePtr black = DrawStroke({100, 150}, {400, 150});
    const auto shape = DrawShape(EntityType::rect, {100, 200}, {300, 300});
    const TextPtr text = TypeText({300, 400}, "a");
    Page().GetTextLayer().Command("FontColor", cream);
    QTest::keyClicks(&view, "b");
    Page().GetTextLayer().Command("FontColor", QColor(Qt::blue));
    QTest::keyClicks(&view, "c");
    // A cursor's charFormat describes the character before it, so letter 0 is read at position 1.
    // The three letters are a in the default colour, b in cream and c in blue.
    const auto colorOfLetter = [&text](int index) {
        QTextCursor cursor(text->Box().document());
        cursor.setPosition(index + 1);
        return cursor.charFormat().foreground().color();
    };

    // White would vanish on a light paper as well.
    SetPaperColor(cream);
    // Cream ink would vanish on cream paper and turns black; black and blue can be seen there and
    // stay as they are.
    EXPECT_EQ(pale->Attributes().color, Qt::black);
    EXPECT_EQ(black->Attributes().color, Qt::black);
    EXPECT_EQ(colorOfLetter(0), Qt::black);
    EXPECT_EQ(colorOfLetter(1), Qt::black);
    EXPECT_EQ(colorOfLetter(2), Qt::blue);

    // The black ink turns white here. The colours as given must still be known after two changes
    // of paper, since white paper brings the cream stroke back as cream and not as black or white.
    SetPaperColor(Qt::black);
    EXPECT_EQ(black->Attributes().color, Qt::white);
    EXPECT_EQ(shape->GetAttributes().color, Qt::white);
    EXPECT_EQ(colorOfLetter(0), Qt::white);

    // Back on the paper that it was given on, each colour is as the user gave it.
    SetPaperColor(Qt::white);
    EXPECT_EQ(pale->Attributes().color, cream);
    EXPECT_EQ(shape->GetAttributes().color, Qt::black);
    EXPECT_EQ(colorOfLetter(0), Qt::black);
}

TEST_F(PageSaving, ARoundOfPapersGivesBackTheColoursThatItStartedWith)
{
    Page().SetCurrentPen({.color = Qt::black, .size = 4});
    DrawStroke({100, 100}, {400, 100});
    Page().SetCurrentPen({.color = QColor(0xFF, 0xFB, 0x0A), .size = 30, .type = PenAttributes::Type::Highlighter});
    DrawStroke({100, 150}, {400, 150});
    Page().SetCurrentPen({.color = Qt::black, .size = 4});
    DrawShape(EntityType::star, {100, 200}, {300, 400});
    const TextPtr text = TypeText({300, 500}, "a");
    Page().GetTextLayer().Command("FontColor", QColor(Qt::red));
    QTest::keyClicks(&view, "b");
    Page().UnselectAll();
    // Saves, then lists the chunks whose type starts with a small s, each with its data in hex.
    // The encoded picture is left out, so the comparison is about the stored content alone.
    const auto contentChunks = [this] {
        Save();
        QByteArrayList chunks;
        const QByteArray bytes = FileOf(0).ReadAll();
        for (const Chunk& chunk : ScanChunks(bytes).chunks) {
            if (chunk.type.startsWith('s'))
                chunks << chunk.type.toByteArray() + chunk.data.toByteArray().toHex();
        }
        return chunks;
    };
    const QByteArrayList onWhite = contentChunks();
    const QStringList inMemory = ContentOf(Page());

    // Ink that went white on the dark papers is black again on a light one that is not white.
    for (const QColor& paper : {QColor(Qt::black), QColor(0x36, 0x36, 0x36), QColor(0xFF, 0xF0, 0x80)})
        SetPaperColor(paper);
    // Compared while the last, yellowish paper is still in place: black must already be back
    // without a return to white.
    EXPECT_EQ(ContentOf(Page()), inMemory);
    EXPECT_EQ(text->GetFormat().foreground().color(), Qt::red);

    SetPaperColor(Qt::white);
    EXPECT_EQ(contentChunks(), onWhite);
}

TEST_F(PageSaving, ARoundOfPapersGivesBackAColourThatOneOfThemTook)
{
    // Each given on white, where white ink may lie over a dark picture, and seen there again after a save, as the note
    // opens anew; on the way the page is far from the view.
    struct Round {
        QColor color, paper, shownThere;
    };
    // Each row is the colour given on white paper, the paper that follows, and the colour shown
    // there. Red on red turns white, while white turns black on the light yellowish paper, where
    // white would not show either.
    const Round rounds[] = {{Qt::red, Qt::red, Qt::white},
                            {Qt::black, Qt::black, Qt::white},
                            {Qt::white, Qt::black, Qt::white},
                            {Qt::white, QColor(0xFF, 0xF0, 0x80), Qt::black}};
    for (const auto& [color, paper, shownThere] : rounds) {
        const std::string name = color.name().toStdString() + " on " + paper.name().toStdString();
        pages.clear();
        AddPage();
        SetPaperColor(Qt::white);
        Page().SetCurrentPen({.color = color, .size = 4});
        DrawStroke({100, 100}, {400, 100});
        DrawShape(EntityType::rect, {100, 200}, {300, 300});
        TypeText({300, 500}, "a");
        Page().GetTextLayer().Command("FontColor", color);
        QTest::keyClicks(&view, "b");
        SetMode(Modes::Inking);
        Save();
        // A page that the history refers to stays in memory.
        History::Init();
        pages.clear();
        Sheet& page = AddCachedPage(FileOf(0));
        page.SetPaperImage({});
        Await(SheetCacher::RestoreAsync(&page));
        const QStringList given = ContentOf(page);
        // Of the letter that took the colour.
        const auto textColor = [&page] {
            // At the end of the text the cursor stands behind the letter b, which was typed after
            // the colour was chosen; the a before it has the default colour.
            QTextCursor cursor(static_cast<Text&>(*page.GetTextLayer().Items().at(0)).Box().document());
            cursor.movePosition(QTextCursor::End);
            return cursor.charFormat().foreground().color();
        };
        EXPECT_EQ(textColor(), color) << name;

        SetPaperColor(paper);
        EXPECT_EQ(page.GetStrokeLayer().GetStrokes().at(0)->Attributes().color, shownThere) << name;
        EXPECT_EQ(static_cast<const Shape&>(*page.GetShapeLayer().Items().at(0)).GetAttributes().color, shownThere)
            << name;
        EXPECT_EQ(textColor(), shownThere) << name;
        // The page is put away while it shows the changed colours, and the paper turns white
        // before it returns. The colours as given must survive the caching, because the page is
        // not in memory when the paper changes.
        Await(SheetCacher::CacheAsync(&page));
        ASSERT_TRUE(page.IsCached()) << name;
        SetPaperColor(Qt::white);
        Await(SheetCacher::RestoreAsync(&page));
        EXPECT_EQ(ContentOf(page), given) << name;
        EXPECT_EQ(textColor(), color) << name;
    }
}

TEST_F(PageSaving, APageOfTheNoteOpensInTheColoursThatItsFileHoldsWhateverThePaper)
{
    // Each chosen on its paper, over a picture that shows it: the paper would hide it, or a page that turned it into
    // what shows there would.
    const std::pair<QColor, QColor> inkOnPaper[] = {
        {Qt::white, Qt::white}, {Qt::black, Qt::black}, {Qt::red, Qt::red}, {Qt::black, QColor(0x36, 0x36, 0x36)}};
    for (const auto& [ink, paper] : inkOnPaper) {
        pages.clear();
        AddPage();
        SetPaperColor(paper);
        SetMode(Modes::Selecting);
        // The picture is yellow under dark ink and dark blue under light ink, so the ink is
        // visible on it even where the paper has the same colour.
        Await(Page().InsertFileAsync(
            PictureFile("picture.png", {400, 300}, ColorHelper::IsDark(ink) ? Qt::yellow : Qt::darkBlue)));
        Page().UnselectAll();
        Page().SetCurrentPen({.color = ink, .size = 8});
        DrawStroke({100, 150}, {300, 150});
        Save();

        // As the note opens again, and at the save that follows.
        pages.clear();
        Sheet& reopened = AddCachedPage(FileOf(0));
        reopened.SetPaperImage({});
        Await(SheetCacher::RestoreAsync(&reopened));
        // Opening must not mark the page as changed. Ink recoloured on loading would differ from
        // its file and be written back at the next save.
        EXPECT_TRUE(reopened.GetStatus().IsUpToDate()) << ink.name().toStdString();
        ASSERT_THAT(reopened.GetStrokeLayer().GetStrokes(), SizeIs(1));
        EXPECT_EQ(reopened.GetStrokeLayer().GetStrokes()[0]->Attributes().color, ink) << ink.name().toStdString();
    }
}

TEST_F(PageSaving, InkOnAPictureOfTheWholePageKeepsItsColoursOnAnyPaper)
{
    pages.clear();
    // The picture has the shape of the page and covers the paper, so the ink is seen against the
    // picture. On a bare page the same black stroke would turn white on black paper.
    AddPage(PictureFile("scan.png", {850, 1100}, Qt::white));
    Page().SetCurrentPen({.color = Qt::black});
    const InkStrokePtr stroke = DrawStroke({100, 100}, {400, 100});
    SetPaperColor(Qt::black);
    EXPECT_EQ(stroke->Attributes().color, Qt::black);
}

TEST_F(PageSaving, TheCountdownWaitsForAGestureAndSurvivesAHoveringPen)
{
    SaveTimer::Initialize(20ms);
    QSignalSpy ticks(SaveTimer::Instance(), &SaveTimer::TimerTick);
    DrawStroke({100, 100}, {400, 100});
    input.Press({100, 500}, WithEraser);
    // The press must halt the countdown that the stroke started, so that no save falls into a
    // gesture.
    EXPECT_FALSE(SaveTimer::IsRunning());
    input.Release();
    input.PenAway();
    // Release starts the countdown again, and a pen that leaves and then hovers must not hold it
    // up. One tick comes, after which the timer rests until the next change.
    input.Hover({100, 100});

    ASSERT_TRUE(WaitUntil([&] { return ticks.count() == 1; }));
    EXPECT_FALSE(SaveTimer::IsRunning());
}

TEST_F(PageSaving, ASuspendedCountdownIsSilentUntilResumed)
{
    SaveTimer::Initialize(1ms);
    QSignalSpy ticks(SaveTimer::Instance(), &SaveTimer::TimerTick);
    SaveTimer::Start();
    SaveTimer::Suspend();
    // The countdown was already running with 1 ms to go when it was suspended. However it comes to
    // rest, it must do so without a tick, as the count below confirms.
    ASSERT_TRUE(WaitUntil([] { return !SaveTimer::IsRunning(); }));
    SaveTimer::Start();
    EXPECT_FALSE(SaveTimer::IsRunning());
    EXPECT_EQ(ticks.count(), 0);

    // No further Start follows: the one asked for during the suspension must take effect on
    // Resume, or the change behind it would wait for the next edit to be saved.
    SaveTimer::Resume();
    EXPECT_TRUE(WaitUntil([&] { return ticks.count() == 1; }));
}

TEST(SaveTimer, TheUserMayGoOnInSpiteOfARunningSave)
{
    // With no save in progress there is nothing to ask, and the empty answer comes without a
    // dialog.
    EXPECT_EQ(Await(SaveTimer::PromptIfSavingIsInProgressAsync()), "");
    SaveTimer::InProgress = true;
    // Cancel has to come first. It leaves InProgress set, which the second prompt needs in order
    // to appear, while Continue clears it.
    for (const QString answer : {"Cancel", "Continue"}) {
        // The prompt is started but not awaited yet, because it can finish only after AnswerDialog
        // has answered it.
        auto prompt = SaveTimer::PromptIfSavingIsInProgressAsync();
        AnswerDialog(answer);
        EXPECT_EQ(Await(std::move(prompt)), answer);
        EXPECT_EQ(SaveTimer::InProgress, answer == "Cancel");
    }
}

} // namespace
} // namespace pavilune
