/*
 * Leads the user's way through the help pages, the question about the save location, the tip of a
 * new version and the request for a rating. Which help pages are due depends on stored settings,
 * so a test sets these before it starts the editor and checks afterwards what is still due.
 * Pickers and dialogs are answered by the test, in the order in which they come up. Addresses that
 * would be opened are read from the fake launcher.
 */
#include "data/note_data.h"
#include "editor/controls/rating_review_dialog.h"
#include "editor/help/help_overlay_settings.h"
#include "editor/help/help_pages.h"
#include "editor/support/editor_fixture.h"
#include "platform/desktop/product.h"
#include "platform/support/fake_launcher.h"
#include "services/dictionary.h"
#include "services/support/dialogs.h"
#include "setting/rating_settings.h"
#include "setting/settings.h"
#include "storage/support/pickers.h"

#include <QUrlQuery>

namespace pavilune::help {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QString Shown()
{
    // An empty name means that nothing is open.
    return Overlay::Top() ? Overlay::Top()->accessibleName() : QString();
}

class HelpTest : public test::EditorFixture {
protected:
    void StartTheFirstRun()
    {
        // Both are set before Start(), which shows the pages that are due.
        HelpOverlaySettings::FirstRun.Set(true);
        HelpOverlaySettings::SkipSetSaveLocation.Set(false);
        Start();
    }

    test::FakeLauncher launcher;
};

TEST_F(HelpTest, TheFirstRunLeadsThroughTheGuideAndSkippingAsksOnce)
{
    StartTheFirstRun();
    // There is nothing before the first page, so Left stays there. Two steps on and one back then
    // end on the second page, Return leads to the third and Right to the question.
    Press(Qt::Key_Left);
    EXPECT_EQ(Shown(), Dictionary::GetString("HelpGesture/Title"));
    Click("NEXT");
    Click("NEXT");
    Click("BACK");
    EXPECT_EQ(Shown(), Dictionary::GetString("HelpWritingArea/Title"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown(), Dictionary::GetString("HelpBackToPen/Title"));
    Press(Qt::Key_Right);

    Click("Select");
    // A cancelled picker leaves the question open, so it can still be skipped.
    test::CancelPicker();
    Click("Skip");
    test::AnswerDialog("DontSkip");
    EXPECT_EQ(Shown(), Dictionary::GetString("SettingUp/Title"));
    // Until the skipping is confirmed, the first run isn't over and the guide would be due again.
    EXPECT_TRUE(HelpOverlaySettings::FirstRun());

    Click("Skip");
    test::AnswerDialog("ContiueSkip");
    ASSERT_TRUE(test::WaitUntil([] { return !Overlay::Top(); }));
    EXPECT_TRUE(DuePages().empty());
    EXPECT_EQ(Settings::AppFolderOption(), Settings::LocalFolder);
    // With the guide gone, the page has to take ink again.
    Write();
}

TEST_F(HelpTest, EscapeLeavesTheLessonsForTheQuestionAndThenSkipsIt)
{
    StartTheFirstRun();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown(), Dictionary::GetString("SettingUp/Title"));
    // On the question, Escape counts as "Skip" and needs the same confirmation. On a lesson it
    // only jumps ahead to the question.
    Press(Qt::Key_Escape);
    test::AnswerDialog("ContiueSkip");
    ASSERT_TRUE(test::WaitUntil([] { return !Overlay::Top(); }));
    EXPECT_FALSE(HelpOverlaySettings::FirstRun());
    EXPECT_TRUE(HelpOverlaySettings::SkipSetSaveLocation());
}

TEST_F(HelpTest, AChosenLocationGetsTheLibraryAndTheOpenNote)
{
    HelpOverlaySettings::SkipSetSaveLocation.Set(false);
    // An older version than the current one makes the tip due as well, which matters for the last
    // check.
    SettingsBase::SetValue("lastTip", "0.9");
    Open({1, 2});
    EXPECT_STREQ(DuePages().front().explanation, "CopyExistingNotes");

    // A location that can't hold the library says why, once, and the question stays.
    const StorageFolder blocked = test::Scratch().CreateFolder("Blocked");
    // A file of this name stands where the library would need its folder.
    blocked.CreateFile(Settings::Storage);
    {
        // Lives only for this attempt, so that it collects no messages from the successful one
        // below.
        test::ErrorCollector errors;
        Click("Select");
        test::Pick(blocked.Path());
        ASSERT_TRUE(test::WaitUntil([&] { return !errors.Messages().empty(); }));
        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("can't hold your notes")));
    }
    EXPECT_EQ(Settings::AppFolderOption(), Settings::LocalFolder);
    EXPECT_FALSE(DuePages().empty());

    const StorageFolder location = test::Scratch().CreateFolder("Notes");
    Click("Select");
    test::Pick(location.Path());
    ASSERT_TRUE(test::WaitUntil([&] { return Settings::AppFolderOption() == location.Path(); }));
    Settle();
    EXPECT_EQ(Settings::AppFolderHistory(), location.Path());
    EXPECT_TRUE(location.Contains(NoteData::RootFolder()));
    // The open page has to work on the file in the new place and no longer on the one that it was
    // loaded from.
    EXPECT_TRUE(SheetAt(1).File().Path().startsWith(location.Path()));
    EXPECT_TRUE(SheetAt(1).File().Exists());
    EXPECT_TRUE(DuePages().empty()) << "the tip counts as seen too";
}

