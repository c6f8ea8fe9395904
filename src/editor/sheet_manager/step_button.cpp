/*
 * Draws a rounded button from its hover and press state, and emits Clicked when the pointer is
 * released over it. OnPointer keeps that state and asks for a repaint only if it has changed.
 */
#include "editor/sheet_manager/step_button.h"

#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QPainter>

namespace pavilune::editor {

namespace {

/// The writing shows through a button that is not in use.
constexpr double RestingOpacity = 0.82;

} // namespace

void StepButton::SetLook(Glyph glyph, const QString& nameKey)
{
    _icon = GlyphIcon(glyph);
    setToolTip(Dictionary::GetString(nameKey));
    update();
}

void StepButton::Place(QPointF topLeft, double height)
{
    // The bounding rectangle depends on _height, so the scene must hear of the change first.
    prepareGeometryChange();
    _height = height;
    setPos(topLeft);
}

void StepButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Theme::Palette& colors = Theme::Colors();
    // The extra half unit on each side puts the one-unit outline in the middle of a pixel row,
    // which keeps it sharp at whole positions.
    const QRectF face =
        boundingRect().marginsRemoved(QMarginsF(Metrics::Gap, Metrics::Spacing, Metrics::Gap, Metrics::Spacing) + 0.5);
    painter->setOpacity(_hovered ? 1 : RestingOpacity);
    painter->setPen(_hovered ? colors.accent : colors.outline);
    painter->setBrush(_pressed ? colors.accentSoft : colors.surface);
    painter->drawRoundedRect(face, Metrics::CardRadius, Metrics::CardRadius);

    QRect glyph(0, 0, Metrics::Icon, Metrics::Icon);
    glyph.moveCenter(boundingRect().toRect().center());
    // The icon stays fully opaque even while the face is faint.
    painter->setOpacity(1);
    _icon.paint(painter, glyph, Qt::AlignCenter, QIcon::Normal, _pressed ? QIcon::On : QIcon::Off);
}

bool StepButton::OnPointer(const PointerEvent& event)
{
    const bool wasHovered = _hovered;
    const bool wasPressed = _pressed;
    // Tested against the whole bounding rectangle, not the smaller painted face, so a touch in the
    // margin counts too.
    _hovered = event.phase != PointerPhase::Exit && contains(event.position);
    // A pointer that slides off while pressed releases the look, and gets it back on returning. A
    // cancel ends the press without a click.
    _pressed = _hovered && (event.phase == PointerPhase::Press || event.phase == PointerPhase::Move);
    if (wasHovered != _hovered || wasPressed != _pressed)
        update();
    if (event.phase == PointerPhase::Release && _hovered)
        emit Clicked();
    return true;
}

} // namespace pavilune::editor
