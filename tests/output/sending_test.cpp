/*
 * Sends notes by mail, through the share sheet and as copies into a folder, and compares what
 * arrives with the library's pages. The fixture sets up two notes and a folder, and keeps in
 * `paths` the page files that exist, in the order of the notes. MailBox receives what the mail
 * program is given, FakeLauncher records the addresses opened, and test::Pick answers the folder
 * picker. Tasks are awaited before their results are read, but mails and failure messages may come
 * later still and are waited for separately.
 */
#include "data/support/test_library.h"
#include "output/emailer.h"
#include "output/exporter_to_folder.h"
#include "output/sharer.h"
#include "output/support/mail_box.h"
#include "platform/error.h"
#include "platform/support/fake_launcher.h"
#include "services/progress.h"
#include "services/support/dialogs.h"
#include "storage/support/pickers.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>

namespace pavilune {
namespace {

using namespace testing;

class Sending : public Test {
protected:
    Sending()
    {
        library.AddNote("Work/A", {"a1", "-", "a3"});
        library.AddNote("Home/B", QByteArrayList{"b1"});
        library.Folder("Work/Folder");
        library.Load();
        notes = {library.Get("Work/A"), library.Get("Work/Folder"), library.Get("Home/B")};
        // The second page of Work/A is a gap without a file, so #02 is not among the paths.
        for (const char* name : {"Work/A#01.png", "Work/A#03.png", "Home/B#01.png"})
            paths << library.Root().Path() + '/' + name;
    }

    // Runs the sheet once for the fixture's notes, with `target` as the button that answers it.
    // The title leaves out the separator that ends the mail's subject.
    void Share(const QString& target)
    {
        Sharer sharer;
        for (const NotePtr& note : notes) {
            sharer.SetSubject(*note);
            sharer.AddFiles(note->files.GetExistingFiles());
        }
        auto sharing = sharer.ShareAsync();
        EXPECT_EQ(test::WaitForDialog().Title(), "A; B");
        test::AnswerDialog(target);
        test::Await(std::move(sharing));
    }

    // An error during the copy comes out of Await, so a test can expect it to be thrown from here.
    void CopyTo(const StorageFolder& folder)
    {
        auto copying = ExporterToFolder::ExportAsync(notes);
        test::Pick(folder.Path());
        test::Await(std::move(copying));
    }

    test::TestLibrary library;
    test::MailBox mailBox;
    test::FakeLauncher launcher;
    NoteList notes;
    QStringList paths;
};

TEST_F(Sending, AMailHasTheNamesAndTheExistingPages)
{
    Emailer emailer;
    for (const NotePtr& note : notes)
        emailer.Add(*note);
    test::Await(emailer.SendAsync());
    const test::Mail mail = mailBox.Take();
    // Each note's name is followed by a separator, the last one's too, and the folder adds
    // nothing.
    EXPECT_EQ(mail.subject, "A; B; ");
    EXPECT_EQ(mail.attachments, paths);
}

TEST_F(Sending, NoTextIsReadAsAnOptionAnEscapeOrAField)
{
    // Each text has to come back unchanged as subject and body. If an ampersand went through
    // unescaped, "x&attach=..." would end the subject at "x" and leave an attachment; if a percent
    // sign did, "%41" would come back as "A".
    for (const QString text : {"--help", "--attach", "-n", "", R"(a\cb\n\0101)", "x&attach=/etc/passwd&to=a@b#c%41+",
                               "$(exit 1) `exit 1` ' \" *", "Zürich 東京"}) {
        test::Await(Emailer(Note(text, {}), text + "\n" + text).SendAsync());
        const test::Mail mail = mailBox.Take();
        EXPECT_EQ(mail.subject, text);
        // Line breaks travel as CR LF, so the single "\n" put between the two copies comes back as
        // two characters.
        EXPECT_EQ(mail.body, text + "\r\n" + text);
        EXPECT_THAT(mail.attachments, IsEmpty());
    }
}

TEST_F(Sending, AFileWithAnOddPathArrivesUnderAPlainOne)
{
    const struct {
        QString folder, name, attachedName;
    } cases[] = {{"plain", "-x & $y %41 ü#01.png", "-x & $y %41 ü#01.png"},
                 {"plain", "Bob',to='x, y#01.png", "Bob__to=_x_ y#01.png"},
                 {R"(back\cslash)", "A#01.png", "A#01.png"}};
    for (const auto& [folder, name, attachedName] : cases) {
        const StorageFile file = test::Scratch().CreateFolder(folder).File(name);
        file.Write(name.toUtf8());
        Emailer emailer;
        emailer.AddFiles({file});
        test::Await(emailer.SendAsync());
        // value(0) gives an empty string when nothing is attached, so the checks below fail
        // instead of reading past the list.
        const StorageFile attached(mailBox.Take().attachments.value(0));
        EXPECT_EQ(attached.Name(), attachedName);
        // The content was set to the file's own name, which shows that the right file arrived even
        // under a changed one.
        EXPECT_EQ(attached.ReadAll(), name.toUtf8());
    }
}

TEST_F(Sending, ALongTextGoesAsALink)
{
    const Note note("R&D = 5%", {});
    // The switch lies between 1199 and 1200 ampersands. Each is encoded as "%26", so the longer
    // body takes 3600 characters in the link.
    test::Await(Emailer(note, QString(1199, '&')).SendAsync());
    EXPECT_EQ(mailBox.Take().body, QString(1199, '&'));
    test::Await(Emailer(note, QString(1200, '&')).SendAsync());
    // A count of one also shows that the shorter text was not opened as a link. It is asserted
    // because the next line reads the first element.
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0].toEncoded(),
              "mailto:?Subject=R%26D%20%3D%205%25&body=" + QByteArray("%26").repeated(1200));
}

