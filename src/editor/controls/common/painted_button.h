// A button whose face is painted by code, over the panel that shows it hovered, pressed, checked or focused.
#pragma once

#include "platform/ui/icon_button.h"

namespace pavilune::editor {

class PaintedButton : public IconButton {
    Q_OBJECT

public:
    explicit PaintedButton(const QString& name);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    virtual void PaintFace(QPainter& painter) = 0;
    virtual QRect PanelRect() const { return rect(); }
    /// Writes the button's name, small and centred, at the top of `area`.
    void PaintCaption(QPainter& painter, const QRect& area) const;

    void paintEvent(QPaintEvent* event) override;
    /// A click leaves the mark to the owner, who knows whether the choice holds.
    void nextCheckState() override {}
};

} // namespace pavilune::editor
