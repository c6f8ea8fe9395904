// What was read in a line of writing, with the doubts kept: a row of places, each with the letters that may stand
// there.
#pragma once

#include <QString>

#include <map>
#include <vector>

namespace pavilune {

struct LetterPlace {
    /// The chance that nothing at all stands here.
    double ChanceOfNothing() const;

    /// By letter, the space included. Together they make at most 1.
    std::map<QString, double> chances;
    /// In the ink's coordinates.
    double x = 0;
};

using Reading = std::vector<LetterPlace>;

/// Lines up readings of the same ink and averages them. `letterWidth` says how far a letter may be displaced.
Reading Vote(const std::vector<Reading>& readings, double letterWidth);

} // namespace pavilune
