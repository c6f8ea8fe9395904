// One page of a note, damaged in each of the ways that a failing disk or a copy cut off damages a page file, for the
// outputs to show as the editor shows it. The page's writing is a red band across its top, on white.
#pragma once

#include "setting/settings_current.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <vector>

namespace pavilune::test {

struct DamagedPage {
    /// How much of the band comes through the damage, from its top.
    enum class Band { Whole, Part, None };

    const char* what;
    QByteArray file;
    Band band;
};

/// Dark, so that it stands apart from the page's white.
inline const QColor NightPaper(20, 30, 60);

/// A sound page on night paper, which the note takes from its first page.
QByteArray FirstPageOnNight();
/// Pages of a Letter note, in file order. No two in a row look alike.
std::vector<DamagedPage> DamagedPages();

/// Checks that `drawn` shows the page in `page` as its editor does: what is whole of its picture, and the paper where
/// nothing is.
void ExpectShowsWhatIsWhole(const QImage& drawn, const QRectF& page, const DamagedPage& damaged);

} // namespace pavilune::test
