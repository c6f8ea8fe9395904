/*
 * Expands an old paper code into colour, type, name and source.
 */
#include "base/paper_data_type.h"

#include <array>

namespace pavilune {

void PaperDataType::SetDataFromPaperType(int code)
{
    // Code 3 is blank like code 0, and only its black colour tells them apart.
    static constexpr std::array Names{"blank", "ruled", "math", "blank", "music", "custom"};

    color = code == static_cast<int>(LegacyType::Black) ? Qt::black : Qt::white;
    type = "Square";
    if (code < 0 || code >= std::ssize(Names))
        return;
    name = Names[code];
    source = name == CustomPaperName ? name : "/Assets/Paper/Square/HighRes/" + name + ".png";
}

} // namespace pavilune