TEST_F(Sending, AMissingMailProgramIsReported)
{
    QStringList failures;
    SetFailureHandler([&](const QString& message) { failures << message; });
    // Declared after `failures`, so it runs before that list is destroyed and the handler can no
    // longer refer to it. PATH is captured here, before the loop changes it; MAILER is unset by
    // the MailBox.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] {
        SetFailureHandler({});
        qputenv("PATH", path);
    });
    // MAILER still points nowhere in the second round, when PATH does as well.
    for (const char* variable : {"MAILER", "PATH"}) {
        qputenv(variable, "/nowhere");
        test::Await(Emailer().SendAsync());
        ASSERT_TRUE(test::WaitUntil([&] { return !failures.isEmpty(); }));
        // Taking the message out empties the list, so the next round waits for a message of its
        // own.
        EXPECT_THAT(failures.takeFirst().toStdString(), HasSubstr("mail program"));
    }
}

TEST_F(Sending, TheShareSheetCopiesMailsAndShows)
{
    // With nothing added, the task ends without a dialog to answer.
    test::Await(Sharer().ShareAsync());
    Share("Cancel");

    Share("Share/Copy");
    QStringList copied;
    for (const QUrl& address : QGuiApplication::clipboard()->mimeData()->urls())
        copied << address.toLocalFile();
    EXPECT_EQ(copied, paths);

    Share("Share/Mail");
    EXPECT_THAT(mailBox.Take(), FieldsAre(QString("A; B; "), QString(), paths));

    Share("Share/ShowInFolder");
    // Three files lie in two folders, and each folder is opened once, in the order of the notes.
    EXPECT_THAT(launcher.opened, ElementsAre(QUrl::fromLocalFile(library.Folder("Work").Path()),
                                             QUrl::fromLocalFile(library.Folder("Home").Path())));
}

TEST_F(Sending, CopiesReplaceFilesOfTheirNamesButNeverThemselves)
{
    const StorageFolder folder = test::Scratch().CreateFolder("out");
    // Longer than the new page, so that bytes left over from the old file would show.
    folder.File("A#01.png").Write("an older and longer page");
    CopyTo(folder);
    EXPECT_THAT(test::PagesOnDisk(folder, "A"), ElementsAre("a1", "-", "a3"));
    EXPECT_THAT(test::PagesOnDisk(folder, "B"), ElementsAre("b1"));

    // Source and target are the same files here; emptying the target first would lose the pages.
    CopyTo(library.Folder("Work"));
    EXPECT_THAT(library.Pages("Work/A"), ElementsAre("a1", "-", "a3"));
}

