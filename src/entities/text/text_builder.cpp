#include "entities/text/text_builder.h"

#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"

namespace pavilune {

std::unique_ptr<RichEditBox> TextBuilder::Build()
{
    auto box = std::make_unique<RichEditBox>();
    box->Document().setDocumentMargin(Padding);
    box->Document().SetDefaultFormat(FontSize, Settings::FontColor());
    return box;
}

} // namespace pavilune
