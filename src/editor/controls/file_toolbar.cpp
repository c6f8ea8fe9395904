/*
 * Lays out a row of command buttons and passes their clicks on as one Triggered signal that
 * carries the command, so nothing is run here. Undo and redo follow the History, while the other
 * buttons sit in a widget of their own, which can be hidden or disabled as one without touching
 * those two.
 */
#include "editor/controls/file_toolbar.h"

#include "editor/controls/command_button.h"
#include "editor/controls/paper/tune_button.h"
#include "platform/ui/builders.h"
#include "sheet/history/history.h"

#include <QHBoxLayout>

namespace pavilune::editor {
namespace {

void LayOutInRow(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* row = NewFlushLayout<QHBoxLayout>(parent);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
}

} // namespace

FileToolbar::FileToolbar() : _undo(NewButton(Command::Undo)), _redo(NewButton(Command::Redo)), _overflow(new QWidget)
{
    auto* paper = new TuneButton;
    connect(paper, &TuneButton::Updated, this, &FileToolbar::SettingsUpdated);
    LayOutInRow(_overflow, {NewButton(Command::Paste), NewButton(Command::New), paper});
    LayOutInRow(this, {_undo, _redo, _overflow});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(History::Instance(), &History::Updated, this, &FileToolbar::FollowHistory);
    // The signal tells only of later changes, so the first state of both buttons is fetched here.
    FollowHistory();
}

void FileToolbar::SetCompact(bool compact)
{
    _overflow->setHidden(compact);
}

QWidget* FileToolbar::NewButton(Command command)
{
    auto* button = new CommandButton(command);
    connect(button, &CommandButton::clicked, this, [this, command] { emit Triggered(command); });
    return button;
}

void FileToolbar::FollowHistory()
{
    _undo->setEnabled(History::CanUndo());
    _redo->setEnabled(History::CanRedo());
}

} // namespace pavilune::editor
