// RTF as another program might write it, with everything that a text box can show.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace pavilune::test {

QString RichSample();
/// A PNG of 4 × 4 pixels, in the hexadecimal digits of a \pict group.
QString HexPicture();
/// A PNG of one shade of grey, which compresses so well that one of many megapixels takes little memory or time.
QByteArray PlainPng(QSize size, int grey);

} // namespace pavilune::test
