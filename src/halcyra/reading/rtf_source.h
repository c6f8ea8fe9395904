// The input of a conversion: text, or bytes in whatever code pages the document itself names.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <variant>

namespace halcyra {

struct RtfSource {
    /// Bytes may begin with a byte-order mark or the like, if the opening brace lies within this many.
    static constexpr qsizetype PreambleLimit = 4096;

    RtfSource(QString text) : content(std::move(text)) {}
    RtfSource(QByteArray bytes) : content(std::move(bytes)) {}
    RtfSource(QIODevice& stream) : content(stream.readAll()) {}

    std::variant<QString, QByteArray> content;
};

} // namespace halcyra
