/*
 * Checks the lists of notes, groups and projects against a real folder tree, both after loading
 * and after each kind of change. The fixture writes the files first and then loads them, since the
 * lists learn of files added behind their back only by another load. Small helpers turn the shared
 * lists into strings, so that one comparison covers names and order. Failures are brought about
 * for real where possible, by permissions, link loops and small mounted disks, or else by making a
 * single system call fail; afterwards the tests look at both the lists and the disk.
 */
#include "data/disk_steps.h"
#include "data/group_data.h"
#include "data/last_note.h"
#include "data/library_events.h"
#include "data/navigation.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "data/support/test_library.h"
#include "platform/error.h"
#include "services/support/dialogs.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <sys/mount.h>
#include <unistd.h>

namespace pavilune {
namespace {

using test::Await;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// One string for each group, such as "Work: Ideas Trip". A group that has lost its notes still
// shows, as "archive:" with nothing after it.
QStringList Groups()
{
    QStringList groups;
    for (const auto& [key, notes] : GroupData::Groups()) {
        groups.append(key + ':');
        for (const NotePtr& note : notes)
            groups.last() += ' ' + note->name;
    }
    return groups;
}

QStringList Projects()
{
    QStringList names;
    for (const Project& project : ProjectData::Projects())
        names.append(project.name);
    return names;
}

// Ids are full paths, so the root and the slash after it are cut off: "/lib/Work/Trip" under the
// root "/lib" becomes "Work/Trip".
QStringList Ids()
{
    QStringList ids;
    for (const NotePtr& note : NoteData::Notes())
        ids.append(note->Id().mid(NoteData::RootFolder().Path().size() + 1));
    return ids;
}

class Library : public testing::Test {
protected:
    Library()
    {
        // Each string is the content of one page. Sketch lies three folders deep, which makes
        // Ideas and Old notes as well, so that five notes are listed in all.
        library.AddNote("Work/Trip", {"A", "B"});
        library.AddNote("Work/Ideas/Old/Sketch", {"S"});
        library.AddNote("archive/Plan", {"P"});
        library.Load();
    }

    // Goes by position, not by name: projects are sorted and "archive" comes first. After a rename
    // to "Job" it therefore returns that project. Adding a project that sorts before Work shifts
    // it.
    Project Work() const { return ProjectData::Projects().at(1); }

