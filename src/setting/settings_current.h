// The paper of the note that is open. It starts from the defaults in Settings, and travels in the note's first page.
#pragma once

#include "base/paper_sizes.h"

#include <QColor>
#include <QString>

namespace pavilune {

struct PaperSettings {
    QSizeF PageSize() const { return PaperSizes::GetSize(standard, landscape); }
    bool operator==(const PaperSettings&) const = default;

    PaperSizes::Standard standard = PaperSizes::Standard::Letter;
    bool landscape = false;
    /// The margin lines are drawn.
    bool borderLine = false;
    /// The asset name of a built-in paper, or CustomPaperName.
    QString paperName;
    QColor backgroundColor = Qt::white;
    /// A page's picture covers the whole page, not just its content.
    bool saveFullPage = false;
    /// A page's picture includes the paper.
    bool saveBackground = false;
};

namespace SettingsCurrent {

/// For the UI thread; give a worker a copy.
PaperSettings& Paper();
QSizeF PageSize();
/// The width between the margins.
double PaddedWidth();

void SetDefaultSettings();

} // namespace SettingsCurrent

} // namespace pavilune
