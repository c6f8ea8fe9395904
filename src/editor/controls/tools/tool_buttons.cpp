/*
 * Gives the tools their menus and faces. Each ShowVariants passes a table to Offer, which turns a
 * row's place into the enumeration value and hands the picked one to a callback. The ink and
 * eraser buttons store the pick, refresh their face and then emit Updated, so listeners find the
 * new mode in Settings. The selection button leaves its face to ShowMode, and the ruler button
 * keeps its kind in a member.
 */
#include "editor/controls/tools/tool_buttons.h"

#include "editor/controls/common/choice_flyout.h"
#include "services/dictionary.h"
#include "setting/settings.h"

#include <QPainter>
#include <QPainterPath>

#include <span>

namespace pavilune::editor {

namespace {

struct Variant {
    Glyph glyph;
    const char* name;
};

// Each table is in the order of its enumeration.
constexpr Variant InkVariants[]{{Glyph::Freehand, "Tool/InkFreehand"},
                                {Glyph::InkToShape, "Tool/InkToShape"},
                                {Glyph::InkToShapeAndLine, "Tool/InkToShapeAndLine"}};
constexpr Variant EraserVariants[]{{Glyph::Eraser, "Tool/EraserStroke"},
                                   {Glyph::SmallDot, "Tool/EraserSmall"},
                                   {Glyph::MediumDot, "Tool/EraserMedium"},
                                   {Glyph::LargeDot, "Tool/EraserLarge"}};
constexpr Variant SelectionVariants[]{{Glyph::SelectRectangle, "Tool/SelectRectangle"},
                                      {Glyph::Lasso, "Tool/SelectLasso"},
                                      {Glyph::OnePageSpacing, "Tool/OnePageSpacing"},
                                      {Glyph::TwoPagesSpacing, "Tool/TwoPagesSpacing"}};
constexpr Variant RulerVariants[]{{Glyph::Ruler, "Tool/Ruler"}, {Glyph::Protractor, "Tool/Protractor"}};

// Mode must number its values from 0 without gaps, in the order of the variants.
template <typename Mode, typename Choose>
void Offer(QWidget* button, std::span<const Variant> variants, Mode current, Choose choose)
{
    std::vector<Choice> choices;
    for (const Variant& variant : variants) {
        // Read before the push, the size is this variant's index: the third row gets Mode(2).
        const auto mode = Mode(choices.size());
        choices.push_back({.icon = GlyphIcon(variant.glyph),
                           .name = Dictionary::GetString(variant.name),
                           .action = [choose, mode] { choose(mode); },
                           .checked = mode == current});
    }
    ChoiceFlyout::Open(button, choices);
}

QIcon StrokeSample(int thickness, bool toShape)
{
    return DrawnIcon([=](QPainter& painter) {
        QPainterPath stroke({3.5, 15});
        stroke.cubicTo({6, 7}, {10, 3}, {9.5, 10});
        stroke.cubicTo({9, 20}, {13, 19}, {18.5, 13.5});
        painter.strokePath(stroke, QPen(Qt::black, thickness * 0.75, Qt::SolidLine, Qt::RoundCap));
        if (toShape) {
            painter.setPen(QPen(Qt::black, 1.15));
            painter.drawRect(QRectF(14.5, 2.5, 6, 6));
        }
    });
}

} // namespace

// The division is in whole numbers: a pen of 35 gives 3 + 2 = 5, drawn 3.75 units wide, and one of
// 0 to 9 still gives 2. The button has no face until this or a choice from the menu calls Refresh.
void InkModeButton::SetSize(int penSize)
{
    _thickness = penSize / 10 + 2;
    Refresh();
}

void InkModeButton::ShowVariants()
{
    Offer(this, InkVariants, Settings::InkingMode(), [this](InkingModes mode) {
        Settings::InkingMode.Set(mode);
        Refresh();
        emit Updated();
    });
}

void InkModeButton::Refresh()
{
    const InkingModes mode = Settings::InkingMode();
    // The two modes that make shapes share one sample, so the name tells them apart.
    SetFace(StrokeSample(_thickness, mode != InkingModes::InkFreehand), InkVariants[int(mode)].name, Qt::Key_I);
}

EraserButton::EraserButton()
{
    Refresh();
}

void EraserButton::ShowVariants()
{
    Offer(this, EraserVariants, Settings::EraserMode(), [this](EraserModes mode) {
        Settings::EraserMode.Set(mode);
        Refresh();
        emit Updated();
    });
}

void EraserButton::Refresh()
{
    const EraserModes mode = Settings::EraserMode();
    // The three sizes of point eraser share one icon and differ in the name.
    SetFace(GlyphIcon(mode == EraserModes::Stroke ? Glyph::Eraser : Glyph::PointEraser), EraserVariants[int(mode)].name,
            Qt::Key_E);
}

void SelectionButton::ShowMode(Modes mode)
{
    // Spacing overrides only what is shown. The stored way is untouched and returns with the next
    // call for another mode.
    SelectionModes shown = Settings::SelectionMode();
    if (mode == Modes::OnePageSpacing)
        shown = SelectionModes::OnePageSpacing;
    else if (mode == Modes::TwoPagesSpacing)
        shown = SelectionModes::TwoPagesSpacing;
    const Variant& variant = SelectionVariants[int(shown)];
    SetFace(GlyphIcon(variant.glyph), variant.name, Qt::Key_S);
}

void SelectionButton::ShowVariants()
{
    // The menu marks the stored way of selecting, even while the face shows a spacing mode.
    Offer(this, SelectionVariants, Settings::SelectionMode(), [this](SelectionModes mode) {
        if (mode == SelectionModes::OnePageSpacing) {
            emit SpacingChosen(Modes::OnePageSpacing);
        } else if (mode == SelectionModes::TwoPagesSpacing) {
            emit SpacingChosen(Modes::TwoPagesSpacing);
        } else {
            Settings::SelectionMode.Set(mode);
            emit Updated();
        }
    });
}

RulerButton::RulerButton()
{
    SetRulerMode(RulerModes::Ruler);
}

void RulerButton::ToggleRuler(RulerModes mode)
{
    // Must come before SetRulerMode, which overwrites the kind compared here. With the ruler
    // shown, asking for the protractor keeps the button checked and changes the kind, while asking
    // for the ruler again unchecks it. An unchecked button becomes checked for either kind.
    setChecked(!isChecked() || mode != _rulerMode);
    SetRulerMode(mode);
    emit Updated();
}

void RulerButton::ShowVariants()
{
    // A pick changes the kind and the face but not the checked state.
    Offer(this, RulerVariants, _rulerMode, [this](RulerModes mode) {
        SetRulerMode(mode);
        emit Updated();
    });
}

void RulerButton::SetRulerMode(RulerModes mode)
{
    _rulerMode = mode;
    const Variant& variant = RulerVariants[int(mode)];
    SetFace(GlyphIcon(variant.glyph), variant.name, mode == RulerModes::Ruler ? Qt::Key_R : Qt::Key_P);
}

} // namespace pavilune::editor
