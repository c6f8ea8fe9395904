// All there is to a text box, and its chunk: the rectangle, in "rRTF" the angle, and the text as RTF.
#pragma once

#include "entities/entity_snapshot.h"
#include "platform/richtext/rich_content.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace pavilune {

class RichDocument;

class TextSnapshot : public EntitySnapshot {
public:
    TextSnapshot(const EntityGeometry& geometry, QString rtf) : EntitySnapshot(geometry), _rtf(std::move(rtf)) {}
    /// Leaves writing the RTF to the first thread that asks for it, so that a long text costs the UI thread only
    /// a copy.
    TextSnapshot(const EntityGeometry& geometry, RichContent content)
        : EntitySnapshot(geometry), _content(std::move(content))
    {}

    /// The width as the file keeps it, so that the lines break at the same words when the page is opened again.
    static int LayoutWidth(const EntityGeometry& geometry);

    /// For any thread.
    const QString& Rtf() const;
    /// A document for the calling thread, laid out as the box's own was.
    std::unique_ptr<RichDocument> MakeDocument() const;
    /// From that document's coordinates to the page's.
    QTransform Placement() const;

    void Paint(QPainter& painter) const override;
    QByteArray ToBuffer() const override;

private:
    mutable std::once_flag _written;
    mutable std::optional<RichContent> _content;
    mutable QString _rtf;
};

} // namespace pavilune
