// Tidies recognised handwriting.
#pragma once

#include <QString>

namespace pavilune::StringHelper {

/// Drops every line feed, then makes one space of each pair.
QString RemoveNewLine(QString text);

/// Gives each word a capital, except "is" and "a". Words in capitals stay so, and hyphens become spaces.
QString ToTitleCase(QString text);

} // namespace pavilune::StringHelper
