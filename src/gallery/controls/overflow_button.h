// The gallery's menu: the commands on the current project, the thumbnail sizes, and the commands on the library.
#pragma once

#include "gallery/controls/more_button.h"

#include <QList>

namespace pavilune::gallery {

class OverflowButton : public MoreButton {
    Q_OBJECT

public:
    OverflowButton(const QList<QAction*>& projectCommands, const QList<QAction*>& libraryCommands);

signals:
    /// The setting has the new size.
    void ThumbnailSizeChanged();
};

} // namespace pavilune::gallery
