#include "rendering/text/text_rect.h"

#include "platform/error.h"
#include "platform/richtext/rich_document.h"

#include <algorithm>

namespace pavilune {
namespace {

/// What the HTML carries as elements and not as text: paragraph ends, line breaks, tabs, cells and pictures.
bool IsStructure(QChar character)
{
    return character == '\n' || character == '\t' || character == QChar::ObjectReplacementCharacter;
}

bool IsBlank(QChar character)
{
    return character.isSpace() || IsStructure(character);
}

} // namespace

TextRect::TextRect(const RichDocument& document) : _layout(document.Layout()), _characters(document.PlainText()) {}

PlacedRun TextRect::GetRect(const QString& text)
{
    PlacedRun run;
    SkipWhile(IsStructure);
    const int start = _position;
    // Word by word, since justified lines widen their spaces and mixed directions reorder their words.
    for (auto at = text.begin(); at != text.end();) {
        const auto wordEnd = std::find_if(at, text.end(), IsBlank);
        if (wordEnd != at) {
            PlaceWord({at, wordEnd}, run);
            at = wordEnd;
            continue;
        }
        // Not every blank is the document's: the converter adds one to a paragraph that ends in a line break.
        if (_position < _characters.size() && IsBlank(_characters[_position]) && _characters[_position] != '\n')
            ++_position;
        ++at;
    }
    run.lines = _layout.RangeRects(start, _position);
    return run;
}

void TextRect::SkipWhile(bool (*isSkipped)(QChar))
{
    while (_position < _characters.size() && isSkipped(_characters[_position]))
        ++_position;
}

/// The document may have a break or a picture within what the HTML gives as one word.
void TextRect::PlaceWord(QStringView word, PlacedRun& run)
{
    while (!word.isEmpty()) {
        SkipWhile(IsBlank);
        const int start = _position;
        const QStringView rest = QStringView(_characters).sliced(start);
        const auto length = int(std::ranges::mismatch(word, rest).in1 - word.begin());
        if (length == 0)
            throw Error("The text of a box differs from its HTML.");
        _position += length;
        word = word.sliced(length);
        for (const LineRange& part : _layout.RangeRects(start, _position))
            run.words.push_back(
                {_characters.sliced(part.start, part.end - part.start), {part.rect.left(), part.baseline}});
    }
}

} // namespace pavilune
