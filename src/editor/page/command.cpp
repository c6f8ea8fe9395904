/*
 * Lists the commands in one table with their preparation, key, text and icon, and looks them up by
 * command or by pressed key. A command may have several rows, and both searches take the first
 * that fits, so the order of rows matters.
 */
#include "editor/page/command.h"

#include "services/dictionary.h"

#include <algorithm>

namespace pavilune::editor {
namespace {

using enum Preparation;

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
// Stands for a command that has no key.
constexpr Qt::Key NoKey = Qt::Key_unknown;

// Cut has two rows. InfoOf finds the first, so Ctrl+X is the shortcut it reports, while Delete
// works through CommandForKey alone.
constexpr CommandInfo Commands[]{
    {Command::New, LeaveNote, Ctrl | Qt::Key_N, "Command/New", Glyph::NewNote},
    {Command::Import, LeaveNote, Ctrl | Qt::Key_I, "Command/Import", Glyph::Import},
    {Command::Browse, LeaveNote, Ctrl | Qt::Key_O, "Command/Browse", Glyph::Gallery},
    {Command::Insert, Save, CtrlShift | Qt::Key_I, "Command/Insert", Glyph::Insert},
    {Command::SaveAs, Alone, Ctrl | Qt::Key_S, "Command/SaveAs", Glyph::Save},
    {Command::InsertImage, Alone, NoKey, "Command/InsertImage", Glyph::Picture},
    {Command::Capture, Alone, NoKey, "Command/Capture", Glyph::Camera},

    {Command::ExportPDF, Save, Ctrl | Qt::Key_E, "Command/ExportPDF", Glyph::Pdf},
    {Command::ExportToFolder, Save, CtrlShift | Qt::Key_E, "Command/ExportToFolder", Glyph::Export},
    {Command::Email, Save, NoKey, "Command/Email", Glyph::Mail},
    {Command::EmailRecognized, Save, NoKey, "Command/EmailRecognized", Glyph::Recognize},
    {Command::Share, Save, CtrlShift | Qt::Key_S, "Command/Share", Glyph::Share},
    {Command::Print, Save, Ctrl | Qt::Key_P, "Command/Print", Glyph::Print},
    {Command::ExploreSaveLocation, Save, NoKey, "Command/ExploreSaveLocation", Glyph::OpenFolder},

    {Command::Undo, None, Ctrl | Qt::Key_Z, "Command/Undo", Glyph::Undo},
    {Command::Redo, None, Ctrl | Qt::Key_Y, "Command/Redo", Glyph::Redo},
    {Command::SelectAll, None, Ctrl | Qt::Key_A},
    {Command::Cut, None, Ctrl | Qt::Key_X},
    {Command::Cut, None, Qt::Key_Delete},
    {Command::Copy, None, Ctrl | Qt::Key_C},
    {Command::Paste, Alone, Ctrl | Qt::Key_V, "Command/Paste", Glyph::Paste},
    {Command::Recognize, None, Ctrl | Qt::Key_R},

    {Command::ScrollUp, None, Qt::Key_Up},
    {Command::ScrollDown, None, Qt::Key_Down},
    {Command::PageUp, None, Qt::Key_PageUp},
    {Command::PageDown, None, Qt::Key_PageDown},
    {Command::FullScreen, None, Qt::Key_F11, "Command/FullScreen", Glyph::FullScreen},

    {Command::Settings, Alone, NoKey, "Command/Settings", Glyph::Settings},
    {Command::Help, None, NoKey, "Command/Help", Glyph::Help},
    {Command::ShowDebugLog, None, CtrlShift | Qt::Key_D},
    {Command::ResetAllData, Alone, CtrlShift | Qt::Key_R},
};

} // namespace

QString CommandInfo::Text() const
{
    return Dictionary::GetString(textKey);
}

QKeySequence CommandInfo::Shortcut() const
{
    // An empty sequence keeps the placeholder key from being taken for a real shortcut.
    return key.key() == NoKey ? QKeySequence() : QKeySequence(key);
}

const CommandInfo& InfoOf(Command command)
{
    // The result is dereferenced unchecked, so every command passed in must have a row.
    return *std::ranges::find(Commands, command, &CommandInfo::command);
}

std::optional<Command> CommandForKey(QKeyCombination pressed)
{
    // A press that Qt can't name has the same code as NoKey and would otherwise match the first
    // row without a key, InsertImage.
    if (pressed.key() == NoKey)
        return std::nullopt;
    // The exact combination goes first, so Ctrl+Shift+S finds Share and not SaveAs. If there is no
    // such row Shift is ignored: Ctrl+Shift+N still means New, and Shift+Up scrolls.
    for (const Qt::KeyboardModifiers counted : {CtrlShift, Ctrl}) {
        // The mask drops other modifiers, such as Alt or the keypad flag. Ctrl always counts, so
        // Ctrl+Up matches no row.
        const QKeyCombination key(pressed.keyboardModifiers() & counted, pressed.key());
        if (const auto* row = std::ranges::find(Commands, key, &CommandInfo::key); row != std::end(Commands))
            return row->command;
    }
    return std::nullopt;
}

} // namespace pavilune::editor
