#include "rendering/text/text_rect.h"

#include "platform/error.h"
#include "platform/richtext/rich_document.h"

namespace pavilune {
namespace {

bool IsStructure(QChar character)
{
    return character == '\n' || character == '\t' || character == QChar::ObjectReplacementCharacter;
}

} // namespace

TextRect::TextRect(const RichDocument& document) : _layout(document.Layout()), _characters(document.PlainText()) {}

PlacedRun TextRect::GetRect(const QString& text)
{
    PlacedRun run;
    SkipEmpty();
    const int runStart = _position;
    int wordStart = _position;
    for (const QChar character : text) {
        if (IsStructure(character))
            continue;
        if (_position < _characters.size() && IsStructure(_characters[_position])) {
            AddWord(run, wordStart);
            SkipEmpty();
            wordStart = _position;
        }
        const QChar expected = _position < _characters.size() ? _characters[_position] : QChar();
        if (character != expected && !(character.isSpace() && expected.isSpace()))
            throw Error("The text of a box differs from its HTML.");
        // Word by word, since justified lines widen their spaces and mixed directions reorder their words.
        if (character.isSpace()) {
            AddWord(run, wordStart);
            wordStart = _position + 1;
        }
        ++_position;
    }
    AddWord(run, wordStart);
    run.lines = _layout.RangeRects(runStart, _position);
    return run;
}

void TextRect::SkipEmpty()
{
    while (_position < _characters.size() && IsStructure(_characters[_position]))
        ++_position;
}

void TextRect::AddWord(PlacedRun& run, int start) const
{
    for (const LineRange& part : _layout.RangeRects(start, _position))
        run.words.push_back({_characters.sliced(part.start, part.end - part.start), {part.rect.left(), part.baseline}});
}

} // namespace pavilune
