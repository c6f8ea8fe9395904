/*
 * Builds the menu from a fixed table and reports a choice by signal, doing none of the work
 * itself. The first entry switches multiple selection and has its own signal, while the entries
 * from the table share one that carries their tag.
 */
#include "editor/sheet_manager/preview/page_menu.h"

#include "platform/ui/glyph.h"
#include "services/dictionary.h"

namespace pavilune::editor {
namespace {

struct Item {
    const char* tag;
    const char* textKey;
    Glyph glyph;
    // Puts a separator above the entry.
    bool beginsGroup = false;
};

constexpr Item Items[]{
    {"Insert", "PageList/Insert", Glyph::AddPage, true},
    {"Duplicate", "PageList/Duplicate", Glyph::Clone},
    {"Delete", "PageList/Delete", Glyph::Delete},
    {"ExportPDF", "Command/ExportPDF", Glyph::Pdf, true},
    {"Email", "PageList/Email", Glyph::Mail},
    {"Share", "Command/Share", Glyph::Share},
    {"Print", "Command/Print", Glyph::Print},
    {"Refresh", "PageList/Refresh", Glyph::Refresh, true},
};

} // namespace

PageMenu::PageMenu(bool multiSelection, QWidget* parent) : QMenu(parent)
{
    // The menu deletes itself when it closes, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    addAction(GlyphIcon(multiSelection ? Glyph::Close : Glyph::Check),
              Dictionary::GetString(multiSelection ? "PageList/StopSelecting" : "PageList/StartSelecting"), this,
              [this, multiSelection] { emit MultiSelectionRequested(!multiSelection); });
    // The actions keep references to the entries, which is sound because the table lives as long
    // as the program.
    for (const Item& item : Items) {
        if (item.beginsGroup)
            addSeparator();
        addAction(GlyphIcon(item.glyph), Dictionary::GetString(item.textKey), this,
                  [this, &item] { emit PageAction(item.tag); });
    }
}

} // namespace pavilune::editor
