// The tool for text boxes and shapes. Its variants are a grid of all kinds, and the one chosen last is stored.
#pragma once

#include "base/entity_type.h"
#include "base/modes.h"
#include "editor/controls/tools/tool_button.h"

namespace pavilune::editor {

class TextAndShapeButton : public VariantToolButton {
    Q_OBJECT

public:
    TextAndShapeButton();

    /// Shaping or Texting.
    Modes GetMode() const { return _mode; }
    void SetMode(Modes mode);
    /// The shape that was chosen last; never text.
    EntityType GetCurrentShape() const { return _currentShape; }

protected:
    void ShowVariants() override;

private:
    void SetModeFromType(EntityType type);

    Modes _mode = Modes::Shaping;
    EntityType _currentShape = EntityType::line;
};

} // namespace pavilune::editor
