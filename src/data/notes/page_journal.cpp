/*
 * Carries page files through numbered slots in a journal folder, where the name of the plan file
 * tells whether the change is committed. _paths holds the present place of each step's file and is
 * updated only after a move has succeeded, so it shows after a failure which slots are still
 * filled. Finish, Undo and Recover all end in Settle, which empties those slots forwards or
 * backwards and then deletes the folder. A set of owned folders, shared by all journals under one
 * mutex, keeps Recover away from changes that are still running.
 */
#include "data/notes/page_journal.h"

#include "platform/files/file_error.h"
#include "platform/files/safe_write.h"
#include "platform/files/storage_item.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "storage/file_helper.h"
#include "storage/folder_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <cstdio>
#include <mutex>

namespace pavilune {
namespace {

// Together they make a staged name, which no listing of the library shows.
constexpr QLatin1String FolderPrefix(".pavilune-journal-");
constexpr QLatin1String FolderSuffix(".staged");
constexpr QLatin1String OpenPlan("/plan");
constexpr QLatin1String CommittedPlan("/committed");

// Recursive, because recovery holds it while the journals that it has opened are destroyed.
std::recursive_mutex ownedMutex;
// Folders of journals from Prepare until their destruction. Use it only while holding ownedMutex.
QSet<QString> ownedFolders;

bool IsTaken(const QString& path)
{
    const QFileInfo info(path);
    // exists follows links, so a link whose target is gone would look free without the second
    // check.
    return info.exists() || info.isSymLink();
}

/// Unlike StorageFile::Move it does not wait for the disk, unless it has to copy to another one.
void MoveToFreePlace(const QString& from, const QString& to)
{
    // On POSIX systems rename silently replaces an existing file, so the target has to be checked
    // first.
    if (IsTaken(to))
        throw FileError("move a page to", to, qt_error_string(EEXIST));
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return;
    // errno is saved before another call can change it. EXDEV means that the two paths are on
    // different file systems, where rename can't work and the file has to be copied.
    if (const int code = errno; code != EXDEV) {
        // The name of a slot would mean nothing to the user.
        const bool leavesJournal = IsStagedName(StorageFile(from).Parent().Name());
        throw FileError(leavesJournal ? "write" : "move", leavesJournal ? to : from, qt_error_string(code));
    }
    const StorageFile target(to);
    StorageFile(from).Move(target.Parent(), target.Name(), Collision::Fail);
}

/// The name in the trash, under which the page is no part of any note when it is restored from there.
QString RemovedPath(const QString& pagePath)
{
    const StorageFile page(pagePath);
    QString path;
    // The empty path makes the loop run at least once, so numbering starts at 1.
    for (int number = 1; path.isEmpty() || IsTaken(path); ++number)
        path = page.Parent().File(page.DisplayName() + QString(" (removed %1).png").arg(number)).Path();
    return path;
}

/// The next page of a note that collects the pages which have lost their place.
QString RescuePath(const QString& home)
{
    const QString name = Dictionary::GetString("RecoveredPages");
    const StorageFolder project = StorageFolder(home).CreateFolder(name);
    // The count serves as the next index, since indexes start at 0: three files give index 3,
    // which is page 4.
    const int count = static_cast<int>(FileHelper::GetFiles(project, name).size());
    return project.File(FileHelper::GetPageName(name, count)).Path();
}

} // namespace

PageJournal::PageJournal(const QString& home, std::vector<Step> steps)
    : _home(home),
      _folder(home + '/' + FolderPrefix + QUuid::createUuid().toString(QUuid::Id128) + FolderSuffix),
      _steps(std::move(steps))
{
    // A new page has an empty path here until Prepare has written its slot.
    for (const Step& step : _steps)
        _paths.push_back(step.from);
}

PageJournal::PageJournal(const QString& home, const QString& name) : _home(home), _folder(home + '/' + name) {}

PageJournal::~PageJournal()
{
    // From now on Recover may settle whatever this journal has left on the disk.
    const std::scoped_lock lock(ownedMutex);
    ownedFolders.remove(_folder);
}

void PageJournal::Prepare()
{
    {
        const std::scoped_lock lock(ownedMutex);
        // Must come before mkdir. Otherwise Recover could find the folder and settle it as one
        // left behind.
        ownedFolders.insert(_folder);
    }
    if (!QDir().mkdir(_folder))
        throw FileError("write to", _home);
    SyncFolder(_home);
    // The plan has to be on the disk before Park takes the first page away, or recovery would not
    // know where that page belongs.
    WritePlan();

    for (size_t step = 0; step < _steps.size(); ++step) {
        if (!_steps[step].from.isEmpty())
            continue;
        // Originals are read before Park, while they are still at the paths that the steps name.
        const QByteArray bytes = _steps[step].original.isEmpty() ? "" : StorageFile(_steps[step].original).ReadAll();
        try {
            SafeWrite(Slot(step), bytes);
        } catch (const FileError& failure) {
            throw FileError("write", _steps[step].to, failure.Reason());
        }
        // Set only after the write, so that Settle leaves out slots that were never completed.
        _paths[step] = Slot(step);
    }
}

// Takes all the old pages away before Place brings any to its target. That way pages 1 and 2 can
// swap names without either finding its target taken.
void PageJournal::Park()
{
    for (size_t step = 0; step < _steps.size(); ++step) {
        if (!_steps[step].from.isEmpty())
            MoveStep(step, Slot(step));
    }
}

void PageJournal::Commit()
{
    // The parked and new pages must be safely in their slots before the plan says that the change
    // counts.
    SyncFolders();
    MoveToFreePlace(_folder + OpenPlan, _folder + CommittedPlan);
    // Set before the sync, so that Undo goes the way back from a committed plan if the sync fails.
    _committed = true;
    SyncFolder(_folder);
}

void PageJournal::Place()
{
    for (size_t step = 0; step < _steps.size(); ++step) {
        // A discarded page stays in its slot until Settle puts it into the trash.
        if (!_steps[step].to.isEmpty())
            MoveStep(step, _steps[step].to);
    }
}

void PageJournal::Finish()
{
    try {
        Settle();
    } catch (const Error& failure) {
        Logging::Message(MessageOf(failure));
    }
}

void PageJournal::Undo()
{
    try {
        // After the commit, the pages go back into their slots before the plan gets its open name
        // again. If the program stops in between, recovery still finds a committed plan and goes
        // forwards. Before the commit Settle alone is enough, and pages that were never parked
        // stay where they are.
        if (_committed) {
            for (size_t step = 0; step < _steps.size(); ++step) {
                if (_paths[step] != Slot(step))
                    MoveStep(step, Slot(step));
            }
            SyncFolders();
            MoveToFreePlace(_folder + CommittedPlan, _folder + OpenPlan);
            _committed = false;
            SyncFolder(_folder);
        }
        Settle();
    } catch (const Error& failure) {
        Logging::Message(MessageOf(failure));
    }
}

QStringList PageJournal::Recover(const QString& home)
{
    // Held for the whole scan, so a Prepare that starts meanwhile has to wait before it makes its
    // folder.
    const std::scoped_lock lock(ownedMutex);
    QStringList problems;
    for (const auto& [name, isFolder] : FolderHelper::List(home)) {
        const QString path = home + '/' + name;
        const bool isJournal = isFolder && name.startsWith(FolderPrefix) && name.endsWith(FolderSuffix);
        if (!isJournal || ownedFolders.contains(path) || QFileInfo(path).isSymLink())
            continue;
        // Caught for each journal, so that one that can't be settled doesn't keep the others from
        // being recovered.
        try {
            PageJournal journal(home, name);
            journal.ReadPlan();
            journal.Settle();
        } catch (const Error& failure) {
            problems.append(MessageOf(failure));
        }
    }
    return problems;
}

QString PageJournal::Slot(size_t step) const
{
    return _folder + '/' + QString::number(step);
}

void PageJournal::MoveStep(size_t step, const QString& to)
{
    MoveToFreePlace(_paths[step], to);
    _paths[step] = to;
}

void PageJournal::SyncFolders() const
{
    // A set, so that each folder is synced once however many pages it holds.
    QSet<QString> folders{_folder};
    for (const Step& step : _steps) {
        for (const QString& path : {step.from, step.to}) {
            if (!path.isEmpty())
                folders.insert(path.left(path.lastIndexOf('/')));
        }
    }
    for (const QString& folder : folders)
        SyncFolder(folder);
}

// The paths are relative, so that the plan still holds when the library's disk comes back under another name.
void PageJournal::WritePlan() const
{
    const auto relative = [home = QDir(_home)](const QString& path) {
        return path.isEmpty() ? path : home.relativeFilePath(path);
    };
    QJsonArray plan;
    // The original is left out because recovery has no use for it: the content of a new page is in
    // its slot already.
    for (const Step& step : _steps)
        plan.append(QJsonObject{{"from", relative(step.from)}, {"to", relative(step.to)}});
    try {
        SafeWrite(_folder + OpenPlan, QJsonDocument(plan).toJson());
    } catch (const FileError& failure) {
        throw FileError("write to", _home, failure.Reason());
    }
}

// The slots say what there is to settle. Where the plan is damaged or leads out of the library, a step gets the
// journal's own folder for its paths: no page can go there, so that page is rescued.
void PageJournal::ReadPlan()
{
    const auto absolute = [this](const QJsonValue& value) {
        // Only a real empty string means that there is no path. With home "/lib", a missing value
        // becomes "/lib/", is cleaned to "/lib", fails the prefix test and yields the journal's
        // folder. "../x.png" becomes "/x.png" and fails as well.
        if (value == QJsonValue(""))
            return QString();
        const QString path = QDir::cleanPath(_home + '/' + value.toString());
        const bool isSound = path.startsWith(_home + '/') && !path.startsWith(_folder) && path.endsWith(".png");
        return isSound ? path : _folder;
    };

    _committed = IsTaken(_folder + CommittedPlan);
    const StorageFile planFile(_folder + (_committed ? CommittedPlan : OpenPlan));
    const QJsonArray plan = planFile.Exists() ? QJsonDocument::fromJson(planFile.ReadAll()).array() : QJsonArray();
    for (const auto& [name, isFolder] : FolderHelper::List(_folder)) {
        bool isSlot = false;
        // Refuses the names of the plan files, and keeps the step below 65536, which limits the
        // resize.
        const size_t step = name.toUShort(&isSlot);
        if (!isSlot || isFolder)
            continue;
        // Steps without a slot keep an empty path, and Settle passes over them.
        _steps.resize(std::max(_steps.size(), step + 1));
        _paths.resize(_steps.size());
        // Beyond the end of the array this is an undefined value, which absolute turns into the
        // journal's folder.
        const QJsonValue entry = plan.at(static_cast<qsizetype>(step));
        _steps[step] = {absolute(entry[u"from"]), absolute(entry[u"to"]), {}};
        _paths[step] = Slot(step);
    }
}

void PageJournal::Settle()
{
    for (size_t step = 0; step < _steps.size(); ++step) {
        if (_paths[step] == Slot(step))
            SettleSlot(step);
    }
    // The pages must be safe in their new places before the plan is deleted. If a slot can't be
    // settled, the exception skips both lines and the journal stays for a later recovery.
    SyncFolders();
    StorageFolder(_folder).DeletePermanently();
}

void PageJournal::SettleSlot(size_t step)
{
    const auto& [from, to, original] = _steps[step];
    const StorageFile slot(Slot(step));
    // After the commit a page goes on to its target, before it back to where it came from.
    const QString destination = _committed ? to : from;
    const auto isReachable = [this](const QString& path) {
        return path != _folder && StorageFile(path).Parent().Exists();
    };

    // A new page whose change was not committed has nowhere to go back to.
    if (destination.isEmpty() && from.isEmpty()) {
        slot.DeletePermanently();
    } else if (destination.isEmpty() && isReachable(from)) {
        MoveStep(step, RemovedPath(from));
        StorageFile(_paths[step]).Delete();
    } else if (!destination.isEmpty() && isReachable(destination) && !IsTaken(destination)) {
        MoveStep(step, destination);
    } else if (const StorageFile twin(destination); twin.Exists() && twin.ReadAll() == slot.ReadAll()) {
        // A move between two disks was cut off after its copy.
        slot.DeletePermanently();
        _paths[step] = destination;
    } else {
        // Reached when the destination is taken by a file with other content, its folder is gone,
        // or the plan gave no usable path.
        MoveStep(step, RescuePath(_home));
        // SyncFolders covers only the folders named in the steps, and the rescue folder need not
        // be one of them.
        SyncFolder(StorageFile(_paths[step]).Parent().Path());
    }
}

} // namespace pavilune
