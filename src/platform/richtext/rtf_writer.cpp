/*
 * Turns rich content into one RTF document. WriteRtf passes each item to the same writer, whose
 * call operators append paragraphs and tables to a body and enter the fonts, colours and lists
 * they meet in tables, which the body refers to by number. Finish puts the header with those
 * tables in front of the body, so it has to come after the last item. Items must be visited in
 * document order, because the numbering of lists runs on from one paragraph to the next.
 */
#include "platform/richtext/rtf.h"

#include <QList>
#include <QStringList>

#include <array>

namespace pavilune {
namespace {

// Adds no delimiter, so what a caller puts after it must not begin with a digit.
QString Word(const char* name, qint64 number)
{
    return '\\' + QLatin1String(name) + QString::number(number);
}

/// Nothing for a length of zero, which is every length's default.
QString Length(const char* name, qreal pixels)
{
    const int twips = qRound(pixels * RichFormat::TwipsPerPixel);
    return twips == 0 ? QString() : Word(name, twips);
}

QString Escaped(QChar character)
{
    if (character == '\\' || character == '{' || character == '}')
        return QString('\\') + character;
    if (character >= ' ' && character <= '~')
        return character;
    return Word("u", qint16(character.unicode())) + '?';
}

QString Escaped(const QString& text)
{
    QString rtf;
    for (const QChar character : text)
        rtf += Escaped(character);
    return rtf;
}

/// With the file and the words of its type as they came, whatever was decoded of it.
QString PictureGroup(const InlinePicture& picture)
{
    QString group = R"({\pict)" + picture.type;
    if (!picture.stored.isEmpty())
        group += Word("picw", picture.stored.width()) + Word("pich", picture.stored.height());
    // The goal words give the size at which the picture is shown, whatever its stored size. The
    // space ends the last word, so that the hex digits are not read as part of its number.
    return group + Length("picwgoal", picture.size.width()) + Length("pichgoal", picture.size.height()) + ' ' +
           QLatin1String(picture.file.toHex()) + '}';
}

QString TextOf(const RichRun& run)
{
    QString rtf;
    for (qsizetype index = 0; index < run.text.size(); ++index) {
        const QChar character = run.text[index];
        // The converter drops a \tab that no text follows, so such a tab is escaped like any other character.
        if (character == '\t' && index + 1 < run.text.size() && !run.text[index + 1].isSpace())
            rtf += R"(\tab )";
        else if (character == QChar::LineSeparator)
            rtf += R"(\line )";
        else if (character != QChar::ObjectReplacementCharacter)
            rtf += Escaped(character);
        else if (const auto picture = RichFormat::PictureOf(run.format))
            rtf += PictureGroup(*picture);
    }
    return rtf;
}

// Left needs no word, since \pard has already reset the paragraph to it.
QString AlignmentWord(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return R"(\qc)";
    if (alignment & Qt::AlignRight)
        return R"(\qr)";
    return alignment & Qt::AlignJustify ? R"(\qj)" : "";
}

// The first byte of \leveltext is the length of the marker: 1 for the bullet, 2 for a number with
// its full stop. The number's placeholder is the level itself, and \levelnumbers says that it
// stands first.
QString ListLevel(const ListFormat& list, int level)
{
    const QString text = list.type == ListType::Bullet
                             ? R"({\leveltext\'01\u8226?;}{\levelnumbers;})"
                             : QString(R"({\leveltext\'02\'0%1.;}{\levelnumbers\'01;})").arg(level);
    return R"({\listlevel)" + Word("levelnfc", int(list.type)) + Word("levelstartat", list.start) + text + '}';
}

// Tables only grow at their end, so an index that is already written into the body stays right.
template <typename T>
qsizetype Register(QList<T>& table, const T& entry)
{
    if (!table.contains(entry))
        table.append(entry);
    return table.indexOf(entry);
}

/// Writes the body, and gathers the fonts, colours and lists that the header has to define for it.
class RtfWriter {
public:
    void operator()(const RichParagraph& paragraph) { WriteParagraph(paragraph, "", R"(\par)"); }

    void operator()(const RichTable& table)
    {
        for (const RichRow& row : table) {
            _body += R"(\trowd\trgaph120)";
            // RTF wants every cell of a row defined before the content of the first, hence two
            // passes.
            for (const RichCell& cell : row)
                DefineCell(cell.format);
            for (const RichCell& cell : row) {
                for (const RichParagraph& paragraph : cell.paragraphs)
                    WriteParagraph(paragraph, R"(\intbl)",
                                   &paragraph == &cell.paragraphs.back() ? R"(\cell)" : R"(\par)");
            }
            _body += "\\row\n";
        }
        _body += R"(\pard\itap0)";
    }

    QString Finish() const
    {
        QString rtf = R"({\rtf1\ansi\ansicpg1252\deff0\uc1\deftab1200{\fonttbl)";
        for (qsizetype index = 0; index < _fonts.size(); ++index)
            rtf += '{' + Word("f", index) + R"(\fnil )" + Escaped(_fonts[index]) + ";}";
        // This lone semicolon is the empty entry 0, so _colors[0] is colour 1.
        rtf += R"(}{\colortbl;)";
        for (const QRgb color : _colors)
            rtf += Word("red", qRed(color)) + Word("green", qGreen(color)) + Word("blue", qBlue(color)) + ';';
        return rtf + '}' + ListTables() + '\n' + _body + '}';
    }

private:
    void DefineCell(const CellFormat& cell)
    {
        for (const char* side : {"t", "l", "b", "r"})
            _body += QString(R"(\clbrdr%1\brdrs\brdrw15)").arg(side);
        if (cell.fill.isValid())
            _body += ColorWord("clcbpat", cell.fill);
        // \cellx completes the definition of a cell, so borders and fill stand before it. It takes
        // a position, not a width: cells 100 and 50 pixels wide have their edges at 100 and 150.
        _body += Word("cellx", qRound(cell.rightEdge * RichFormat::TwipsPerPixel));
    }

