// The commands on what is selected on the pages. Its tags are those of SelectionActions, "Paste" and "Recognize".
#pragma once

#include "base/pen_attributes.h"
#include "editor/controls/context/command_bar.h"

namespace pavilune::editor {

class PenButton;

class SelectionToolbar : public CountingBar {
    Q_OBJECT

public:
    SelectionToolbar();

    /// Aligning takes two things, and two or more strokes count as one.
    void ShowAlign(int entities, int strokes);
    /// Editing this pen reports "Color" with the edited one.
    void SetPenAttributes(const PenAttributes& pen);
    /// Reports "Clear" and hides the bar, if it is shown.
    void Escape();

private:
    void ShowAlignments();

    PenButton* _penButton;
    IconButton* _alignButton;
};

} // namespace pavilune::editor