TEST_F(HelpTest, ANewVersionShowsItsTipOnce)
{
    SettingsBase::SetValue("lastTip", "0.9");
    Start();
    Click("LEARN MORE");
    EXPECT_THAT(launcher.opened, ElementsAre(Product::ReleaseNotesPage()));
    Click("GOT IT");
    EXPECT_FALSE(Overlay::Top());
    // Only the first two parts of the version are kept: "1.4.2" would be stored as "1.4".
    EXPECT_EQ(SettingsBase::GetValue("lastTip"), Product::Version().toString().section('.', 0, 1));
    EXPECT_TRUE(DuePages().empty());
}

TEST_F(HelpTest, TheFlyoutMailsAQuestionWithTheVersion)
{
    Start();
    Click("Menu");
    Click("Command/Help");
    Click("HelpFlyout/Mail");
    ASSERT_EQ(launcher.opened.size(), 1);
    // Compared in encoded form, because the spaces of the subject have to arrive as %20.
    EXPECT_EQ(launcher.opened[0].toString(QUrl::FullyEncoded),
              QString("mailto:%1?Subject=").arg(Product::FeedbackAddress()) +
                  "Questions%20on%20Pavilune%20(version%20" + Product::Version().toString() + ")");
}

class RatingTest : public HelpTest {
protected:
    static Task<> Ask(bool online = true)
    {
        // The flag is captured by value, since Ask() returns before the task has ended.
        return editor::RatingReviewDialog::TryRequestAsync([online] { return online; });
    }
};

TEST_F(RatingTest, WaitsForTheTwentyFirstStartAndANetworkAndAsksOnce)
{
    // The first request comes at 20 starts and is too early. The next comes at 21 but without a
    // network, and it must not use up the single time of asking.
    SettingsBase::SetValue("appLanched", "20");
    test::Await(Ask());
    RatingSettings::IncrementLaunch();
    test::Await(Ask(false));
    EXPECT_FALSE(RatingSettings::HasRequestedRatingAlready());

    Task<> asking = Ask();
    // The request counts as made while the dialog is still open, so an unanswered one isn't
    // repeated either.
    EXPECT_TRUE(RatingSettings::HasRequestedRatingAlready());
    // Escape on the first question counts as a "no" and leads to the offer to write a mail, which
    // is then declined.
    Press(Qt::Key_Escape);
    EXPECT_THAT(test::AnswerDialog("NoThanks"), HasSubstr("do better"));
    test::Await(std::move(asking));
    // This has to end without a dialog; a second question would have nobody to answer it.
    test::Await(Ask());
    EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(RatingTest, LeadsToTheRatingPageOrToAMail)
{
    SettingsBase::SetValue("appLanched", "21");
    for (const char* answer : {"Yes", "NotReally"}) {
        // The round before has marked the request as made, and without the reset the second one
        // would ask nothing.
        SettingsBase::SetValue("ratingRequested1", "false");
        Task<> asking = Ask();
        test::AnswerDialog(answer);
        test::AnswerDialog("YesSure");
        test::Await(std::move(asking));
    }
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened[0], Product::RatingPage());
    // In a mailto address the path is the recipient, while subject and body are in the query.
    EXPECT_EQ(launcher.opened[1].path(), Product::FeedbackAddress());
    EXPECT_EQ(QUrlQuery(launcher.opened[1]).queryItemValue("body", QUrl::FullyDecoded),
              Dictionary::GetString("EmailBody") + "\n\n\n");
}

} // namespace
} // namespace pavilune::help