TEST_F(Sending, NotesOfOneNameLandWholeUnderNamesOfTheirOwnAndWhatTheyReplaceGoesToTheTrash)
{
    library.AddNote("Home/A", {"h1", "h2"});
    library.Load();
    notes = {library.Get("Work/A"), library.Get("Home/A")};
    const StorageFolder folder = test::Scratch().CreateFolder("out");
    // The older note has four pages, and the new one writes only #01 and #03. Its #02 and #04 must
    // go too, or they would mix with the new pages.
    for (const char* page : {"A#01.png", "A#02.png", "A#03.png", "A#04.png"})
        folder.File(page).Write(QByteArray("older ") + page);
    folder.File("A (1)#01.png").Write("another note");

    test::ErrorCollector messages;
    CopyTo(folder);
    EXPECT_THAT(test::PagesOnDisk(folder, "A"), ElementsAre("a1", "-", "a3"));
    EXPECT_THAT(test::PagesOnDisk(folder, "A (1)"), ElementsAre("another note"));
    // "A" was taken by Work/A in this same copy and "A (1)" holds another note, so "A (2)" is the
    // first name left.
    EXPECT_THAT(test::PagesOnDisk(folder, "A (2)"), ElementsAre("h1", "h2"));
    const QDir trash(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files");
    EXPECT_THAT(trash.entryList(QDir::Files), UnorderedElementsAre("A#01.png", "A#02.png", "A#03.png", "A#04.png"));
    ASSERT_TRUE(test::WaitUntil([&] { return !messages.Messages().empty(); }));
    EXPECT_THAT(messages.Messages().back(), HasSubstr("\"Home > A\" as \"A (2)\""));

    // Again, also one at a time: each note goes over its earlier copy, whatever name that took, and the rest stays.
    CopyTo(folder);
    notes = {library.Get("Home/A")};
    CopyTo(folder);
    // Still the four files of the first copy: replacing a copy with the same pages puts nothing in
    // the trash.
    EXPECT_EQ(trash.entryList(QDir::Files).size(), 4);
    EXPECT_THAT(test::PagesOnDisk(folder, "A"), ElementsAre("a1", "-", "a3"));
    EXPECT_THAT(test::PagesOnDisk(folder, "A (1)"), ElementsAre("another note"));
    EXPECT_THAT(test::PagesOnDisk(folder, "A (2)"), ElementsAre("h1", "h2"));
    EXPECT_FALSE(folder.File("A (3)#01.png").Exists());

    // Where nothing has its name, a note takes it, though a copy of the same pages lies there under a number.
    const StorageFolder other = test::Scratch().CreateFolder("other");
    other.File("A (2)#01.png").Write("h1");
    other.File("A (2)#02.png").Write("h2");
    CopyTo(other);
    EXPECT_THAT(test::PagesOnDisk(other, "A"), ElementsAre("h1", "h2"));
    EXPECT_THAT(test::PagesOnDisk(other, "A (2)"), ElementsAre("h1", "h2"));

    // A note that has changed since is another note.
    library.AddNote("Home/A", {"h1", "h2 changed"});
    library.Load();
    notes = {library.Get("Work/A"), library.Get("Home/A")};
    CopyTo(folder);
    EXPECT_THAT(test::PagesOnDisk(folder, "A"), ElementsAre("a1", "-", "a3"));
    EXPECT_THAT(test::PagesOnDisk(folder, "A (2)"), ElementsAre("h1", "h2"));
    // "A" belongs to Work/A, "A (1)" to another note, and "A (2)" no longer matches the changed
    // pages, so the next number is used.
    EXPECT_THAT(test::PagesOnDisk(folder, "A (3)"), ElementsAre("h1", "h2 changed"));

    // A library note is never replaced by its namesake, and a copy into the library piles up no more than elsewhere.
    for (int time = 0; time < 2; ++time)
        CopyTo(library.Folder("Home"));
    EXPECT_THAT(library.Pages("Home/A"), ElementsAre("h1", "h2 changed"));
    // Work/A takes "A (1)" in the first round and finds its own copy there in the second.
    EXPECT_THAT(library.Pages("Home/A (1)"), ElementsAre("a1", "-", "a3"));
    EXPECT_FALSE(library.Folder("Home").File("A (2)#01.png").Exists());
}

TEST_F(Sending, AFileThatCannotBeCopiedEndsTheCopy)
{
    const StorageFolder folder = test::Scratch().CreateFolder("out");
    // A folder under the name of the third page stands in the way of that file.
    folder.CreateFolder("A#03.png");
    EXPECT_THAT([&] { CopyTo(folder); }, ThrowsMessage<Error>(HasSubstr("A#03.png")));
    // Home/B comes after Work/A in the list, so its absence shows that the copy stopped at the
    // error.
    EXPECT_FALSE(folder.File("B#01.png").Exists());
    EXPECT_FALSE(Progress::IsOpen());
}

} // namespace
} // namespace pavilune
