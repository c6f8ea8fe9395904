/*
 * Maps the name of an RTF control word to the kind of token it gives, the way its value is worked
 * out, and a constant for that way. Words lists the rows by subject; ByName holds the same rows
 * sorted by name, and Named searches that copy. No token is made here: GetControlWord takes the
 * row, and MakeToken switches on its Value. A row with just a name and a kind has the Value None
 * and gives a token without a value. Several words may share a kind, but a name may stand in one
 * row only.
 */
#include "halcyra/reading/control_word_table.h"

#include "halcyra/tokens/enumerations.h"

#include <algorithm>
#include <array>

namespace halcyra {
namespace {

using K = TokenKind;
using enum ControlWord::Value;

// Makes the row of a word that is itself one choice out of an enumeration, so that a family of
// words shares one kind and differs by value. \ql, \qc, \qr and \qj give TextAlign, with Left,
// Center, Right and Justify as the constant. The parameter is auto because the families use
// different enumerations, such as TextAlignment, BorderStyle and NamedCodePage. The compiler does
// not tie the kind to the enumeration: a new row must pass a member of the one that readers of
// that kind expect, as a member of another would compile too.
constexpr ControlWord Choice(std::string_view name, TokenKind kind, auto choice)
{
    // Fixed makes MakeToken return the constant and ignore a number in the document, so \qc and
    // \qc5 give the same token. The cast lets one int field serve the different enumerations. The
    // token therefore holds a plain int, and whoever reads it has to know from the kind which
    // enumeration it belongs to.
    return {name, kind, Fixed, static_cast<int>(choice)};
}

// clang-format off
constexpr ControlWord Words[] = {
    // Character formats.
    {"b", K::Bold, Switch}, {"i", K::Italic, Switch}, {"caps", K::Capital, Switch}, {"scaps", K::SmallCapital, Switch},
    {"strike", K::Strike, Switch}, {"striked", K::StrikeDouble, Switch}, {"v", K::Hidden, Switch},
    {"embo", K::EmbossText, Switch}, {"impr", K::EngraveText, Switch}, {"outl", K::OutlineText, Switch},
    {"shad", K::ShadowText, Switch}, {"ul", K::Underline, Switch},
    {"uld", K::UnderlineDotted, Switch}, {"uldash", K::UnderlineDashed, Switch},
    {"uldashd", K::UnderlineDashDot, Switch}, {"uldashdd", K::UnderlineDashDotDot, Switch},
    {"uldb", K::UnderlineDouble, Switch}, {"ulhwave", K::UnderlineHeavyWave, Switch},
    {"ulldash", K::UnderlineLongDash, Switch}, {"ulth", K::UnderlineThick, Switch},
    {"ulthd", K::UnderlineThickDotted, Switch}, {"ulthdash", K::UnderlineThickDash, Switch},
    {"ulthdashd", K::UnderlineThickDashDot, Switch}, {"ulthdashdd", K::UnderlineThickDashDotDot, Switch},
    {"ulthldash", K::UnderlineThickLongDash, Switch}, {"ululdbwave", K::UnderlineDoubleWave, Switch},
    {"ulw", K::UnderlineWord, Switch}, {"ulwave", K::UnderlineWave, Switch},
    {"plain", K::Plain}, {"sub", K::SubStart}, {"super", K::SuperStart}, {"nosupersub", K::NoSuperSub},
    {"ulnone", K::Underline, Off}, {"fs", K::FontSize, HalfPoints}, {"up", K::Offset, Offset, -1},
    {"dn", K::Offset, Offset, 1}, {"cf", K::ForegroundColor, Color}, {"ulc", K::UnderlineColor, Color},
    {"chcbpat", K::BackgroundColor, Highlight}, {"cb", K::BackgroundColor, Highlight},
    {"highlight", K::BackgroundColor, Highlight},

    // Paragraph and section formats.
    {"pard", K::ParagraphDefault}, {"sectd", K::SectionDefault}, {"pn", K::ParagraphNumbering},
    {"pnlvlbody", K::NumberLevelBody}, {"pnlvlblt", K::NumberLevelBullet}, {"pntxtb", K::BulletText},
    Choice("ql", K::TextAlign, TextAlignment::Left), Choice("qc", K::TextAlign, TextAlignment::Center),
    Choice("qr", K::TextAlign, TextAlignment::Right), Choice("qj", K::TextAlign, TextAlignment::Justify),
    Choice("tqc", K::TabAlignment, TextAlignment::Center), Choice("tqr", K::TabAlignment, TextAlignment::Right),
    {"fi", K::FirstLineIndent, Twips}, {"li", K::LeftIndent, Twips}, {"lin", K::LeftIndent, Twips},
    {"ri", K::RightIndent, Twips}, {"rin", K::RightIndent, Twips}, {"sb", K::SpaceBefore, Twips},
    {"sa", K::SpaceAfter, Twips}, {"tx", K::TabPosition, Twips},
    {"sl", K::SpaceBetweenLines, Number}, {"slmult", K::LineSpacingMultiple, Number}, {"s", K::StyleRef, Number},
    {"ls", K::ListStyleId, Number}, {"ilvl", K::ListLevelNumber, Number}, {"outlinelevel", K::OutlineLevel, Number},
    {"pnindent", K::NumberingIndent, Number}, {"pnstart", K::NumberingStart, Number},
    {"levelstartat", K::NumberingStart, Number}, {"levelnfc", K::ListLevelType, Number},
    {"levelnfcn", K::ListLevelType, Number}, {"leveljc", K::ListLevelJustification, Number},
    {"leveljcn", K::ListLevelJustification, Number},
    {"itap", K::NestingLevel, TableDepth}, {"cbpat", K::ParaBackgroundColor, Color},
    {"shading", K::ParaBackgroundColor, Shading},
    Choice("pndec", K::NumberingType, NumberingType::Numbers),
    Choice("pnucrm", K::NumberingType, NumberingType::UpperRoman),
    Choice("pnlcrm", K::NumberingType, NumberingType::LowerRoman),
    Choice("pnucltr", K::NumberingType, NumberingType::UpperLetter),
    Choice("pnlcltr", K::NumberingType, NumberingType::LowerLetter),
    Choice("pnord", K::NumberingType, NumberingType::Ordinal),
    Choice("pncard", K::NumberingType, NumberingType::CardinalText),
    Choice("pnordt", K::NumberingType, NumberingType::OrdinalText),

    // Rows and cells.
    {"trowd", K::RowDefaults}, {"tcelld", K::CellDefaults}, {"trhdr", K::HeaderRow}, {"intbl", K::InTable},
    {"nesttableprops", K::NestTableProperties}, {"nonesttables", K::NoNestedTables},
    {"trgraph", K::CellSpacing, Twips}, {"trleft", K::RowLeft, Twips}, {"trpaddt", K::TablePaddingTop, Twips},
    {"trpaddr", K::TablePaddingRight, Twips}, {"trpaddb", K::TablePaddingBottom, Twips},
    {"trpaddl", K::TablePaddingLeft, Twips}, {"cellx", K::RightCellBoundary, Twips},
    Choice("trql", K::RowAlign, TextAlignment::Left), Choice("trqc", K::RowAlign, TextAlignment::Center),
    Choice("trqr", K::RowAlign, TextAlignment::Right),
    Choice("clvertalt", K::CellVerticalAlign, VerticalAlignment::Top),
    Choice("clvertalc", K::CellVerticalAlign, VerticalAlignment::Center),
    Choice("clvertalb", K::CellVerticalAlign, VerticalAlignment::Bottom),
    {"trautofit", K::RowAutoFit, OnAtOne}, {"clwWidth", K::CellWidth, Number}, {"clftsWidth", K::CellWidthType, Number},
    {"clcbpat", K::CellBackgroundColor, Color},

    // Borders.
    Choice("trbrdrt", K::TableBorderSide, BorderPosition::Top),
    Choice("trbrdrr", K::TableBorderSide, BorderPosition::Right),
    Choice("trbrdrb", K::TableBorderSide, BorderPosition::Bottom),
    Choice("trbrdrl", K::TableBorderSide, BorderPosition::Left),
    Choice("brdrt", K::TableBorderSide, BorderPosition::Top),
    Choice("brdrr", K::TableBorderSide, BorderPosition::Right),
    Choice("brdrb", K::TableBorderSide, BorderPosition::Bottom),
    Choice("brdrl", K::TableBorderSide, BorderPosition::Left),
    Choice("clbrdrt", K::CellBorderSide, BorderPosition::Top),
    Choice("clbrdrr", K::CellBorderSide, BorderPosition::Right),
    Choice("clbrdrb", K::CellBorderSide, BorderPosition::Bottom),
    Choice("clbrdrl", K::CellBorderSide, BorderPosition::Left),
    {"brdrcf", K::BorderColor, Color}, {"brdrw", K::BorderWidth, Twips}, {"brsp", K::BorderSpacing, Twips},
    {"brdrsh", K::BorderShadow},
    Choice("brdrnone", K::BorderStyle, BorderStyle::None), Choice("brdrs", K::BorderStyle, BorderStyle::SingleThick),
    Choice("brdrth", K::BorderStyle, BorderStyle::DoubleThick), Choice("brdrdb", K::BorderStyle, BorderStyle::Double),
    Choice("brdrdot", K::BorderStyle, BorderStyle::Dotted), Choice("brdrdash", K::BorderStyle, BorderStyle::Dashed),
    Choice("brdrhair", K::BorderStyle, BorderStyle::Hairline),
    Choice("brdrdashsm", K::BorderStyle, BorderStyle::DashedSmall),
    Choice("brdrdashd", K::BorderStyle, BorderStyle::DotDashed),
    Choice("brdrdashdot", K::BorderStyle, BorderStyle::DotDashed),
    Choice("brdrdashdd", K::BorderStyle, BorderStyle::DotDotDashed),
    Choice("brdrdashdotdot", K::BorderStyle, BorderStyle::DotDotDashed),
    Choice("brdrinset", K::BorderStyle, BorderStyle::Inset), Choice("brdroutset", K::BorderStyle, BorderStyle::Outset),
    Choice("brdrtriple", K::BorderStyle, BorderStyle::Triple),
    Choice("brdrtnthsg", K::BorderStyle, BorderStyle::ThickThinSmall),
    Choice("brdrthtnsg", K::BorderStyle, BorderStyle::ThinThickSmall),
    Choice("brdrtnthtnsg", K::BorderStyle, BorderStyle::ThinThickThinSmall),
    Choice("brdrtnthmg", K::BorderStyle, BorderStyle::ThickThinMedium),
    Choice("brdrthtnmg", K::BorderStyle, BorderStyle::ThinThickMedium),
    Choice("brdrtnthtnmg", K::BorderStyle, BorderStyle::ThinThickThinMedium),
    Choice("brdrtnthlg", K::BorderStyle, BorderStyle::ThickThinLarge),
    Choice("brdrthtnlg", K::BorderStyle, BorderStyle::ThinThickLarge),
    Choice("brdrtnthtnlg", K::BorderStyle, BorderStyle::ThinThickThinLarge),
    Choice("brdrwavy", K::BorderStyle, BorderStyle::Wavy),
    Choice("brdrwavydb", K::BorderStyle, BorderStyle::DoubleWavy),
    Choice("brdrdashdotstr", K::BorderStyle, BorderStyle::Striped),
    Choice("brdremboss", K::BorderStyle, BorderStyle::Embossed),
    Choice("brdrengrave", K::BorderStyle, BorderStyle::Engraved),
    Choice("brdrframe", K::BorderStyle, BorderStyle::Frame),

    // Encapsulated HTML.
    {"fromhtml", K::FromHtml, Switch}, {"htmlrtf", K::HtmlRtf, Switch}, {"htmltag", K::HtmlTag, Number},

    // Breaks.
    {"par", K::ParagraphBreak}, {"line", K::LineBreak}, {"tab", K::Tab}, {"pagebb", K::PageBreak},
    {"page", K::PageBreak}, {"sect", K::SectionBreak}, {"row", K::RowBreak}, {"cell", K::CellBreak},
    {"nestrow", K::NestRow}, {"nestcell", K::NestCell}, {"objattph", K::ObjectAttachment},

    // Fonts, colours and code pages.
    {"fonttbl", K::FontTable}, {"f", K::FontRef, Number}, {"deff", K::DefaultFontRef, Number},
    {"fprq", K::FontPitch, Number}, {"fcharset", K::FontCharSet, CharSet}, {"ansicpg", K::DefaultCodePage, CodePage},
    {"cpg", K::CodePage, CodePage}, {"colortbl", K::ColorTable},
    {"red", K::Red, Byte}, {"green", K::Green, Byte}, {"blue", K::Blue, Byte},
    Choice("ansi", K::DefaultNamedCodePage, NamedCodePage::Ansi),
    Choice("mac", K::DefaultNamedCodePage, NamedCodePage::Mac),
    Choice("pc", K::DefaultNamedCodePage, NamedCodePage::Pc),
    Choice("pca", K::DefaultNamedCodePage, NamedCodePage::Pca),
    Choice("fnil", K::FontCategory, FontFamilyCategory::Nil),
    Choice("froman", K::FontCategory, FontFamilyCategory::Roman),
    Choice("fswiss", K::FontCategory, FontFamilyCategory::Swiss),
    Choice("fmodern", K::FontCategory, FontFamilyCategory::Modern),
    Choice("fscript", K::FontCategory, FontFamilyCategory::Script),
    Choice("fdecor", K::FontCategory, FontFamilyCategory::Decor),
    Choice("ftech", K::FontCategory, FontFamilyCategory::Tech),
    Choice("fbidi", K::FontCategory, FontFamilyCategory::Bidi),

    // Lists.
    {"list", K::ListDefinition}, {"listlevel", K::ListLevel}, {"listoverridetable", K::ListOverrideTable},
    {"listoverride", K::ListOverride}, {"listtext", K::ListTextFallback}, {"leveltext", K::LevelText},
    {"levelnumbers", K::LevelNumbers}, {"pntext", K::NumberingTextFallback}, {"pntxta", K::NumberingTextAfter},
    {"listid", K::ListId, Number}, {"listtemplateid", K::ListTemplateId, Number},

    // About the document.
    {"stylesheet", K::StyleSheet}, {"info", K::Info}, {"generator", K::Generator}, {"hlinkbase", K::HyperlinkBase},
    {"title", K::Title}, {"subject", K::Subject}, {"author", K::Author}, {"manager", K::Manager},
    {"company", K::Company}, {"operator", K::Operator}, {"category", K::Category}, {"keywords", K::Keywords},
    {"comment", K::Comment}, {"doccomm", K::DocComment}, {"creatim", K::CreateTime}, {"revtim", K::RevisionTime},
    {"printim", K::PrintTime}, {"buptim", K::BackupTime},
    {"yr", K::Year, Number}, {"mo", K::Month, Number}, {"dy", K::Day, Number}, {"hr", K::Hour, Number},
    {"min", K::Minute, Number}, {"sec", K::Second, Number}, {"edmins", K::EditingTime, Number},
    {"version", K::Version, Number}, {"vern", K::InternalVersion, Number}, {"nofpages", K::NumPages, Number},
    {"nofwords", K::NumWords, Number}, {"nofchars", K::NumChars, Number}, {"nofcharsws", K::NumCharsWs, Number},
    {"deftab", K::DefaultTabWidth, Twips},

    // Pictures.
    {"pict", K::Picture}, {"shppict", K::ShapePicture}, {"emfblip", K::EmfBlip}, {"pngblip", K::PngBlip},
    {"jpegblip", K::JpegBlip}, {"macpict", K::MacPict},
    {"wmetafile", K::WmMetafile, Number}, {"pmmetafile", K::PmMetafile, Number}, {"wbitmap", K::WBitmap, Number},
    {"dibitmap", K::DiBitmap, Number}, {"picscalex", K::PictureScaleX, Number}, {"picscaley", K::PictureScaleY, Number},
    {"bin", K::PictureBinaryLength, Number},
    {"picw", K::PictureWidth, Pixels}, {"pich", K::PictureHeight, Pixels}, {"picwgoal", K::PictureWidthGoal, Twips},
    {"pichgoal", K::PictureHeightGoal, Twips},

    // Other destinations.
    {"*", K::IgnoreUnrecognized}, {"ud", K::UnicodeText}, {"field", K::Field}, {"fldinst", K::FieldInstructions},
    {"fldrslt", K::FieldResult}, {"bkmkstart", K::BookmarkStart}, {"bkmkend", K::BookmarkEnd},
    {"footnote", K::Footnote}, {"header", K::Header}, {"headerf", K::HeaderFirst}, {"headerl", K::HeaderEven},
    {"headerr", K::HeaderOdd}, {"footer", K::Footer}, {"footerf", K::FooterFirst}, {"footerl", K::FooterEven},
    {"footerr", K::FooterOdd},

    // Words that stand for text.
    {"~", K::Text, Character, 0x00A0}, {"-", K::Text, Character, 0x00AD}, {"_", K::Text, Character, 0x2011},
    {"enspace", K::Text, Character, 0x2002}, {"emspace", K::Text, Character, 0x2003},
    {"endash", K::Text, Character, 0x2013}, {"emdash", K::Text, Character, 0x2014},
    {"lquote", K::Text, Character, 0x2018}, {"rquote", K::Text, Character, 0x2019},
    {"ldblquote", K::Text, Character, 0x201C}, {"rdblquote", K::Text, Character, 0x201D},
    {"bullet", K::Text, Character, 0x2022},
    {"u", K::Text, Unicode}, {"chdate", K::Text, ShortDate}, {"chdpl", K::Text, LongDate},
    {"chdpa", K::Text, AbbreviatedDate}, {"chtime", K::Text, Time},
};
// clang-format on

constexpr auto ByName = [] {
    auto sorted = std::to_array(Words);
    // Named relies on this order. Names compare byte by byte, so \* comes first, then \- and \_,
    // then the letters, and \~ last; b comes before bin, which begins with it. Capital letters
    // differ from small ones, which matters for \clwWidth and \clftsWidth. Sorting by another
    // field, or without regard to case, would make the search miss words that are in the table.
    std::ranges::sort(sorted, {}, &ControlWord::name);
    // The result initialises a constexpr variable, so the copying and sorting happen while
    // compiling. Named can then be called at any time, even while other static objects are being
    // set up, and threads can share the rows, which do not change.
    return sorted;
}();
// Equal names are neighbours once the rows are sorted, so comparing each row with the next is
// enough to find a duplicate; on Words itself the check would miss two that lie apart. A second
// row for \sb, say, stops the build here. Without this, the search would return one of the two
// rows and the other would have no effect. A kind, in contrast, may come back, as PageBreak does
// for \page and \pagebb.
static_assert(std::ranges::adjacent_find(ByName, {}, &ControlWord::name) == ByName.end(), "A word stands twice.");

} // namespace

// Looks a word up by its exact name, without the backslash and without the number. The row
// returned belongs to the table: it is constant, lives as long as the program and must not be
// deleted. GetControlWord turns null into a Generic token that keeps the name and the number, so
// taking a row out of Words does not lose the word but makes it one of the unknown.
const ControlWord* ControlWord::Named(std::string_view name)
{
    // Halves the range until it has the first row whose name is not less than the one asked for,
    // with the same field and comparison as the sort. For bold that is the row of brdrb, as b,
    // bin, bkmkend, bkmkstart and blue sort before it.
    const auto found = std::ranges::lower_bound(ByName, name, {}, &ControlWord::name);
    // The search gives a place, not a match, so both tests are needed, in this order. A name
    // beyond the last row, such as ~~, gives end, which must not be read; bold gives the row of
    // brdrb, whose name differs, so the result is null. An empty name lands on the first row and
    // is turned down in the same way. &* makes a plain pointer of the array's iterator, which need
    // not be one.
    return found != ByName.end() && found->name == name ? &*found : nullptr;
}

} // namespace halcyra
