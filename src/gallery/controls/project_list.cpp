/*
 * Keeps the rows of the list widget and the vector _projects in the same order, so that a row
 * number finds its project. Fill rebuilds both when the library's projects change. Input is
 * handled so that the entry for a new project can be pressed without becoming the current row, and
 * the signals for a choice come from user input alone.
 */
#include "gallery/controls/project_list.h"

#include "data/library_events.h"
#include "platform/ui/drag_scroll.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <algorithm>

namespace pavilune::gallery {

ProjectList::ProjectList()
{
    setAccessibleName(Dictionary::GetString("Projects"));
    setIconSize({Metrics::Icon, Metrics::Icon});
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DragScroll::Install(this);
    Fill();
    connect(LibraryEvents::Instance(), &LibraryEvents::ProjectsChanged, this, &ProjectList::Fill);
}

std::optional<Project> ProjectList::CurrentProject() const
{
    return ProjectAt(currentRow());
}

void ProjectList::Select(const StorageFolder& folder)
{
    if (const int row = ProjectData::ProjectsIndexOf(folder.Path()); row >= 0)
        setCurrentRow(row);
}

void ProjectList::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    // The menu key means the current row, wherever the pointer is. A click beside the items gives
    // row -1 and no menu.
    const QModelIndex index = byKey ? currentIndex() : indexAt(event->pos());
    if (!ProjectAt(index.row()) || !ProjectData::HasNewProject())
        return;
    setCurrentIndex(index);
    emit MenuRequested(viewport()->mapToGlobal(byKey ? visualRect(index).center() : event->pos()));
}

void ProjectList::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the row first. If that lands on the entry for a new project, the old
    // row is put back.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (!CurrentProject())
        setCurrentRow(before);
    else if (currentRow() != before)
        emit ProjectChosen(*CurrentProject());
}

void ProjectList::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so a press on the entry for a new project leaves the selection
    // alone. Unlike a key, a press on the current row emits ProjectChosen again.
    const int row = indexAt(event->pos()).row();
    if (row < 0 || event->button() != Qt::LeftButton)
        return;
    if (const std::optional<Project> project = ProjectAt(row)) {
        setCurrentRow(row);
        emit ProjectChosen(*project);
    } else {
        emit NewProjectChosen();
    }
}

void ProjectList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Colors().accent);
    // Half a pixel inwards, so that the thin line falls on whole pixels.
    painter.drawRoundedRect(QRectF(visualRect(currentIndex())) - (QMarginsF() + 0.5), Metrics::Radius, Metrics::Radius);
}

void ProjectList::Fill()
{
    // Read before clear() and before _projects is replaced, as ProjectAt needs rows and vector to
    // match.
    const std::optional<Project> current = CurrentProject();
    const int row = currentRow();
    clear();
    _projects = ProjectData::Projects();
    const Glyph glyph = ProjectData::HasNewProject() ? Glyph::Project : Glyph::OpenFolder;
    for (const Project& project : _projects) {
        const bool isNew = ProjectData::IsNewProject(project);
        auto* item = new QListWidgetItem(GlyphIcon(isNew ? Glyph::Add : glyph), project.name, this);
        item->setSizeHint({0, Metrics::Target});
    }
    // A project that has been renamed keeps its row, and one that is gone leaves it to its neighbour.
    const int projectCount = count() - (ProjectData::HasNewProject() ? 1 : 0);
    // With the last of four projects gone, row 3 becomes min(3, 2) = 2. Without projects it is
    // min(0, -1) = -1, which selects nothing.
    setCurrentRow(std::min(std::max(row, 0), projectCount - 1));
    // If the folder is still listed, it wins over the row, wherever it has moved to.
    if (current)
        Select(current->folder);
}

std::optional<Project> ProjectList::ProjectAt(int row) const
{
    if (row < 0 || ProjectData::IsNewProject(_projects.at(row)))
        return std::nullopt;
    return _projects[row];
}

} // namespace pavilune::gallery
