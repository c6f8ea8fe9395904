/*
 * Lays the choices out as buttons in a grid and hands it to Flyout, with the anchor as the place
 * to open.
 */
#include "editor/controls/common/choice_flyout.h"

#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"

#include <QGridLayout>

namespace pavilune::editor {

void ChoiceFlyout::Open(QWidget* anchor, const std::vector<Choice>& choices, int columns)
{
    auto* menu = new QWidget;
    auto* grid = NewFlushLayout<QGridLayout>(menu, Metrics::Gap / 2);

    // Rounded up: 7 choices in 2 columns take 4 rows, and place 5 lands in row 1 of column 1.
    // Without choices the rows are 0, but then the loop never divides by them.
    const int rows = (int(choices.size()) + columns - 1) / columns;
    for (int place = 0; const Choice& choice : choices) {
        auto* row = new IconButton(choice.icon, choice.name);
        row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->setToolTip({});
        row->setCheckable(choice.checked);
        row->setChecked(choice.checked);
        row->setEnabled(choice.enabled);
        // The action is copied, since the choices belong to the caller and may be gone by the time
        // of the click.
        QObject::connect(row, &IconButton::clicked, anchor, [menu, action = choice.action] {
            Flyout::CloseAround(menu);
            Guarded(action);
        });
        grid->addWidget(row, place % rows, place / rows);
        ++place;
    }
    Flyout::Open(menu, anchor);
}

} // namespace pavilune::editor
