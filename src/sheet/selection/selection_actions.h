// The commands on a page's selection, by the tags that the toolbars and the keys send.
#pragma once

#include <QString>
#include <QVariant>

namespace pavilune {

class Sheet;

namespace SelectionActions {

/// "Color" takes PenAttributes as its value, and "Replace" the text that takes the selection's place. The others take
/// none: "AlignTop", "AlignMiddle", "AlignBottom", "AlignLeft", "AlignCenter", "AlignRight", "DistributeHorizontally",
/// "DistributeVertically", "Clear", "Clone", "Copy", "Cut" and "Delete". The page emits SelectionChanged afterwards.
/// Any other tag does nothing, and so does any tag on a page without a selection.
void SelectionCommand(Sheet& sheet, const QString& command, const QVariant& value = {});

} // namespace SelectionActions
} // namespace pavilune
