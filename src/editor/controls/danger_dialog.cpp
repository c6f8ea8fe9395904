/*
 * Builds a dialog with two buttons, waits for its result and turns it into a bool: only the button
 * that goes on gives true, so every other result counts as staying.
 */
#include "editor/controls/danger_dialog.h"

#include "platform/ui/dialog.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QPushButton>

namespace pavilune::editor {

Task<bool> ConfirmDangerAsync(QString titleKey, QString text, QString goOnKey, QString stayKey)
{
    constexpr Dialog::Result GoOn = Dialog::Result::Secondary;
    constexpr Dialog::Result Stay = Dialog::Result::Primary;
    // The title and both button texts are looked up in the Dictionary; `text` is shown as given.
    Dialog dialog(Dictionary::GetString(titleKey));
    dialog.SetText(text);
    Theme::SetRole(dialog.AddButton(GoOn, Dictionary::GetString(goOnKey)), Theme::Role::Danger);
    dialog.AddButton(Stay, Dictionary::GetString(stayKey));
    dialog.SetEscapeButton(Stay);
    co_return co_await dialog.ShowAsync() == GoOn;
}

} // namespace pavilune::editor
