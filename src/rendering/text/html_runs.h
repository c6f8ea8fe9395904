// Cuts the HTML that the RTF converter writes into runs of one style. It is no reader for HTML from elsewhere.
#pragma once

#include "rendering/text/html_style.h"

#include <QString>

#include <vector>

namespace pavilune {

struct HtmlRun {
    QString text;
    HtmlStyle style;
};

/// In reading order, through lists, tables and sections alike. Throws Error for a tag that does not end.
std::vector<HtmlRun> ReadHtmlRuns(QStringView html);

} // namespace pavilune
