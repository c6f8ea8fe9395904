/*
 * Finds decoders for code page numbers and uses them to decode bytes and to measure how many bytes
 * one character takes. Decode and CharacterLength both get a fresh decoder from NewDecoder for
 * each call, so no half-read character carries over from one call to the next. For a font's
 * character set the order is GetCodePage and then Resolve, which puts the ANSI code page in place
 * of 0 and of the symbol one.
 */
#include "halcyra/reading/text_encoding.h"

#include <QByteArrayList>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace halcyra::TextEncoding {
namespace {

// Ties a code page number to a name under which a decoder may be known. A row is no promise that a
// decoder exists: that depends on what Qt supports where the program runs.
struct CodePage {
    int number;
    const char* name;
};

// Ties the number that \fcharset gives to a code page, as 134 to 936 and 238 to 1250.
struct CharSet {
    int number;
    int codePage;
};

// clang-format off
constexpr CodePage CodePages[] = {
    {37, "IBM037"}, {437, "IBM437"}, {500, "IBM500"}, {708, "ASMO-708"}, {720, "DOS-720"}, {737, "ibm737"},
    {775, "ibm775"}, {850, "ibm850"}, {852, "ibm852"}, {855, "IBM855"}, {857, "ibm857"}, {858, "IBM00858"},
    {860, "IBM860"}, {861, "ibm861"}, {862, "DOS-862"}, {863, "IBM863"}, {864, "IBM864"}, {865, "IBM865"},
    {866, "cp866"}, {869, "ibm869"}, {870, "IBM870"}, {874, "windows-874"}, {875, "cp875"}, {932, "shift_jis"},
    {936, "gb2312"}, {949, "ks_c_5601-1987"}, {950, "big5"}, {1026, "IBM1026"}, {1047, "IBM01047"}, {1140, "IBM01140"},
    {1141, "IBM01141"}, {1142, "IBM01142"}, {1143, "IBM01143"}, {1144, "IBM01144"}, {1145, "IBM01145"},
    {1146, "IBM01146"}, {1147, "IBM01147"}, {1148, "IBM01148"}, {1149, "IBM01149"}, {1200, "utf-16"},
    {1201, "utf-16BE"}, {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"}, {1253, "windows-1253"},
    {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"}, {1257, "windows-1257"},
    {1258, "windows-1258"}, {1361, "Johab"}, {10000, "macintosh"}, {10001, "x-mac-japanese"},
    {10002, "x-mac-chinesetrad"}, {10003, "x-mac-korean"}, {10004, "x-mac-arabic"}, {10005, "x-mac-hebrew"},
    {10006, "x-mac-greek"}, {10007, "x-mac-cyrillic"}, {10008, "x-mac-chinesesimp"}, {10010, "x-mac-romanian"},
    {10017, "x-mac-ukrainian"}, {10021, "x-mac-thai"}, {10029, "x-mac-ce"}, {10079, "x-mac-icelandic"},
    {10081, "x-mac-turkish"}, {10082, "x-mac-croatian"}, {12000, "utf-32"}, {12001, "utf-32BE"},
    {20000, "x-Chinese-CNS"}, {20001, "x-cp20001"}, {20002, "x-Chinese-Eten"}, {20003, "x-cp20003"},
    {20004, "x-cp20004"}, {20005, "x-cp20005"}, {20105, "x-IA5"}, {20106, "x-IA5-German"}, {20107, "x-IA5-Swedish"},
    {20108, "x-IA5-Norwegian"}, {20127, "us-ascii"}, {20261, "x-cp20261"}, {20269, "x-cp20269"}, {20273, "IBM273"},
    {20277, "IBM277"}, {20278, "IBM278"}, {20280, "IBM280"}, {20284, "IBM284"}, {20285, "IBM285"}, {20290, "IBM290"},
    {20297, "IBM297"}, {20420, "IBM420"}, {20423, "IBM423"}, {20424, "IBM424"}, {20833, "x-EBCDIC-KoreanExtended"},
    {20838, "IBM-Thai"}, {20866, "koi8-r"}, {20871, "IBM871"}, {20880, "IBM880"}, {20905, "IBM905"},
    {20924, "IBM00924"}, {20932, "EUC-JP"}, {20936, "x-cp20936"}, {20949, "x-cp20949"}, {21025, "cp1025"},
    {21866, "koi8-u"}, {28591, "iso-8859-1"}, {28592, "iso-8859-2"}, {28593, "iso-8859-3"}, {28594, "iso-8859-4"},
    {28595, "iso-8859-5"}, {28596, "iso-8859-6"}, {28597, "iso-8859-7"}, {28598, "iso-8859-8"}, {28599, "iso-8859-9"},
    {28603, "iso-8859-13"}, {28605, "iso-8859-15"}, {29001, "x-Europa"}, {38598, "iso-8859-8-i"},
    {50220, "iso-2022-jp"}, {50221, "csISO2022JP"}, {50222, "iso-2022-jp"}, {50225, "iso-2022-kr"},
    {50227, "x-cp50227"}, {51932, "euc-jp"}, {51936, "EUC-CN"}, {51949, "euc-kr"}, {52936, "hz-gb-2312"},
    {54936, "GB18030"}, {57002, "x-iscii-de"}, {57003, "x-iscii-be"}, {57004, "x-iscii-ta"}, {57005, "x-iscii-te"},
    {57006, "x-iscii-as"}, {57007, "x-iscii-or"}, {57008, "x-iscii-ka"}, {57009, "x-iscii-ma"}, {57010, "x-iscii-gu"},
    {57011, "x-iscii-pa"}, {65000, "utf-7"}, {65001, "utf-8"},
};

constexpr CharSet CharSets[] = {
    {0, 1252}, {2, 42}, {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002}, {83, 10005}, {84, 10004},
    {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029}, {89, 10007}, {128, 932}, {129, 949}, {130, 1361}, {134, 936},
    {136, 950}, {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},
    {238, 1250}, {254, 437}, {255, 850},
};
// clang-format on

constexpr int EastAsianCodePages[] = {874, 932, 936, 949, 950, 20932, 51932, 51936, 51949};
// In bytes. UTF-8 and GB18030 have characters of this length.
constexpr qsizetype LongestCharacter = 4;

// Null for a number that the table lacks; NewDecoder then has just the "windows-" name to try.
const char* NameOf(int codePage)
{
    const auto* found = std::ranges::find(CodePages, codePage, &CodePage::number);
    return found == std::end(CodePages) ? nullptr : found->name;
}

std::optional<QStringDecoder> NewDecoder(int codePage)
{
    // The number goes first: under some names, such as "gb2312", only a part of the code page is known.
    QByteArrayList names{"windows-" + QByteArray::number(codePage)};
    if (const char* name = NameOf(codePage))
        names.append(name);
    for (const QByteArray& name : names) {
        // A name that Qt does not know gives an invalid decoder, and the next one gets its turn:
        // 65001 tries windows-65001 and then utf-8.
        if (QStringDecoder decoder(name.constData()); decoder.isValid())
            return decoder;
    }
    return std::nullopt;
}

} // namespace

int GetCodePage(int charSet)
{
    const auto* found = std::ranges::find(CharSets, charSet, &CharSet::number);
    // 0 stands for an unknown character set, so callers pass the result through Resolve before
    // they decode with it.
    return found == std::end(CharSets) ? 0 : found->codePage;
}

int Resolve(int codePage)
{
    return codePage == 0 || codePage == SymbolFakeCodePage ? AnsiCodePage : codePage;
}

QString Decode(QByteArrayView bytes, int codePage)
{
    std::optional<QStringDecoder> decoder = NewDecoder(codePage);
    // With no decoder, each byte becomes one replacement character, so the length still tells how
    // much was there.
    if (!decoder)
        return {bytes.size(), QChar::ReplacementCharacter};
    const QString text = decoder->decode(bytes);
    // A decoder gives nothing for a character that is cut short. One replacement character then
    // stands in, as RtfReader::Read takes the first unit of the result and so needs at least one.
    // Empty input stays empty.
    return text.isEmpty() && !bytes.isEmpty() ? QString(QChar::ReplacementCharacter) : text;
}

// The bytes must start where a character starts. The result is at least 1, even for empty input,
// so the reader moves on over bytes that cannot be decoded, but has to have a byte left when it
// asks.
qsizetype CharacterLength(QByteArrayView bytes, int codePage)
{
    std::optional<QStringDecoder> decoder = NewDecoder(codePage);
    for (qsizetype length = 1; decoder && length <= std::min(bytes.size(), LongestCharacter); ++length) {
        // The decoder remembers the bytes of an unfinished character and gives text once it is
        // complete. In UTF-8, C3 gives nothing and A9 then gives é, so the length is 2.
        const QString text = decoder->decode(bytes.sliced(length - 1, 1));
        // A broken character gives up its first byte only: the next may be a brace.
        if (!text.isEmpty())
            return text.front() == QChar::ReplacementCharacter ? 1 : length;
    }
    // Reached without a decoder, or when the input or the limit runs out before a character is
    // complete.
    return 1;
}

bool IsEastAsian(int codePage)
{
    // The list stands apart from CodePages: a code page added there counts as East Asian only if
    // it is added to this one as well.
    return std::ranges::find(EastAsianCodePages, codePage) != std::end(EastAsianCodePages);
}

} // namespace halcyra::TextEncoding
