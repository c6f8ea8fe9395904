// What the interpreter reports a document to, in reading order. Every report carries all the formats in force,
// those of the paragraph and the table included; the context is valid only during the call.
#pragma once

#include "halcyra/interpreting/format_context.h"
#include "halcyra/tokens/font.h"
#include "halcyra/tokens/picture.h"
#include "halcyra/tokens/token.h"
#include "halcyra/tokens/unit_value.h"

#include <QString>

#include <memory>

namespace halcyra {

class IHtmlWriter {
public:
    virtual ~IHtmlWriter() = default;

    /// Hidden text is reported too. A list item's marker is not: its formats say that it is one (IsListItem).
    virtual void AddText(const FormatContext& format, const QString& text) = 0;

    /// `token` is of type BreakTag; a paragraph, cell or row break ends what it names. `count` is above 1 only for
    /// repeated tabs. Tabs that stand right before another break are not reported.
    virtual void AddBreak(const FormatContext& format, TokenKind token, int count) = 0;

    virtual void AddPicture(const FormatContext& format, const Picture& picture) = 0;

    /// A nested table follows, in the cell that `format` describes.
    virtual void EnsureCell(const FormatContext& /*format*/) {}

    virtual void Close() = 0;

    /// RTF that was made from HTML holds both forms. A writer gets the RTF form, unless it asks for the other.
    virtual bool WantsEncapsulatedHtml() const { return false; }

    /// The document's defaults, set before the first report. Either may be absent.
    std::shared_ptr<const Font> defaultFont;
    UnitValue defaultTabWidth;
};

} // namespace halcyra
