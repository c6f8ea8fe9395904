// Puts the page preview list and the page-selection toolbar on the editor page, keeps them in step with the pages, and
// carries out what they ask for. The editor page owns it.
#pragma once

#include "platform/async/async.h"

#include <QObject>

#include <vector>

namespace pavilune::editor {

class CommandRunner;
class Editor;
class NoteSession;
class PagesPreviewList;
class SheetManager;

class PageCommands : public QObject {
public:
    explicit PageCommands(Editor& editor);

private:
    using Pages = std::vector<int>;

    void FollowPages();
    /// Acts on the pages that are selected in the list. An unknown tag does nothing.
    void Run(const QString& tag);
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
