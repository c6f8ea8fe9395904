/*
 * Tests how pictures get from the disk onto a page, and how the file pickers, temporary files and
 * custom paper behave on the way. The picker tests drive the real dialogs: a task is started, its
 * picker is filled in or cancelled, any question that follows is answered, and then the task is
 * awaited for its result. Pictures are made on the spot by Picture and written to temporary files.
 * Settings and theme are shared by the whole program, so tests that depend on them set them first.
 */
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/ui/theme.h"
#include "services/support/dialogs.h"
#include "setting/settings_current.h"
#include "storage/file_picker.h"
#include "storage/image_file_helper.h"
#include "storage/paper_files.h"
#include "storage/support/pickers.h"
#include "storage/temp_files.h"
#include "support/test_support.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace pavilune {
namespace {

/// Green, with a red square at either end of a wide picture.
StorageFile FileWith(const QByteArray& bytes)
{
    const StorageFile file = TempFiles::CreateTempFile();
    file.Write(bytes);
    return file;
}

StorageFile Picture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Only a picture at least three times as wide as high gets the squares, so that a green middle
    // as wide as a square is left. At 300 by 100 the red covers columns 0 to 99 and 200 to 299.
    if (size.width() >= 3 * size.height()) {
        for (const int x : {0, size.width() - size.height()})
            QPainter(&image).fillRect(x, 0, size.height(), size.height(), Qt::red);
    }
    return FileWith(Imaging::EncodePng(image));
}

TEST(TempFiles, CopiesOfFilesWithOneNameStayApart)
{
    std::vector<StorageFile> copies;
    for (const char* project : {"a", "b"}) {
        const StorageFile page = test::Scratch().CreateFolder(project).File("Note#1.png");
        page.Write(project);
        copies.push_back(TempFiles::CopyToTempFolder(page));
    }
    // Both pages are called Note#1.png, so a copy that went by name alone would overwrite the
    // first one and give "bb".
    EXPECT_EQ(copies[0].ReadAll() + copies[1].ReadAll(), "ab");
    EXPECT_EQ(copies[1].Name(), "Note#1.png");
    EXPECT_NE(TempFiles::CreateTempFile().Path(), TempFiles::CreateTempFile().Path());
}

TEST(ImageFileHelper, CentresAPictureAtItsOwnSize)
{
    SettingsCurrent::SetDefaultSettings();
    // The picture is centred across the page only: on a page 2500 wide, (2500 - 500) / 2 gives
    // 1000, while the top is at 120. An empty file counts as 100 by 100.
    EXPECT_EQ(ImageFileHelper::FitFileToPage(Picture({500, 300})), QRectF(1000, 120, 500, 300));
    EXPECT_EQ(ImageFileHelper::GetImageSize({}), QSize(100, 100));
}

TEST(ImageFileHelper, CoversThePageWithThePicturesMiddle)
{
    // At 19 by 100, scaling by the page's width alone would leave the picture a column short of it.
    for (const QSize size :
         {QSize(300, 100), QSize(49, 49), QSize(250, 323), QSize(30000, 1), QSize(7, 900), QSize(19, 100)}) {
        const StorageFile file = Picture(size);
        // The file is rewritten in place, so the check below reads the result from the same file.
        // The page's height of 323.5 comes out as 323 rows.
        test::Await(ImageFileHelper::ResizeImageFileAsync(file, {250, 323.5}));
        QImage green(250, 323, QImage::Format_RGB32);
        green.fill(Qt::green);
        // At 300 by 100 the height decides: scaled by about 3.2, the picture is some 970 wide, and
        // the middle 250 columns come from the green part. Cut from either end instead, they would
        // show red.
        EXPECT_EQ(test::Await(ImageFileHelper::FileToBitmapAsync(file)), green) << size.width();
    }
}

TEST(FilePicker, OffersItsTypesAndGivesNothingWhenCancelled)
{
    auto picture = FilePicker::SelectImageOrPDFAsync();
    EXPECT_TRUE(test::WaitForPicker().selectedNameFilter().endsWith("(*.png *.jpg *.jpeg *.gif *.bmp *.pdf)"));
    test::CancelPicker();
    // A cancelled picker ends the task with an empty file, not with an error, so callers have to
    // test the result before using it.
    EXPECT_FALSE(test::Await(std::move(picture)));

    auto folder = FilePicker::SelectFolderAsync();
    test::Pick(test::Scratch().Path());
    EXPECT_EQ(test::Await(std::move(folder)), test::Scratch());
}

