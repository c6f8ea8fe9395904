/*
 * Shows the nodes of ProjectTree as rows and tells a picked project from the entry for a new one.
 * A row keeps its folder path under PathRole, and an empty path marks the new entry:
 * SelectedProject then returns nothing, which OnClick and keyPressEvent turn into NewClick.
 * LoadAsync fills the rows before it selects, because Select searches them by path.
 */
#include "controls/project_tree_control.h"

#include "data/project_tree.h"
#include "platform/async/polling.h"
#include "platform/ui/drag_scroll.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QKeyEvent>
#include <QPointer>

namespace pavilune {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int Indentation = 28;
/// Half a row shows that there is more to scroll to.
constexpr QSize PreferredSize(300, Metrics::Target * 13 / 2);

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const Project& project, Glyph glyph)
{
    auto* item = new QTreeWidgetItem(parent, {project.name});
    item->setIcon(0, GlyphIcon(glyph));
    item->setData(0, PathRole, project.folder.Path());
    item->setSizeHint(0, {0, Metrics::Target});
    return item;
}

// The node itself gets no row, only what is below it. The glyph given applies to the first level,
// and deeper levels get Folder.
void AddChildren(QTreeWidgetItem* parent, const ProjectNode& node, Glyph glyph)
{
    for (const ProjectNode& child : node.children) {
        QTreeWidgetItem* item = AddItem(parent, child.project, glyph);
        AddChildren(item, child, Glyph::Folder);
        // Works only for an item that is already in a tree widget, which AddItem ensures by giving
        // it a parent.
        item->setExpanded(child.isExpanded);
    }
}

} // namespace

ProjectTreeControl::ProjectTreeControl(QWidget* parent) : QTreeWidget(parent)
{
    setAccessibleName(Dictionary::GetString("Projects"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(Indentation);
    setIconSize({Metrics::Icon, Metrics::Icon});
    setVerticalScrollMode(ScrollPerPixel);
    DragScroll::Install(this);
    connect(this, &QTreeWidget::itemClicked, this, &ProjectTreeControl::OnClick);
}

Task<> ProjectTreeControl::LoadAsync(StorageFolder selected)
{
    const QPointer self(this);
    // The wait also ends when the widget is gone, so self has to be tested again afterwards.
    co_await WaitWhileAsync([self] { return self && !ProjectTree::IsLoaded(); });
    if (self) {
        LoadTree();
        Select(selected);
    }
}

void ProjectTreeControl::LoadTree()
{
    clear();
    if (const ProjectNode* root = ProjectTree::Children())
        AddChildren(invisibleRootItem(), *root, Glyph::Project);
    // Added even when there are no projects, so a loaded tree has at least one row for Select to
    // fall back on.
    AddItem(invisibleRootItem(), {ProjectData::NewProject(), {}}, Glyph::Add);
}

void ProjectTreeControl::Select(const StorageFolder& folder)
{
    // Stops at the first hit, and also looks inside collapsed folders.
    const QModelIndexList found =
        model()->match(model()->index(0, 0), PathRole, folder.Path(), 1, Qt::MatchExactly | Qt::MatchRecursive);
    // The folder is tested as well as the result, because the empty path of a null folder could
    // match the entry for a new project.
    setCurrentIndex(folder && !found.isEmpty() ? found.first() : model()->index(0, 0));
    // This expands the folders above it too.
    scrollTo(currentIndex());
}

std::optional<Project> ProjectTreeControl::SelectedProject() const
{
    const QTreeWidgetItem* item = currentItem();
    const QString path = item ? item->data(0, PathRole).toString() : QString();
    if (path.isEmpty())
        return std::nullopt;
    return Project{item->text(0), StorageFolder(path), item->childCount() > 0};
}

QSize ProjectTreeControl::sizeHint() const
{
    return PreferredSize;
}

void ProjectTreeControl::keyPressEvent(QKeyEvent* event)
{
    const bool presses =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // On a project these keys go on to QTreeWidget.
    if (presses && currentItem() && !SelectedProject()) {
        emit NewClick();
        return;
    }
    // Comparing the index before and after finds the keys that moved the selection. Arriving at
    // the new entry with an arrow key emits nothing; it takes Return, Enter or Space to open it.
    const QModelIndex before = currentIndex();
    QTreeWidget::keyPressEvent(event);
    if (currentIndex() != before && SelectedProject())
        OnClick();
}

void ProjectTreeControl::OnClick()
{
    if (const std::optional<Project> project = SelectedProject())
        emit ItemClick(*project);
    else
        emit NewClick();
}

} // namespace pavilune
