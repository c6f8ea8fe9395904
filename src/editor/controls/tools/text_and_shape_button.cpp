/*
 * Keeps two things apart: the kind chosen last, stored by name in LastObject, and the mode with
 * its shape, held in the button. A pick from the grid changes the stored kind and the mode, then
 * emits Updated. SetMode alone changes the mode and the face, and neither stores nor emits.
 */
#include "editor/controls/tools/text_and_shape_button.h"

#include "editor/controls/tools/text_and_shape_glyph.h"
#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/metrics.h"
#include "setting/setting.h"

#include <QGridLayout>

namespace pavilune::editor {

namespace {

const Setting<QString> LastObject{"lastObject", "line"};

/// The kinds after this one are found in files, but not offered.
constexpr EntityType LastOffered = EntityType::starfill;
/// Gives text and the lines one row, the outlines two and the filled shapes two.
constexpr int Columns = 7;
constexpr int CellSide = 44;

// A stored name that can't be parsed counts as the line.
EntityType GetLastObject()
{
    return ParseEntityType(LastObject()).value_or(EntityType::line);
}

} // namespace

TextAndShapeButton::TextAndShapeButton()
{
    LastObject.SetUndefined();
    SetModeFromType(GetLastObject());
}

void TextAndShapeButton::SetMode(Modes mode)
{
    _mode = mode;
    if (mode == Modes::Texting)
        SetFace(TextAndShapeGlyph::Get(EntityType::text), "Tool/Text", Qt::Key_T);
    else
        SetFace(TextAndShapeGlyph::Get(_currentShape), "Tool/Shape", Qt::Key_G);
}

void TextAndShapeButton::ShowVariants()
{
    auto* kinds = new QWidget;
    auto* grid = NewFlushLayout<QGridLayout>(kinds, Metrics::Gap / 2);
    for (int place = 0; place <= int(LastOffered); ++place) {
        const auto type = EntityType(place);
        auto* cell = new IconButton(TextAndShapeGlyph::Get(type), TextAndShapeGlyph::GetName(type));
        cell->setFixedSize(CellSide, CellSide);
        cell->setCheckable(true);
        // Marks the stored choice, which may differ from the mode in force after a call of
        // SetMode.
        cell->setChecked(type == GetLastObject());
        connect(cell, &IconButton::clicked, this, [this, kinds, type] {
            Flyout::CloseAround(kinds);
            LastObject.Set(NameOf(type));
            SetModeFromType(type);
            emit Updated();
        });
        // Place 9, for instance, goes to row 1, column 2.
        grid->addWidget(cell, place / Columns, place % Columns);
    }
    Flyout::Open(kinds, this);
}

// Text leaves _currentShape alone, so a later switch to Shaping brings back the last shape, or the
// line if this button has had no other.
void TextAndShapeButton::SetModeFromType(EntityType type)
{
    if (type != EntityType::text)
        _currentShape = type;
    SetMode(type == EntityType::text ? Modes::Texting : Modes::Shaping);
}

} // namespace pavilune::editor
