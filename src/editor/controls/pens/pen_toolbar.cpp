/*
 * Turns clicks, keys and pen choices into one current mode and keeps the buttons showing it. User
 * actions that pick a mode run through SetCurrentMode, which calls Update to set the state and the
 * checked buttons, and then emits ModeChangeRequested. Update alone is the silent half, for a mode
 * that comes from outside. Changes that leave the mode alone, such as recoloured pens or another
 * paper, emit the signal directly, so that the pen is read again.
 */
#include "editor/controls/pens/pen_toolbar.h"

#include "editor/controls/common/separator.h"
#include "editor/controls/pens/pen_button_grid.h"
#include "editor/controls/tools/text_and_shape_button.h"
#include "editor/controls/tools/tool_buttons.h"

#include <QHBoxLayout>

#include <map>

namespace pavilune::editor {

PenToolbar::PenToolbar()
    : _penStack(new PenButtonGrid),
      _inkModeButton(new InkModeButton),
      _rulerButton(new RulerButton),
      _textAndShapesButton(new TextAndShapeButton),
      _eraserButton(new EraserButton),
      _selectButton(new SelectionButton),
      _viewButton(new ToolButton)
{
    // The layout gives the buttons their parent.
    BuildLayout();
    ConnectButtons();
    _viewButton->SetFace(GlyphIcon(Glyph::Hand), "Tool/View", Qt::Key_V);
    _inkModeButton->SetSize(GetCurrentPen().size);
    Update(Modes::Inking);
}

void PenToolbar::BuildLayout()
{
    auto* row = new QHBoxLayout(this);
    // The line under the toolbar stays whole.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_penStack, new Separator, _inkModeButton, _rulerButton, _textAndShapesButton,
                                         _eraserButton, _selectButton, _viewButton})
        row->addWidget(widget);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void PenToolbar::ConnectButtons()
{
    // The mode is captured by value, because the lambda outlives this call.
    const auto leadsTo = [this](ToolButton* button, Modes mode) {
        connect(button, &ToolButton::Updated, this, [this, mode] { SetCurrentMode(mode); });
    };
    leadsTo(_inkModeButton, Modes::Inking);
    // The ruler has no mode of its own: it belongs to inking, and Update switches it off in the
    // other modes.
    leadsTo(_rulerButton, Modes::Inking);
    leadsTo(_eraserButton, Modes::Erasing);
    leadsTo(_selectButton, Modes::Selecting);
    leadsTo(_viewButton, Modes::Viewing);
    // This signal brings the mode along, since the one button stands for several.
    connect(_selectButton, &SelectionButton::SpacingChosen, this, &PenToolbar::SetCurrentMode);
    // The mode is asked for at the click, because this button changes between shapes and text.
    connect(_textAndShapesButton, &ToolButton::Updated, this,
            [this] { SetCurrentMode(_textAndShapesButton->GetMode()); });
    connect(_penStack, &PenButtonGrid::Updated, this, &PenToolbar::OnPenChosen);
    // Goes past SetCurrentMode on purpose: a palette edit while erasing must not put the pen back
    // in hand.
    connect(_penStack, &PenButtonGrid::Recolored, this, &PenToolbar::ModeChangeRequested);
}

void PenToolbar::Update(Modes mode)
{
    _currentMode = mode;
    // The ruler is left out, as it can be on together with the ink button.
    for (ToolButton* button : std::initializer_list<ToolButton*>{_inkModeButton, _textAndShapesButton, _eraserButton,
                                                                 _selectButton, _viewButton})
        button->setChecked(button == GetButtonForMode(mode));
    // Shapes are drawn with the current pen too, so it stays raised for them.
    _penStack->SelectCurrentPen(mode == Modes::Inking || mode == Modes::Shaping);
    _selectButton->ShowMode(mode);
    // In other modes the button is not told, and so keeps the face it had.
    if (mode == Modes::Shaping || mode == Modes::Texting)
        _textAndShapesButton->SetMode(mode);
    if (mode != Modes::Inking)
        _rulerButton->setChecked(false);
}

void PenToolbar::SetCurrentMode(Modes mode)
{
    Update(mode);
    // Emitted after the state is set, so that a receiver reads the new mode. It comes even when
    // the mode is the same as before.
    emit ModeChangeRequested();
}

PenAttributes PenToolbar::GetCurrentPen() const
{
    return _penStack->GetCurrentPenAttributes();
}

EntityType PenToolbar::GetCurrentShape() const
{
    return _textAndShapesButton->GetCurrentShape();
}

RulerModes PenToolbar::GetRulerMode() const
{
    return _rulerButton->GetRulerMode();
}

bool PenToolbar::GetRulerVisibility() const
{
    return _rulerButton->isChecked();
}

void PenToolbar::InvertBackground()
{
    _penStack->InvertIfBackgroundColor();
    emit ModeChangeRequested();
}

void PenToolbar::Keyboard(Qt::Key key)
{
    static const std::map<Qt::Key, Modes> modes{{Qt::Key_E, Modes::Erasing}, {Qt::Key_G, Modes::Shaping},
                                                {Qt::Key_I, Modes::Inking},  {Qt::Key_S, Modes::Selecting},
                                                {Qt::Key_T, Modes::Texting}, {Qt::Key_V, Modes::Viewing}};
    // A letter for a mode goes through the same path as a click, while R and P are left to the
    // ruler button and set no mode here.
    if (const auto mode = modes.find(key); mode != modes.end())
        SetCurrentMode(mode->second);
    else if (key == Qt::Key_R || key == Qt::Key_P)
        _rulerButton->ToggleRuler(key == Qt::Key_R ? RulerModes::Ruler : RulerModes::Protractor);
}

void PenToolbar::OnPenChosen()
{
    _inkModeButton->SetSize(GetCurrentPen().size);
    // A pen chosen or edited while drawing shapes keeps that mode; from erasing, viewing or any
    // other, it leads to inking.
    SetCurrentMode(_currentMode == Modes::Shaping ? Modes::Shaping : Modes::Inking);
}

ToolButton* PenToolbar::GetButtonForMode(Modes mode) const
{
    switch (mode) {
    case Modes::Inking:
        return _inkModeButton;
    case Modes::Erasing:
        return _eraserButton;
    case Modes::Selecting:
    case Modes::OnePageSpacing:
    case Modes::TwoPagesSpacing:
        return _selectButton;
    case Modes::Viewing:
        return _viewButton;
    // Shaping and Texting end here, and so would a mode that is added without a case of its own.
    default:
        return _textAndShapesButton;
    }
}

} // namespace pavilune::editor
