/*
 * Puts a project tree above a name field and a message line, and answers with the tree or the
 * field, whichever is in use. The hidden state of the name field is the only mode flag: SetNote
 * goes back to the tree, and NewClick from the tree switches to the field. A changed selection or
 * text ends in Updated, after which IsValid and GetProject give the new answer.
 */
#include "controls/project_selector.h"

#include "controls/message_control.h"
#include "controls/project_tree_control.h"
#include "data/note_data.h"
#include "platform/ui/builders.h"
#include "platform/ui/busy_ring.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>

namespace pavilune {

ProjectSelector::ProjectSelector(QWidget* parent)
    : QWidget(parent),
      _tree(new ProjectTreeControl),
      _progress(new BusyRing(Metrics::Target)),
      _newName(new QLineEdit),
      _message(new MessageControl)
{
    auto* layout = NewFlushLayout<QGridLayout>(this, Metrics::Spacing);
    layout->addWidget(_tree, 0, 0);
    // Shares the tree's cell, and is added after it so that it lies on top.
    layout->addWidget(_progress, 0, 0, Qt::AlignCenter);
    layout->addWidget(_newName, 1, 0);
    layout->addWidget(_message, 2, 0);
    _newName->setPlaceholderText(Dictionary::GetString("NewProjectName"));
    _newName->setAccessibleName(_newName->placeholderText());
    _newName->hide();
    setFocusProxy(_tree);

    connect(_tree, &QTreeWidget::currentItemChanged, this, &ProjectSelector::Updated);
    connect(_tree, &ProjectTreeControl::NewClick, this, &ProjectSelector::AskForName);
    connect(_newName, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Set before Updated is emitted, since IsValid reads the message and would otherwise judge
        // the previous text.
        _message->Set(InvalidNameMessage(TypedName(text)));
        emit Updated();
    });
    connect(_newName, &QLineEdit::returnPressed, this, [this] {
        if (IsValid())
            emit OnEnter();
    });
}

void ProjectSelector::SetNote(const Note& note)
{
    _newName->clear();
    _newName->hide();
    _tree->show();
    Spawn(LoadAsync(note.projectFolder));
}

bool ProjectSelector::IsValid() const
{
    return AsksForName() ? !TypedName(_newName->text()).isEmpty() && !_message->HasMessage()
                         : _tree->SelectedProject().has_value();
}

std::optional<Project> ProjectSelector::GetProject() const
{
    // With a typed name this creates the folder, so ask IsValid when only the state is wanted.
    return AsksForName() ? ProjectData::CreateNewProjectFolder(TypedName(_newName->text()), NoteData::RootFolder())
                         : _tree->SelectedProject();
}

Task<> ProjectSelector::LoadAsync(StorageFolder selected)
{
    // The widget may be destroyed during the wait. This pointer then turns null, and no member is
    // touched.
    const QPointer self(this);
    _progress->show();
    co_await _tree->LoadAsync(selected);
    if (self)
        _progress->hide();
}

void ProjectSelector::AskForName()
{
    _newName->show();
    // Takes the focus before the tree is hidden, because Qt passes the focus of a hidden widget on
    // to the next one.
    _newName->setFocus();
    _tree->hide();
    emit Updated();
}

bool ProjectSelector::AsksForName() const
{
    // Not isVisible(), which is also false while the selector itself is not on screen.
    return !_newName->isHidden();
}

} // namespace pavilune
