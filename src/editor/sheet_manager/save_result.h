// How a save that may not be postponed has ended.
#pragma once

#include <QString>

namespace pavilune::editor {

struct SaveResult {
    /// Every page is on disk as it is on screen. Otherwise, ask the user before the pages are dropped.
    bool saved = true;
    /// The first failure, in words for the user.
    QString failure;
};

} // namespace pavilune::editor