TEST(FilePicker, APdfGetsItsExtensionAndReplacesNothingUnasked)
{
    const StorageFile existing = test::Scratch().CreateFile("Week 2.1.pdf");
    for (const QString answer : {"Cancel", "Replace"}) {
        auto saving = FilePicker::SaveAsPDFAsync();
        // The dot in "Week 2.1" must not pass for the start of an extension. The name becomes Week
        // 2.1.pdf, which exists, so a question follows. Cancel gives an empty file and Replace
        // gives the existing one.
        test::Pick(test::Scratch().Path() + "/Week 2.1");
        EXPECT_THAT(test::AnswerDialog(answer), testing::HasSubstr("Week 2.1.pdf"));
        EXPECT_EQ(test::Await(std::move(saving)), answer == "Replace" ? existing : StorageFile());
    }
}

/// Types into an open picker and confirms, as Enter does.
void Enter(QFileDialog& picker, const QString& text)
{
    picker.findChild<QLineEdit*>("fileNameEdit")->setText(text);
    // QFileDialog keeps accept protected, but it is public and virtual in QDialog, so the cast
    // still reaches the picker's own version. Unlike Pick, this lets the picker stay open, which
    // some tests expect.
    static_cast<QDialog&>(picker).accept();
}

TEST(FilePicker, TakesANameWithQuotesAsItStands)
{
    const StorageFolder folder = test::Scratch().CreateFolder(R"(Say "cheese")");
    const QString name = R"(Rep "q" it's café)";
    // Typed as a path, and typed in the folder that the picker shows, the name stays whole.
    for (const QString& typed : {folder.Path() + '/' + name, name}) {
        // Qt's file dialog reads quotes in its name field as marks round several names, which
        // would tear this name apart.
        auto saving = FilePicker::SaveAsPDFAsync();
        test::WaitForPicker().setDirectory(folder.Path());
        test::Pick(typed);
        EXPECT_EQ(test::Await(std::move(saving)).Path(), folder.Path() + '/' + name + ".pdf");
    }

    // A folder of such a name is entered by the save picker, and taken by the folder picker.
    auto saving = FilePicker::SaveAsPDFAsync();
    QFileDialog& picker = test::WaitForPicker();
    picker.setDirectory(test::Scratch().Path());
    // Confirming a folder in the save picker only moves into it and leaves the picker open. Pick
    // would throw here, so Enter is used, and the same picker then takes "x".
    Enter(picker, folder.Name());
    EXPECT_EQ(picker.directory(), QDir(folder.Path()));
    test::Pick("x");
    EXPECT_EQ(test::Await(std::move(saving)).Path(), folder.Path() + "/x.pdf");
    auto choosing = FilePicker::SelectFolderAsync();
    QFileDialog& chooser = test::WaitForPicker();
    chooser.findChild<QLineEdit*>("fileNameEdit")->setText(folder.Path());
    // The text alone has to enable the button, or a user could not confirm the folder with the
    // mouse.
    EXPECT_TRUE(chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->isEnabled());
    Enter(chooser, folder.Path());
    EXPECT_EQ(test::Await(std::move(choosing)), folder);
}

TEST(FilePicker, SaysWhyANameTooLongForTheDiskWontDo)
{
    auto saving = FilePicker::SaveAsPDFAsync();
    QFileDialog& picker = test::WaitForPicker();
    picker.setDirectory(test::Scratch().Path());
    auto* message = picker.findChild<QLabel*>("whyNot");
    // The limit is 255 bytes with the extension counted. 252 letters and .pdf make 256; 125 é are
    // 250 bytes, and the quote, the a and .pdf bring them to 256 too. Both are one letter over,
    // though the second has far fewer letters.
    for (const QString& name : {QString(252, 'a'), QString(125, u'é') + "\"a"}) {
        Enter(picker, name);
        // If the picker had closed, the task would be over and the steps below would have nothing
        // to work on, so the test stops here.
        ASSERT_TRUE(picker.isVisible());
        EXPECT_TRUE(message->isVisibleTo(&picker));
        EXPECT_THAT(message->text().toStdString(), testing::HasSubstr("at least 1 of its letters"));
    }
    // 251 letters and .pdf make exactly 255 bytes. Changing the text has to hide the message at
    // once, before anything is confirmed.
    picker.findChild<QLineEdit*>("fileNameEdit")->setText(QString(251, 'a'));
    EXPECT_FALSE(message->isVisibleTo(&picker));
    static_cast<QDialog&>(picker).accept();
    EXPECT_EQ(test::Await(std::move(saving)).Name(), QString(251, 'a') + ".pdf");
}

