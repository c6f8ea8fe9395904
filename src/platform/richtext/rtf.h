// Rich text to RTF and back. What WriteRtf writes, ReadRtf reads exactly. Both may run on any thread.
#pragma once

#include "platform/richtext/rich_content.h"

#include <QString>

namespace pavilune {

/// Pure ASCII: every other character is a \u escape.
QString WriteRtf(const RichContent& content);

/// Text without a typeface, size or colour takes that of `base`. Nested tables become tabs and paragraphs; hidden
/// text is left out. A picture keeps its file whatever its form, and is decoded no larger than it shows in lines of
/// `widest`, if that is given. Throws Error when `rtf` cannot be read.
RichContent ReadRtf(const QString& rtf, const QTextCharFormat& base, qreal widest = 0);

} // namespace pavilune
