// Finds the runs of a box's HTML, one after the other, in the box's document, which must outlive it.
#pragma once

#include "platform/richtext/rich_text_layout.h"

#include <QString>

#include <vector>

namespace pavilune {

class RichDocument;

struct PlacedWord {
    QString text;
    QPointF origin; ///< Its left end, on the baseline.
};

struct PlacedRun {
    std::vector<PlacedWord> words;
    /// The whole run with its spaces, in each line that it touches.
    std::vector<LineRange> lines;
};

class TextRect {
public:
    explicit TextRect(const RichDocument& document);

    /// Where the document has the next run. Throws Error when it goes on with another text.
    PlacedRun GetRect(const QString& text);

private:
    void SkipWhile(bool (*isSkipped)(QChar));
    void PlaceWord(QStringView word, PlacedRun& run);

    const RichTextLayout& _layout;
    QString _characters;
    int _position = 0;
};

} // namespace pavilune