    void WriteParagraph(const RichParagraph& paragraph, const char* place, const char* ending)
    {
        // \pard clears the paragraph's settings, so \intbl has to follow it.
        _body += R"({\pard)" + QString(place) + ParagraphWords(paragraph.format);
        for (const RichRun& run : Merged(paragraph.runs)) {
            const QString group = '{' + CharacterWords(run.format) + ' ' + TextOf(run) + '}';
            if (const QString link = run.format.anchorHref(); link.isEmpty())
                _body += group;
            else
                _body += R"({\field{\*\fldinst{HYPERLINK ")" + Escaped(link) + R"("}}{\fldrslt)" + group + "}}";
        }
        _body += CharacterWords(paragraph.markFormat) + ending + "}\n";
    }

    /// A document cuts its text into more runs than there are formats, depending on how it was typed.
    std::vector<RichRun> Merged(const std::vector<RichRun>& runs)
    {
        std::vector<RichRun> merged;
        // No look is empty, as CharacterWords begins with \rtlch, so the first run is always
        // pushed and merged.back() exists.
        QString previous;
        for (const RichRun& run : runs) {
            // A picture is found through its run's format, and looks do not tell two pictures
            // apart, so its run never joins the one before.
            const bool isPicture = run.text.contains(QChar::ObjectReplacementCharacter);
            const QString look = CharacterWords(run.format) + ' ' + run.format.anchorHref();
            if (look == previous && !isPicture)
                merged.back().text += run.text;
            else
                merged.push_back(run);
            previous = look;
        }
        return merged;
    }

    QString ParagraphWords(const QTextBlockFormat& format)
    {
        const ListFormat list = RichFormat::ListOf(format);
        // Asked for paragraphs outside lists too, so that the counter sees the whole sequence.
        const int number = _counter.Next(list);
        QString words = AlignmentWord(format.alignment());
        if (list.type == ListType::None) {
            words += Length("li", format.leftMargin()) + Length("fi", format.textIndent());
        } else {
            // Each sequence of items is a list of its own, so that every reader numbers it as we do.
            if (number == list.start) {
                // Lists are numbered by their place counted from 1, as ListTables does. Later
                // items of the same sequence find the number by their level.
                _lists.append(list);
                _openLists[list.level] = _lists.size();
            }
            // The negative first-line indent puts the marker at the left margin, with the text
            // MarkerRoom further in.
            words += Word("ls", _openLists[list.level]) + Length("li", format.leftMargin() + RichFormat::MarkerRoom) +
                     Length("fi", -RichFormat::MarkerRoom);
        }
        if (list.level > 0)
            words += Word("ilvl", list.level);
        return words + Length("ri", format.rightMargin()) + Length("sb", format.topMargin()) +
               Length("sa", format.bottomMargin());
    }

    QString CharacterWords(const QTextCharFormat& format)
    {
        // Word processors keep a separate size for right-to-left text.
        const int halfPoints = qRound(2 * format.fontPointSize());
        QString words = R"(\rtlch)" + Word("afs", halfPoints) + R"(\ltrch)" +
                        Word("f", Register(_fonts, format.fontFamilies().toStringList().value(0))) +
                        Word("fs", halfPoints) + ColorWord("cf", format.foreground().color());
        if (format.background() != Qt::NoBrush)
            words += ColorWord("chcbpat", format.background().color());
        const std::pair<bool, const char*> switches[] = {
            {format.fontWeight() > QFont::Normal, R"(\b)"},
            {format.fontItalic(), R"(\i)"},
            {format.fontUnderline(), R"(\ul)"},
            {format.fontStrikeOut(), R"(\strike)"},
            {format.fontCapitalization() == QFont::AllUppercase, R"(\caps)"},
            {format.verticalAlignment() == QTextCharFormat::AlignSubScript, R"(\sub)"},
            {format.verticalAlignment() == QTextCharFormat::AlignSuperScript, R"(\super)"},
        };
        for (const auto& [isOn, word] : switches) {
            if (isOn)
                words += word;
        }
        return words;
    }

    /// The first entry of the colour table stands for no colour.
    QString ColorWord(const char* name, const QColor& color) { return Word(name, Register(_colors, color.rgb()) + 1); }

    QString ListTables() const
    {
        if (_lists.isEmpty())
            return {};
        QString definitions;
        QString overrides;
        for (qsizetype id = 1; id <= _lists.size(); ++id) {
            const ListFormat& list = _lists[id - 1];
            definitions += R"({\list)" + Word("listtemplateid", id);
            // \ilvl counts from the outermost level, so the levels above are filled in too: a list
            // at level 2 gets three definitions.
            for (int level = 0; level <= list.level; ++level)
                definitions += ListLevel(list, level);
            definitions += Word("listid", id) + '}';
            overrides += R"({\listoverride)" + Word("listid", id) + R"(\listoverridecount0)" + Word("ls", id) + '}';
        }
        return R"({\*\listtable)" + definitions + R"(}{\*\listoverridetable)" + overrides + '}';
    }

    QString _body;
    QStringList _fonts;
    QList<QRgb> _colors;
    QList<ListFormat> _lists;
    std::array<qsizetype, ListFormat::Levels> _openLists{};
    ListCounter _counter;
};

} // namespace

QString WriteRtf(const RichContent& content)
{
    // Passed to std::visit as an lvalue, so all items share its state.
    RtfWriter writer;
    for (const auto& item : content)
        std::visit(writer, item);
    return writer.Finish();
}

} // namespace pavilune
