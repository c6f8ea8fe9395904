/*
 * Builds the menu from a top row, which holds the file toolbar and three program commands, and two
 * headed columns of commands below it. Every row and the toolbar end in the one signal Triggered,
 * so the owner needs a single connection. The constructor creates the rows that SetFullScreen and
 * EnableFileCommands change later.
 */
#include "editor/controls/action_menu.h"

#include "editor/controls/file_toolbar.h"
#include "platform/ui/builders.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

/// Where the glyph of a row begins.
constexpr int RowInset = 11;

/// A line one pixel thick across the menu, or down it between the columns, however much room the menu has.
QWidget* NewSeparator(Qt::Orientation across)
{
    auto* line = new QFrame;
    Theme::SetRole(line, Theme::Role::Separator);
    if (across == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

/// A push button leaves too little room between its icon and its text.
void Label(QPushButton& button, Glyph glyph, const QString& text)
{
    // The leading spaces widen the gap after the icon. The accessible name is set apart from the
    // text, so a screen reader gets it without them.
    button.setIcon(GlyphIcon(glyph));
    button.setText("  " + text);
    button.setAccessibleName(text);
}

/// Shows its command's key at its right end.
class Row : public QPushButton {
public:
    explicit Row(const CommandInfo& info) : _key(new QLabel(info.Shortcut().toString(QKeySequence::NativeText)))
    {
        Label(*this, info.glyph, info.Text());
        Theme::SetRole(this, Theme::Role::Row);
        Theme::SetRole(_key, Theme::Role::Caption);
        setAutoDefault(false);
        // The label was made without a parent; adding it to this layout makes it a child of the
        // row, which then deletes it.
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, RowInset, 0);
        row->addWidget(_key, 0, Qt::AlignRight);
    }

    // QPushButton measures its own icon and text but not a layout inside it. Without the extra
    // width the key would lie over a long text. A key 40 wide adds 40 plus the padding, and a
    // command without a shortcut adds nothing.
    QSize sizeHint() const override
    {
        const int key = _key->text().isEmpty() ? 0 : _key->sizeHint().width() + Metrics::Padding;
        return QPushButton::sizeHint() + QSize(key, 0);
    }

private:
    QLabel* _key;
};

} // namespace

ActionMenu::ActionMenu() : fileMenu(new FileToolbar), _columns(new QWidget)
{
    using enum Command;
    auto* columns = new QHBoxLayout(_columns);
    columns->setContentsMargins({});
    columns->setSpacing(Metrics::Spacing);
    columns->addLayout(BuildColumn("Menu/Notes", {Browse, Import, Insert, InsertImage, Capture, ExploreSaveLocation}));
    columns->addWidget(NewSeparator(Qt::Vertical));
    columns->addLayout(BuildColumn("Menu/Send", {ExportPDF, ExportToFolder, Email, EmailRecognized, Share, Print}));

    auto* whole = NewFlushLayout<QVBoxLayout>(this, Metrics::Spacing);
    whole->addLayout(BuildTopRow());
    whole->addWidget(NewSeparator(Qt::Horizontal));
    whole->addWidget(_columns);
    connect(fileMenu, &FileToolbar::Triggered, this, &ActionMenu::Triggered);
}

void ActionMenu::SetFullScreen(bool fullScreen)
{
    const CommandInfo& info = InfoOf(Command::FullScreen);
    // Only glyph and text change. The row still sends the same command, and its key stays.
    Label(*_fullScreen, fullScreen ? Glyph::ExitFullScreen : info.glyph,
          fullScreen ? GetString("ExitFullScreen") : info.Text());
}

void ActionMenu::EnableFileCommands(bool enabled)
{
    fileMenu->EnableFileCommands(enabled);
    // Disabling the container disables all rows in both columns at once. Full screen and help lie
    // outside it and stay usable.
    _columns->setEnabled(enabled);
    _settings->setEnabled(enabled);
}

// Sets _fullScreen and _settings, so it has to run before either is relabelled or disabled.
QLayout* ActionMenu::BuildTopRow()
{
    _fullScreen = NewRow(Command::FullScreen);
    _settings = NewRow(Command::Settings);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(fileMenu);
    row->addStretch();
    row->addWidget(_fullScreen);
    row->addWidget(_settings);
    row->addWidget(NewRow(Command::Help));
    return row;
}

QLayout* ActionMenu::BuildColumn(const char* headingKey, std::initializer_list<Command> commands)
{
    auto* heading = NewLabel(GetString(headingKey), Theme::Role::Caption);
    heading->setContentsMargins(RowInset, Metrics::Gap, 0, Metrics::Gap);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(heading);
    for (const Command command : commands)
        column->addWidget(NewRow(command));
    return column;
}

QPushButton* ActionMenu::NewRow(Command command)
{
    auto* row = new Row(InfoOf(command));
    // The command is captured by value, as the parameter is gone by the time the row is clicked.
    connect(row, &QPushButton::clicked, this, [this, command] { emit Triggered(command); });
    return row;
}

} // namespace pavilune::editor
