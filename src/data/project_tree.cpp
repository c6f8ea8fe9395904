/*
 * Holds one tree of project nodes, copied whole from a folder scan. A load or Initialize replaces
 * the tree in one step, and a lookup by path walks it and opens the nodes that lead to the match.
 */
#include "data/project_tree.h"

#include "data/library_scan.h"
#include "data/note_data.h"

#include <optional>

namespace pavilune::ProjectTree {
namespace {

std::optional<ProjectNode> rootNode;

ProjectNode NodeOf(const ScannedFolder& scanned)
{
    ProjectNode node{{scanned.folder.Name(), scanned.folder, !scanned.subfolders.empty()}, false, {}};
    for (const ScannedFolder& subfolder : scanned.subfolders)
        node.children.push_back(NodeOf(subfolder));
    return node;
}

// Searches depth first. A parent is expanded as the recursion returns from a match, so looking up
// a/b/c expands the root, a and a/b, but not c.
const ProjectNode* FindBelow(ProjectNode& parent, const QString& folderPath)
{
    for (ProjectNode& child : parent.children) {
        const ProjectNode* found = child.project.folder.Path() == folderPath ? &child : FindBelow(child, folderPath);
        if (found) {
            parent.isExpanded = true;
            return found;
        }
    }
    return nullptr;
}

} // namespace

const ProjectNode* Children()
{
    return rootNode ? &*rootNode : nullptr;
}

bool IsLoaded()
{
    return rootNode.has_value();
}

bool HasChildren()
{
    return rootNode && rootNode->project.hasChildren;
}

Task<> LoadDataAsync()
{
    if (!NoteData::RootFolder())
        co_return;
    const LibraryScan scan = co_await LibraryScan::RunAsync(NoteData::RootFolder(), LibraryScan::Kind::FoldersOnly);
    // The library root may have changed while the scan ran, and then its result is dropped.
    if (scan.root.folder == NoteData::RootFolder())
        Initialize(scan.root);
}

void Initialize(const ScannedFolder& root)
{
    rootNode = NodeOf(root);
}

void Clear()
{
    rootNode.reset();
}

const ProjectNode* FindNode(const QString& folderPath)
{
    return rootNode ? FindBelow(*rootNode, folderPath) : nullptr;
}

} // namespace pavilune::ProjectTree
