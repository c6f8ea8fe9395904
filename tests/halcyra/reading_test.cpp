/*
 * Parses RTF given as strings, bytes or streams and checks the resulting Document: its text,
 * pictures, font and colour tables and information. Text and TextOf reduce a document to its
 * characters for the tests of escapes and code pages. The last test runs the whole conversion and
 * expects an RtfError with a telling message.
 */
#include "halcyra/conversion.h"
#include "halcyra/reading/parser.h"
#include "halcyra/rtf_error.h"
#include "halcyra/tokens/picture.h"

#include <QBuffer>
#include <QLocale>

namespace halcyra::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Joins the text tokens in document order. The font table is passed over, or its font names would
// be mixed into the result.
QString TextOf(const Document& document)
{
    QString text;
    document.Flatten([](const Group& group) { return !group.HasDestination(TokenKind::FontTable); },
                     [&](const Token& token) {
                         if (token.Is(TokenKind::Text))
                             text += token.As<QString>();
                     });
    return text;
}

QString Text(const QString& rtf)
{
    return TextOf(Parser::Parse(rtf));
}

TEST(RtfReading, ReadsEscapesAndUnicode)
{
    // clang-format off
    ExpectAll(Text, {
        {R"({\b a\{b\}c\\d})", R"(a{b}c\d)"},
        {"{a\r\nb\\~\\emdash c\\1}", "ab\u00A0—c"},
        {R"({\u8364 x\u8364\'80\u8364\{!})", "€€€!"},
        {R"({{\uc0\u8364 x}\u8364 x{\uc2\u8364 xyz}})", "€x€€z"},
        {R"({\u-10179?\u-8704?})", "😀"},
        {R"({\uc9{\u8364}a\u8364{b}\u252\u223\b c})", "€a€büßc"},
        {R"({\upr{an{s}\}i}{\*\ud{unicode}}})", "unicode"},
        {" {a}} \r\n{b{c", "abc"},
        {QString("{a}") + QChar(0) + "rubbish", "a"},
    });
    // clang-format on
}

// The font's charset sets the code page until its group ends. The second byte of a character may
// be written as a plain letter or an escaped backslash, as in \'83A and \'95\\, and still belongs
// to the byte before it.
TEST(RtfReading, DecodesBytesInTheCodePageOfTheirGroup)
{
    // clang-format off
    ExpectAll(Text, {
        {R"({\'e9\ansi\'80\ansicpg0\'e9})", "é€é"},
        {R"({\ansicpg1251\'c4{\mac\'8e}\'e0\pc\'81})", "Дéаü"},
        {R"({{\fonttbl{\f1\fcharset128 J;}{\f2\fcharset161 G;}}{\f1\'93\'fa\'83A\'95\\}\'e9\f2\'e1})", "日ア表éα"},
        {R"({\ansicpg936\'d6\'d0\ansicpg949\'c7\'d1\ansicpg950\'a4\'a4\ansicpg65001\'c3\'a9})", "中한中é"},
        {R"({{\fonttbl{\f1\fcharset78 Unused;}}a})", "a"},
    });
    // clang-format on
}

TEST(RtfReading, DecodesRawBytesOfAStreamWhole)
{
    // The second byte of this character is a backslash; the padding puts it on either side of a block's end.
    for (const int padding : {4077, 4078, 4079, 4080, 4081}) {
        // Mark and header take 16 bytes, so a padding of 4079 puts 0x95 at offset 4095 and its
        // backslash at 4096.
        QByteArray bytes = "\xEF\xBB\xBF{\\ansicpg932 " + QByteArray(padding, 'x') + "\x95\x5C\\ansi\xE9}";
        QBuffer stream(&bytes);
        ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
        EXPECT_EQ(TextOf(Parser::Parse(stream)), QString(padding, u'x') + "表é");
    }
    EXPECT_EQ(TextOf(Parser::Parse(QByteArray("{\\ansicpg65001 \xF0\x9F\x98\x80{\xE2}a}"))), "😀\uFFFDa");
    EXPECT_EQ(TextOf(Parser::Parse(QByteArray(4096, ' ') + "{a}")), "");
}

// Two bytes give two marks, and reading goes on: ASCII stays legible, and a later code page or the
// end of the group makes \'e9 readable again.
TEST(RtfReading, GivesAReplacementForEachByteThatCannotBeDecoded)
{
    // Code page 99 does not exist, and this system knows no decoder for 20261.
    // clang-format off
    ExpectAll(Text, {
        {R"({a\ansicpg99\'e9\'e8 b\ansicpg1252\'e9})", "a\uFFFD\uFFFD bé"},
        {R"({a{\b\cpg20261\'c1\'e9}\'e9})", "a\uFFFD\uFFFDé"},
    });
    // clang-format on
    EXPECT_EQ(TextOf(Parser::Parse(QByteArray("{\\ansicpg20261 a\xC1\xE9}"))), "a\uFFFD\uFFFD");
}

