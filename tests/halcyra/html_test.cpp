/*
 * Converts RTF fragments and compares the HTML with exact strings. The tables of cases go through
 * Structure, which drops styles and column groups, or through Html, which keeps the styles; both
 * cut off the plain outer div, so a case that starts a new section or page expects an unbalanced
 * closing and opening div. Further tests call Rtf::ToHtml with settings or a writer of their own,
 * and the last two drive HtmlTextWriter directly.
 */
#include "halcyra/conversion.h"
#include "halcyra/html/html_text_writer.h"
#include "halcyra/interpreting/i_html_writer.h"

namespace halcyra::test {
namespace {

// The wrapper of a paragraph without formats of its own, as Html returns it. Structure strips the
// style, so its cases spell out a bare p.
QString Paragraph(const QString& content)
{
    return R"(<p style="margin:0;">)" + content + "</p>";
}

// An empty p collapses in a browser, hence the br in it; a br at a paragraph's end shows no
// further line, hence the no-break space after it. The last \par opens no new paragraph. An
// unknown group is dropped with its text if it starts with \*, whereas {\foo d} leaves its d.
// Outline levels count from 0, so 1 gives h2, and 6 is already plain text.
TEST(RtfToHtml, WritesParagraphsAndBreaks)
{
    // clang-format off
    ExpectAll(Structure, {
        {R"(a\par\par b\line c\line\par)", "<p>a</p><p><br></p><p>b<br>c<br>&nbsp;</p>"},
        {"a\\\r\nb", "<p>a</p><p>b</p>"},
        {R"(<a>   & "b")", R"(<p>&lt;a&gt; &nbsp;&nbsp;&amp; "b"</p>)"},
        {R"(\outlinelevel1 a\par\outlinelevel6 b)", "<h2>a</h2><p>b</p>"},
        {R"(a\sect b)", "<p>a</p></div><div><p>b</p>"},
        {R"(a{\v b}{\*\foo c}{\foo d}{\header e}{\footerr f}{\pntext g}{\listtext h}{\info i})", "<p>ad</p>"},
        {R"(a\objattph\objattph)", R"(<p>a<span data-index="0"></span><span data-index="1"></span></p>)"},
    });
    // clang-format on
    EXPECT_EQ(Html(R"(a\page b)"),
              Paragraph("a") + R"(</div><div style="font-size:12pt;page-break-before:always;">)" + Paragraph("b"));
}

// The nesting is strong, em, u, s, sup, whatever the order of the control words. When bold ends
// before italics, both elements close and em opens anew, since HTML elements can't overlap. A
// bookmark's end without a start, as y here, writes nothing.
TEST(RtfToHtml, NestsInlineElementsInAFixedOrder)
{
    // clang-format off
    ExpectAll(Structure, {
        {R"(\super\strike\ul\i\b a)", "<p><strong><em><u><s><sup>a</sup></s></u></em></strong></p>"},
        {R"(\b a\i b\b0 c\plain d)", "<p><strong>a<em>b</em></strong><em>c</em>d</p>"},
        {R"(\uldb a\ulnone b\super c\sub d\nosupersub e)", "<p><u>a</u>b<sup>c</sup><sub>d</sub>e</p>"},
        {R"({\*\bkmkstart x}a{\*\bkmkend y}b{\*\bkmkend x}c)", R"(<p><a id="x">ab</a>c</p>)"},
    });
    // clang-format on
}

TEST(RtfToHtml, WritesCharacterStyles)
{
    // clang-format off
    ExpectAll(Html, {
        {R"(a{\cf1 b}{\cf1\b c}{\cf0\fs24 d})",
         Paragraph(R"(a<span style="color:#FF0000;">b<strong>c</strong></span>d)")},
        {R"(a{\cf1\b b})", Paragraph(R"(a<strong style="color:#FF0000;">b</strong>)")},
        {R"(a\fs21\up4 b)", Paragraph(R"(a<span style="font-size:10.5pt;top:-2.7px;position:relative;">b</span>)")},
        // A shift of 0 ends the shift, and a word without a number shifts by 3 points.
        {R"(a\up6 b\up0 c\dn d)", Paragraph(R"(a<span style="top:-4px;position:relative;">b</span>)"
                                           R"(<span style="top:0;position:relative;">c</span>)"
                                           R"(<span style="top:4px;position:relative;">d</span>)")},
        {R"(\ulwave\ulc2\strike a)",
         Paragraph(R"(<u style="text-decoration-style:wavy;text-decoration-color:#0000FF;"><s>a</s></u>)")},
        // The formats of a paragraph's first run do not spread to the others.
        // Colour 0, or one that the table lacks, is no highlight.
        {R"(\highlight2 a\highlight0 b{\highlight9 c}\cb2 d\cb e\chcbpat2 f\chcbpat3 g)",
         Paragraph(R"(<span style="background:#0000FF;">a</span>bc<span style="background:#0000FF;">d</span>e)"
                   R"(<span style="background:#0000FF;">f</span>g)")},
        {R"({\cf1\fs40\highlight2 a}b)",
         R"(<p style="color:#FF0000;font-size:20pt;margin:0;"><span style="background:#0000FF;">a</span>)"
         R"(<span style="font-size:12pt;color:#000000;">b</span></p>)"},
    });
    // clang-format on
}

// Font 1 has a quotation mark and a semicolon in its name. The mark must be escaped twice, with a
// backslash for CSS and as an entity for the attribute, or top:0 would become a style of its own.
// Since the outer div names a font here, Html does not cut it off, and the expected text includes
// it.
TEST(RtfToHtml, WritesFontsSafely)
{
    EXPECT_EQ(Html(R"(\deff9{\fonttbl{\f3\froman New Roman;}{\f1\fcharset128 x";top:0;}}\f3 a\f1 b  c)"),
              R"(<div style="font-size:12pt;font-family:&quot;New Roman&quot;, serif;">)" +
                  Paragraph(R"(a<span style="font-family:&quot;x\&quot;;top:0&quot;;">b &#8199;c</span>)") + "</div>");
}

// Lengths are in twips, 15 to a pixel: \sb240 is 16px, \li720 is 48px and \fi-360 is -24px. Of
// \qr\qc the later word wins. Neighbouring paragraphs with equal borders share one div, which
// \pard ends. A bullet without an indent of its own gets a margin of 72px.
TEST(RtfToHtml, WritesParagraphStyles)
{
    const QString dotted = R"(\brdrdot\brdrw30\brdrcf1)";
    // clang-format off
    ExpectAll(Html, {
        {R"(\sb240\li720 a\par\pard b)", R"(<p style="margin:16px 0 0 48px;">a</p>)" + Paragraph("b")},
        {R"(\qr\qc\fi-360\sl480\shading2500 a)",
         R"(<p style="text-align:center;text-indent:-24px;line-height:2.4;background:#C0C0C0;margin:0;">a</p>)"},
        {R"(\sl240 a)", Paragraph("a")},
        {QString(R"(\brdrt%1\brdrr%1\brdrb%1\brdrl%1 a\par b\par\pard c)").arg(dotted),
         R"(<div style="border:2px dotted #FF0000;">)" + Paragraph("a") + Paragraph("b") + "</div>" + Paragraph("c")},
        {R"(\brdrt\brdrdb\brdrb\brdrhair\brdrw1 a)",
         R"(<div style="border-top:3px double;border-bottom:none;">)" + Paragraph("a") + "</div>"},
        {R"({\pn\pnlvlblt}\li720\fi-360 a)", R"(<ul style="margin:0 0 0 48px;padding-left:0;"><li>a</li></ul>)"},
        {R"({\pn\pnlvlblt}a)", R"(<ul style="margin:0 0 0 72px;padding-left:0;"><li>a</li></ul>)"},
    });
    // clang-format on
}

// Text before a tab is not measured: with stops every 300 twips, two tabs after a make a gap of 2
// * 20 = 40px. Past the last set stop the default of 48px is added, so three tabs with stops at 10
// and 30px give 30 + 48 = 78. A leading tab goes into the indent: from 20px the stop at 10 is
// already passed, and the next is 30. A tab at a paragraph's end is dropped.
TEST(RtfToHtml, TurnsTabsIntoIndentsAndGaps)
{
    const auto gap = [](int width) {
        return QString(R"(<span style="display:inline-block;width:%1px"></span>)").arg(width);
    };
    // clang-format off
    ExpectAll(Html, {
        {R"(\deftab300 a\tab\tab b\tab\par)", Paragraph("a" + gap(40) + "b")},
        {R"(a\tab{b}c)", Paragraph("a" + gap(48) + "bc")},
        {R"(\tx150\tqc\tx450 a\line\tab\tab\tab b)", Paragraph("a<br>" + gap(78) + "b")},
        {R"(\fi300\tx150\tx450\tab a\par b)",
         R"(<p style="text-indent:30px;margin:0;">a</p><p style="text-indent:20px;margin:0;">b</p>)"},
    });
    // clang-format on
}

// An item of a higher level ends the deeper lists, so e starts again at 1. A plain paragraph
// closes the list but not its count: a was number 3, so c continues with start 4. A level that the
// list lacks, as \ilvl5 here, leaves a plain paragraph.
TEST(RtfToHtml, NestsAndNumbersLists)
{
    // \ls1 leads to list 7, with letters from 3, numbers from 1 and bullets on its three levels;
    // \ls2 leads to list 8, whose level has no number or bullet.
    const QString lists = R"({\*\listtable{\list{\listlevel\levelnfc4\levelstartat3}{\listlevel\levelnfc0)"
                          R"(\levelstartat1}{\listlevel\levelnfc23}\listid7}{\list{\listlevel\levelnfc255}\listid8}})"
                          R"({\listoverridetable{\listoverride\listid7\ls1}{\listoverride\listid8\ls2}})";
    // clang-format off
    ExpectAll([&](const QString& body) { return Structure(lists + body); }, {
        {R"(\ls1 a\par\ilvl1 b\par\ilvl2 c\par\ilvl0 d\par\ilvl1 e\par)",
         R"(<ol type="a" start="3"><li>a<ol><li>b<ul><li>c</li></ul></li></ol></li>)"
         "<li>d<ol><li>e</li></ol></li></ol>"},
        {R"(\ls1 a\par\pard b\par\ls1 c\par)",
         R"(<ol type="a" start="3"><li>a</li></ol><p>b</p><ol type="a" start="4"><li>c</li></ol>)"},
        {R"(\ls9 a\par\ls1\ilvl5 b\par\pard\ls2\outlinelevel0 c)", "<p>a</p><p>b</p><h1>c</h1>"},
        // A list that is not defined leaves plain paragraphs.
        {R"({\*\listoverridetable{\listoverride\listid9\ls3}}\ls3 a\par\ls1 b)",
         R"(<p>a</p><ol type="a" start="3"><li>b</li></ol>)"},
        {R"({\*\pn\pnlvlblt}a\par\pard{\*\pn\pnucrm}b\par)", R"(<ul><li>a</li></ul><ol type="I"><li>b</li></ol>)"},
    });
    // clang-format on
}

// Instructions may be split over several groups and are joined before they are read. Notes are
// numbered through the whole document, but their texts stand at the end of the page that refers to
// them: note 1 comes before the div of the second page.
TEST(RtfToHtml, WritesLinksAndFootnotes)
{
    // The underlined result shows whether a link was made: inside a link the underline is left
    // out, while PAGE keeps it.
    const auto field = [](const QString& instruction) {
        return Structure(R"({\field{\*\fldinst )" + instruction + R"(}{\fldrslt\ul a}}b)");
    };
    // clang-format off
    ExpectAll(field, {
        {R"(HYPERLINK "x?a&b" )", R"(<p><a href="x?a&amp;b">a</a>b</p>)"},
        {R"({\f0 HYPER}{LINK \\l "top"}{\*\datafield 00})", R"(<p><a href="#top">a</a>b</p>)"},
        {R"({HYPERLINK "x" \\l "y" \\o "a tip" \\n})", R"(<p><a href="x#y" target="_blank" title="a tip">a</a>b</p>)"},
        {"PAGE", "<p><u>a</u>b</p>"},
    });
    // clang-format on
    EXPECT_EQ(
        Structure(R"(a{\footnote x}\page b{\footnote y}{\footnote z})"),
        R"(<p>a<a href="#footnote01" title="x"><sup>1</sup></a></p>)"
        R"(<hr><p><sup><a id="footnote01">1 </a></sup>x</p></div><div>)"
        R"(<p>b<a href="#footnote02" title="y"><sup>2</sup></a><a href="#footnote03" title="z"><sup>3</sup></a></p>)"
        R"(<hr><p><sup><a id="footnote02">2 </a></sup>y</p><p><sup><a id="footnote03">3 </a></sup>z</p>)");
}

// The goal of 1500 twips is 100px, which 50 percent scales to 50. No goal is given for the height,
// so the 7 of \pich counts, and 150 percent of it, 10.5, is rounded to 11.
TEST(RtfToHtml, WritesAPictureOnce)
{
    const QString picture = R"({\*\shppict{\pict\pngblip\picw9\picwgoal1500\picscalex50\pich7\picscaley150 89504e}})"
                            R"({\nonshppict{\pict\wmetafile8 00}})";
    EXPECT_EQ(Html(picture), Paragraph(R"(<img width="50" height="11" src="data:image/png;base64,iVBO">)"));

    RtfHtmlSettings settings;
    // An empty address from the getter leaves out the whole img, not just its src.
    settings.imageUriGetter = [](const Picture&) { return QString(); };
    EXPECT_FALSE(Rtf::ToHtml("{" + picture + "}", settings).contains("<img"));
}

// Spans follow from the cell edges of all rows; edges at 180 and 182 count as one, so the heading
// spans two columns and not three. Row properties may follow the cells and hold until the next
// \trowd. Without any \trowd the cells become plain paragraphs. In the styled table \clwWidth300
// makes the second column 20px wide, whatever its right edge says.
TEST(RtfToHtml, BuildsTables)
{
    // The properties of a nested row come after its cells. The \par in \nonesttables is meant for
    // readers without nested tables and must not show up as a paragraph.
    const QString nestRow = R"({\*\nesttableprops\trowd\cellx50\nestrow}{\nonesttables\par})";
    // Supplies the first and the last tags, so an argument with further cells or rows closes and
    // reopens td and tr itself.
    const auto table = [](const QString& rows) { return "<table><tr><td>" + rows + "</td></tr></table>"; };
    // clang-format off
    ExpectAll(Structure, {
        {R"(\trowd\cellx90\cellx180 a\cell b\par c\par d\cell\row\pard e)",
         table("a</td><td>b<p>c</p><p>d</p>") + "<p>e</p>"},
        {R"(\trowd\trhdr\cellx180 a\cell\row\trowd\cellx90\cellx182 b\cell c\cell\row)",
         R"(<table><thead><tr><td colspan="2">a</td></tr></thead>)"
         R"(<tbody><tr><td>b</td><td>c</td></tr></tbody></table>)"},
        {R"(\trowd\cellx90\cellx180 a\cell b\cell\row\intbl c\cell\trowd\cellx180\row\intbl d\cell\row)",
         table(R"(a</td><td>b</td></tr><tr><td colspan="2">c</td></tr><tr><td colspan="2">d)")},
        {QString(R"(\trowd\cellx90 a\par\itap2 b\nestcell%1\itap2 c\nestcell%1\itap1 d\cell\row)").arg(nestRow),
         table("a" + table("b</td></tr><tr><td>c") + "d")},
        {QString(R"(\trowd\cellx90\itap3 a\nestcell%1\itap2\nestcell%1\itap2 b\nestcell%1)"
                 R"(\itap1\cell\row)").arg(nestRow),
         table(table(table("a") + "</td></tr><tr><td>b"))},
        {R"(\trowd\cellx90\cellx180{\pn}a\par\pard\intbl b\par\outlinelevel0 c\cell\pard\intbl d\cell\row)",
         table("<ul><li>a</li></ul><p>b</p><h1>c</h1></td><td>d")},
        {R"(a\cell\clvertalt b\row c)", "<p>a</p><p>b</p><p>c</p>"},
    });
    // clang-format on
    EXPECT_EQ(Html(R"(\trowd\trleft150\trpaddl60\clvertalb\clcbpat1\clbrdrt\brdrs\brdrw15\cellx1500)"
                   R"(\clvertalc\clftsWidth3\clwWidth300\cellx3000 a\cell b\cell\row)"),
              R"(<table style="font-size:12pt;box-sizing:border-box;border-spacing:0;margin:0 0 0 10px;">)"
              R"(<colgroup><col style="width:100px"><col style="width:20px"></colgroup><tr>)"
              R"(<td style="vertical-align:bottom;background:#FF0000;border-top:1px solid;padding:0 0 0 4px;">a</td>)"
              R"(<td style="padding:0 0 0 4px;">b</td></tr></table>)");
}

// Logs the calls it gets as one string, so that a single comparison checks both their content and
// their order. Bold text is logged in capitals, a picture as its MIME type and Close as a full
// stop.
class RecordingWriter : public IHtmlWriter {
public:
    void AddText(const FormatContext& format, const QString& text) override
    {
        log += format.Has(TokenKind::Bold) ? text.toUpper() : text;
    }
    void AddBreak(const FormatContext&, TokenKind token, int count) override
    {
        log += QString(count, token == TokenKind::Tab ? u'\t' : u'\n');
    }
    void AddPicture(const FormatContext&, const Picture& picture) override { log += picture.MimeType(); }
    void Close() override { log += u'.'; }

    QString log;
};

TEST(RtfToHtml, GivesBackEncapsulatedHtmlButItsRtfFormToAnotherWriter)
{
    // What stands between \htmlrtf and \htmlrtf0 belongs to the RTF form alone, and the \htmltag
    // groups to the HTML alone. The bold group closes before the x, which is therefore logged in
    // lower case.
    const QString rtf = R"({\rtf1\fromhtml1{\*\htmltag84 <b>}\htmlrtf{\b\htmlrtf0 a<\htmlrtf}\tab\tab x)"
                        R"({\pict\jpegblip 00}\htmlrtf0{\*\htmltag92 </b>}\par})";
    EXPECT_EQ(Rtf::ToHtml(rtf), "<b>a&lt;</b>\r\n");

    RecordingWriter writer;
    Rtf::ToHtml(rtf, writer);
    EXPECT_EQ(writer.log, "A<\t\tximage/jpeg\n.");
}

// INPUT is known as void in capitals too and gets no end tag. The empty g inside svg closes
// itself. Script text is not escaped, though its line break still becomes CR LF.
TEST(HtmlTextWriter, KnowsVoidForeignAndScriptElements)
{
    QString html;
    // With single quotes around values, the apostrophe needs escaping and the double quote does
    // not.
    HtmlTextWriter writer(html, {.quoteChar = u'\''});
    writer.WriteStartElement("INPUT").Attr("checked", u"").Attr("value", u"'\"<").WriteEndElement();
    writer.WriteStartElement("svg").WriteStartElement("g").WriteEndElement().WriteEndElement();
    writer.WriteStartElement("script").WriteString(u"a<b\n").WriteEndElement();
    writer.WriteCharEntity(U'😀').WriteEntityRef("copy").WriteCData("<");
    EXPECT_EQ(html, "<INPUT checked value='&apos;\"&lt;'><svg><g /></svg><script>a<b\r\n</script>"
                    "&#x1F600;&copy;<![CDATA[<]]>");
    // Content has been written since the last start tag, so there is no open tag left to take an
    // attribute.
    EXPECT_THROW(writer.Attr("late", u"x"), std::logic_error);
}

// No setting asks for XHTML: the public identifier of the doctype makes br end in a slash. An
// element that holds text stays on one line, as white space in it would show.
TEST(HtmlTextWriter, IndentsAndWritesXhtml)
{
    QString html;
    HtmlTextWriter writer(html, {.indent = true, .newLineChars = "\n"});
    writer.WriteDocType("html", "-//W3C//DTD XHTML 1.1", "x.dtd").WriteStartElement("div").WriteComment("c");
    writer.WriteStartElement("p").WriteString(u"a").WriteEndElement().WriteStartElement("br").WriteEndElement();
    writer.WriteEndElement();
    EXPECT_EQ(html, "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1\" \"x.dtd\">\n"
                    "<div>\n  <!--c-->\n  <p>a</p>\n  <br />\n</div>");
}

} // namespace
} // namespace halcyra::test
