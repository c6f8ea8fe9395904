// Hands out the characters of a source. Bytes are decoded one character at a time, so the code page can change
// anywhere. RTF's own syntax is ASCII in every code page.
#pragma once

#include "halcyra/reading/rtf_source.h"

#include <QByteArray>
#include <QString>

namespace halcyra {

class RtfReader {
public:
    static constexpr int End = -1;

    explicit RtfReader(const RtfSource& source);

    /// The next character if that is ASCII; for any other, some number above 127.
    int Peek() const;

    /// The next UTF-16 unit, or End. `codePage` decodes a source of bytes.
    int Read(int codePage);

    /// The next `count` units, undecoded. Throws RtfError when there are fewer.
    QByteArray ReadBinary(int count);

private:
    qsizetype Remaining() const { return (_isText ? _text.size() : _bytes.size()) - _position; }

    bool _isText;
    QString _text;
    QByteArray _bytes;
    qsizetype _position = 0;
    QString _decoded; ///< What is left of a character that has several units.
};

} // namespace halcyra
