// Tesseract, reading one line of print at a time in one language. One thread at a time may use a reader.
#pragma once

#include "platform/recognition/reading.h"

#include <QStringList>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace pavilune {

class LinePicture;

class PrintReader {
public:
    /// The codes of the installed languages, such as "eng".
    static QStringList Languages();

    /// Loads the language, which takes a moment. Throws Error when it cannot.
    explicit PrintReader(const QString& language);
    ~PrintReader();

    Reading Read(const LinePicture& picture);

private:
    std::unique_ptr<tesseract::TessBaseAPI> _engine;
    /// Tesseract names the letters that it passed over correctly only for English.
    bool _tellsDoubts;
};

} // namespace pavilune
