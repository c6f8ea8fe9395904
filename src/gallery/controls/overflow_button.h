// The gallery's menu: the commands on the current project, the thumbnail sizes, and the commands on the library.
#pragma once

#include <QList>
#include <QWidget>

namespace pavilune::gallery {

class OverflowButton : public QWidget {
    Q_OBJECT

public:
    OverflowButton(const QList<QAction*>& projectCommands, const QList<QAction*>& libraryCommands);

signals:
    /// The setting has the new size.
    void ThumbnailSizeChanged();
};

} // namespace pavilune::gallery
