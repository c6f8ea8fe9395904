// The code pages that RTF names, and their decoding.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace halcyra::TextEncoding {

constexpr int AnsiCodePage = 1252;
constexpr int SymbolFakeCodePage = 42;

/// The code page of a \fcharset number; 0 when it has none.
int GetCodePage(int charSet);

/// `codePage`, or AnsiCodePage for those that stand for it.
int Resolve(int codePage);

/// Text in a code page that is unknown, or that this system cannot decode, gives U+FFFD for each byte: one such
/// word must not cost the rest of the document.
QString Decode(QByteArrayView bytes, int codePage);

/// How many bytes the character at the front of `bytes` takes.
qsizetype CharacterLength(QByteArrayView bytes, int codePage);

bool IsEastAsian(int codePage);

} // namespace halcyra::TextEncoding
