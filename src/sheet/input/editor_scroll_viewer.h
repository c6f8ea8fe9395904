// Switches the user's scrolling and zooming of the pages off and on, for whoever drags something over them.
#pragma once

namespace pavilune {

class PageView;

namespace EditorScrollViewer {

void Set(PageView* view);
void EnableScroll();
void DisableScroll();

} // namespace EditorScrollViewer
} // namespace pavilune
