/*
 * Builds the card for saving a note and hands back what the user chose. ShowAsync opens it and
 * waits; Accepted copies the fields into a Target, and dismissal leaves the result empty. Edits to
 * the two names, a click in the tree and a change of project view each lead to UpdateSaveButton,
 * which judges the fields anew and sets the button and the message. Which of the three project
 * views is shown is itself state: GetTarget and the checks use the new project's name only while
 * its field is shown, and GetTarget takes _currentProject otherwise.
 */
#include "editor/controls/save_flyout.h"

#include "controls/message_control.h"
#include "controls/project_tree_control.h"
#include "data/note_data.h"
#include "data/project_tree.h"
#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle_switch.h"
#include "services/dictionary.h"
#include "setting/settings.h"

#include <QBoxLayout>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

constexpr int Width = 360;
constexpr int PathWidth = Width - 2 * Metrics::Target;
constexpr int ChevronSide = 16;
// Multiplied before it is halved, as 9 / 2 alone would be 4 in whole numbers.
constexpr int TreeHeight = Metrics::Target * 9 / 2;

bool IsValidName(const QString& name)
{
    return !name.isEmpty() && !FileHelper::IsInvalidName(name);
}

// A suggestion "Groceries" gives "yyyy-MM-dd - Groceries"; an empty or invalid one leaves the date
// alone.
QString ProposeName(const QString& suggested, const StorageFolder& project)
{
    QString name = QDate::currentDate().toString(Qt::ISODate);
    if (IsValidName(suggested))
        name += " - " + suggested;
    return NoteData::GetUniqueName(project.Path(), name);
}

QString NameIn(const QLineEdit* field)
{
    return TypedName(field->text());
}

} // namespace

Task<std::optional<SaveFlyout::Target>> SaveFlyout::ShowAsync(std::shared_ptr<const Note> note, QWidget* anchor)
{
    std::optional<Target> target;
    auto* content = new SaveFlyout(*note);
    Flyout flyout(content);
    // The lambda refers to locals of this coroutine, which stay alive while it is suspended below.
    // The fields are read before Close, and target stays empty if Accepted never comes.
    connect(content, &SaveFlyout::Accepted, &flyout, [&] {
        target = content->GetTarget();
        flyout.Close();
    });
    QLineEdit* first = content->NamesNewProject() ? content->_newProjectName : content->_title;
    first->selectAll();
    first->setFocus();
    co_await flyout.ShowAsync(anchor);
    co_return target;
}

SaveFlyout::SaveFlyout(const Note& note)
    : _noteId(note.Id()),
      _title(new QLineEdit),
      _projectPath(new QPushButton),
      _projectTree(new ProjectTreeControl),
      _newProjectName(new QLineEdit),
      _message(new MessageControl),
      _fullPage(new ToggleSwitch(GetString("SaveFullPage"))),
      _paperBackground(new ToggleSwitch(GetString("SaveBackground"))),
      _save(new QPushButton(GetString("Save")))
{
    setFixedWidth(Width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + Metrics::Gap);
    column->setSpacing(Metrics::Spacing);
    QWidget* options = BuildOptions();
    for (QWidget* row : std::initializer_list<QWidget*>{NewLabel(GetString("Title"), Theme::Role::Heading), _title,
                                                        NewLabel(GetString("Project"), Theme::Role::Heading),
                                                        _projectPath, _projectTree, _newProjectName, _message, options})
        column->addWidget(row);
    column->addSpacing(Metrics::Gap);
    column->addLayout(BuildButtons(options));

    BuildFields();
    // The project comes before the title, since a proposed name is made unique within
    // _currentProject. The checks already run in here with an empty title, and again once the
    // title is set.
    SetProject(note);
    _title->setText(note.IsTempNote() ? ProposeName(note.suggestedName, _currentProject) : note.name);
    UpdateSaveButton();
}

void SaveFlyout::BuildFields()
{
    _title->setAccessibleName(GetString("Title"));
    _title->setPlaceholderText(GetString("NoteTitle"));
    _projectPath->setAccessibleName(GetString("Project"));
    _projectPath->setIcon(GlyphIcon(Glyph::Project));
    _projectPath->setStyleSheet("QPushButton { text-align: left; padding: 0 10px; }");
    auto* chevron = new QLabel;
    chevron->setPixmap(GlyphIcon(Glyph::Down).pixmap(ChevronSide));
    auto* overPath = new QHBoxLayout(_projectPath);
    overPath->addWidget(chevron, 0, Qt::AlignRight);
    _projectTree->setFixedHeight(TreeHeight);
    _newProjectName->setAccessibleName(GetString("NewFolderName"));
    _newProjectName->setPlaceholderText(GetString("NewFolderName"));

    connect(_title, &QLineEdit::textChanged, this, &SaveFlyout::UpdateSaveButton);
    connect(_newProjectName, &QLineEdit::textChanged, this, &SaveFlyout::UpdateSaveButton);
    connect(_projectPath, &QPushButton::clicked, this, [this] {
        ShowProjectTree();
        _projectTree->setFocus();
    });
    connect(_projectTree, &ProjectTreeControl::ItemClick, this, [this](const Project& project) {
        _currentProject = project.folder;
        UpdateSaveButton();
    });
    connect(_projectTree, &ProjectTreeControl::NewClick, this, [this] {
        ShowOnly(_newProjectName);
        _newProjectName->setFocus();
    });
}

