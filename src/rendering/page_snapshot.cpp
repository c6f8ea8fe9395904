/*
 * Joins the chunks of the three entity layers and, when there are strokes, one ink chunk into a
 * single buffer.
 */
#include "rendering/page_snapshot.h"

#include "platform/ink/ink_stream.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/writer.h"

namespace pavilune {

QByteArray PageSnapshot::ToBuffer() const
{
    Writer writer;
    // The namespace is spelled out because a plain ToBuffer would find this member instead of the
    // function for a layer.
    for (const EntitySnapshots* layer : {&pictures, &shapes, &texts})
        writer.Concat(pavilune::ToBuffer(*layer));
    if (!ink.empty())
        writer.AppendChunk(ChunkType::Ink, InkStream::Write(ink));
    return writer.Buffer();
}

} // namespace pavilune
