// The editor's strip of pens and tools. It holds the mode as far as the user chooses it: every choice ends in
// ModeChangeRequested, after which the owner reads the state and applies it to the pages.
#pragma once

#include "base/entity_type.h"
#include "base/modes.h"
#include "base/pen_attributes.h"

#include <QWidget>

namespace pavilune::editor {

class EraserButton;
class InkModeButton;
class PenButtonGrid;
class RulerButton;
class SelectionButton;
class TextAndShapeButton;
class ToolButton;

class PenToolbar : public QWidget {
    Q_OBJECT

public:
    /// It is as wide as its buttons, and gives up pens where there is less room.
    PenToolbar();

    /// Shows a mode that was set elsewhere, and emits nothing.
    void Update(Modes mode);
    void SetCurrentMode(Modes mode);
    Modes GetCurrentMode() const { return _currentMode; }
    PenAttributes GetCurrentPen() const;
    EntityType GetCurrentShape() const;
    RulerModes GetRulerMode() const;
    bool GetRulerVisibility() const;

    /// Swaps black and white pens to suit the open note's paper.
    void InvertBackground();
    /// The one-letter tool keys. Any other key does nothing.
    void Keyboard(Qt::Key key);

signals:
    void ModeChangeRequested();

private:
    void BuildLayout();
    void ConnectButtons();
    void OnPenChosen();
    ToolButton* GetButtonForMode(Modes mode) const;

    Modes _currentMode = Modes::Inking;
    PenButtonGrid* _penStack;
    InkModeButton* _inkModeButton;
    RulerButton* _rulerButton;
    TextAndShapeButton* _textAndShapesButton;
    EraserButton* _eraserButton;
    SelectionButton* _selectButton;
    ToolButton* _viewButton;
};

} // namespace pavilune::editor
