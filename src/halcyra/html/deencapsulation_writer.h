// Gives back the HTML from which an RTF document was made, and which that document still carries.
#pragma once

#include "halcyra/html/html_text_writer.h"
#include "halcyra/interpreting/i_html_writer.h"

namespace halcyra {

class DeencapsulationWriter : public IHtmlWriter {
public:
    explicit DeencapsulationWriter(HtmlTextWriter& writer) : _writer(writer) {}

    void AddText(const FormatContext& format, const QString& text) override
    {
        if (format.Has(TokenKind::HtmlTag))
            _writer.WriteRaw(text);
        else
            _writer.WriteString(text);
    }

    void AddBreak(const FormatContext&, TokenKind token, int) override
    {
        if (token != TokenKind::Tab)
            _writer.WriteRaw(u"\r\n");
    }

    void AddPicture(const FormatContext&, const Picture&) override {}
    void Close() override {}
    bool WantsEncapsulatedHtml() const override { return true; }

private:
    HtmlTextWriter& _writer;
};

} // namespace halcyra
