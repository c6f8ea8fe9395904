/*
 * Builds a dialog for each message or question and turns the way it closes into the result. The
 * coroutines take their strings by value and hold the dialog in their own frame, so both last
 * until the user has answered, even when the caller passed temporaries. ShowNoWait starts
 * ShowErrorAsync without awaiting it.
 */
#include "services/message_service.h"

#include "platform/ui/dialog.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "services/logging.h"

#include <algorithm>

namespace pavilune::MessageService {
namespace {

bool IsOnScreen(const QString& message)
{
    // Not every overlay is a Dialog; the cast gives null for the others, which therefore never
    // match.
    return std::ranges::any_of(Overlay::Opened(), [&](const Overlay* overlay) {
        const auto* dialog = qobject_cast<const Dialog*>(overlay);
        return dialog && dialog->Text() == message;
    });
}

} // namespace

Task<> ShowErrorAsync(QString message)
{
    // Logged before the wait, so the line does not depend on the dialog being closed.
    Logging::Message(message);
    Dialog dialog;
    dialog.SetText(message);
    dialog.AddButton(Dialog::Result::Primary, Dictionary::GetString("Close"));
    co_await dialog.ShowAsync();
}

void ShowNoWait(const QString& message)
{
    // A repeated message still gets its line in the log, which ShowErrorAsync writes in the other
    // case.
    if (IsOnScreen(message))
        Logging::Message(message);
    else
        Spawn(ShowErrorAsync(message));
}

Task<QString> ShowConfirmationAsync(QString titleKey, QString contentKey, QString firstKey, QString secondKey,
                                    QRect about)
{
    Dialog dialog(Dictionary::GetString(titleKey));
    dialog.KeepClearOf(about);
    dialog.SetText(Dictionary::GetString(contentKey));
    dialog.AddButton(Dialog::Result::Primary, Dictionary::GetString(firstKey));
    dialog.AddButton(Dialog::Result::Secondary, Dictionary::GetString(secondKey));
    const Dialog::Result result = co_await dialog.ShowAsync();
    if (result == Dialog::Result::None)
        co_return QString();
    // The keys go back as they came, so callers compare with what they passed and not with a
    // looked-up text.
    co_return result == Dialog::Result::Primary ? firstKey : secondKey;
}

Task<bool> ConfirmDangerAsync(QString title, QString text, QString goOn, QString stay)
{
    constexpr Dialog::Result GoOn = Dialog::Result::Secondary;
    constexpr Dialog::Result Stay = Dialog::Result::Primary;
    Dialog dialog(title);
    dialog.SetText(text);
    Theme::SetRole(dialog.AddButton(GoOn, goOn), Theme::Role::Danger);
    dialog.AddButton(Stay, stay);
    dialog.SetEscapeButton(Stay);
    // Only the dangerous button gives true; a dialog that closes with None counts as staying.
    co_return co_await dialog.ShowAsync() == GoOn;
}

} // namespace pavilune::MessageService
