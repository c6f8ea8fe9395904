// Gives the open note a name and a project: it asks, saves every page, and moves the note's files. The editor page
// owns it.
#pragma once

#include "editor/controls/save_flyout.h"
#include "platform/async/async.h"

#include <QObject>

namespace pavilune::editor {

class EditorLayout;
class NoteSession;
class SheetManager;

class SaveAs : public QObject {
    Q_OBJECT

public:
    SaveAs(EditorLayout& layout, NoteSession& session);

    /// A move that fails throws Error, and leaves the note under its old name.
    Task<> RunAsync();

signals:
    void Renamed();

private:
    /// Gets ready what the flyout proposes.
    Task<> PrepareAsync();
    void ApplyOptions(const SaveFlyout::Target& target);
    Task<> RenameAsync(SaveFlyout::Target target);

    EditorLayout& _layout;
    SheetManager& _sheets;
    NoteSession& _session;
};

} // namespace pavilune::editor
