/*
 * Makes a button for each command once and then, when the width or the counter changes, shows as
 * many from the start as there is room for and puts the rest into the menu. _commands and _buttons
 * share their indexes.
 */
#include "gallery/controls/selection_toolbar.h"

#include "gallery/controls/command_button.h"
#include "gallery/controls/more_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace pavilune::gallery {
namespace {

constexpr int LeastButtonWidth = 68;

} // namespace

SelectionToolbar::SelectionToolbar(QAction* clear, const QList<QAction*>& commands)
    : _commands(commands), _selectionCounter(new QLabel), _moreButton(new MoreButton)
{
    // The bar fits itself to the window, not the window to the bar.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Theme::SetRole(_selectionCounter, Theme::Role::Heading);

    auto* row = new QHBoxLayout(this);
    // One pixel more at the top, for the line that paintEvent draws there.
    row->setContentsMargins(Metrics::Spacing, Metrics::Gap + 1, Metrics::Spacing, Metrics::Gap);
    row->setSpacing(Metrics::Gap);
    row->addWidget(new CommandButton(clear));
    row->addWidget(_selectionCounter, 1);
    for (QAction* command : commands) {
        auto* button = new CommandButton(command, Qt::ToolButtonTextUnderIcon);
        row->addWidget(button);
        // Fixes the width, so that Fit can read it as minimumWidth() for a hidden button too.
        button->setFixedSize(button->sizeHint().expandedTo({LeastButtonWidth, 0}));
        _buttons.append(button);
    }
    row->addWidget(_moreButton);
    hide();
}

void SelectionToolbar::UpdateCounter(int count)
{
    _selectionCounter->setText(QString::number(count) + ' ' + Dictionary::GetString("Selected"));
    // Comes after the new text, whose width takes part in the sum.
    Fit();
    setVisible(count > 0);
}

void SelectionToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Colors().surface);
    painter.fillRect(0, 0, width(), 1, Theme::Colors().border);
}

void SelectionToolbar::resizeEvent(QResizeEvent*)
{
    Fit();
}

void SelectionToolbar::Fit()
{
    // The clear button and the menu button. The latter counts even while hidden, so showing it
    // takes no room from the others.
    const int iconButtons = 2 * (Metrics::Target + Metrics::Gap);
    int room = width() - 2 * Metrics::Spacing - iconButtons - _selectionCounter->sizeHint().width();
    QMenu& menu = _moreButton->Menu();
    menu.clear();
    for (qsizetype index = 0; index < _buttons.size(); ++index) {
        // The room only shrinks, so once a button does not fit, the later ones go into the menu
        // too. With 200 left, a gap of 4 and buttons of 68 it runs 128, 56, -16: two stay, the
        // third goes.
        room -= _buttons[index]->minimumWidth() + Metrics::Gap;
        _buttons[index]->setVisible(room >= 0);
        if (room < 0)
            menu.addAction(_commands[index]);
    }
    _moreButton->setVisible(!menu.isEmpty());
}

} // namespace pavilune::gallery
