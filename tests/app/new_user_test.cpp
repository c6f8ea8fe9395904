// A new user's first minutes with the real program, from an empty home folder, judged by the files that they leave.
#include "app/support/desktop.h"
#include "entities/loader/png_loader.h"
#include "entities/text/text.h"
#include "output/support/pdf_file.h"
#include "platform/desktop/product.h"
#include "platform/files/app_folders.h"
#include "services/dictionary.h"
#include "setting/settings.h"
#include "support/test_support.h"

#include <QDir>
#include <QRegularExpression>

#include <array>

namespace pavilune {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class NewUser : public testing::Test {
protected:
    void Do(const QString& script) const { desktop.Run("xdotool", script.split(' ')); }

    void Drag(QPoint from, QPoint to) const
    {
        const auto moveTo = [](QPoint point) { return QString("mousemove %1 %2").arg(point.x()).arg(point.y()); };
        Do(QStringList{moveTo(from), "mousedown 1", moveTo((from + to) / 2), moveTo(to), "mouseup 1"}.join(' '));
    }

    /// Of the window that has the keyboard.
    QString Title() const { return desktop.Run("xdotool", {"getactivewindow", "getwindowname"}).trimmed(); }

    /// The editor ignores a command while it is busy with another, so `keys` must be harmless to repeat.
    void PressUntilTitle(const QString& keys, const QString& pattern) const
    {
        const QRegularExpression title(pattern);
        test::Expect(qPrintable("the title " + pattern), [&] {
            Do("key " + keys);
            return title.match(Title()).hasMatch();
        });
    }

    void Pick(const QString& keys, const char* pickerKey, const StorageFile& file) const
    {
        PressUntilTitle(keys, Dictionary::GetString(pickerKey));
        desktop.Run("xdotool", {"type", file.Path()});
        Do("key Return");
    }

    void GoThroughTheGuide() const
    {
        // The last Escape skips the choice of a folder, and the warning's second button insists.
        Do("key Return Return Return Escape Tab Tab Return");
        test::Expect("the end of the guide", [] { return test::StoredSetting("firstTimeRun") == "false"; });
    }

    /// Leaves two strokes, a line and a word.
    void FillThePage() const
    {
        for (const int y : {400, 500, 600})
            Drag({600, y}, {800, y});
        Do("key e");
        Drag({700, 500}, {700, 540});
        Do("key i");
        Drag({600, 700}, {800, 700});
        Do("key ctrl+z g");
        Drag({1000, 400}, {1200, 600});
        Do("key t mousemove 600 850 click 1 key M o o n Escape");
    }

    const test::Desktop desktop;
};

TEST_F(NewUser, WritesSavesExportsImportsAndFindsItAllAgain)
{
    const StorageFile pdf = test::Scratch().File("out.pdf");
    // The name that is proposed is the date. A digit names the project, since it does nothing until that is asked.
    const QString saved = R"(^\d{4}-\d\d-\d\d )";
    const QDir project(AppFolders::Local().Folder(Settings::Storage).Folder("7").Path());

    auto program = desktop.StartWithGuide();
    desktop.WindowOf(*program, "Untitled");
    GoThroughTheGuide();
    FillThePage();
    Do("key ctrl+s");
    PressUntilTitle("7 Return", saved);
    Pick("ctrl+e", "PickPDFTarget", pdf);
    test::Expect("the PDF file", [&] { return pdf.Size() > 0; });
    ASSERT_EQ(desktop.Close(*program), 0);
    EXPECT_THAT(test::PdfFile(pdf.Path()).PageSizes(), SizeIs(1));

    program = desktop.StartWithGuide();
    desktop.WindowOf(*program, project.entryList(QDir::Files).value(0).section('#', 0, 0));
    Pick("ctrl+shift+i", "PickPictureOrPDF", pdf);
    test::Expect("the picker's end", [&] { return Title().contains(QRegularExpression(saved)); });
    PressUntilTitle("ctrl+o", '^' + Product::Name() + '$');
    PressUntilTitle("Escape", saved);
    ASSERT_EQ(desktop.Close(*program), 0);

    // Strokes, shapes, texts and pictures of each page that holds any.
    std::vector<std::array<size_t, 4>> contents;
    for (const QFileInfo& file : project.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.size() == 0)
            continue;
        const LoadedPage page = test::Await(PngLoader::LoadAsync(StorageFile(file.filePath())));
        contents.push_back({size_t(page.numStrokes), page.shapes.size(), page.texts.size(),
                            page.pictures.size() + (page.flatPicture ? 1 : 0)});
        for (const EntityPtr& text : page.texts)
            EXPECT_EQ(static_cast<Text&>(*text).GetAsciiValue().trimmed(), "Moon");
    }
    EXPECT_THAT(contents, ElementsAre(ElementsAre(2, 1, 1, 0), ElementsAre(0, 0, 0, 1)));
}

} // namespace
} // namespace pavilune
