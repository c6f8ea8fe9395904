#include "entities/text/text_builder.h"

#include "base/color_helper.h"
#include "entities/text/text_format.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "setting/settings_current.h"

namespace pavilune {
namespace {

/// Where the font colour setting was given in this run; not known before.
QColor writingColorGivenOn;

} // namespace

QColor TextBuilder::WritingColor()
{
    return ColorHelper::ShownOn(GivenWritingColor(), SettingsCurrent::Paper().backgroundColor);
}

ColorHelper::GivenColor TextBuilder::GivenWritingColor()
{
    return {Settings::FontColor(), writingColorGivenOn};
}

void TextBuilder::GiveWritingColor(const QColor& color)
{
    Settings::FontColor.Set(color);
    writingColorGivenOn = SettingsCurrent::Paper().backgroundColor;
}

std::unique_ptr<RichEditBox> TextBuilder::Build()
{
    auto box = std::make_unique<RichEditBox>();
    box->Document().setDocumentMargin(Padding);
    const QColor color = WritingColor();
    box->Document().SetDefaultFormat(FontSize, color);
    // What is typed here comes back in the colour that the user gave it when the paper that it was given on does.
    box->Document().MergeDefaultFormat(TextFormat::Colored(color, GivenWritingColor()));
    return box;
}

} // namespace pavilune
