/*
 * Keeps the list of projects in memory and emits ProjectsChanged after each change to it. A full
 * list ends with an entry without a folder, which stands for a new project; a list made from a
 * single folder has no such entry. FindOrCreateProject adds only to a list of the first kind.
 * Projects are found again by the path of their folder, not by name.
 */
#include "data/project_data.h"

#include "data/library_events.h"
#include "data/notes/disk_change.h"
#include "data/notes/note_names.h"
#include "services/dictionary.h"
#include "storage/file_helper.h"

#include <algorithm>

namespace pavilune::ProjectData {
namespace {

// Projects hands out a reference to this list, so iterators and elements taken from it may not
// outlast the next change.
std::vector<Project> projects;

Project ProjectFromFolder(const StorageFolder& folder)
{
    return {folder.Name(), folder};
}

void Announce()
{
    emit LibraryEvents::Instance()->ProjectsChanged();
}

} // namespace

const std::vector<Project>& Projects()
{
    return projects;
}

QString NewProject()
{
    return Dictionary::GetString("NewProject/Label");
}

void PopulateProjectList(const std::vector<StorageFolder>& folders)
{
    projects.clear();
    std::ranges::transform(folders, std::back_inserter(projects), ProjectFromFolder);
    // Must stay last, because HasNewProject looks only at the end of the list.
    projects.push_back({NewProject(), {}});
    Announce();
}

Task<> PopulateProjectListFromSubfoldersAsync(StorageFolder folder)
{
    // The old list stays until the folders have been read and sorted. The lambda makes its own
    // NameOrder, since a collator must not be shared between threads.
    PopulateProjectList(co_await DiskChange::ReadBetweenAsync([path = folder.Path()] {
        std::vector<StorageFolder> folders = StorageFolder(path).GetFolders();
        std::ranges::sort(folders, NameOrder(), &StorageFolder::Name);
        return folders;
    }));
}

void PopulateProjectListFromFolder(const StorageFolder& folder)
{
    projects = {ProjectFromFolder(folder)};
    Announce();
}

void Clear()
{
    projects.clear();
    Announce();
}

std::optional<Project> CreateNewProjectFolder(const QString& name, const StorageFolder& root)
{
    // An empty name is no error, and touches neither the disk nor the list.
    if (name.isEmpty())
        return std::nullopt;
    FileHelper::RequireValidName(name);
    const DiskChange changing;
    return FindOrCreateProject(root.CreateFolder(name));
}

Project FindOrCreateProject(const StorageFolder& folder)
{
    Project project = ProjectFromFolder(folder);
    // With a list of a single folder, or an empty one, the project is returned without being
    // listed.
    if (HasNewProject() && !IsProjectFolder(folder)) {
        const auto isLater = [&project, order = NameOrder()](const Project& listed) {
            return order(project.name, listed.name);
        };
        // Inserts before the first project that sorts later: "Cats" goes between "Art" and "Dogs".
        // The search stops one short of the end, so the entry for a new project stays last.
        // HasNewProject has made sure that this entry exists.
        projects.insert(std::find_if(projects.begin(), projects.end() - 1, isLater), project);
        Announce();
    }
    return project;
}

void Replace(const Project& project, const StorageFolder& folder)
{
    if (const int index = ProjectsIndexOf(project.folder.Path()); index >= 0) {
        // The project keeps its position in the list.
        projects[index] = ProjectFromFolder(folder);
        Announce();
    }
}

void Remove(const Project& project)
{
    if (const int index = ProjectsIndexOf(project.folder.Path()); index >= 0) {
        projects.erase(projects.begin() + index);
        Announce();
    }
}

bool HasNewProject()
{
    return !projects.empty() && IsNewProject(projects.back());
}

bool IsNewProject(const Project& project)
{
    return !project.folder;
}

bool IsProjectFolder(const StorageFolder& folder)
{
    return ProjectsIndexOf(folder.Path()) >= 0;
}

int ProjectsIndexOf(const QString& folderPath)
{
    const auto found = std::ranges::find_if(projects, [&folderPath](const Project& project) {
        // The entry for a new project has no folder and is never found, so Replace and Remove
        // can't touch it.
        return project.folder && project.folder.Path() == folderPath;
    });
    return found == projects.end() ? -1 : static_cast<int>(found - projects.begin());
}

} // namespace pavilune::ProjectData
