// An invisible pane that keeps pen, finger and mouse off the editor while it is busy, from the first moment on: the
// progress dialog comes only later. The editor's layout owns it.
#pragma once

#include "services/progress.h"

#include <QPointer>
#include <QWidget>

namespace pavilune::editor {

class ProgressOverlay : public QWidget {
public:
    /// Shows the pane and the progress dialog while it lives: with a bar for a `count` above 0. Scopes nest.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(ProgressOverlay& overlay, int count = 0);
        ~Scope();
        Q_DISABLE_COPY_MOVE(Scope)

    private:
        QPointer<ProgressOverlay> _overlay;
        Progress::Scope _progress;
    };

    explicit ProgressOverlay(QWidget* parent);

private:
    int _scopes = 0;
};

} // namespace pavilune::editor
