// What pages hold, as values that can be compared within a tolerance.
#pragma once

#include <QPolygonF>
#include <QString>

#include <string>
#include <vector>

namespace pavilune {
class Sheet;
}

namespace pavilune::test {

struct PageItem {
    int page = 0;
    /// All that has to be exactly the same, but for the pen.
    QString what;
    QString pen;
    QPolygonF points;
};

using NoteContents = std::vector<PageItem>;

/// Reads the pages that are not in memory.
NoteContents ContentsOf(const std::vector<Sheet*>& pages);

enum class PenCheck { Compared, Ignored };

/// Lists the items that only one side has; empty when both hold the same, in whatever order.
std::string Difference(const NoteContents& expected, NoteContents found, double tolerance,
                       PenCheck pens = PenCheck::Compared);

} // namespace pavilune::test
