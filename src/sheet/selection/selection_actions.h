// The commands on a selection, by the tags that the toolbars and the keys send. A selection that lies on several pages
// is one to them, as it is one under its frame: each command acts on every part of it, as one undo step.
#pragma once

#include <QString>
#include <QVariant>

namespace pavilune {

class Sheet;

namespace SelectionActions {

/// "Color" takes PenAttributes as its value, and "Replace" the text that takes the selection's place. The others take
/// none: "AlignTop", "AlignMiddle", "AlignBottom", "AlignLeft", "AlignCenter", "AlignRight", "DistributeHorizontally",
/// "DistributeVertically", "Clear", "Clone", "Copy", "Cut" and "Delete". `sheet` is any page of the selection; the
/// first of them emits SelectionChanged afterwards. Any other tag does nothing, and so does any tag on a page without
/// a selection. True when items may now lie beyond the edge of their page, to be handed on as after a move.
bool SelectionCommand(Sheet& sheet, const QString& command, const QVariant& value = {});

} // namespace SelectionActions
} // namespace pavilune
