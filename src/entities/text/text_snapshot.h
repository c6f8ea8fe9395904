// All there is to a text box, and its chunk: the rectangle, in "rRTF" the angle, and the text as RTF.
#pragma once

#include "entities/entity_snapshot.h"

#include <QString>

#include <memory>

namespace pavilune {

class RichDocument;

class TextSnapshot : public EntitySnapshot {
public:
    TextSnapshot(const EntityGeometry& geometry, QString rtf) : EntitySnapshot(geometry), _rtf(std::move(rtf)) {}

    /// The width as the file keeps it, so that the lines break at the same words when the page is opened again.
    static int LayoutWidth(const EntityGeometry& geometry);

    const QString& Rtf() const { return _rtf; }
    /// A document for the calling thread, laid out as the box's own was.
    std::unique_ptr<RichDocument> MakeDocument() const;
    /// From that document's coordinates to the page's.
    QTransform Placement() const;

    void Paint(QPainter& painter) const override;
    QByteArray ToBuffer() const override;

private:
    QString _rtf;
};

} // namespace pavilune
