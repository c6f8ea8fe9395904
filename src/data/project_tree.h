// All folders below the library root, for the project choosers.
#pragma once

#include "data/project_data.h"
#include "platform/async/async.h"
#include "platform/files/storage_item.h"

#include <QString>

#include <vector>

namespace pavilune {

struct ScannedFolder;

struct ProjectNode {
    Project project;
    bool isExpanded = false;
    std::vector<ProjectNode> children;
};

/// Pointers to nodes are valid until the next load.
namespace ProjectTree {

/// The node of the library root; null before the first load.
const ProjectNode* Children();
bool IsLoaded();
/// Whether the library has a project.
bool HasChildren();

/// Reads the folders again.
Task<> LoadDataAsync();
/// Takes the folders from a scan of the library root.
void Initialize(const ScannedFolder& root);
void Clear();

/// Also expands the nodes above it. Null when no folder below the root has that path.
const ProjectNode* FindNode(const QString& folderPath);

} // namespace ProjectTree
} // namespace pavilune
