// What a token is. The kinds stand in runs by their type, and within a run by the value that they carry.
#pragma once

namespace halcyra {

// clang-format off
enum class TokenKind {
    // Structure: a Group, nothing, a QString and a QByteArray.
    Group, GroupEnd, Text, Binary,

    // Character formats.
    Bold, Italic, Capital, SmallCapital, Strike, StrikeDouble, Hidden,                  // bool
    EmbossText, EngraveText, OutlineText, ShadowText,                                   // bool
    Underline, UnderlineDotted, UnderlineDashed, UnderlineDashDot, UnderlineDashDotDot, // bool
    UnderlineDouble, UnderlineHeavyWave, UnderlineLongDash, UnderlineThick,             // bool
    UnderlineThickDotted, UnderlineThickDash, UnderlineThickDashDot,                    // bool
    UnderlineThickDashDotDot, UnderlineThickLongDash, UnderlineDoubleWave,              // bool
    UnderlineWord, UnderlineWave,                                                       // bool
    Plain, SubStart, SuperStart, NoSuperSub,
    FontSize, Offset,                                 // UnitValue; an offset above 0 lowers the text
    ForegroundColor, UnderlineColor, BackgroundColor, // ColorValue
    Font,                                             // Font
    Hyperlink,                                        // HyperlinkToken
    Bookmark,                                         // BookmarkToken

    // Paragraph formats.
    ParagraphDefault, ParagraphNumbering, NumberLevelBody, NumberLevelBullet, BulletText,
    TextAlign, TabAlignment, ListLevelJustification,                                // TextAlignment
    FirstLineIndent, LeftIndent, RightIndent, SpaceBefore, SpaceAfter, TabPosition, // UnitValue
    SpaceBetweenLines, LineSpacingMultiple, StyleRef, OutlineLevel, NestingLevel,   // int
    ListStyleId, ListLevelNumber, NumberingIndent, NumberingStart,                  // int
    NumberingType, ListLevelType,                                                   // NumberingType
    ParaBackgroundColor,                                                            // ColorValue
    Border,                                                                         // BorderToken
    ColumnBoundaries,                                                               // ColumnBoundaries

    // Section formats.
    SectionDefault,

    // Row formats.
    RowDefaults, CellDefaults, HeaderRow, InTable,
    CellSpacing, RowLeft, TablePaddingTop, TablePaddingRight, TablePaddingBottom, TablePaddingLeft, // UnitValue
    RowAlign,                                                                                       // TextAlignment
    RowAutoFit,                                                                                     // bool
    TableBorderSide,                                                                                // BorderPosition

    // Cell formats. A writer meets only Cell, which sums up the others.
    CellBorderSide,      // BorderPosition
    CellVerticalAlign,   // VerticalAlignment
    CellWidth,           // int
    CellWidthType,       // CellWidthUnit
    RightCellBoundary,   // UnitValue
    CellBackgroundColor, // ColorValue
    Cell,                // CellToken

    // Formats of encapsulated HTML.
    HtmlRtf, // bool
    HtmlTag, // int

    // Breaks.
    ParagraphBreak, LineBreak, Tab, PageBreak, SectionBreak, RowBreak, CellBreak, NestRow, NestCell,
    ObjectAttachment, FootnoteBreak,

    // Words of the document's header.
    FontTable, ColorTable, StyleSheet, Info, ListDefinition, ListLevel, ListOverrideTable, Generator, HyperlinkBase,
    Title, Subject, Author, Manager, Company, Operator, Category, Keywords, Comment, DocComment,
    CreateTime, RevisionTime, PrintTime, BackupTime,
    Red, Green, Blue, DefaultFontRef, FontPitch,        // int
    DefaultTabWidth,                                    // UnitValue
    DefaultNamedCodePage, DefaultCodePage, FontCharSet, // int: a code page
    FontCategory,                                       // FontFamilyCategory
    FromHtml,                                           // bool

    // Picture types.
    EmfBlip, PngBlip, JpegBlip, MacPict,
    WmMetafile, PmMetafile, WBitmap, DiBitmap, // int

    // Other words.
    IgnoreUnrecognized, Field, FieldInstructions, FieldResult, BookmarkStart, BookmarkEnd, Footnote,
    Header, HeaderFirst, HeaderEven, HeaderOdd, Footer, FooterFirst, FooterEven, FooterOdd,
    Picture, ShapePicture, BorderShadow, ListOverride, ListTextFallback, LevelText, LevelNumbers,
    NumberingTextFallback, NumberingTextAfter, NestTableProperties, NoNestedTables, UnicodeText,
    PictureWidth, PictureHeight, PictureWidthGoal, PictureHeightGoal, BorderWidth, BorderSpacing, // UnitValue
    PictureScaleX, PictureScaleY, PictureBinaryLength, CodePage, FontRef, ListId, ListTemplateId, // int
    Year, Month, Day, Hour, Minute, Second, EditingTime,                                          // int
    Version, InternalVersion, NumPages, NumWords, NumChars, NumCharsWs,                           // int
    BorderColor,                                                                                  // ColorValue
    BorderStyle,                                                                                  // BorderStyle
    Generic,                                                                                      // GenericWord
};

enum class TokenType {
    Group, GroupEnd, Text, CharacterFormat, ParagraphFormat, SectionFormat, RowFormat, CellFormat, HtmlFormat,
    BreakTag, HeaderTag, PictureTypeTag, Word,
};
// clang-format on

constexpr TokenType TypeOf(TokenKind kind)
{
    constexpr struct {
        TokenKind last;
        TokenType type;
    } runs[] = {
        {TokenKind::Group, TokenType::Group},
        {TokenKind::GroupEnd, TokenType::GroupEnd},
        {TokenKind::Binary, TokenType::Text},
        {TokenKind::Bookmark, TokenType::CharacterFormat},
        {TokenKind::ColumnBoundaries, TokenType::ParagraphFormat},
        {TokenKind::SectionDefault, TokenType::SectionFormat},
        {TokenKind::TableBorderSide, TokenType::RowFormat},
        {TokenKind::Cell, TokenType::CellFormat},
        {TokenKind::HtmlTag, TokenType::HtmlFormat},
        {TokenKind::FootnoteBreak, TokenType::BreakTag},
        {TokenKind::FromHtml, TokenType::HeaderTag},
        {TokenKind::DiBitmap, TokenType::PictureTypeTag},
    };
    for (const auto& run : runs) {
        if (kind <= run.last)
            return run.type;
    }
    return TokenType::Word;
}

} // namespace halcyra
