// The button with three dots at the right end of a bar. Its menu opens towards the middle of the window.
#pragma once

#include "platform/ui/icon_button.h"

namespace pavilune::gallery {

class MoreButton : public IconButton {
public:
    MoreButton();

    /// Empty at first.
    QMenu& Menu() const { return *_menu; }

private:
    void ShowMenu();

    QMenu* _menu;
};

} // namespace pavilune::gallery
