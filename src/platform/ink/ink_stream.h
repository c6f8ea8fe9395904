// The form in which ink is stored and copied: a GIF89a picture of one transparent pixel, with the strokes in an
// application extension. Numbers are little-endian. The stream ends itself, so other bytes may follow it.
//
//   "GIF89a", screen descriptor, colour table
//   21 FF 0B "PAVILUNEINK"   the application extension, always the first block; its sub-blocks, joined, hold
//       u8    version, 1
//       u32   size of the body
//       ...   the body as one zlib stream, whose checksum guards it
//   graphic control extension, the pixel, 3B
//
// The body:
//   u32   number of strokes, and for each of them
//       u8        flags: 1 pencil, 2 rectangular tip, 4 highlighter, 8 ignores pressure, 16 fitted to a curve,
//                 32 has a start time, 64 has a duration
//       u16 x 4   red, green, blue, alpha
//       f64 x 3   width, height and angle of the nib
//       f64 x 6   point transform: m11, m12, m21, m22, dx, dy
//       i64 x 2   start time and duration in milliseconds, 0 when absent
//       u32       number of points
//   the points of all strokes, N in all, as 12 planes of N bytes: four each for x, y and pressure, lowest byte first.
//   A value is the bit pattern of an f32 less that of the point before it (modulo 2^32), which compresses well.
#pragma once

#include "platform/ink/ink_stroke_data.h"

#include <QByteArray>

#include <optional>

/// Safe on any thread.
namespace pavilune::InkStream {

QByteArray Write(const InkSnapshot& ink);

/// Nothing when `bytes` make no claim to hold ink, like an ordinary GIF picture.
/// Throws Error for ink that is damaged or of a version that we do not know.
std::optional<InkSnapshot> Read(QByteArrayView bytes);

/// For bytes that have to hold ink: throws Error also when they do not.
InkSnapshot ReadExpected(QByteArrayView bytes);

} // namespace pavilune::InkStream
