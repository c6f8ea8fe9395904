/*
 * Reports the commands on the edited text and shows the colour that new text will get. A click on
 * the colour button starts PickFontColorAsync, which waits for the flyout, stores the choice in
 * TextBuilder and then reports it. Closing takes one path: the bar listens to its own Click and
 * hides on "Close", whether the button or Escape sent it.
 */
#include "editor/controls/context/text_toolbar.h"

#include "editor/controls/colors/colors_flyout.h"
#include "editor/controls/colors/swatch.h"
#include "entities/text/text_builder.h"
#include "platform/ui/icon_button.h"
#include "services/dictionary.h"
#include "setting/settings.h"

#include <QPointer>

namespace pavilune::editor {

namespace {

constexpr BarCommand Sizes[]{{"FontIncrease", Glyph::FontLarger, "Text/FontIncrease"},
                             {"FontDecrease", Glyph::FontSmaller, "Text/FontDecrease"}};

// The text box itself answers these keys.
constexpr BarCommand Styles[]{{"Bold", Glyph::Bold, "Text/Bold", Qt::CTRL | Qt::Key_B},
                              {"Italic", Glyph::Italic, "Text/Italic", Qt::CTRL | Qt::Key_I},
                              {"Underlined", Glyph::Underline, "Text/Underlined", Qt::CTRL | Qt::Key_U},
                              {"Strikethrough", Glyph::Strikethrough, "Text/Strikethrough"},
                              {"MakeLink", Glyph::Link, "Text/MakeLink"}};

constexpr BarCommand Alignments[]{{"AlignLeft", Glyph::TextLeft, "Text/AlignLeft"},
                                  {"AlignCenter", Glyph::TextCenter, "Text/AlignCenter"},
                                  {"AlignRight", Glyph::TextRight, "Text/AlignRight"}};

constexpr BarCommand Lists[]{{"BulletedList", Glyph::Bullets, "Text/BulletedList"},
                             {"NumberedList", Glyph::Numbering, "Text/NumberedList"},
                             {"DecreaseIndent", Glyph::Outdent, "Text/DecreaseIndent"},
                             {"IncreaseIndent", Glyph::Indent, "Text/IncreaseIndent"}};

} // namespace

TextToolbar::TextToolbar()
    : CommandBar("Close", "Text/Close"),
      _fontColor(new IconButton(Swatch::Icon(TextBuilder::WritingColor()), Dictionary::GetString("Text/FontColor")))
{
    AddWidget(_fontColor);
    AddGroup(Sizes);
    AddGroup(Styles);
    AddGroup(Alignments);
    AddGroup(Lists);

    connect(_fontColor, &IconButton::clicked, this, [this] { Spawn(PickFontColorAsync()); });
    // The tag is the text that the closing button got from the constructor above; the two must
    // stay the same.
    connect(this, &TextToolbar::Click, this, [this](const QString& tag) {
        if (tag == "Close")
            hide();
    });
}

void TextToolbar::Escape()
{
    // Hiding is left to the handler in the constructor. Once the bar is hidden, further calls
    // report nothing.
    if (!isHidden())
        emit Click("Close");
}

void TextToolbar::ShowFontColor()
{
    // The colour is read when this is called, so it has to be called again whenever the writing
    // colour changes.
    _fontColor->setIcon(Swatch::Icon(TextBuilder::WritingColor()));
}

Task<> TextToolbar::PickFontColorAsync()
{
    // The bar may be destroyed while the flyout is open. After the wait, no member may be touched
    // before this pointer has been tested.
    const QPointer self(this);
    const auto color =
        co_await ColorsFlyout::SelectAsync(_fontColor, TextBuilder::WritingColor(), Brushes::Palette::PenColors);
    // Without a chosen colour the writing colour stays, and nothing is reported.
    if (!self || !color)
        co_return;
    // Stored first, because ShowFontColor reads the colour back from TextBuilder. Receivers of
    // "FontColor" then find both the stored colour and the icon up to date.
    TextBuilder::GiveWritingColor(*color);
    ShowFontColor();
    emit Click("FontColor", *color);
}

} // namespace pavilune::editor
