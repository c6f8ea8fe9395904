// The commands on the pages that are selected in the page list: "Insert", "Duplicate", "Delete", "ExportPDF", "Email",
// "Share", "Print" and "Clear".
#pragma once

#include "editor/controls/context/command_bar.h"

namespace pavilune::editor {

class PageSelectionToolbar : public CountingBar {
    Q_OBJECT

public:
    PageSelectionToolbar();
};

} // namespace pavilune::editor
