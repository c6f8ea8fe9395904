// Walks one parsed document, keeps the formats in force, and reports the body's text, breaks and pictures.
#pragma once

#include "halcyra/interpreting/format_context.h"
#include "halcyra/tokens/group.h"

#include <QString>

#include <map>
#include <span>
#include <vector>

namespace halcyra {

class IHtmlWriter;
struct Document;

class Interpreter {
public:
    Interpreter(const Document& document, IHtmlWriter& writer) : _document(document), _html(writer) {}

    void ToHtml();

private:
    Group ReadHeader();

    /// Walks a group that starts with `format`, and returns the formats at its end.
    FormatContext ToHtmlGroup(const Group& group, FormatContext format, bool render);
    void TakeNext(std::span<const Token>& tokens, const Group& group, FormatContext& format);
    void WriteTable(const Group& table, const FormatContext& format);
    void WriteNestedGroup(const Token& token, FormatContext& format);
    bool IsLeftOut(const Group& group) const;

    void AddBreak(TokenKind token, FormatContext& format);
    /// Brings `format` and the writer to where text or a picture can be reported.
    void BeginContent(FormatContext& format);
    void FixStyles(FormatContext& format);
    const std::vector<Token>& FormatsOfLevel(const Group& level);

    void AddFootnote(const Token& footnote, const FormatContext& format);
    void RenderFootnotes(const FormatContext& format);

    const Document& _document;
    IHtmlWriter& _html;
    std::vector<FormatContext*> _inputStyle; ///< Those of the groups being walked, innermost last.
    int _pendingTabs = 0;
    std::map<const Group*, std::vector<Token>> _levelFormats;
    std::vector<Token> _footnotes; ///< Referred to, but not yet written.
    int _footnoteIdx = 0;
};

} // namespace halcyra