TEST(RtfReading, TakesEveryByteAfterBinAsData)
{
    for (const char first : {'{', '}', '\\', '\0', '\n', '\xE9'}) {
        // Three bytes, as \bin3 announces. Read as RTF, they would open or close groups or start a
        // control word.
        const QByteArray data = first + QByteArray("}\xFF");
        const QByteArray rtf = R"({{\pict\bin3 )" + data + R"(}{\pict 0aFf}after})";
        for (const RtfSource& source : {RtfSource(rtf), RtfSource(QString::fromLatin1(rtf.data(), rtf.size()))}) {
            const Document document = Parser::Parse(source);
            EXPECT_EQ(Picture(document.contents.at(0).As<Group>()).bytes, data);
            EXPECT_EQ(Picture(document.contents.at(1).As<Group>()).bytes, "\x0A\xFF");
            EXPECT_EQ(TextOf(document), "after");
        }
    }
}

// Nested groups such as \falt add nothing to a font's name. Colours are referred to by position,
// so empty entries keep their place.
TEST(RtfReading, FillsTheFontAndColourTables)
{
    const Document document = Parser::Parse(
        QString(R"({{\fonttbl{\f0\fswiss\fcharset204{\*\panose 02}Arial{\*\falt X};}\f1\froman Times;\f2 Courier New;})"
                R"({\colortbl;;\red255\green128\blue0;\caccentone\ctint255\red1\green2\blue3;}})"));
    EXPECT_EQ(document.fontTable.at(0).name, "Arial");
    EXPECT_EQ(document.fontTable.at(0).category, FontFamilyCategory::Swiss);
    EXPECT_EQ(document.fontTable.at(0).codePage, 1251);
    EXPECT_EQ(document.fontTable.at(1).name, "Times");
    EXPECT_EQ(document.fontTable.at(2).name, "Courier New");
    EXPECT_EQ(document.colorTable, (std::vector<ColorValue>{{}, {}, {255, 128, 0}, {1, 2, 3}}));
}

TEST(RtfReading, ReadsTheInformationGroupAndPassesOverAnEmptyDate)
{
    const Document document = Parser::Parse(QString(
        R"({{\info{\title Notes}{\creatim\yr2021\mo4\dy19\hr10\min30}{\printim\yr0\mo0\dy0}{\vern7}\nofpages3\id9}})"));
    // A word without a TokenKind of its own is stored under its name, as id is.
    const decltype(document.information) expected{
        {TokenKind::Title, QString("Notes")},
        {TokenKind::CreateTime, QDateTime(QDate(2021, 4, 19), QTime(10, 30))},
        {TokenKind::InternalVersion, 7},
        {TokenKind::NumPages, 3},
        {QString("id"), 9},
    };
    EXPECT_TRUE(document.information == expected);
}

TEST(RtfReading, InsertsTheDate)
{
    QLocale::setDefault(QLocale(QLocale::German));
    const Document document =
        Parser::Parse(QString(R"({\chdpl|\chtime})"), [] { return QDateTime(QDate(2021, 4, 19), QTime(10, 30)); });
    // The default locale holds for the whole process, so it is set back before other tests run.
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(TextOf(document), "Montag, 19. April 2021|10:30");
}

TEST(RtfReading, RefusesWhatIsMalformedOrOutOfProportion)
{
    // The paragraphs lie in a single group, but each is one list level deeper, so counting braces
    // would not stop them.
    QString deepList = R"({\pn)";
    for (int level = 0; level < 1000; ++level)
        deepList += QString(R"(\ilvl%1 a\par)").arg(level);
    const Case cases[] = {
        {"{a}b", "Non-whitespace characters were found after the end of the file"},
        {R"({\'g0})", "hexadecimal"},
        {R"({\'e)", "hexadecimal"},
        {R"({\fs-})", "number"},
        {R"({\fs2147483648})", "number"},
        {R"({{\pict 8G}})", "hexadecimal"},
        {R"({{\pict\bin2000000000 a}})", "2000000000 bytes"},
        {R"({{\pict\bin-1 a}})", "-1 bytes"},
        {R"({\intbl\itap2000000000 a})", "too deeply"},
        {QString(100000, u'{'), "too deeply"},
        {deepList, "too deeply"},
        {R"({\trowd)" + QString(R"(\cellx9)").repeated(5000), "too many cells"},
    };
    for (const Case& row : cases) {
        // Converts rather than just parses, so that limits on the output count too. The input is
        // cut to 40 characters in the message, as one case has 100000.
        EXPECT_THAT([&] { Rtf::ToHtml(row.rtf); }, ThrowsMessage<RtfError>(HasSubstr(row.expected.toStdString())))
            << row.rtf.left(40).toStdString();
    }
}

} // namespace
} // namespace halcyra::test
