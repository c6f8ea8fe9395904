// One page as it was at one moment: all that a save needs to draw its picture and write its content. It is cheap
// to take on the UI thread, and is then handed to a worker.
#pragma once

#include "entities/entity_snapshot.h"
#include "platform/ink/ink_stroke_data.h"
#include "setting/settings_current.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

namespace pavilune {

struct PageSnapshot {
    /// The content chunks in the order of a page file: pictures, shapes, text boxes, ink. Nothing for an empty page.
    QByteArray ToBuffer() const;

    QSizeF pageSize;
    /// The part of the page that becomes its picture.
    QRectF crop;

    /// It is drawn only when its saveBackground is set.
    PaperSettings paper;
    /// The decoded custom paper, when `paper` names it.
    QImage customPaper;

    /// Each from its manager's Snapshot.
    EntitySnapshots pictures;
    EntitySnapshots shapes;
    EntitySnapshots texts;
    /// Selected strokes too.
    InkSnapshot ink;
};

} // namespace pavilune
