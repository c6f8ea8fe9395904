/*
 * Saves notes under a title and project entered in the flyout of the save button, and checks where
 * the files end up. A test opens the flyout, types into whichever field has the focus and confirms
 * with Return, in that order. The outcome is read from the library on disk, the open note and the
 * state of the button. Refused titles, a failing move and a save that is still running are covered
 * too.
 */
#include "controls/message_control.h"
#include "data/note_data.h"
#include "editor/controls/save_button.h"
#include "editor/support/busy_workers.h"
#include "editor/support/editor_fixture.h"
#include "platform/imaging/imaging.h"
#include "platform/support/block_letters.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/saving/save_timer.h"

#include <QLineEdit>
#include <QTest>

namespace pavilune::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveAsTest : public test::EditorFixture {
protected:
    // Leaves the focus in a text field, which Field() and Type() rely on.
    void OpenFlyout()
    {
        Press(Qt::CTRL | Qt::Key_S);
        Button("Options");
    }

    // The cast to a reference throws when another kind of widget has the focus, so a test stops
    // instead of typing into the wrong place.
    QLineEdit& Field() const { return dynamic_cast<QLineEdit&>(*page->focusWidget()); }

    void Type(const QString& text)
    {
        Field().clear();
        QTest::keyClicks(&Field(), text);
    }

    void Confirm()
    {
        Press(Qt::Key_Return);
        Settle();
    }

    std::string Warning() const { return Overlay::Top()->findChild<MessageControl*>()->text().toStdString(); }
};

TEST_F(SaveAsTest, NamesTheFirstNoteAfterItsHandwrittenTitleInANewProject)
{
    Start();
    for (const QPolygonF& stroke : test::BlockLetters("HOTEL", {300, 50}))
        input.Drag(stroke);
    OpenFlyout();
    // Reading the title selects nothing, or the next erase would take it.
    EXPECT_FALSE(SheetAt(0).IsSelectedSheet());
    // The focus starts in the project field here, not in the title: "Travel" below becomes the
    // folder, while the title stays as proposed from the handwriting.
    EXPECT_FALSE(Button("Save").isEnabled());
    Type("a/b");
    EXPECT_THAT(Warning(), HasSubstr("a/b"));
    EXPECT_FALSE(Button("Save").isEnabled());
    Type("Travel");
    Confirm();

    const QString name = OpenNote()->name;
    // The proposed title is the date and the recognised word; lower case makes the comparison
    // independent of the recogniser's capitals.
    EXPECT_THAT(name.toLower().toStdString(), testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} - hotel"));
    EXPECT_GT(StrokesOnDisk("Travel/" + name).at(0), 0);
    EXPECT_THAT(library.Root().GetFiles(), IsEmpty());
    EXPECT_TRUE(NoteData::FindById(OpenNote()->Id()));
    EXPECT_EQ(Settings::NoteName(), name);
    EXPECT_EQ(page->windowTitle(), name + " (1/2)");
    EXPECT_TRUE(page->Layout().saveButton->ShowsSaved());

    // The next note is offered the same project, and is a note there even while it is empty.
    Run(Command::New);
    OpenFlyout();
    EXPECT_THAT(Button("Project").text().toStdString(), HasSubstr("Travel"));
    Type("Empty");
    Confirm();
    // The library has to be read again before Get can find a note that was saved after the last
    // load.
    library.Load();
    EXPECT_NO_THROW(library.Get("Travel/Empty"));
}

