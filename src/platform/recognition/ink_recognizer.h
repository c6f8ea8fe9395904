// Reads handwriting. Each installed Tesseract language is one recogniser, named by its language, such as "English".
#pragma once

#include "platform/recognition/polyline.h"

#include <QStringList>

namespace pavilune {

struct InkRecognitionResult {
    QString word;
    /// As wide as the word, and as high as its line.
    QRectF boundingRect;
};

namespace InkRecognizerContainer {

/// Cheap: no language is loaded for it.
QStringList GetRecognizers();

/// The words in reading order, whatever the order of the strokes. It is slow, and loads the language on first use,
/// so call it on a worker. Throws Error when the recogniser cannot be loaded.
std::vector<InkRecognitionResult> Recognize(const QString& recognizer, const Polylines& strokes);

} // namespace InkRecognizerContainer

} // namespace pavilune
