/*
 * Fills a CountingBar with two groups of commands; reporting, counting and overflow come from its
 * base classes.
 */
#include "editor/controls/context/page_selection_toolbar.h"

namespace pavilune::editor {

namespace {

constexpr BarCommand Editing[]{{"Insert", Glyph::AddPage, "PageSelection/Insert"},
                               {"Duplicate", Glyph::Clone, "PageSelection/Duplicate"},
                               {"Delete", Glyph::Delete, "PageSelection/Delete"}};

constexpr BarCommand Outputs[]{{"ExportPDF", Glyph::Pdf, "PageSelection/ExportPDF"},
                               {"Email", Glyph::Mail, "PageSelection/Email"},
                               {"Share", Glyph::Share, "PageSelection/Share"},
                               {"Print", Glyph::Print, "PageSelection/Print"}};

} // namespace

PageSelectionToolbar::PageSelectionToolbar() : CountingBar("PageSelection/Clear")
{
    // The order decides what a narrow window hides first: the outputs go from "Print" backwards,
    // and only then the editing commands.
    AddGroup(Editing);
    AddGroup(Outputs);
}

} // namespace pavilune::editor
