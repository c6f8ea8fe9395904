/*
 * Drives the print dialog from start to end and measures what comes out, either in the PDF on disk
 * or in a grab of the preview. The fixture's Print starts a task that stops at the dialog, and
 * PrintToFile answers that dialog and the file picker before it awaits the task, so a test can
 * read or change options between the two. Pages carry flat colours, and AreaOf turns a colour back
 * into a rectangle, which shows scale, place and turn at once. Rectangles on a sheet are in points
 * from its top left corner.
 */
#include "data/support/test_library.h"
#include "output/print/print_preview.h"
#include "output/printer.h"
#include "output/support/damaged_pages.h"
#include "output/support/pdf_file.h"
#include "platform/imaging/imaging.h"
#include "platform/ui/icon_button.h"
#include "services/dictionary.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "storage/support/pickers.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pavilune {
namespace {

using namespace testing;
using test::AreaOf;
using test::IsAbout;

/// Blue, with a red square in its top left corner.
QByteArray Marked(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The painter is a temporary, so it ends with this statement and the image is no longer being
    // painted on when it is encoded.
    QPainter(&image).fillRect(0, 0, 100, 100, Qt::red);
    return Imaging::EncodePng(image);
}

const QByteArray Upright = Marked({200, 400});
const QByteArray Wide = Marked({400, 200});

class Printing : public Test {
protected:
    // Hands the task back without awaiting it, since the dialog it waits for has to be answered by
    // the caller.
    Task<> Print(const QByteArrayList& pages)
    {
        library.AddNote("Work/Trip", pages);
        library.Load();
        const NotePtr note = library.Get("Work/Trip");
        return Printer::PrintAsync(note, note->files.GetFiles());
    }

    // The name must belong to a box of the open dialog, as the pointer found is dereferenced at
    // once. The reference lasts only as long as that dialog.
    static QComboBox& Option(const QString& name) { return *test::WaitForDialog().findChild<QComboBox*>(name); }

    // Printer and paper are set first, because the answer closes the dialog; the picker comes
    // next, and only then can the task run to its end. Options not set here, such as the
    // orientation, stay as the dialog has them.
    void PrintToFile(Task<> printing)
    {
        Option("Print/Printer").setCurrentText(Dictionary::GetString("Print/ToFile"));
        Option("Print/Paper").setCurrentText("A5");
        test::AnswerDialog("Print/Title");
        test::Pick(target.Path());
        test::Await(std::move(printing));
        EXPECT_FALSE(Progress::IsOpen());
    }

