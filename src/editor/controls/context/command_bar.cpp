/*
 * Turns a table of commands into buttons and their clicks into the Click signal. Fixed widgets
 * come first, then the groups, the button for the menu and the closing button. Each resize shows
 * as many items as fit, from the left, and ShowOverflow builds its menu from the buttons that are
 * hidden then. Their visibility is thus the record of what belongs in the menu.
 */
#include "editor/controls/context/command_bar.h"

#include "editor/controls/common/choice_flyout.h"
#include "editor/controls/common/separator.h"
#include "platform/ui/icon_button.h"
#include "services/dictionary.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pavilune::editor {

CommandBar::CommandBar(const char* closeTag, const char* closeNameKey)
    : _fixed(new QHBoxLayout),
      _groups(new QHBoxLayout),
      _more(new IconButton(Glyph::More, Dictionary::GetString("Bar/More")))
{
    Theme::SetRole(this, Theme::Role::Card);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->setContentsMargins(QMargins() + Metrics::Gap);
    row->setSpacing(0);
    row->addLayout(_fixed);
    row->addLayout(_groups);
    row->addStretch();
    row->addWidget(_more);
    row->addWidget(NewButton({closeTag, Glyph::Close, closeNameKey, Qt::Key_Escape}));
    _more->hide();
    connect(_more, &IconButton::clicked, this, &CommandBar::ShowOverflow);
}

// Hidden items count too. If they didn't, the width needed for all commands would shrink as soon
// as some were hidden, and resizeEvent would take the bar for wide enough.
QSize CommandBar::sizeHint() const
{
    int width = WidthWithoutCommands();
    for (const QWidget* item : _items)
        width += item->minimumWidth();
    return {width, Metrics::ToolbarHeight};
}

QSize CommandBar::minimumSizeHint() const
{
    return {WidthWithoutCommands() + Metrics::Target, Metrics::ToolbarHeight};
}

void CommandBar::AddGroup(std::span<const BarCommand> commands)
{
    for (const BarCommand& command : commands)
        _groups->addWidget(_items.emplace_back(NewButton(command)));
    _groups->addWidget(_items.emplace_back(new Separator));
}

void CommandBar::AddWidget(QWidget* widget)
{
    _fixed->addWidget(widget);
}

void CommandBar::resizeEvent(QResizeEvent*)
{
    const bool allFit = width() >= sizeHint().width();
    // When not all fit, the menu button needs its place as well. With 100 left for items of 40
    // each, room falls to 60, 20 and -20, so the third is hidden. As room never grows, whatever
    // follows is hidden too.
    int room = width() - WidthWithoutCommands() - (allFit ? 0 : Metrics::Target);
    for (QWidget* item : _items) {
        room -= item->minimumWidth();
        item->setVisible(room >= 0);
    }
    _more->setVisible(!allFit);
}

IconButton* CommandBar::NewButton(const BarCommand& command)
{
    // Qt::Key_unknown, the default in BarCommand, means no key and becomes an empty sequence.
    auto* button = new IconButton(command.glyph, Dictionary::GetString(command.nameKey),
                                  command.key.key() == Qt::Key_unknown ? QKeySequence() : command.key);
    // Keeps the pointer and not the text, so a tag must outlive the button, as a literal does.
    connect(button, &IconButton::clicked, this, [this, tag = command.tag] { emit Click(tag); });
    return button;
}

void CommandBar::ShowOverflow()
{
    std::vector<Choice> choices;
    for (QWidget* item : _items) {
        // The cast passes over the separators. A choice in the menu clicks the hidden button
        // itself, so the tag goes out the same way.
        if (auto* button = qobject_cast<IconButton*>(item); button && button->isHidden())
            choices.push_back({button->icon(), button->accessibleName(), [button] { button->click(); }});
    }
    ChoiceFlyout::Open(_more, choices);
}

int CommandBar::WidthWithoutCommands() const
{
    // One Target is for the closing button, the two gaps are the margins at the sides.
    return _fixed->sizeHint().width() + Metrics::Target + 2 * Metrics::Gap;
}

CountingBar::CountingBar(const char* closeNameKey) : CommandBar("Clear", closeNameKey), _counter(new QLabel)
{
    Theme::SetRole(_counter, Theme::Role::Heading);
    _counter->setAlignment(Qt::AlignCenter);
    _counter->setMinimumWidth(Metrics::Target);
    _counter->setToolTip(Dictionary::GetString("Bar/Counter"));
    AddWidget(_counter);
    AddWidget(new Separator);
}

void CountingBar::SetCounter(int count)
{
    _counter->setNum(count);
    setVisible(count > 0);
}

} // namespace pavilune::editor
