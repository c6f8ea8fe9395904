// One pen, standing on the lower edge of its bar. The selected one, which is the checked one, rises above the others.
// A click on that one, or a right tap on any, opens the pen editor.
#pragma once

#include "base/color_helper.h"
#include "base/pen_attributes.h"
#include "editor/controls/common/painted_button.h"

#include <QVariantAnimation>

namespace pavilune::editor {

class PenButton : public PaintedButton {
    Q_OBJECT

public:
    explicit PenButton(const PenAttributes& pen = {});

    const PenAttributes& GetPenAttributes() const { return _pen; }
    /// A pen of settings, given on a paper that is not known. What the user gave it as goes with it.
    void SetPenAttributes(const PenAttributes& pen);
    /// Takes the colour that it has on the note's paper, as ink does (ColorHelper::Repapered): a black pen turns white
    /// on dark paper, and a white one black on light paper.
    void InvertIfBackgroundColor();

signals:
    void Selected();
    /// The user has edited the pen.
    void Updated(const pavilune::PenAttributes& pen);

protected:
    void PaintFace(QPainter& painter) override;
    QRect PanelRect() const override;

private:
    void OpenEditor();
    void Slide(bool up);

    PenAttributes _pen;
    /// The paper that the pen's colour shows on; invalid until it first meets one.
    QColor _shownOn;
    /// From 0 at rest to 1 when raised.
    QVariantAnimation _rise;
};

} // namespace pavilune::editor
