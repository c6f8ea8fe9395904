// The short upright line between the groups of a bar.
#pragma once

#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QWidget>

namespace pavilune::editor {

class Separator : public QWidget {
public:
    Separator() { setFixedSize(2 * Metrics::Gap + 1, Metrics::Icon); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(Metrics::Gap, 0, 1, height(), Theme::Colors().border);
    }
};

} // namespace pavilune::editor
