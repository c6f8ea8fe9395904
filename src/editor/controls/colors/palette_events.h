// Tells the pens when a colour of the pen palette that they may use has been edited, wherever the palette is shown.
// There is one object, which lasts as long as the program.
#pragma once

#include <QColor>
#include <QObject>

namespace pavilune::editor {

class PaletteEvents : public QObject {
    Q_OBJECT

public:
    static PaletteEvents* Instance();

signals:
    /// What was `from` is now `to`, in the palette and in its settings.
    void PenColorEdited(const QColor& from, const QColor& to);
};

} // namespace pavilune::editor