TEST(FilePicker, DropsTheSpacesRoundANameTyped)
{
    const StorageFolder folder = test::Scratch();
    const StorageFile picture = folder.CreateFile("pic.png");
    const StorageFile spaced = folder.CreateFile(" odd.png");
    for (const StorageFile& file : {picture, spaced})
        file.Write(Picture({4, 4}).ReadAll());
    folder.CreateFolder("Week");

    // The task is started where the argument is written, so its picker is already on the way when
    // the body waits for it.
    const auto pickFile = [&](Task<StorageFile> picking, const QString& typed) {
        test::WaitForPicker().setDirectory(folder.Path());
        test::Pick(typed);
        return test::Await(std::move(picking)).Path();
    };
    // The spaces have to go before the extension is added, or the file would be called "trail
    // .pdf".
    EXPECT_EQ(pickFile(FilePicker::SaveAsPDFAsync(), "trail "), folder.Path() + "/trail.pdf");
    EXPECT_EQ(pickFile(FilePicker::SaveAsPDFAsync(), "  lead.pdf "), folder.Path() + "/lead.pdf");
    EXPECT_EQ(pickFile(FilePicker::SelectImageAsync(), " pic.png  "), picture.Path());
    // A name that stands on the disk with its spaces is that file.
    EXPECT_EQ(pickFile(FilePicker::SelectImageOrPDFAsync(), " odd.png"), spaced.Path());

    auto choosing = FilePicker::SelectFolderAsync();
    test::WaitForPicker().setDirectory(folder.Path());
    test::Pick(" Week ");
    EXPECT_EQ(test::Await(std::move(choosing)).Path(), folder.Path() + "/Week");

    // Spaces alone are no name: the picker stays where it was.
    auto saving = FilePicker::SaveAsPDFAsync();
    test::WaitForPicker().setDirectory(folder.Path());
    test::Pick("   ");
    // Pick throws if its picker stays visible, so getting here means that one closed. The picker
    // met now has to show the same folder, and it must be cancelled before the task can end.
    EXPECT_EQ(test::WaitForPicker().directory().path(), folder.Path());
    test::CancelPicker();
    EXPECT_FALSE(test::Await(std::move(saving)));
}

TEST(FilePicker, SaysThatNothingHasTheNameTypedAndOpensAgainAtIt)
{
    auto opening = FilePicker::SelectImageAsync();
    test::WaitForPicker().setDirectory(test::Scratch().Path());
    test::Pick("missing.png ");
    EXPECT_THAT(test::AnswerDialog(), testing::HasSubstr(R"(nothing named "missing.png")"));
    // The message has to be answered first, since the picker comes back only after it. It opens in
    // the folder last shown, so the user can correct the name there.
    EXPECT_EQ(test::WaitForPicker().directory().path(), test::Scratch().Path());
    test::CancelPicker();
    EXPECT_FALSE(test::Await(std::move(opening)));
}

TEST(FilePicker, ItsCompletionsAreReadableInEitherTheme)
{
    auto saving = FilePicker::SaveAsPDFAsync();
    QFileDialog& picker = test::WaitForPicker();
    QAbstractItemView* completions = picker.findChild<QLineEdit*>("fileNameEdit")->completer()->popup();
    completions->resize(300, 120);
    for (const bool dark : {false, true}) {
        Theme::SetDark(dark);
        const QImage shot = completions->grab().toImage();
        // Taken near the bottom edge, away from the top where entries would be listed, to get the
        // colour of the ground.
        const QColor ground = shot.pixelColor(shot.width() / 2, shot.height() - 8);
        // A window of its own shows black where it leaves its ground transparent.
        EXPECT_EQ(ground.alpha(), 255) << dark;
        // Lightness runs from 0 to 255, so text and ground have to lie almost half the scale
        // apart.
        EXPECT_GT(std::abs(ground.lightness() - completions->palette().text().color().lightness()), 120) << dark;
    }
    // The theme outlives this test, so it is set back to light for those that follow.
    Theme::SetDark(false);
    test::CancelPicker();
    test::Await(std::move(saving));
}

TEST(PaperFiles, KeepsTheOldPaperUntilTheNewOneIsWritten)
{
    SettingsCurrent::SetDefaultSettings();
    EXPECT_FALSE(PaperFiles::GetCustomPaper());
    EXPECT_THROW(PaperFiles::CustomPaper2Bytes(), Error);
    // This puts the bytes in place without a picker, and they need not be a picture. They serve as
    // a marker that shows whether the failed choice below touched the stored paper.
    PaperFiles::LoadCustomPaper("old");

    auto failing = PaperFiles::SelectCustomPaperAsync();
    test::Pick(FileWith("no picture").Path());
    EXPECT_THROW(test::Await(std::move(failing)), Error);
    EXPECT_EQ(PaperFiles::CustomPaper2Bytes(), "old");

    auto selecting = PaperFiles::SelectCustomPaperAsync();
    test::Pick(Picture({10, 10}).Path());
    // Even a 10 by 10 picture is brought to the full page size before it is stored.
    EXPECT_EQ(ImageFileHelper::GetImageSize(test::Await(std::move(selecting))), QSize(2500, 3235));
}

} // namespace
} // namespace pavilune
