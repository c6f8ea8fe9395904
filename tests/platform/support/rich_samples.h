// RTF as another program might write it, with everything that a text box can show.
#pragma once

#include <QString>

namespace pavilune::test {

QString RichSample();

} // namespace pavilune::test
