/*
 * Averages several readings of one line of ink into a single reading. Vote folds them one by one
 * into a running average: Merged lines up that average with the next reading through a table of
 * best pairings, scored by Likeness, and Mixed blends what belongs together. A place without a
 * partner is kept, with its chances thinned out.
 */
#include "platform/recognition/reading.h"

#include <algorithm>
#include <cmath>

namespace pavilune {
namespace {

double Presence(const LetterPlace& place)
{
    return 1 - place.ChanceOfNothing();
}

double ChanceOfSpace(const LetterPlace& place)
{
    const auto space = place.chances.find(" ");
    return space == place.chances.end() ? 0 : space->second;
}

/// What speaks for two places being the same one: their letters, and how near they are.
double Likeness(const LetterPlace& a, const LetterPlace& b, double letterWidth)
{
    const double distance = std::abs(a.x - b.x) / letterWidth;
    // Beyond one letter width the score of -1 loses to skipping both places at 0, so they are
    // never paired.
    if (distance > 1)
        return -1;
    double shared = 0;
    for (const auto& [letter, chance] : a.chances) {
        if (const auto other = b.chances.find(letter); other != b.chances.end())
            shared += std::sqrt(chance * other->second);
    }
    const double bothLetters = (Presence(a) - ChanceOfSpace(a)) * (Presence(b) - ChanceOfSpace(b));
    // Two sure, equal letters score 1.5 at distance 0 and 0 at a full width; two sure but
    // different ones start at 0.5, which is used up at about 0.58 of a width.
    return shared + 0.4 * std::sqrt(std::max(0.0, bothLetters)) + 0.1 - 1.5 * distance * distance;
}

/// `a` with a share of `b` mixed in. A place without chances stands for one that a reading does not have.
LetterPlace Mixed(LetterPlace a, const LetterPlace& b, double share)
{
    const double weightOfA = Presence(a) * (1 - share);
    const double weightOfB = Presence(b) * share;
    a.x = std::lerp(a.x, b.x, weightOfB / std::max(weightOfA + weightOfB, 1e-9));
    for (auto& [letter, chance] : a.chances)
        chance *= 1 - share;
    for (const auto& [letter, chance] : b.chances)
        a.chances[letter] += chance * share;
    return a;
}

Reading Merged(const Reading& a, const Reading& b, double share, double letterWidth)
{
    // best[i][j] is the most likeness that pairing a[i...] with b[j...] can give.
    std::vector best(a.size() + 1, std::vector<double>(b.size() + 1));
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;)
            best[i][j] =
                std::max({best[i + 1][j], best[i][j + 1], best[i + 1][j + 1] + Likeness(a[i], b[j], letterWidth)});
    }

    Reading merged;
    for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
        // The table holds exact copies of the greatest candidate, so == is enough. On a tie
        // skipping wins over pairing, and of two skipped places the left one comes first.
        const bool skipA = i < a.size() && best[i][j] == best[i + 1][j];
        const bool skipB = j < b.size() && best[i][j] == best[i][j + 1];
        if (skipA && (!skipB || a[i].x <= b[j].x))
            merged.push_back(Mixed(a[i++], {}, share));
        else if (skipB)
            merged.push_back(Mixed({}, b[j++], share));
        else
            merged.push_back(Mixed(a[i++], b[j++], share));
    }
    return merged;
}

} // namespace

double LetterPlace::ChanceOfNothing() const
{
    double rest = 1;
    for (const auto& [letter, chance] : chances)
        rest -= chance;
    return std::max(0.0, rest);
}

Reading Vote(const std::vector<Reading>& readings, double letterWidth)
{
    Reading votes;
    double count = 0;
    // Shares of 1, 1/2, 1/3 and so on weigh all readings equally: the third scales the first two
    // from 1/2 down to 1/3.
    for (const Reading& reading : readings)
        votes = Merged(votes, reading, 1 / ++count, letterWidth);
    return votes;
}

} // namespace pavilune