    test::TestLibrary library;
    const StorageFile target = test::Scratch().CreateFolder("out").File("printed.pdf");
};

TEST_F(Printing, FitsEachPageOnASheetAndTurnsAWideOne)
{
    PrintToFile(Print({Upright, "", "-", Wide}));

    const test::PdfFile pdf(target.Path());
    EXPECT_THAT(pdf.PageSizes(), AllOf(SizeIs(4), Each(QSizeF(420, 595))));
    // The picture of 200 x 400 is scaled by 595 / 400 = 1.4875 to 297.5 x 595 and centred, which
    // leaves (420 - 297.5) / 2 = 61 at the left. The red square hides one corner only, so the box
    // around the blue is still the whole picture.
    EXPECT_THAT(AreaOf(pdf.Draw(1), Qt::blue), IsAbout(QRect(61, 0, 298, 595)));
    EXPECT_THAT(AreaOf(pdf.Draw(1), Qt::red), IsAbout(QRect(61, 0, 149, 149)));
    // The empty page and the gap each keep a sheet without colour, so the fourth page stays on
    // sheet 4.
    EXPECT_TRUE(pdf.Draw(2).allGray() && pdf.Draw(3).allGray());
    // A plain picture is a page of its own shape, whatever the note's paper.
    EXPECT_THAT(AreaOf(pdf.Draw(4), Qt::blue), IsAbout(QRect(61, 0, 298, 595)));
    // A quarter turn clockwise takes the red corner from the left to the right: 61 + 149 = 210.
    EXPECT_THAT(AreaOf(pdf.Draw(4), Qt::red), IsAbout(QRect(210, 0, 149, 149)));
}

TEST_F(Printing, AWideNoteGetsLandscapePaperOnWhichAnUprightPageIsTurnedBack)
{
    auto printing = Print({Wide, Upright});
    // Read before PrintToFile closes the dialog. The box lists its entries in the order of
    // QPageLayout's enum, so the index can be compared with it.
    EXPECT_EQ(Option("Print/Orientation").currentIndex(), QPageLayout::Landscape);
    PrintToFile(std::move(printing));

    const test::PdfFile pdf(target.Path());
    EXPECT_THAT(pdf.PageSizes(), ElementsAre(QSizeF(595, 420), QSizeF(595, 420)));
    EXPECT_THAT(AreaOf(pdf.Draw(1), Qt::red), IsAbout(QRect(0, 61, 149, 149)));
    // This turn is anticlockwise, so the top left corner comes to the bottom left: 61 + 149 = 210
    // from the top.
    EXPECT_THAT(AreaOf(pdf.Draw(2), Qt::red), IsAbout(QRect(0, 210, 149, 149)));
}

TEST_F(Printing, APictureOfOnlyTheContentLiesInPlaceOnTheNotesPaper)
{
    QImage ink(500, 250, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    QPainter(&ink).fillRect(0, 0, 250, 250, Qt::yellow);
    const QColor night(20, 30, 60);
    PrintToFile(Print({test::ContentOnlyPage(ink, {1000, 1500}, PaperSettings{.backgroundColor = night})}));

    // The Letter page fills the width of the A5 sheet, at 0.168 points to a pixel of its picture.
    const QImage printed = test::PdfFile(target.Path()).Draw(1);
    EXPECT_THAT(AreaOf(printed, night), IsAbout(QRect(0, 26, 420, 543)));
    // The ink lies at 1000, 1500 on the page: 1000 * 0.168 = 168 across, 26 + 1500 * 0.168 = 278
    // down, and its 250 yellow pixels become 42 points.
    EXPECT_THAT(AreaOf(printed, Qt::yellow), IsAbout(QRect(168, 278, 42, 42)));
}

TEST_F(Printing, ThePreviewFollowsThePaperAndThePageChosen)
{
    auto printing = Print({Upright, test::PagePicture(Qt::yellow), test::PagePicture(Qt::green)});
    Dialog& dialog = test::WaitForDialog();
    const auto shown = [&](const QColor& color) {
        return AreaOf(dialog.findChild<PrintPreview*>()->grab().toImage(), color);
    };
    // The page may not be drawn yet when the dialog opens, and an empty area would make the
    // comparisons below meaningless.
    ASSERT_TRUE(test::WaitUntil([&] { return !shown(Qt::blue).isEmpty(); }));
    EXPECT_LT(shown(Qt::blue).width(), shown(Qt::blue).height());
    Option("Print/Orientation").setCurrentText("Landscape");
    EXPECT_GT(shown(Qt::blue).width(), shown(Qt::blue).height());

    IconButton* next = dialog.findChildren<IconButton*>().last();
    // Two clicks lead from page 1 to page 3; the third checks that the preview stays on the last
    // page.
    for (int click = 0; click < 3; ++click)
        next->click();
    EXPECT_EQ(dialog.findChild<QLabel*>("Print/Position")->text(), "Page 3 of 3");
    EXPECT_TRUE(test::WaitUntil([&] { return !shown(Qt::green).isEmpty(); }));

    test::AnswerDialog("Cancel");
    test::Await(std::move(printing));
    EXPECT_EQ(test::OpenDialog(), nullptr);
}

TEST_F(Printing, ADamagedPageShowsWhatIsWholeOfItsPictureOnThePaperInPrintAndInThePreview)
{
    const std::vector<test::DamagedPage> damaged = test::DamagedPages();
    QByteArrayList pages{test::FirstPageOnNight()};
    for (const test::DamagedPage& page : damaged)
        pages << page.file;
    auto printing = Print(pages);
    Dialog& dialog = test::WaitForDialog();
    auto* preview = dialog.findChild<PrintPreview*>();
    IconButton* next = dialog.findChildren<IconButton*>().last();
    // The page that is shown, as wide as its band or its paper, and as high as the note's pages.
    const QSizeF pageSize = PaperSettings().PageSize();
    const auto shownPage = [&](const QImage& shown) {
        const QRect band = AreaOf(shown, Qt::red);
        const QRect paper = AreaOf(shown, test::NightPaper);
        // A band cut short still has its full width and true top, whereas the paper then begins
        // below it. So the paper is measured only when there is no band.
        const QRect along = band.isEmpty() ? paper : band;
        return QRectF(along.topLeft(), QSizeF(along.width(), along.width() * pageSize.height() / pageSize.width()));
    };
    // Tells when the next page has arrived. The bands run Whole on the first page, then Part,
    // None, Part, Whole, so the page before never passes for the one awaited.
    const auto looksLike = [](const QImage& shown, test::DamagedPage::Band band) {
        using enum test::DamagedPage::Band;
        return AreaOf(shown, Qt::red).isEmpty() == (band == None) &&
               AreaOf(shown, test::NightPaper).isEmpty() == (band == Whole);
    };
    for (const test::DamagedPage& page : damaged) {
        next->click();
        if (!test::WaitUntil([&] { return looksLike(preview->grab().toImage(), page.band); })) {
            ADD_FAILURE() << "The preview does not show the page " << page.what;
            // Leaves only the loop, since the dialog is still open and the printing task has to be
            // brought to its end below.
            break;
        }
        const QImage shown = preview->grab().toImage();
        test::ExpectShowsWhatIsWhole(shown, shownPage(shown), page);
    }
    PrintToFile(std::move(printing));

    // The Letter page fills the width of the A5 sheet.
    for (int sheet = 2; const test::DamagedPage& page : damaged)
        test::ExpectShowsWhatIsWhole(test::PdfFile(target.Path()).Draw(sheet++), QRectF(0, 26, 420, 543), page);
}

TEST_F(Printing, ADamagedPageIsReportedAndLeavesNoFile)
{
    // Bytes that are no image end the printing with a message, unlike an empty page, which becomes
    // a blank sheet.
    PrintToFile(Print({Upright, "no picture"}));
    EXPECT_THAT(test::AnswerDialog(), StartsWith("Error printing: \"Trip#02.png\""));
    EXPECT_FALSE(target.Exists());
}

TEST_F(Printing, WithoutPagesThereIsNothingToPrint)
{
    library.Folder("Work/Folder");
    library.Load();
    test::Await(Printer::PrintAsync(library.Get("Work/Folder"), {}));
    EXPECT_EQ(test::AnswerDialog(), "Nothing to print");

    // A note that was just constructed does get the print dialog, but with the primary button
    // disabled, so the test leaves by cancelling.
    auto printing = Printer::PrintAsync(std::make_shared<Note>(), {});
    EXPECT_FALSE(test::WaitForDialog().Button(Dialog::Result::Primary)->isEnabled());
    test::AnswerDialog("Cancel");
    test::Await(std::move(printing));
}

} // namespace
} // namespace pavilune
