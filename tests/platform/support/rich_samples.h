// RTF as another program might write it, with everything that a text box can show.
#pragma once

#include <QString>

namespace pavilune::test {

QString RichSample();
/// A PNG of 4 × 4 pixels, in the hexadecimal digits of a \pict group.
QString HexPicture();

} // namespace pavilune::test
