/*
 * Collects a run of text or picture data until the tokenizer takes it. Bytes of text wait
 * undecoded until other text or Take ends their row, while hexadecimal digits are paired as they
 * come. Taking a value leaves its buffer empty for the next run.
 */
#include "halcyra/reading/value_buffers.h"

#include "halcyra/reading/text_encoding.h"
#include "halcyra/rtf_error.h"

#include <utility>

namespace halcyra {

std::optional<int> HexDigit(int character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    // Setting bit 0x20 makes an ASCII capital small: F (0x46) becomes f (0x66) and gives 15.
    if (const int lower = character | 0x20; lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return std::nullopt;
}

void StringBuffer::Append(QStringView text)
{
    // Writers leave the second byte of a double-byte character unescaped where it happens to be printable.
    if (!_bytes.isEmpty() && text.size() == 1 && text.front().unicode() < 0x80 &&
        TextEncoding::IsEastAsian(_codePage)) {
        _bytes += text.front().toLatin1();
        return;
    }
    // The pending bytes stand before this text, so they are decoded first.
    DecodeBytes();
    _text += text;
}

void StringBuffer::AppendByte(char byte, int codePage)
{
    _codePage = codePage;
    _bytes += byte;
}

QString StringBuffer::Take()
{
    DecodeBytes();
    return std::exchange(_text, {});
}

void StringBuffer::DecodeBytes()
{
    if (!_bytes.isEmpty())
        _text += TextEncoding::Decode(std::exchange(_bytes, {}), _codePage);
}

void HexBuffer::Append(QChar character)
{
    const std::optional<int> digit = HexDigit(character.unicode());
    if (!digit) {
        if (!_bytes.isEmpty() || !character.isSpace())
            throw RtfError("A picture's data holds a character that is no hexadecimal digit.");
    } else if (_highHalf) {
        // The digits 4 and A give 4 * 16 + 10 = 74.
        _bytes += static_cast<char>(*std::exchange(_highHalf, std::nullopt) * 16 + *digit);
    } else {
        _highHalf = digit;
    }
}

QByteArray HexBuffer::Take()
{
    // Drops an unpaired digit, which would otherwise pair with the first of the next run.
    _highHalf.reset();
    return std::exchange(_bytes, {});
}

} // namespace halcyra
