/*
 * Reads a source from front to back behind one position, whether it is text or bytes. Peek shows
 * what comes next without moving, Read takes one UTF-16 unit and ReadBinary takes raw data.
 */
#include "halcyra/reading/rtf_reader.h"

#include "halcyra/reading/text_encoding.h"
#include "halcyra/rtf_error.h"

#include <algorithm>

namespace halcyra {

RtfReader::RtfReader(const RtfSource& source) : _isText(std::holds_alternative<QString>(source.content))
{
    if (_isText) {
        _text = std::get<QString>(source.content);
        return;
    }
    _bytes = std::get<QByteArray>(source.content);
    const qsizetype brace = _bytes.left(RtfSource::PreambleLimit).indexOf('{');
    // Without a brace within the limit, reading starts at the end, so the first Read gives End.
    _position = brace < 0 ? _bytes.size() : brace;
}

int RtfReader::Peek() const
{
    if (!_decoded.isEmpty())
        return _decoded.front().unicode();
    if (Remaining() == 0)
        return End;
    // The cast keeps bytes from 0x80 up positive; a signed 0xFF would look like End.
    return _isText ? _text.at(_position).unicode() : static_cast<quint8>(_bytes.at(_position));
}

int RtfReader::Read(int codePage)
{
    if (_decoded.isEmpty()) {
        const int next = Peek();
        if (_isText || next < 0x80) {
            _position += next == End ? 0 : 1;
            return next;
        }
        const QByteArrayView rest = QByteArrayView(_bytes).sliced(_position);
        const qsizetype length = TextEncoding::CharacterLength(rest, codePage);
        _decoded = TextEncoding::Decode(rest.first(length), codePage);
        _position += length;
    }
    // A character beyond 0xFFFF decodes to two units: the second stays for the next call, whatever
    // code page that one names.
    const int unit = _decoded.front().unicode();
    _decoded.remove(0, 1);
    return unit;
}

QByteArray RtfReader::ReadBinary(int count)
{
    if (count < 0 || count > Remaining())
        throw RtfError(QString("The document announces %1 bytes of data that it does not hold.").arg(count));
    const qsizetype start = std::exchange(_position, _position + count);
    if (!_isText)
        return _bytes.sliced(start, count);
    QByteArray data(count, 0);
    // For a source of text, the low byte of each unit is the data.
    std::ranges::transform(QStringView(_text).sliced(start, count), data.begin(), [](QChar c) { return c.cell(); });
    return data;
}

} // namespace halcyra
