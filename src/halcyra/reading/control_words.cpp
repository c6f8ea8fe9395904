/*
 * Looks a control word up in the table and works out the value of its token from the number, the
 * row's constant, the document's colours and fonts, or the clock. GetControlWord deals with
 * unknown words and known fonts itself and leaves the rest to MakeToken, which switches on the
 * row's Value. Colours and fonts are looked up at once, so the document's tables must be filled
 * before the words that refer to them arrive.
 */
#include "halcyra/reading/control_words.h"

#include "halcyra/reading/control_word_table.h"
#include "halcyra/reading/document.h"
#include "halcyra/reading/text_encoding.h"
#include "halcyra/rtf_error.h"
#include "halcyra/rtf_limits.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace halcyra {
namespace {

using Value = ControlWord::Value;

constexpr int StandardOffset = 6; // half points
constexpr int StandardFontSize = 24;
constexpr int FullShading = 10000;

bool IsInTable(const Document& document, int index)
{
    // cmp_less compares the signed index with the unsigned size by value.
    return index >= 0 && std::cmp_less(index, document.colorTable.size());
}

ColorValue ColorByIndex(const Document& document, int index)
{
    return IsInTable(document, index) ? document.colorTable[index] : ColorValue::Black();
}

/// Colour 0, like one that the table lacks, is no background at all: the word only ends the one in force.
Token Highlight(TokenKind kind, const Document& document, std::optional<int> index)
{
    if (index > 0 && IsInTable(document, *index))
        return {kind, document.colorTable[*index]};
    return {kind, false};
}

ColorValue Grey(int shading)
{
    // No shading is white and full shading black: 2500 gives 255 - 63 = 192. Clamping keeps the
    // level within a byte.
    const auto level = static_cast<quint8>(255 - std::clamp(shading, 0, FullShading) * 255 / FullShading);
    return {level, level, level};
}

int TableDepth(std::optional<int> number)
{
    if (number > Limits::TableDepth)
        throw RtfError("The document's tables are nested too deeply.");
    // A missing number compares as less than any int, so it passes the limit above and, like a
    // negative one, gives depth 1.
    return number >= 0 ? *number : 1;
}

QString UnicodeText(int code)
{
    // Codes above 0xFFFF become a surrogate pair. Others keep their low 16 bits, so the signed
    // -3913 gives 0xF0B7.
    if (code > 0xFFFF && code <= QChar::LastValidCodePoint)
        return QStringView(QChar::fromUcs4(code)).toString();
    return QChar(static_cast<char16_t>(code));
}

QString ClockText(Value form, const QDateTime& now)
{
    const QLocale locale;
    if (form == Value::Time)
        return locale.toString(now.time(), QLocale::ShortFormat);
    QString pattern = locale.dateFormat(form == Value::ShortDate ? QLocale::ShortFormat : QLocale::LongFormat);
    // A long pattern such as "dddd, MMMM d" becomes "ddd, MMM d".
    if (form == Value::AbbreviatedDate)
        pattern.replace("dddd", "ddd").replace("MMMM", "MMM");
    return locale.toString(now.date(), pattern);
}

Token MakeToken(const ControlWord& word, std::optional<int> number, const Document& document, const Clock& clock)
{
    const TokenKind kind = word.kind;
    const int n = number.value_or(0);
    switch (word.value) {
    case Value::None:
        break;
    case Value::Fixed:
        return {kind, word.constant};
    case Value::Switch:
        // A missing number differs from 0, so \b and \b1 switch on and \b0 switches off.
        return {kind, number != 0};
    case Value::Off:
        return {kind, false};
    case Value::OnAtOne:
        return {kind, n == 1};
    case Value::Number:
        return {kind, n};
    case Value::Byte:
        return {kind, n & 0xFF};
    case Value::TableDepth:
        return {kind, TableDepth(number)};
    case Value::Twips:
        return {kind, UnitValue::Twips(n)};
    case Value::HalfPoints:
        return {kind, UnitValue::FromHalfPoint(number.value_or(StandardFontSize))};
    case Value::Pixels:
        return {kind, UnitValue::Pixels(n)};
    case Value::Offset:
        return {kind, UnitValue::FromHalfPoint(number == 0 ? 0 : word.constant * (n > 0 ? n : StandardOffset))};
    case Value::Color:
        return {kind, ColorByIndex(document, number.value_or(-1))};
    case Value::Highlight:
        return Highlight(kind, document, number);
    case Value::Shading:
        return {kind, Grey(n)};
    case Value::CodePage:
        return {kind, TextEncoding::Resolve(n)};
    case Value::CharSet:
        // A character set that is not known gives 0, which Resolve turns into AnsiCodePage.
        return {kind, TextEncoding::Resolve(TextEncoding::GetCodePage(n))};
    case Value::Character:
        return {kind, UnicodeText(word.constant)};
    case Value::Unicode:
        return {kind, UnicodeText(n)};
    case Value::ShortDate:
    case Value::LongDate:
    case Value::AbbreviatedDate:
    case Value::Time:
        return {kind, ClockText(word.value, clock())};
    }
    return kind;
}

} // namespace

Token GetControlWord(std::string_view name, std::optional<int> number, const Document& document, const Clock& clock)
{
    const ControlWord* word = ControlWord::Named(name);
    if (!word)
        return {TokenKind::Generic, GenericWord{QString::fromLatin1(QByteArrayView(name)), number}};
    // A known font goes into the token itself; a number that the table lacks falls through and
    // stays a FontRef with that number.
    if (word->kind == TokenKind::FontRef) {
        if (const auto font = document.fontTable.find(number.value_or(0)); font != document.fontTable.end())
            return {TokenKind::Font, font->second};
    }
    return MakeToken(*word, number, document, clock);
}

} // namespace halcyra
