// Leaves nothing that a gesture has put down across the edge between two pages, where part of it would be neither seen
// nor saved. Ink is cut at the edge into a stroke on each page, each running on beyond the edge as far as its nib
// reaches, where its page cuts it off, so that the seam does not show. A shape, a picture or a text box goes wholly to
// the page that holds its centre, and is nudged inside it, unless it is taller than a page. Nothing else moves, so the
// layout stays as the user made it.
#pragma once

#include "platform/async/async.h"
#include "sheet/history/keys.h"

#include <QPointer>

namespace pavilune {
class Sheet;
}

namespace pavilune::editor {

class Cacher;
class SheetList;

namespace Overflow {

/// For what is selected on every page. Call it where a move, a handle, a paste or a command ends, and it is undone
/// with that. What goes to another page arrives selected; what would go beyond the first or the last page stays.
/// It waits only for pages that have to be restored.
Task<> ProcessOverflowAsync(QPointer<SheetList> list, Cacher* cacher);
/// The same without a wait. What goes to a page that is cached arrives unselected.
void ProcessOverflow(const SheetList& list);
/// The same for `keys` of `sheet`, which a tool has just put down unselected, and which stay so.
Task<> ProcessPlacedAsync(QPointer<SheetList> list, Cacher* cacher, QPointer<Sheet> sheet, Keys keys);

/// The last page whose selection sticks out at the top or the bottom, or null.
Sheet* LastOverflow(const SheetList& list);
/// The page that the selection of `sheet` reaches into, or null. `sheet` may be null.
Sheet* GetDestination(const Sheet* sheet, const SheetList& list);
/// Whether the selection of `sheet` covers content of `destination`, which must have been restored. False for null.
bool OverlapContent(const Sheet* sheet, const Sheet* destination);

} // namespace Overflow
} // namespace pavilune::editor
