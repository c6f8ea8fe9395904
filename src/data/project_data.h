// The gallery's project list: the folders in the library root followed by the new-project entry, or the one folder
// of the folder note that the gallery shows. LibraryEvents::ProjectsChanged follows every change.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

#include <optional>
#include <vector>

namespace pavilune {

struct Project {
    QString name;
    /// What tells one project from another. Null for the new-project entry.
    StorageFolder folder;
    /// Known only in the project tree.
    bool hasChildren = false;
};

namespace ProjectData {

const std::vector<Project>& Projects();
/// The name of the new-project entry.
QString NewProject();

/// Lists `folders` and the new-project entry.
void PopulateProjectList(const std::vector<StorageFolder>& folders);
Task<> PopulateProjectListFromSubfoldersAsync(StorageFolder folder);
void PopulateProjectListFromFolder(const StorageFolder& folder);
void Clear();

/// Opens the folder when it exists. Nothing for the empty name; throws Error for an invalid one.
std::optional<Project> CreateNewProjectFolder(const QString& name, const StorageFolder& root);
/// Lists the folder at its sorted place, unless it is listed or the list shows a folder note.
Project FindOrCreateProject(const StorageFolder& folder);
/// Gives the listed project its renamed folder.
void Replace(const Project& project, const StorageFolder& folder);
void Remove(const Project& project);

/// Whether the list ends with the new-project entry.
bool HasNewProject();
bool IsNewProject(const Project& project);
bool IsProjectFolder(const StorageFolder& folder);
/// -1 when no listed project has that folder.
int ProjectsIndexOf(const QString& folderPath);

} // namespace ProjectData
} // namespace pavilune
