/*
 * Cleans up text by plain replacement and by recasing it word by word.
 */
#include "base/string_helper.h"

#include <QStringList>

namespace pavilune::StringHelper {

QString RemoveNewLine(QString text)
{
    // A single pass: three spaces leave two.
    return text.remove('\n').replace("  ", " ");
}

QString ToTitleCase(QString text)
{
    QStringList words = text.replace('-', ' ').split(' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        // Skipping empty parts in the split guarantees the letter that first(1) needs.
        if (word != "is" && word != "a" && word != word.toUpper())
            word = word.first(1).toUpper() + word.sliced(1).toLower();
    }
    return words.join(' ');
}

} // namespace pavilune::StringHelper
