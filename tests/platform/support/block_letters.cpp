/*
 * Builds each letter from strokes on a grid eight steps high, then moves the start right past the
 * letter and a gap.
 */
#include "platform/support/block_letters.h"

#include <QHash>
#include <QStringList>

namespace pavilune::test {

std::vector<QPolygonF> BlockLetters(const QString& text, QPointF topLeft)
{
    // Each stroke is a row of digits: x, y, x, y and so on.
    static const QHash<QChar, QString> Letters{
        {'A', "083068 1555"},    {'E', "50000858 0444"}, {'G', "6140201103051728486764 3464"},
        {'H', "0008 6068 0464"}, {'I', "0008"},          {'L', "000858"},
        {'M', "0800488088"},     {'N', "08006860"},      {'O', "40201103051728485765635140"},
        {'T', "0060 3038"}};
    // Scales 8 grid steps to 50, so from the origin L's "000858" runs (0, 0), (0, 50), (31.25, 50)
    // and the next letter starts at 43.75.
    constexpr double Unit = 50.0 / 8;

    std::vector<QPolygonF> strokes;
    for (const QChar letter : text) {
        // A space has no strokes and advances by five grid steps in all: three here and two below.
        double right = topLeft.x() + (letter.isSpace() ? 3 * Unit : 0);
        for (const QString& digits : Letters.value(letter).split(' ', Qt::SkipEmptyParts)) {
            QPolygonF& stroke = strokes.emplace_back();
            for (qsizetype i = 0; i < digits.size(); i += 2)
                stroke << topLeft + Unit * QPointF(digits[i].digitValue(), digits[i + 1].digitValue());
            right = std::max(right, stroke.boundingRect().right());
        }
        topLeft.setX(right + 2 * Unit);
    }
    return strokes;
}

} // namespace pavilune::test
