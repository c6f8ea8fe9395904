// Everything that a button, a menu row or a key can ask of the editor, and the one table that describes it.
#pragma once

#include "platform/ui/glyph.h"

#include <QKeySequence>
#include <QString>

#include <optional>

namespace pavilune::editor {

enum class Command {
    // The note
    New,
    Import,
    Browse,
    Insert,
    SaveAs,
    InsertImage,
    Capture,

    // Its outputs
    ExportPDF,
    ExportToFolder,
    Email,
    EmailRecognized,
    Share,
    Print,
    ExploreSaveLocation,

    // Editing
    Undo,
    Redo,
    SelectAll,
    Cut,
    Copy,
    Paste,
    Recognize,

    // The view
    ScrollUp,
    ScrollDown,
    PageUp,
    PageDown,
    FullScreen,

    // The program
    Settings,
    Help,
    ShowDebugLog,
    ResetAllData,
};

/// What happens before a command runs. All but the first also have the editor to themselves until they end.
enum class Preparation {
    None,
    /// Nothing but that.
    Alone,
    /// Every changed page is written.
    Save,
    /// The open note is about to go: the user is asked about a temporary one, and about pages that can't be written.
    LeaveNote,
};

struct CommandInfo {
    Command command;
    Preparation preparation;
    QKeyCombination key = Qt::Key_unknown;
    /// These two are for commands that have a button.
    const char* textKey = "";
    Glyph glyph = Glyph::More;

    QString Text() const;
    /// Empty for a command without a key.
    QKeySequence Shortcut() const;
};

const CommandInfo& InfoOf(Command command);
/// Of the modifiers only Control counts, and Shift where it tells two commands apart.
std::optional<Command> CommandForKey(QKeyCombination pressed);

} // namespace pavilune::editor
