/*
 * Remembers one view and switches its scrolling and zooming together; with no view set, or after
 * the view is destroyed, a switch does nothing.
 */
#include "sheet/input/editor_scroll_viewer.h"

#include "platform/view/page_view.h"

#include <QPointer>

namespace pavilune::EditorScrollViewer {
namespace {

QPointer<PageView> pages;

void SetEnabled(bool enabled)
{
    if (!pages)
        return;
    pages->SetScrollEnabled(enabled);
    pages->SetZoomEnabled(enabled);
}

} // namespace

void Set(PageView* view)
{
    pages = view;
}

void EnableScroll()
{
    SetEnabled(true);
}

void DisableScroll()
{
    SetEnabled(false);
}

} // namespace pavilune::EditorScrollViewer
