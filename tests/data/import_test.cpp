/*
 * Runs the importer against real files: pages are drawn into a PDF in the scratch folder, inserted
 * or imported into a note, and read back from disk to check their size and colour. Inserting
 * leaves the paper settings alone, while importing adapts them to the file. Where an import stops
 * at a dialog or is to be cancelled, the test keeps the unfinished task, acts on the window and
 * only then awaits the task.
 */
#include "data/import/file_importer.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

namespace pavilune {
namespace {

using namespace FileImporter;
using test::Await;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// In points, 72 to the inch: this is 8.5 by 11 inches, and the stamp is one inch square.
constexpr QSizeF Letter(612, 792);
constexpr QSizeF Stamp(72, 72);

/// Page n has a square in its corner whose red is n.
StorageFile MakePdf(const std::vector<QSizeF>& pagesInPoints)
{
    StorageFile file = test::Scratch().File("report.PDF");
    QPdfWriter writer(file.Path());
    QPainter painter;
    for (int index = 0; index < std::ssize(pagesInPoints); ++index) {
        writer.setPageLayout({QPageSize(pagesInPoints[index], QPageSize::Point), QPageLayout::Portrait, {}});
        // The painter begins the first page itself, so newPage() is for the later ones. A page
        // takes the layout set before it starts.
        index == 0 ? painter.begin(&writer) : writer.newPage();
        painter.fillRect(0, 0, 300, 300, QColor(index, 0, 0));
    }
    // Painter and writer are destroyed on return, in that order, which completes the PDF before
    // the caller opens it.
    return file;
}

class Import : public testing::Test {
protected:
    ~Import() override { Progress::Hide(); }

    QImage Page(int index) const { return Imaging::DecodeFile(note->files.GetFile(index).Path()); }

