/*
 * Exports notes of a test library to a PDF, reads the file back and checks page sizes, bookmarks
 * and where colours lie on the drawn pages. Most tests start an export and hand the task to
 * Finish, which picks the target, waits and answers the question that follows. The tests of
 * failures call the writing code directly, without picker or dialogs. Areas are in points, and a
 * page's picture starts 40 points from the left and the top.
 */
#include "data/support/test_library.h"
#include "output/pdf/pdf_picture.h"
#include "output/pdf/pdf_writer.h"
#include "output/pdf_exporter.h"
#include "output/support/damaged_pages.h"
#include "output/support/pdf_file.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/support/fake_launcher.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/support/pickers.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QPainter>

namespace pavilune {
namespace {

using namespace testing;
using PaperSizes::Standard;
using test::AreaOf;
using test::IsAbout;

QImage Plain(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// A page file as the editor saves it, with its paper in chunks behind the picture.
QByteArray Page(const QColor& color, Standard standard = Standard::A4, bool landscape = false)
{
    const PaperSettings paper{.standard = standard, .landscape = landscape};
    QByteArray png = Imaging::EncodePng(Plain(color, (paper.PageSize() / 5).toSize()));
    // The last 12 bytes of a PNG are its IEND chunk, which must stay last, so the paper goes in
    // before it.
    return png.insert(png.size() - 12, PaperChunks::ToBuffer(paper));
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format, 95);
    return buffer.data();
}

class PdfExport : public Test {
protected:
    NotePtr Add(const QString& name, const QByteArrayList& pages)
    {
        library.AddNote("Work/" + name, pages);
        library.Load();
        return library.Get("Work/" + name);
    }

    // Takes an export through its dialogs to the finished file. The path is picked before the task
    // is awaited, since the export can't go on without one; the question whether to view the file
    // comes after the progress has closed.
    test::PdfFile Finish(Task<> exporting, const QString& answer = "No")
    {
        test::Pick(target.Path());
        test::Await(std::move(exporting));
        EXPECT_FALSE(Progress::IsOpen());
        EXPECT_EQ(test::AnswerDialog(answer), "Do you want to view the Document?");
        return test::PdfFile(target.Path());
    }

