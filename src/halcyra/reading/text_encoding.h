// The code pages that RTF names, and their decoding.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace halcyra::TextEncoding {

constexpr int AnsiCodePage = 1252;
constexpr int SymbolFakeCodePage = 42;

/// The code page of a \fcharset number; 0 when it has none.
int GetCodePage(int charSet);

/// `codePage`, or AnsiCodePage for those that stand for it. Throws RtfError for a number that is no code page.
int Resolve(int codePage);

/// Throws RtfError when this system cannot decode the code page.
QString Decode(QByteArrayView bytes, int codePage);

/// How many bytes the character at the front of `bytes` takes.
qsizetype CharacterLength(QByteArrayView bytes, int codePage);

bool IsEastAsian(int codePage);

} // namespace halcyra::TextEncoding