TEST_F(SaveAsTest, RefusesABadTitleAndSavesBesideANoteOfTheSameOne)
{
    library.AddNote("Work/Taken", {"theirs"});
    Open({2});
    OpenFlyout();
    EXPECT_EQ(Warning(), "");
    // Each is refused for its own reason, which the line shows whole, however long the title.
    for (const auto& [title, reason] : {std::pair{QString("a#b"), "Leave out #"},
                                        {"a?", "Leave out #"},
                                        {"..", "Leave out #"},
                                        {".hidden", "begins with a dot"},
                                        {" ", "needs a title"},
                                        {QString(248, 'a'), "at least 28 of its letters"},
                                        {QString(125, u'é'), "at least 15 of its letters"},
                                        {QString(200, 'a') + ':', "Leave out #"}}) {
        // The lengths fit a limit of 220 bytes in UTF-8: 248 letters are 28 too many, and 125 é
        // take 250 bytes, so 15 letters of two bytes have to go. The last title, with 201
        // characters, is short enough and fails by its colon alone.
        SCOPED_TRACE(title.toStdString());
        Field().setText(title);
        EXPECT_THAT(Warning(), HasSubstr(reason));
        const auto* line = Overlay::Top()->findChild<MessageControl*>();
        // Word wrap does not break inside a word, so a long title quoted whole would make the text
        // wider than the line.
        const QRect room(0, 0, line->contentsRect().width(), 1000);
        EXPECT_LE(line->fontMetrics().boundingRect(room, Qt::TextWordWrap, line->text()).width(), room.width());
        Press(Qt::Key_Return);
        EXPECT_FALSE(Button("Save").isEnabled());
    }
    // A taken title is no error: the line only announces a note beside it, which gets " (1)"
    // added.
    Type("Taken");
    EXPECT_THAT(Warning(), HasSubstr("beside"));
    Confirm();
    EXPECT_THAT(library.Pages("Work/Taken"), ElementsAre("theirs"));
    EXPECT_EQ(StrokesOnDisk("Work/Taken (1)").at(0), 2);
    // Without a path this reads the place where the note was opened, and nothing may be left
    // there.
    EXPECT_THAT(StrokesOnDisk(), IsEmpty());

    // The pages follow their files.
    Write();
    test::Await(page->SuspendingSaveAsync());
    EXPECT_EQ(StrokesOnDisk("Work/Taken (1)").at(0), 3);
}

TEST_F(SaveAsTest, AChangedOptionRewritesEveryPageAndCancellingChangesNothing)
{
    Open({1, 1, 1, 1});
    // Looks at the last of four pages, so a new size proves that the save went beyond the page in
    // view.
    const auto isFullPage = [&] {
        return Imaging::SizeOfFile(OpenNote()->files.GetFile(3).Path()) == SettingsCurrent::PageSize().toSize();
    };
    // Cancelling comes first, while the option is still off; after a confirmed change it could not
    // show that Escape leaves option and files alone.
    for (const bool saves : {false, true}) {
        OpenFlyout();
        Click("Options");
        Click("SaveFullPage");
        Press(saves ? Qt::Key_Return : Qt::Key_Escape);
        Settle();
        EXPECT_EQ(SettingsCurrent::Paper().saveFullPage, saves);
        EXPECT_EQ(isFullPage(), saves);
    }
    EXPECT_THAT(StrokesOnDisk(), ElementsAre(1, 1, 1, 1));
}

TEST_F(SaveAsTest, AMoveThatFailsIsReportedAndLosesNothing)
{
    Start();
    Write();
    // A file with the name of the wanted project keeps its folder from being created, which makes
    // the move fail.
    library.Root().File("Work").Write("in the way");
    test::ErrorCollector errors;
    OpenFlyout();
    Type("Work");
    Confirm();
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("Work")));
    EXPECT_EQ(StrokesOnDisk("Untitled").at(0), 1);
    EXPECT_FALSE(page->Layout().saveButton->ShowsSaved());
}

TEST_F(SaveAsTest, AsksDuringARunningSaveAndThenWaitsForIt)
{
    Open({1});
    Write();
    {
        // Holds up the save while this block lasts, so that the key press and the answer both fall
        // into a running save. It ends before the flyout is used, which lets the save finish.
        const test::BusyWorkers slowDisk(*page);
        Spawn(Sheets().AutoSaveAsync());
        ASSERT_TRUE(SaveTimer::InProgress);
        Press(Qt::CTRL | Qt::Key_S);
        test::AnswerDialog("Continue");
    }
    Button("Options");
    Type("Moved");
    Confirm();
    // Both strokes arrive, and the old place is empty, so the earlier save left no file behind
    // there.
    EXPECT_EQ(StrokesOnDisk("Work/Moved").at(0), 2);
    EXPECT_THAT(StrokesOnDisk(), IsEmpty());
}

} // namespace
} // namespace pavilune::editor
