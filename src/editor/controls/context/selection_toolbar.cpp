/*
 * Offers the commands on a selection and reports them through Click, whichever control they come
 * from. The pen button adds the edited pen as the argument, and the align button opens a flyout
 * whose choices emit their own tags. Both stand among the fixed widgets, so a narrow window
 * doesn't move them into the menu.
 */
#include "editor/controls/context/selection_toolbar.h"

#include "editor/controls/common/choice_flyout.h"
#include "editor/controls/common/separator.h"
#include "editor/controls/pens/pen_button.h"
#include "services/dictionary.h"

namespace pavilune::editor {

namespace {

constexpr BarCommand Editing[]{{"Cut", Glyph::Cut, "Selection/Cut", Qt::CTRL | Qt::Key_X},
                               {"Copy", Glyph::Copy, "Selection/Copy", Qt::CTRL | Qt::Key_C},
                               {"Paste", Glyph::Paste, "Command/Paste", Qt::CTRL | Qt::Key_V},
                               {"Clone", Glyph::Clone, "Selection/Clone"},
                               {"Delete", Glyph::Delete, "Selection/Delete"}};

constexpr BarCommand Recognizing[]{{"Recognize", Glyph::Recognize, "Selection/Recognize", Qt::CTRL | Qt::Key_R}};

// The order matters: ShowAlignments fills two columns of four, one after the other, so the first
// four entries stand in the left column and the last four in the right.
constexpr BarCommand Alignments[]{
    {"AlignLeft", Glyph::AlignLeft, "Selection/AlignLeft"},
    {"AlignCenter", Glyph::AlignCenter, "Selection/AlignCenter"},
    {"AlignRight", Glyph::AlignRight, "Selection/AlignRight"},
    {"DistributeHorizontally", Glyph::DistributeHorizontally, "Selection/DistributeHorizontally"},
    {"AlignTop", Glyph::AlignTop, "Selection/AlignTop"},
    {"AlignMiddle", Glyph::AlignMiddle, "Selection/AlignMiddle"},
    {"AlignBottom", Glyph::AlignBottom, "Selection/AlignBottom"},
    {"DistributeVertically", Glyph::DistributeVertically, "Selection/DistributeVertically"}};

} // namespace

SelectionToolbar::SelectionToolbar()
    : CountingBar("Selection/Clear"),
      _penButton(new PenButton),
      _alignButton(new IconButton(Glyph::AlignLeft, Dictionary::GetString("Selection/Align")))
{
    _penButton->setChecked(true);
    AddWidget(_penButton);
    AddWidget(_alignButton);
    AddWidget(new Separator);
    AddGroup(Editing);
    AddGroup(Recognizing);

    connect(_penButton, &PenButton::Updated, this,
            [this](const PenAttributes& pen) { emit Click("Color", QVariant::fromValue(pen)); });
    connect(_alignButton, &IconButton::clicked, this, &SelectionToolbar::ShowAlignments);
}

void SelectionToolbar::ShowAlign(int entities, int strokes)
{
    // One entity and three strokes make 1 + 1 = 2, which shows the button. Five strokes alone make
    // 1, and one entity with a single stroke makes 1 + 0, so both hide it.
    _alignButton->setVisible(entities + (strokes > 1 ? 1 : 0) >= 2);
}

void SelectionToolbar::SetPenAttributes(const PenAttributes& pen)
{
    _penButton->SetPenAttributes(pen);
}

void SelectionToolbar::Escape()
{
    // A second call therefore reports nothing.
    if (isHidden())
        return;
    // If a receiver answers by setting the counter to 0, the bar is hidden already and the next
    // line changes nothing.
    emit Click("Clear");
    hide();
}

void SelectionToolbar::ShowAlignments()
{
    std::vector<Choice> choices;
    for (const BarCommand& command : Alignments) {
        // The choice may use the bar when it runs: it does so only while its anchor lives, and
        // that button belongs to the bar.
        choices.push_back({GlyphIcon(command.glyph), Dictionary::GetString(command.nameKey),
                           [this, tag = command.tag] { emit Click(tag); }});
    }
    ChoiceFlyout::Open(_alignButton, choices, 2);
}

} // namespace pavilune::editor
