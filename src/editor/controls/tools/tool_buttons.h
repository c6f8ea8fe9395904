// The tools that offer their variants in a short menu. Each shows the variant that is in force.
#pragma once

#include "base/modes.h"
#include "editor/controls/tools/tool_button.h"

namespace pavilune::editor {

/// Writing, and whether drawn figures snap to shapes.
class InkModeButton : public VariantToolButton {
    Q_OBJECT

public:
    /// The sample stroke grows with the pen's size.
    void SetSize(int penSize);

protected:
    void ShowVariants() override;

private:
    void Refresh();

    int _thickness = 0;
};

class EraserButton : public VariantToolButton {
    Q_OBJECT

public:
    EraserButton();

protected:
    void ShowVariants() override;

private:
    void Refresh();
};

/// Selecting by rectangle or lasso, which is stored, and the two ways of making space, which are not.
class SelectionButton : public VariantToolButton {
    Q_OBJECT

public:
    /// For any mode but the two of spacing it shows the stored way of selecting.
    void ShowMode(Modes mode);

signals:
    /// In place of Updated.
    void SpacingChosen(pavilune::Modes mode);

protected:
    void ShowVariants() override;
};

/// Checked while the ruler or the protractor is shown. A click switches it, so only a right tap opens the variants.
class RulerButton : public VariantToolButton {
    Q_OBJECT

public:
    RulerButton();

    RulerModes GetRulerMode() const { return _rulerMode; }
    /// Shows that kind, or hides it when it is the one shown.
    void ToggleRuler(RulerModes mode);

protected:
    void ShowVariants() override;
    void nextCheckState() override { setChecked(!isChecked()); }

private:
    void SetRulerMode(RulerModes mode);

    RulerModes _rulerMode = RulerModes::Ruler;
};

} // namespace pavilune::editor
