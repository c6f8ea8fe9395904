/*
 * Fills the inherited menu once, in three groups, and turns a choice of size into a stored setting
 * and a signal.
 */
#include "gallery/controls/overflow_button.h"

#include "gallery/grid/thumbnail_size.h"
#include "services/dictionary.h"
#include "setting/settings.h"

#include <QActionGroup>
#include <QMenu>

namespace pavilune::gallery {

OverflowButton::OverflowButton(const QList<QAction*>& projectCommands, const QList<QAction*>& libraryCommands)
{
    auto* sizes = new QActionGroup(this);
    // By reference, because the current size is recognised by its address among those in All.
    for (const ThumbnailSize& size : ThumbnailSize::All) {
        QAction* toggle = sizes->addAction(Dictionary::GetString(size.textKey));
        toggle->setObjectName(size.tag);
        toggle->setCheckable(true);
        // What the grid shows, also before a size has been chosen.
        toggle->setChecked(&ThumbnailSize::Current() == &size);
    }
    connect(sizes, &QActionGroup::triggered, this, [this](const QAction* toggle) {
        // Stored before the signal, so that whoever lays out the grid on it finds the new size.
        Settings::ThumbnailSize.Set(toggle->objectName());
        emit ThumbnailSizeChanged();
    });

    Menu().addActions(projectCommands);
    Menu().addSeparator();
    Menu().addActions(sizes->actions());
    Menu().addSeparator();
    Menu().addActions(libraryCommands);
}

} // namespace pavilune::gallery
