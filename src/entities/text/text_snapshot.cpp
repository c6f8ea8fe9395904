/*
 * Holds the geometry and text of a box for painting and saving, both of which go through Rtf. Text
 * that came as content is turned into RTF there, on first use.
 */
#include "entities/text/text_snapshot.h"

#include "entities/text/text_builder.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rtf.h"
#include "storage/chunks/writer.h"

#include <QPainter>

namespace pavilune {

int TextSnapshot::LayoutWidth(const EntityGeometry& geometry)
{
    return Writer::Truncated(geometry.GetBoundingRectangle().width());
}

const QString& TextSnapshot::Rtf() const
{
    // Threads may ask at the same time: one writes, the others wait for its string. The content is
    // given up in the process.
    std::call_once(_written, [this] {
        if (_content)
            _rtf = WriteRtf(*std::exchange(_content, std::nullopt));
    });
    return _rtf;
}

std::unique_ptr<RichDocument> TextSnapshot::MakeDocument() const
{
    auto document = std::make_unique<RichDocument>();
    document->setDocumentMargin(TextBuilder::Padding);
    document->setTextWidth(LayoutWidth(Geometry()));
    document->SetRtf(Rtf());
    return document;
}

QTransform TextSnapshot::Placement() const
{
    const QPointF corner = Geometry().GetBoundingRectangle().topLeft();
    // The left factor applies first: the text moves to the corner of the box, and is then turned.
    return QTransform::fromTranslate(corner.x(), corner.y()) * Geometry().GetAbsoluteRotateTransform().Matrix();
}

void TextSnapshot::Paint(QPainter& painter) const
{
    const auto document = MakeDocument();
    painter.save();
    painter.setTransform(Placement(), true);
    document->drawContents(&painter);
    painter.restore();
}

QByteArray TextSnapshot::ToBuffer() const
{
    Writer writer;
    writer.Concat(Geometry().GetBoundingRectangle());
    // Angle and chunk name must agree, since a reader expects the angle only in "rRTF".
    if (Geometry().IsRotated())
        writer.Concat(Geometry().rotateAngle);
    return writer.ConcatText(Rtf()).CloseChunk(Geometry().IsRotated() ? "rRTF" : "sRTF").Buffer();
}

} // namespace pavilune