QWidget* SaveFlyout::BuildOptions()
{
    // Starting values only: switching them here changes the Target, not the settings.
    _fullPage->setChecked(SettingsCurrent::Paper().saveFullPage);
    _paperBackground->setChecked(SettingsCurrent::Paper().saveBackground);

    auto* options = new QWidget;
    auto* column = NewFlushLayout<QVBoxLayout>(options);
    column->addWidget(NewLabel(GetString("Options"), Theme::Role::Heading));
    column->addWidget(_fullPage);
    column->addWidget(_paperBackground);
    // Hidden by itself, to match the unchecked options button; otherwise it would appear together
    // with the card.
    options->hide();
    return options;
}

QLayout* SaveFlyout::BuildButtons(QWidget* options)
{
    auto* optionsButton = new QPushButton(GetString("Options"));
    optionsButton->setCheckable(true);
    connect(optionsButton, &QPushButton::toggled, options, &QWidget::setVisible);
    Theme::SetRole(_save, Theme::Role::Primary);
    connect(_save, &QPushButton::clicked, this, &SaveFlyout::Accepted);

    auto* row = new QHBoxLayout;
    row->addWidget(optionsButton);
    row->addWidget(_save);
    return row;
}

// An empty tree leaves only a new project to be named. A folder that the tree knows is shown as
// its path, and for one without a node the tree opens so that another can be picked.
void SaveFlyout::SetProject(const Note& note)
{
    _currentProject = note.IsTempNote() ? StorageFolder(Settings::DefaultProjectPath()) : note.projectFolder;
    if (!ProjectTree::HasChildren())
        ShowOnly(_newProjectName);
    else if (ProjectTree::FindNode(_currentProject.Path()))
        ShowProjectPath();
    else
        ShowProjectTree();
}

void SaveFlyout::ShowProjectPath()
{
    const QString path = FileHelper::PathToString(NoteData::RootFolder().Path(), _currentProject.Path());
    // Eliding on the left keeps the end of a long path, the project's own name. Ampersands are
    // doubled only afterwards, because a button takes a single one for a shortcut mark, so "R&D"
    // is measured as it will look.
    _projectPath->setText("  " + fontMetrics().elidedText(path, Qt::ElideLeft, PathWidth).replace('&', "&&"));
    ShowOnly(_projectPath);
}

void SaveFlyout::ShowProjectTree()
{
    _projectTree->LoadTree();
    _projectTree->Select(_currentProject);
    // What the tree really selected wins over what it was asked for, so that the target agrees
    // with the tree. With no selection the earlier folder stays.
    if (const std::optional<Project> selected = _projectTree->SelectedProject())
        _currentProject = selected->folder;
    ShowOnly(_projectTree);
}

void SaveFlyout::ShowOnly(QWidget* projectView)
{
    for (QWidget* view : std::initializer_list<QWidget*>{_projectPath, _projectTree, _newProjectName})
        view->setVisible(view == projectView);
    // The checks depend on which view is shown, so they run after all three are switched.
    UpdateSaveButton();
}

void SaveFlyout::keyPressEvent(QKeyEvent* event)
{
    // click() does nothing on a disabled button, so Enter can't get past the checks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        _save->click();
    else
        QWidget::keyPressEvent(event);
}

void SaveFlyout::UpdateSaveButton()
{
    // The empty field for a new project asks for its name by itself.
    const bool complete = !NamesNewProject() || !NameIn(_newProjectName).isEmpty();
    const QString problem = Problem();
    _save->setEnabled(complete && problem.isEmpty());
    // An overwrite is only warned of; Save stays enabled for it.
    _message->Set(_save->isEnabled() ? OverwriteWarning() : problem);
}

QString SaveFlyout::Problem() const
{
    if (NameIn(_title).isEmpty())
        return GetString("TitleNeeded");
    if (const QString problem = InvalidNameMessage(NameIn(_title), "InvalidTitle"); !problem.isEmpty())
        return problem;
    return NamesNewProject() ? InvalidNameMessage(NameIn(_newProjectName), "InvalidProject") : QString();
}

QString SaveFlyout::OverwriteWarning() const
{
    const Target target = GetTarget();
    // The temporary note serves to work out the id that this title and folder give. If the note
    // found has the id of the one being saved, it is that note itself and needs no warning.
    const NotePtr other = NoteData::FindById(Note(target.name, target.projectFolder).Id());
    return other && other->Id() != _noteId ? GetString("TitleExists", target.name) : QString();
}

bool SaveFlyout::NamesNewProject() const
{
    // isVisible() would be false for every view until the card is on screen, yet the constructor
    // and ShowAsync ask before that. isHidden() tells whether this field was itself hidden.
    return !_newProjectName->isHidden();
}

SaveFlyout::Target SaveFlyout::GetTarget() const
{
    return {.name = NameIn(_title),
            .projectFolder =
                NamesNewProject() ? NoteData::RootFolder().Folder(NameIn(_newProjectName)) : _currentProject,
            .saveFullPage = _fullPage->isChecked(),
            .saveBackground = _paperBackground->isChecked()};
}

} // namespace pavilune::editor
