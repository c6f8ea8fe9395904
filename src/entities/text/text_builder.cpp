#include "entities/text/text_builder.h"

#include "base/color_helper.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "setting/settings_current.h"

namespace pavilune {

QColor TextBuilder::WritingColor()
{
    return ColorHelper::SwapIfUnseen(Settings::FontColor(), SettingsCurrent::Paper().backgroundColor);
}

std::unique_ptr<RichEditBox> TextBuilder::Build()
{
    auto box = std::make_unique<RichEditBox>();
    box->Document().setDocumentMargin(Padding);
    box->Document().SetDefaultFormat(FontSize, WritingColor());
    return box;
}

} // namespace pavilune
