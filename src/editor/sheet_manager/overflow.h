// Hands selected items that a move has pushed off their page to the page that they now lie on.
#pragma once

#include "platform/async/async.h"

#include <QPointer>

namespace pavilune {
class Sheet;
}

namespace pavilune::editor {

class Cacher;
class SheetList;

namespace Overflow {

/// Call it after SheetList::SelectionMove, with which it is undone. Each item goes by its centre, and arrives
/// selected; one beyond the first or the last page stays. It waits only for pages that have to be restored.
Task<> ProcessOverflowAsync(QPointer<SheetList> list, Cacher* cacher);
/// The same without a wait. What goes to a page that is cached arrives unselected.
void ProcessOverflow(const SheetList& list);

/// The last page whose selection sticks out at the top or the bottom, or null.
Sheet* LastOverflow(const SheetList& list);
/// The page that the selection of `sheet` reaches into, or null. `sheet` may be null.
Sheet* GetDestination(const Sheet* sheet, const SheetList& list);
/// Whether the selection of `sheet` covers content of `destination`, which must have been restored. False for null.
bool OverlapContent(const Sheet* sheet, const Sheet* destination);

} // namespace Overflow
} // namespace pavilune::editor