    test::TestLibrary library;
    NotePtr note = std::make_shared<Note>();
    PaperSettings& paper = SettingsCurrent::Paper() = {PaperSizes::Standard::A8, true, true, {}};
};

TEST_F(Import, AppendsThePagesOfAPdfOnWhite)
{
    library.AddNote("Untitled", {"A", "B"});
    Await(note->LoadAllFilesAsync());
    const PaperSettings before = paper;
    Await(InsertFileAsync(note, MakePdf({Letter, Stamp})));
    Settings::PdfQuality.Set(true);
    Await(InsertFileAsync(note, MakePdf({Stamp})));

    ASSERT_EQ(note->files.GetFiles(), FileHelper::GetFiles(library.Root(), "Untitled"));
    ASSERT_EQ(note->files.GetFileCount(), 5);
    // At 240 pixels to the inch, 612 / 72 * 240 = 2040 and 792 / 72 * 240 = 2640. The higher
    // quality set for the last page doubles that, so its one inch gives 480.
    EXPECT_EQ(Page(2).size(), QSize(2040, 2640));
    // The square is 300 units at the writer's default of 1200 to the inch, or 60 pixels at 240:
    // (10, 10) lies inside it, (200, 200) outside.
    EXPECT_EQ(Page(3).pixelColor(10, 10), QColor(1, 0, 0));
    EXPECT_EQ(Page(3).pixelColor(200, 200), QColor(Qt::white));
    EXPECT_EQ(Page(4).width(), 480);
    EXPECT_EQ(paper, before);
}

TEST_F(Import, ThePaperFollowsTheFile)
{
    // The pages of a PDF are white, and the pens follow the paper: white ones would leave no trace on them.
    paper.backgroundColor = QColor(24, 24, 24);
    // The paper is chosen by shape, not size: 85 to 140 is the 8.5 to 14 of Legal. Likewise the
    // photo's 170 to 110 is the 17 to 11 of Tabloid on its side.
    Await(ImportFileAsync(note, MakePdf({{85, 140}})));
    EXPECT_EQ(paper.standard, PaperSizes::Standard::Legal);
    EXPECT_FALSE(paper.landscape || paper.borderLine);
    EXPECT_EQ(paper.backgroundColor, Qt::white);

    const StorageFile photo = test::Scratch().File("photo.jpg");
    QImage::fromData(test::PagePicture(Qt::blue, {170, 110})).save(photo.Path());
    Await(ImportFileAsync(note, photo));
    EXPECT_EQ(paper.standard, PaperSizes::Standard::Tabloid);
    EXPECT_TRUE(paper.landscape);
    EXPECT_EQ(library.Pages("Untitled").at(1), photo.ReadAll());
}

TEST_F(Import, ExplainsAPdfThatCannotBeImported)
{
    const QByteArray enormous = MakePdf({Stamp, {14400, 14400}}).ReadAll();
    const StorageFile file = test::Scratch().File("bad.pdf");
    for (const auto& [bytes, message] : {std::pair{QByteArray(), "damaged"},
                                         {"just text", "damaged"},
                                         {enormous.left(300), "damaged"},
                                         {enormous, "Page 2 of this PDF file is too large"}}) {
        file.Write(bytes);
        // Opened by the test, so that the check below proves the import closes it even when it
        // fails before the first page.
        Progress::Show(1);
        Await(ImportFileAsync(note, file));
        EXPECT_THAT(test::AnswerDialog(), HasSubstr(message));
        EXPECT_FALSE(Progress::IsOpen());
        // The old dialog has to be gone, or the next round could answer it instead of its own.
        ASSERT_TRUE(test::WaitUntil([] { return !test::OpenDialog(); }));
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(library.Root().GetFiles(), IsEmpty());
    EXPECT_EQ(paper.standard, PaperSizes::Standard::Letter);
}

TEST_F(Import, FailsCleanlyForNoPictureAndOnAFullDisk)
{
    const StorageFile text = test::Scratch().File("letter.png");
    text.Write("just text");
    EXPECT_THAT([&] { Await(ImportFileAsync(note, text)); }, ThrowsMessage<Error>(HasSubstr("letter.png")));

    // Made before the limit, which would cut this file short too.
    const StorageFile pdf = MakePdf({Stamp});
    const test::FileSizeLimit limit(100);
    EXPECT_THAT([&] { Await(ImportFileAsync(note, pdf)); }, ThrowsMessage<Error>(HasSubstr("Untitled#01.png")));
    EXPECT_FALSE(Progress::IsOpen());
    EXPECT_THAT(library.Root().GetFiles(), IsEmpty());
    EXPECT_EQ(note->files.GetFileCount(), 0);
}

TEST_F(Import, AsksForThePasswordUntilItIsRightOrCancelled)
{
    const StorageFile file(QFINDTESTDATA("protected.pdf"));
    const auto answer = [](const QString& password, const QString& button) {
        QTest::keyClicks(test::WaitForDialog().findChild<QLineEdit*>(), password);
        return test::AnswerDialog(button);
    };

    auto cancelled = InsertFileAsync(note, file);
    // The password is the right one, so only the button can be why nothing is added.
    answer("secret", "Cancel");
    Await(std::move(cancelled));
    EXPECT_EQ(note->files.GetFileCount(), 0);
    EXPECT_FALSE(test::OpenDialog());

    auto opened = InsertFileAsync(note, file);
    answer("guess", "Continue");
    EXPECT_THAT(answer("secret", "Continue"), HasSubstr("not right"));
    Await(std::move(opened));
    EXPECT_EQ(Page(0).width(), 240);
}

TEST_F(Import, AnInterruptKeepsThePagesAndEndsWithTheImport)
{
    constexpr int Count = 400;
    auto importing = ImportFileAsync(note, MakePdf(std::vector(Count, Letter)));
    QPushButton* cancel = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        cancel = Overlay::Top() ? Overlay::Top()->findChild<QPushButton*>() : nullptr;
        return cancel && cancel->isVisible() && note->files.GetFileCount() > 0;
    }));
    const int done = note->files.GetFileCount();
    cancel->click();
    Await(std::move(importing));

    // The click doesn't break off the page in progress: with 3 pages there at the click, the note
    // ends with 4.
    EXPECT_EQ(note->files.GetFileCount(), done + 1);
    EXPECT_EQ(library.Pages("Untitled").size(), done + 1);
    EXPECT_FALSE(Progress::Interrupted());
}

} // namespace
} // namespace pavilune
