// Turns a control word and its number into a token.
#pragma once

#include "halcyra/tokens/token.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string_view>

namespace halcyra {

struct Document;

/// Tells the time to the words that insert the date or the time.
using Clock = std::function<QDateTime()>;

/// A word that stands for characters gives a Text token. `document` has the fonts and colours read so far.
Token GetControlWord(std::string_view name, std::optional<int> number, const Document& document, const Clock& clock);

} // namespace halcyra
