/*
 * Measures how the time of Rtf::ToHtml() grows with the length of its input. One body is repeated
 * between a fixed header and a closing brace, and 2,000 copies are compared with 200. Time that
 * grows in step with the length gives a ratio near 10, and quadratic growth one near 100.
 */
#include "bench/figures.h"
#include "halcyra/rtf.h"

namespace pavilune::bench {
namespace {

constexpr int ShortCopies = 200;
constexpr int Rounds = 5;

// What a word processor writes: tables of fonts, colours and lists, then styled text in three scripts, a link, a
// nested list, a table and a picture.
constexpr char Header[] =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset204 Times New Roman;})"
    R"({\f2\fnil\fcharset128 MS Mincho;}}{\colortbl;\red192\green0\blue0;\red0\green0\blue255;})"
    R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23\levelstartat1{\leveltext\'01\u8226 ?;}\fi-360\li720})"
    R"({\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}\fi-360\li1440}\listid1}})"
    R"({\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}}{\info{\title Bericht}})"
    "\n";

// Closes every group that it opens, so it can be repeated any number of times. The text mixes
// bytes that depend on the charset of the current font with Unicode escapes, whose question marks
// are the fallback characters that a reader has to skip.
constexpr char Body[] =
    R"({\pard\outlinelevel0\sb240\sa120\b\fs32 Reisebericht \u1054?\u1090?\u1095?\u1105?\u1090? \u22577?\u21578?\par})"
    R"(\pard\sa120\qj Ein Absatz mit {\b fettem}, {\i kursivem} und {\cf1\ul farbigem} Text: Gr\'f6\'dfe, Stra\'dfe.)"
    R"( {\f1\'d1\'fa\'e5\'f8\'fc \'e6\'e5 \'e5\'f9\'b8.} {\f2\'93\'fa\'96\'7b\'8c\'ea\'82\'c5\'82\'b7\'81\'42})"
    R"( \u26085?\u26412?\u35486?. {\field{\*\fldinst HYPERLINK "https://example.org/a?b=1&c=2"})"
    R"({\fldrslt\ul\cf2 Verweis}}\par)"
    "\n"
    R"(\pard\ls1\ilvl0\li720\fi-360{\listtext\'b7\tab}Erster Punkt\par)"
    R"(\pard\ls1\ilvl1\li1440\fi-360{\listtext 1.\tab}Unterpunkt\par)"
    R"(\pard\ls1\ilvl0\li720\fi-360{\listtext\'b7\tab}Zweiter Punkt\par)"
    "\n"
    R"(\trowd\trgaph108\clbrdrb\brdrs\brdrw10\cellx2880\clbrdrb\brdrs\brdrw10\cellx5760\cellx8640)"
    R"(\pard\intbl J\'fcrgen\cell \u1054?\u1083?\u1100?\u1075?\u1072?\cell \u33457?\u23376?\cell\row)"
    "\n"
    R"(\pard{\*\shppict{\pict\pngblip\picw2\pich2\picwgoal300\pichgoal300 89504e470d0a1a0a0000000d49484452}})"
    R"({\nonshppict{\pict\wmetafile8 0100090000}}\par)"
    "\n";

QString Document(int copies)
{
    // The header leaves the outermost group open, and the last brace closes it.
    return Header + QString(Body).repeated(copies) + u'}';
}

double TimeToConvert(int copies)
{
    // Built before the clock starts, so only the conversion is timed.
    const QString rtf = Document(copies);
    QString html;
    const double time = Time([&] { html = halcyra::Rtf::ToHtml(rtf); });
    // Each copy holds this text once, so 200 copies must give 200 matches. A converter that
    // stopped early would otherwise look fast.
    Require(html.count(u"Zweiter Punkt") == copies, "The document was not converted whole.");
    return time;
}

} // namespace

Ratio RtfScale()
{
    return Compare(Rounds, [] { return TimeToConvert(10 * ShortCopies); }, [] { return TimeToConvert(ShortCopies); });
}

} // namespace pavilune::bench
