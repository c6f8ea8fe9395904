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

std::unique_ptr<RichDocument> TextBuilder::MakeDocument(const QColor& color)
{
    auto document = std::make_unique<RichDocument>();
    document->setDocumentMargin(Padding);
    document->SetDefaultFormat(FontSize, color);
    return document;
}

std::unique_ptr<RichEditBox> TextBuilder::Build()
{
    return Build(nullptr);
}

std::unique_ptr<RichEditBox> TextBuilder::Build(std::unique_ptr<RichDocument> document)
{
    return std::make_unique<RichEditBox>(document ? std::move(document) : MakeDocument(WritingColor()));
}

} // namespace pavilune
