// The paper of a page, drawn by one function for the screen and for the page's picture.
#pragma once

#include "setting/settings_current.h"

#include <QImage>
#include <QSizeF>

class QPainter;

namespace pavilune {

/// Draws colour, design and margin lines over a page of `pageSize`, in page units. `customPaper` is the decoded custom
/// paper, which counts only when `paper` names it. Safe on any thread.
void DrawPaper(QPainter& painter, QSizeF pageSize, const PaperSettings& paper, const QImage& customPaper);

} // namespace pavilune
