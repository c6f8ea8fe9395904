// Where the tokenizer collects a run of text or of picture data.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace halcyra {

/// The value of a hexadecimal digit; none for any other character.
std::optional<int> HexDigit(int character);

/// Text that arrives partly as characters and partly as bytes. Bytes in a row are decoded together, since one
/// character may take several.
class StringBuffer {
public:
    void Append(QStringView text);
    void AppendByte(char byte, int codePage);
    bool IsEmpty() const { return _text.isEmpty() && _bytes.isEmpty(); }
    QString Take();

private:
    void DecodeBytes();

    QString _text;
    QByteArray _bytes;
    int _codePage = 0;
};

/// Picture data, written as pairs of hexadecimal digits.
class HexBuffer {
public:
    /// Throws RtfError for anything but a digit, or white space before the first.
    void Append(QChar character);
    QByteArray Take();

private:
    QByteArray _bytes;
    std::optional<int> _highHalf;
};

} // namespace halcyra
