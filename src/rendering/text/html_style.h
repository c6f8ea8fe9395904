// How a run of a text box is drawn, as the HTML elements around it say.
#pragma once

#include "platform/richtext/rich_format.h"

#include <QColor>
#include <QFont>

namespace pavilune {

struct HtmlStyle {
    /// Applies what an element of this name means.
    void SetAttribute(QStringView tag);
    /// Applies the value of a style attribute. Throws Error for a size that is no number of points.
    void ReadAttributes(const QString& css);

    QFont font = RichFormat::DefaultFont();
    QColor color = Qt::black;
    bool underline = false;
    bool strikethrough = false;
    QTextCharFormat::VerticalAlignment script = QTextCharFormat::AlignNormal;
};

} // namespace pavilune
