// Finds the row of words that explains a reading best.
#pragma once

#include "platform/recognition/reading.h"

namespace pavilune {

class WordList;

struct SpelledWord {
    QString text;
    /// The x of its first and of its last letter.
    double left = 0;
    double right = 0;
};

/// Words of the list are preferred, but a name or a number that was read clearly stays as it is.
std::vector<SpelledWord> Spell(const Reading& reading, const WordList& words);

} // namespace pavilune