    test::TestLibrary library;
};

TEST_F(Library, ListsFirstPagesAndFoldersBelowTheRoot)
{
    // None of these but "Work/trip" may be listed: Untitled lies in the root itself, Lost has "-"
    // for its first page, which leaves a gap, and the loose files don't have a name followed by #
    // and two digits.
    library.AddNote("Untitled");
    library.AddNote("Work/Lost", {"-", "B"});
    library.AddNote("Work/trip", {"a"});
    for (const char* other : {"notes.txt", "Picture.png", "#01.png", "Trip#1.png"})
        library.Folder("Work").CreateFile(other);
    library.Folder("Personal");
    const QSignalSpy loaded(LibraryEvents::Instance(), &LibraryEvents::DataLoaded);
    library.Load();

    EXPECT_EQ(loaded.size(), 1);
    EXPECT_THAT(Ids(), UnorderedElementsAre("archive/Plan", "Work/Ideas", "Work/Ideas/Old", "Work/Ideas/Old/Sketch",
                                            "Work/Trip", "Work/trip"));
    EXPECT_THAT(Projects(), ElementsAre("archive", "Personal", "Work", "New project"));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan", "Work: Ideas Trip trip"));
    const QString work = library.Folder("Work").Path();
    // Loading finds only the first page of a note. Trip has two on disk, and the second is known
    // only once all files are asked for, as by GetAllNotesInFolderAsync() below.
    EXPECT_THAT(NoteData::FindById(work + "/Trip")->files.GetFiles(), ElementsAre(StorageFile(work + "/Trip#01.png")));
    EXPECT_EQ(library.Get("Work/trip")->files.GetFirstFile().ReadAll(), "a");
    // Names are compared without regard to case, so "ideas" clashes with "Ideas". They are
    // compared within one folder, so the Plan in archive doesn't count.
    EXPECT_EQ(NoteData::GetUniqueName(work, "ideas"), "ideas (1)");
    EXPECT_EQ(NoteData::GetUniqueName(work, "Plan"), "Plan");
    EXPECT_EQ(Await(NoteData::GetAllNotesInFolderAsync(library.Folder("Work"))).at(1)->files.GetFileCount(), 2);

    Await(NoteData::DeleteTempFilesAsync());
    EXPECT_THAT(library.Root().GetFiles(), IsEmpty());
}

TEST_F(Library, ReportsALoopOfLinksAndListsTheRest)
{
    // Link targets are relative to the folder of the link. The first two make a circle through two
    // projects, the third leads from Ideas straight back up to Work.
    const QStringList before = Ids();
    QFile::link("../archive", library.Folder("Work").Path() + "/There");
    QFile::link("../Work", library.Folder("archive").Path() + "/Back");
    QFile::link("..", library.Folder("Work/Ideas").Path() + "/Up");
    EXPECT_THAT([&] { library.Load(); }, ThrowsMessage<Error>(HasSubstr("circle")));
    EXPECT_THAT(Ids(), testing::IsSupersetOf(before));

    EXPECT_THAT([&] { Await(NoteData::CloneNoteAsync(library.Get("Work/Ideas"))); },
                ThrowsMessage<Error>(HasSubstr("circle")));
    // The refused clone must not leave a partial copy behind.
    EXPECT_FALSE(library.Folder("Work").Folder("Ideas (1)").Exists());
}

TEST_F(Library, KeepsItsListsWhenTheRootHasVanished)
{
    library.Root().DeletePermanently();
    EXPECT_THAT([&] { library.Load(); }, ThrowsMessage<Error>(HasSubstr("Jorvane")));
    EXPECT_EQ(Ids().size(), 5);
}

TEST_F(Library, FiltersAndNavigates)
{
    // The filter ignores case and searches at every depth. Old is found by its own name, Sketch by
    // that of its folder.
    NoteData::Filter("OLD");
    EXPECT_THAT(Groups(), ElementsAre("Ideas: Old", "Old: Sketch"));
    NoteData::Filter("");
    const QStringList atRoot = Groups();

    Navigation::GoForward(library.Folder("Work/Ideas"));
    Navigation::GoForward(library.Folder("Work/Ideas/Old"));
    EXPECT_THAT(Groups(), ElementsAre("Old: Sketch"));
    // The entry for a new project belongs to the root alone; it is back after the second step
    // back.
    EXPECT_FALSE(ProjectData::HasNewProject());
    Await(Navigation::GoBackAsync());
    EXPECT_THAT(Groups(), ElementsAre("Ideas: Old"));
    Await(Navigation::GoBackAsync());
    EXPECT_EQ(Groups(), atRoot);
    EXPECT_TRUE(Navigation::BackListIsEmpty() && ProjectData::HasNewProject());
}

TEST_F(Library, CreatesProjectsAtTheirSortedPlace)
{
    // Work exists already, so creating it returns the existing project, and the list below has it
    // only once.
    for (const char* name : {"zoo", "Home", "Work"})
        EXPECT_TRUE(ProjectData::CreateNewProjectFolder(name, library.Root())->folder.Exists());
    EXPECT_FALSE(ProjectData::CreateNewProjectFolder("", library.Root()));
    // As folder names these would mean the project's parent, something above it or a folder
    // further down, so both creating and renaming refuse them.
    for (const char* name : {".", "..", "a/b"}) {
        EXPECT_THROW(ProjectData::CreateNewProjectFolder(name, library.Root()), Error);
        EXPECT_THROW(Await(NoteData::RenameProjectAsync(Work(), name)), Error);
    }
    EXPECT_THAT(Projects(), ElementsAre("archive", "Home", "Work", "zoo", "New project"));

    // Position 0 is the place among the notes; the group still goes where its project sorts,
    // between archive and Work.
    NoteData::InsertNote(0, std::make_shared<Note>("List", library.Folder("Home")));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan", "Home: List", "Work: Ideas Trip"));
}

TEST_F(Library, RenamingOrDeletingAProjectLeavesNoStaleNotes)
{
    EXPECT_THROW(Await(NoteData::RenameProjectAsync(Work(), "archive")), Error);
    // The ids of all notes below the project change with it. The next line finds Ideas under its
    // new path, and renaming it has to carry on down to Old and Sketch.
    Await(NoteData::RenameProjectAsync(Work(), "Job"));
    Await(NoteData::RenameNoteAsync(library.Get("Job/Ideas"), "More"));
    EXPECT_THAT(Ids(), ElementsAre("archive/Plan", "Job/More", "Job/More/Old", "Job/More/Old/Sketch", "Job/Trip"));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan", "Job: More Trip"));
    EXPECT_TRUE(ProjectTree::FindNode(library.Get("Job/More/Old")->folder.Path()));

    Await(NoteData::DeleteProjectAsync(Work()));
    EXPECT_THAT(Ids(), ElementsAre("archive/Plan"));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan"));
    EXPECT_THAT(Projects(), ElementsAre("archive", "New project"));
    // Only archive is left on disk, as "New project" is an entry without a folder.
    EXPECT_EQ(library.Root().GetFolders().size(), 1);
}

TEST_F(Library, ClonesAndDeletesAFolderNoteWithItsNotes)
{
    Await(NoteData::CloneNoteAsync(library.Get("Work/Ideas")));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan", "Work: Ideas (1) Ideas Trip"));
    EXPECT_EQ(library.Get("Work/Ideas (1)/Old/Sketch")->files.GetFirstFile().ReadAll(), "S");

    for (const char* path : {"Work/Ideas", "Work/Trip"})
        Await(NoteData::DeleteAndRemoveNoteAsync(library.Get(path)));
    // The clone itself was put at the front of the list, the notes inside it at the end.
    EXPECT_THAT(Ids(),
                ElementsAre("Work/Ideas (1)", "archive/Plan", "Work/Ideas (1)/Old", "Work/Ideas (1)/Old/Sketch"));
    EXPECT_THAT(library.Folder("Work").GetFiles(), IsEmpty());
}

TEST_F(Library, ANoteThatCannotBeDeletedStaysListed)
{
    library.AddNote("Work/Blank", {"", "", ""});
    library.Load();
    const NotePtr blank = library.Get("Work/Blank");
    {
        // Refuses whatever changes page 2, by rename or unlink alike, as both pass the file's path
        // first. The block ends the interference before the library is loaded again.
        const test::DiskSteps steps(
            [](auto, const char* path, auto) { return QByteArray(path).endsWith("#02.png") ? EACCES : 0; });
        EXPECT_THAT([&] { Await(NoteData::DeleteAndRemoveNoteAsync(blank)); },
                    ThrowsMessage<Error>(HasSubstr("Can't delete")));
    }
    EXPECT_EQ(library.Get("Work/Blank"), blank);
    library.Load();
    // Page 2 can't go, and a note without its first page isn't listed, so the two left are 1 and
    // 2: deletion starts from the last page.
    EXPECT_EQ(library.Get("Work/Blank")->files.GetFileCount(), 2);
}

TEST_F(Library, AReadOnlyProjectRefusesEveryChangeAndLosesNothing)
{
    const QStringList before = Ids();
    const StorageFolder work = Work().folder;
    // Without write permission on the folder, entries can be read but not added, renamed or
    // removed.
    QFile::setPermissions(work.Path(), QFile::ReadOwner | QFile::ExeOwner);
    // Root may write anywhere, so it hands the scratch home to another user and becomes that user for a while.
    const uid_t user = getuid();
    if (constexpr uid_t Nobody = 65534; user == 0) {
        ASSERT_EQ(QProcess::execute("chown", {"-R", QString::number(Nobody), QDir::homePath()}), 0);
        // The saved user id stays root's, which is what allows the way back. The chown has to come
        // first, as it needs root's rights.
        if (setresuid(Nobody, Nobody, user) != 0)
            GTEST_SKIP() << "There is no other user to become.";
    }
    // Runs even if an assertion ends the test early. The old user comes back first, then the write
    // permission, without which the fixture couldn't clear the folder away.
    const auto restore = qScopeGuard([&] {
        EXPECT_EQ(setresuid(user, user, user), 0);
        QFile::setPermissions(work.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    const NotePtr trip = library.Get("Work/Trip");
    const NotePtr plan = library.Get("archive/Plan");
    const auto denied = ThrowsMessage<Error>(HasSubstr("Permission denied"));
    EXPECT_THAT([&] { Await(NoteData::RenameNoteAsync(trip, "Tour")); }, denied);
    EXPECT_THAT([&] { Await(plan->MoveNoteAsync("Plan", work)); }, denied);
    // Plan comes from a project that can be written, so it is the one at risk if the merge fails
    // halfway. The ids are compared before and after loading to show that neither list nor disk
    // has lost it.
    EXPECT_THAT([&] { Await(NoteData::MergeAsync("All", {plan, trip})); }, denied);
    EXPECT_THAT([&] { Await(NoteData::DeleteAndRemoveNoteAsync(trip)); }, denied);
    EXPECT_THAT([&] { Await(NoteData::DeleteAndRemoveNoteAsync(library.Get("Work/Ideas"))); }, denied);
    EXPECT_EQ(Ids(), before);
    library.Load();
    EXPECT_EQ(Ids(), before);
    EXPECT_THAT(library.Pages("Work/Trip"), ElementsAre("A", "B"));
}

/// Mounts a disk of its own at `path`, with a trash as an earlier deletion leaves it. Only root can.
bool MountDisk(const QString& path, const char* options)
{
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options) != 0)
        return false;
    const QString trash = path + "/.Trash-" + QString::number(getuid());
    // Made while the disk is still empty and writable: the tests then fill the disk or make it
    // read-only, after which no folder could be added.
    for (const QString& folder : {trash, trash + "/files", trash + "/info"}) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return true;
}

TEST_F(Library, ANoteOnAReadOnlyDiskStaysListedAndNothingHangs)
{
    const QByteArray disk = QFile::encodeName(library.Folder("Disk").Path());
    if (!MountDisk(QFile::decodeName(disk), "size=1m"))
        GTEST_SKIP() << "Only root can mount a disk of its own.";
    // Detaching works even while a file on the disk is open. It happens before the fixture goes,
    // so the mount is out of the way when the library is removed.
    const auto unmount = qScopeGuard([&disk] { ::umount2(disk.constData(), MNT_DETACH); });
    library.AddNote("Disk/Trip", {"A", "B"});
    library.Load();
    // A remount changes only the flags of the disk already there, so the pages written above stay
    // on it.
    ASSERT_EQ(::mount(nullptr, disk.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    const NotePtr trip = library.Get("Disk/Trip");
    const auto refused = ThrowsMessage<Error>(HasSubstr("Read-only file system"));
    EXPECT_THAT([&] { Await(NoteData::DeleteAndRemoveNoteAsync(trip)); }, refused);
    // Disk sorts between archive and Work, hence 1.
    EXPECT_THAT([&] { Await(NoteData::DeleteProjectAsync(ProjectData::Projects().at(1))); }, refused);
    EXPECT_EQ(library.Get("Disk/Trip"), trip);
    EXPECT_THAT(library.Pages("Disk/Trip"), ElementsAre("A", "B"));
}

TEST_F(Library, ANoteOnAFullDiskCanStillBeDeleted)
{
    const QString disk = library.Folder("Disk").Path();
    if (!MountDisk(disk, "size=1m,nr_inodes=16"))
        GTEST_SKIP() << "Only root can mount a disk of its own.";
    const auto unmount = qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    library.AddNote("Disk/Trip", {"A", "B"});
    library.AddNote("Disk/Plan", {"P"});
    library.Load();
    // Empty files use up the inodes, not the space, until open() fails. From then on a deletion
    // that needs a new file, such as a record in the trash, can't create it.
    for (int count = 0; QFile(disk + '/' + QString::number(count)).open(QIODevice::WriteOnly); ++count) {
    }

    Await(NoteData::DeleteAndRemoveNoteAsync(library.Get("Disk/Trip")));
    EXPECT_FALSE(NoteData::FindById(disk + "/Trip"));
    EXPECT_THAT(library.Pages("Disk/Trip"), IsEmpty());
    EXPECT_THAT(library.Pages("Disk/Plan"), ElementsAre("P"));
}

TEST_F(Library, AMergeSparesFolderNotesAndNotesThatAreNoSource)
{
    library.AddNote("Work/Plan", {"other"});
    library.AddNote("Work/Gap", {"G", "-", "H"});
    library.Load();
    // Pages join in the order of the sources, and the gap in Gap is kept. Ideas is a folder note
    // and is passed over. The Plan already in Work isn't a source, so the result has to take "Plan
    // (1)".
    Await(NoteData::MergeAsync("Plan", {library.Get("Work/Ideas"), library.Get("archive/Plan"), library.Get("Work/Gap"),
                                        library.Get("Work/Trip")}));
    EXPECT_THAT(library.Pages("Work/Plan (1)"), ElementsAre("P", "G", "-", "H", "A", "B"));
    EXPECT_THAT(library.Pages("Work/Plan"), ElementsAre("other"));
    EXPECT_THAT(library.Pages("Work/Ideas/Old/Sketch"), ElementsAre("S"));
    EXPECT_THAT(Groups(), ElementsAre("archive:", "Work: Plan (1) Ideas Plan"));
}

TEST_F(Library, FollowsTheEditorsOwnNoteObject)
{
    // A second object for the note already listed, as an editor would hold. The two are matched by
    // id, and UpdateNote() brings the listed one up to the three pages.
    const auto open = std::make_shared<Note>("Trip", library.Folder("Work"));
    library.AddNote("Work/Trip", {"A", "B", "C"});
    Await(open->LoadAllFilesAsync());
    NoteData::UpdateNote(*open);
    EXPECT_EQ(NoteData::FindById(open->Id())->files.GetFileCount(), 3);

    Await(open->MoveNoteAsync("Tour", library.Folder("Home")));
    // The move has given the object an id that isn't listed, so it is inserted, and its project
    // Home appears with it.
    Await(NoteData::InsertIfNewAsync(open));
    EXPECT_THAT(Groups(), ElementsAre("archive: Plan", "Home: Tour", "Work: Ideas"));
    EXPECT_THAT(Projects(), ElementsAre("archive", "Home", "Work", "New project"));
}

TEST_F(Library, TheTreeExpandsTheWayToAFoundNode)
{
    const ProjectNode& work = ProjectTree::Children()->children.at(1);
    EXPECT_FALSE(ProjectTree::FindNode("/nowhere"));
    EXPECT_FALSE(ProjectTree::Children()->isExpanded);

    const ProjectNode* old = ProjectTree::FindNode(library.Folder("Work/Ideas/Old").Path());
    // Compares addresses: the search must hand out the node within the tree, not a copy, or
    // expanding it would have no effect on the tree.
    ASSERT_EQ(old, &work.children.at(0).children.at(0));
    EXPECT_TRUE(ProjectTree::Children()->isExpanded && work.isExpanded && work.project.hasChildren);
    // The node found isn't expanded itself, only those above it. Sketch is a note, not a folder,
    // so Old counts as having no children.
    EXPECT_FALSE(old->isExpanded || old->project.hasChildren);
    EXPECT_EQ(ProjectTree::Children()->children.at(0).project.folder.Name(), "archive");
}

TEST_F(Library, FindsTheLastNoteListedOrNot)
{
    const auto last = [this](const QString& name, const QString& project) {
        LastNote::Set(std::make_shared<Note>(name, StorageFolder(library.Root().Path() + '/' + project)));
        return Await(LastNote::GetAsync());
    };
    test::ErrorCollector errors;
    const QString untitled = Note().Id();
    EXPECT_EQ(Await(LastNote::GetAsync())->Id(), untitled);
    EXPECT_EQ(last("Trip", "Work"), library.Get("Work/Trip"));
    EXPECT_EQ(last("Nothing", "Work")->Id(), untitled);

    // The library isn't loaded again, so these notes are found on disk, not in the list.
    library.AddNote("Work/Late", 2);
    // Late has numbered pages, so the file without a number isn't taken for one. Photo has none,
    // and its single file becomes page 1 under a new name.
    library.Folder("Work").File("Late.png").Write("not a page");
    EXPECT_EQ(last("Late", "Work")->files.GetFileCount(), 2);
    library.Folder("Work").File("Photo.png").Write("P");
    EXPECT_EQ(last("Photo", "Work")->files.GetFirstFile().Name(), "Photo#01.png");
    EXPECT_THAT(errors.Messages(), IsEmpty());

    // A missing note falls back to the untitled one silently, a missing folder also reports an
    // error.
    EXPECT_EQ(last("Trip", "Gone")->Id(), untitled);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr(" - Can't open folder ")));
}

} // namespace
} // namespace pavilune
