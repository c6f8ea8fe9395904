// One element of the HTML being written: the formats that it carries itself, and those that it inherits.
#pragma once

#include "halcyra/interpreting/format_context.h"
#include "halcyra/tokens/cell_token.h"

#include <QString>

#include <optional>

namespace halcyra {

// clang-format off
enum class Element {
    Div, Table, Tr, Tbody, Thead,          // sections
    Ul, Ol, P, Li, Td, H1, H2, H3, H4, H5, H6, // paragraphs
    Strong, Em, A, U, S, Sub, Sup, Span,   // spans
};
// clang-format on

enum class TagType { Span, Paragraph, Section };

struct TagContext {
    static constexpr UnitValue DefaultFontSize = UnitValue::FromHalfPoint(24);

    /// `parent` is null for a section's div, and otherwise outlives the tag.
    TagContext(Element element, TagContext* parent);

    /// Passes over a format that is in force already, as the default size and colour are at first.
    void Add(const Token& token);

    QString Name() const;
    TagType Type() const;
    bool IsList() const { return element == Element::Ul || element == Element::Ol; }

    /// The element's inline CSS.
    QString ToString() const;

    Element element;
    const TagContext* parent;
    FormatContext own;
    FormatContext all;          ///< Its own formats and the inherited ones.
    FormatContext allParagraph; ///< Those of `all` that no span brought.
    std::optional<CellToken> cell;
    int cellIndex = 0; ///< Of a td, its place in the row; of a tr, the next place.
    int childCount = 0;
};

} // namespace halcyra