    test::TestLibrary library;
    const StorageFile target = test::Scratch().CreateFolder("out").File("notes.pdf");
};

TEST_F(PdfExport, EachNoteHasItsOwnPaperAndABookmark)
{
    // Empty and "-" entries give no page, so Trip has two pages, Blank has neither page nor
    // bookmark, and Wide starts on page 3.
    const NoteList notes{Add("Trip (Zürich) 東京", {Page(Qt::red), "-", "", Page(Qt::green)}), Add("Blank", {""}),
                         Add("Wide", {Page(Qt::blue, Standard::A4, true)}), Add("Small", {Page(Qt::red, Standard::A8)}),
                         Add("Long", {Page(Qt::red, Standard::Legal)})};
    const test::FakeLauncher launcher;
    const test::PdfFile pdf = Finish(PdfExporter::ExportAsync(notes), "Yes");

    EXPECT_THAT(pdf.PageSizes(),
                ElementsAre(QSizeF(595, 842), QSizeF(595, 842), QSizeF(842, 595), QSizeF(148, 210), QSizeF(612, 1008)));
    EXPECT_THAT(pdf.Bookmarks(),
                ElementsAre(Pair("Trip (Zürich) 東京", 1), Pair("Wide", 3), Pair("Small", 4), Pair("Long", 5)));
    // The width between the margins sets the scale: 595 - 80 = 515, and 515 * 842 / 595 gives a
    // height of about 728. The wide page gets 762 by 539 in the same way, which leaves 16 points
    // below it.
    EXPECT_THAT(AreaOf(pdf.Draw(2), Qt::green), IsAbout(QRect(40, 40, 515, 728)));
    EXPECT_THAT(AreaOf(pdf.Draw(3), Qt::blue), IsAbout(QRect(40, 40, 762, 539)));
    // Finish gives the answer as its last step, so the file may be opened a little later.
    EXPECT_TRUE(test::WaitUntil([&] { return launcher.opened.contains(QUrl::fromLocalFile(target.Path())); }));
}

TEST_F(PdfExport, OneNoteGetsABookmarkOnlyBesideAFolderNote)
{
    library.Folder("Work/Folder");
    const NotePtr note = Add("Trip", {Page(Qt::red)});
    EXPECT_THAT(Finish(PdfExporter::ExportAsync({note})).Bookmarks(), IsEmpty());
    target.DeletePermanently();
    // The folder note has no pages, so Trip still starts on page 1, but its presence is enough for
    // a bookmark.
    EXPECT_THAT(Finish(PdfExporter::ExportAsync({library.Get("Work/Folder"), note})).Bookmarks(),
                ElementsAre(Pair("Trip", 1)));
}

TEST_F(PdfExport, ChosenPagesTakeThePaperOfTheFirstFileOrElseOfTheOpenNote)
{
    // Stands for the paper of the open note, which counts if the first file is empty or no
    // picture.
    SettingsCurrent::Paper() = {.standard = Standard::A6};
    const std::pair<QByteArray, QSizeF> cases[] = {
        {Page(Qt::red, Standard::A3), {842, 1190}}, {"", {297, 421}}, {"no picture", {297, 421}}};
    for (const auto& [first, size] : cases) {
        const NotePtr note = Add("Trip", {first, Page(Qt::green), Page(Qt::blue)});
        // Indices count from 0 and their order is kept: blue comes first, then green. The first
        // file is not among the chosen ones, yet its paper holds for both pages.
        const test::PdfFile pdf = Finish(PdfExporter::ExportAsync(note, note->files.GetFiles({2, 1})));
        EXPECT_THAT(pdf.PageSizes(), ElementsAre(size, size));
        EXPECT_FALSE(AreaOf(pdf.Draw(1), Qt::blue).isEmpty());
        target.DeletePermanently();
    }
}

TEST_F(PdfExport, EveryKindOfPictureKeepsItsLookAndProportions)
{
    QImage flag = Plain(Qt::transparent, {400, 200});
    // The painter is a temporary that ends with this statement, so it no longer holds the image
    // when that is drawn or converted below.
    QPainter(&flag).fillRect(0, 0, 200, 200, Qt::red);
    QImage opaque = Plain(Qt::white, flag.size());
    QPainter(&opaque).drawImage(0, 0, flag);
    // Drops the alpha channel, so that this picture is encoded without transparency, unlike flag.
    opaque.convertTo(QImage::Format_RGB32);
    // Says that the picture is to be turned a quarter clockwise.
    const QByteArray turn =
        QByteArray::fromHex("ffe10022457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    const QByteArray redGif =
        QByteArray::fromHex("474946383961 0100 0100 800000 ff0000 000000 2c0000000001000100 00 02024401003b");

    // A picture of another shape than the page is fitted into it and centred, as the editor shows it.
    const QRect leftHalf(40, 275, 257, 257);
    // The place for a picture is 515 by 728. One of 400 by 200 becomes 515 by 257 and starts at 40
    // + (728 - 257) / 2 = 275; its red half is 257 wide. Turned, it is 364 by 728 and starts at 40
    // + (515 - 364) / 2 = 115, with the red half on top.
    const struct {
        const char* kind;
        QByteArray bytes;
        QColor color;
        QRect area;
    } cases[] = {
        {"filtered PNG", Encoded(opaque, "png"), Qt::red, leftHalf},
        {"transparent PNG", Encoded(flag, "png"), Qt::red, leftHalf},
        {"palette PNG", Encoded(flag.convertToFormat(QImage::Format_Indexed8), "png"), Qt::red, leftHalf},
        {"16-bit PNG", Encoded(opaque.convertToFormat(QImage::Format_RGBX64), "png"), Qt::red, leftHalf},
        {"BMP", Encoded(opaque, "bmp"), Qt::red, leftHalf},
        {"JPEG", Encoded(opaque, "jpeg"), Qt::red, leftHalf},
        {"turned JPEG", Encoded(opaque, "jpeg").insert(2, turn), Qt::red, {115, 40, 364, 364}},
        {"grey JPEG",
         Encoded(Plain(Qt::black, {80, 40}).convertToFormat(QImage::Format_Grayscale8), "jpeg"),
         Qt::black,
         {40, 275, 515, 257}},
        {"GIF", redGif, Qt::red, {40, 147, 515, 515}},
    };
    // The first page gives the note its A4 paper, so the cases start on page 2.
    QByteArrayList pages{Page(Qt::white)};
    for (const auto& picture : cases)
        pages << picture.bytes;
    const test::PdfFile pdf = Finish(PdfExporter::ExportAsync({Add("Mixed", pages)}));

    for (int page = 2; const auto& [kind, bytes, color, area] : cases) {
        const QImage drawn = pdf.Draw(page++);
        EXPECT_THAT(AreaOf(drawn, color), IsAbout(area)) << kind;
        // Transparency that is lost in the PDF would show as black. The grey picture is itself
        // black and is left out of this check.
        EXPECT_TRUE(color == Qt::black || AreaOf(drawn, Qt::black).isEmpty()) << kind;
    }
}

TEST_F(PdfExport, APictureOfOnlyTheContentLiesInPlaceOnTheNotesPaper)
{
    // Yellow ink on transparency, as saved without the paper; and the same on the paper, which is opaque.
    QImage ink = Plain(Qt::transparent, {500, 250});
    QPainter(&ink).fillRect(0, 0, 250, 250, Qt::yellow);
    const QColor night(20, 30, 60);
    QImage inked = Plain(night, ink.size());
    QPainter(&inked).drawImage(0, 0, ink);
    inked.convertTo(QImage::Format_RGB32);
    const PaperSettings paper{.backgroundColor = night};
    // The position is in pixels of the full page, which is 2500 wide and 3235 high. At 2985 the
    // 250 rows of ink therefore end at the bottom edge. The second and third pages name no paper
    // and must still lie on that of the first.
    const NotePtr note = Add("Night", {test::ContentOnlyPage(ink, {1000, 1500}, paper),
                                       test::ContentOnlyPage(inked, {0, 2985}), test::ContentOnlyPage(ink, {})});
    const test::PdfFile pdf = Finish(PdfExporter::ExportAsync({note}));

    // A Letter page is 532 points wide between the margins, at 0.2128 points to a pixel of its picture.
    const QRect inkAreas[] = {{253, 359, 53, 53}, {40, 675, 53, 53}, {40, 40, 53, 53}};
    // For the first page, 40 + 1000 * 0.2128 = 253 and 40 + 1500 * 0.2128 = 359, and the 250
    // pixels of ink are 53 points wide.
    for (int page = 1; const QRect& inkArea : inkAreas) {
        const QImage drawn = pdf.Draw(page++);
        EXPECT_THAT(AreaOf(drawn, night), IsAbout(QRect(40, 40, 532, 688))) << page;
        EXPECT_THAT(AreaOf(drawn, Qt::yellow), IsAbout(inkArea)) << page;
        // The half beside the ink, transparent in one picture and opaque in the other, must look
        // like the paper. The copy has its own origin, hence the area at 0, 0.
        EXPECT_THAT(AreaOf(drawn.copy(inkArea.translated(inkArea.width(), 0)), night), IsAbout(QRect(0, 0, 53, 53)))
            << page;
    }
}

TEST_F(PdfExport, ADamagedPageShowsWhatIsWholeOfItsPictureOnThePaper)
{
    const std::vector<test::DamagedPage> damaged = test::DamagedPages();
    // A whole page comes first and sets the paper, so the damaged ones start on page 2.
    QByteArrayList pages{test::FirstPageOnNight()};
    for (const test::DamagedPage& page : damaged)
        pages << page.file;
    const test::PdfFile pdf = Finish(PdfExporter::ExportAsync({Add("Damaged", pages)}));

    // A Letter page is 532 points wide between the margins.
    for (int page = 2; const test::DamagedPage& each : damaged)
        test::ExpectShowsWhatIsWhole(pdf.Draw(page++), QRectF(40, 40, 532, 688), each);
}

TEST_F(PdfExport, AFailureLeavesTheOldFileAsItWas)
{
    const QByteArray page = Page(Qt::red);
    const NotePtr sound = Add("Sound", {page});
    const NotePtr gone = Add("Gone", {page, page});
    // The file goes after the note was loaded, so the note still lists it, and the export fails at
    // its second page.
    gone->files.GetFile(1).DeletePermanently();
    const std::pair<NotePtr, const char*> cases[] = {
        {Add("Blank", {"", "-", ""}), "nothing to export"},
        {Add("Foreign", {page, "no picture"}), "\"Foreign#02.png\" can't be opened"},
        {gone, "Gone#02.png"},
    };
    // Recognisable bytes: a failure must leave them untouched, and after a success none may remain
    // behind the new content.
    const QByteArray old(100'000, 'x');
    target.Write(old);
    const auto write = [this](const NotePtr& note) {
        test::Await(PdfExporter::WriteAsync({{.note = note, .files = note->files.GetFiles()}}, target));
    };

    for (const auto& [note, message] : cases)
        EXPECT_THAT([&] { write(note); }, ThrowsMessage<Error>(HasSubstr(message)));
    {
        // The PDF holds the picture and more, so it can't fit into as many bytes as the page file
        // has. The limit ends with this block, before the last export, which has to succeed.
        const test::FileSizeLimit fullDisk(page.size());
        EXPECT_THAT([&] { write(sound); }, ThrowsMessage<Error>(HasSubstr("notes.pdf")));
    }
    EXPECT_EQ(target.ReadAll(), old);
    EXPECT_FALSE(Progress::IsOpen());

    write(sound);
    EXPECT_FALSE(target.ReadAll().contains("xxxx"));
}

TEST_F(PdfExport, APageThatChangesItsSizeOnTheWayIsRefused)
{
    const StorageFile file = Add("Trip", {Page(Qt::red)})->files.GetFirstFile();
    PdfWriter writer;
    // The picture's size is taken here but its data is read in Save, so the file can change in
    // between. The page would then promise a size that the data does not have.
    writer.AddPage({100, 100}, PdfPicture::FromFile(file.Path()), {0, 0, 100, 100});
    file.Write(Page(Qt::red, Standard::Legal));
    EXPECT_THAT([&] { writer.Save(target.Path(), [] {}); },
                ThrowsMessage<Error>(StartsWith("\"Trip#01.png\" has changed")));
    // The refusal comes during saving and must not leave a partial file behind.
    EXPECT_FALSE(target.Exists());
}

TEST_F(PdfExport, CancellingDoesNothing)
{
    auto exporting = PdfExporter::ExportAsync({Add("Trip", {Page(Qt::red)})});
    EXPECT_FALSE(Progress::IsOpen());
    test::CancelPicker();
    test::Await(std::move(exporting));
    // Without a target there is no file, so the question whether to view it must not appear.
    EXPECT_EQ(test::OpenDialog(), nullptr);
}

} // namespace
} // namespace pavilune
