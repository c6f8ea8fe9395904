/*
 * An application-wide event filter takes key presses meant for the page's window and tests them in
 * a fixed order: Escape, text input, commands, plain letters. A press that becomes a signal is
 * consumed; the others go on to the widget.
 */
#include "editor/page/keyboard.h"

#include "platform/ui/overlay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace pavilune::editor {
namespace {

/// The page view is one while a text box on a page is being edited.
bool IsTextField(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool Scrolls(Command command)
{
    using enum Command;
    return command == ScrollUp || command == ScrollDown || command == PageUp || command == PageDown;
}

} // namespace

Keyboard::Keyboard(const QWidget& page) : _page(page)
{
    qApp->installEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a press to the native window object before the widget, so passing over non-widgets
    // avoids acting on it twice and keeps the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != _page.window() || !_page.isVisible() || Overlay::Top())
        return false;
    return OnKeyDown(*static_cast<QKeyEvent*>(event));
}

bool Keyboard::OnKeyDown(const QKeyEvent& event)
{
    const auto key = static_cast<Qt::Key>(event.key());
    if (key == Qt::Key_Escape) {
        emit Escape();
        return true;
    }
    const QWidget* focused = _page.window()->focusWidget();
    if (IsTextField(focused))
        return false;

    if (const auto command = CommandForKey(event.keyCombination())) {
        // A focused list keeps these keys to move through its own rows.
        if (Scrolls(*command) && qobject_cast<const QAbstractItemView*>(focused))
            return false;
        emit CommandKey(*command);
        return true;
    }
    // Control with a letter that is no command stays with the widget, while Shift+P still arrives
    // as P.
    if (key < Qt::Key_A || key > Qt::Key_Z || event.modifiers().testFlag(Qt::ControlModifier))
        return false;
    emit ToolKey(key);
    return true;
}

} // namespace pavilune::editor
