// Joins the page preview list to the pages: it keeps the list in step with them, and carries out what the list and
// the page-selection toolbar ask for. The editor page owns it.
#pragma once

#include "platform/async/async.h"

#include <QObject>

#include <vector>

namespace pavilune::editor {

class CommandRunner;
class NoteSession;
class PagesPreviewList;
class SheetManager;

class PageCommands : public QObject {
public:
    PageCommands(PagesPreviewList& list, SheetManager& sheets, NoteSession& session, CommandRunner& commands);

    /// Acts on the pages that are selected in the list. An unknown tag does nothing.
    void Run(const QString& tag);

private:
    using Pages = std::vector<int>;

    void FollowPages();
    /// For a `change` that renumbers the page files.
    Task<> RenumberAsync(Task<> change);

    Task<> DeleteAsync(Pages pages);
    Task<> DuplicateAsync(Pages pages);
    Task<> InsertAsync(Pages pages);
    Task<> RefreshAsync(Pages pages);
    Task<> ReorderAsync(Pages order);

    PagesPreviewList& _list;
    SheetManager& _sheets;
    NoteSession& _session;
    CommandRunner& _commands;
};

} // namespace pavilune::editor
