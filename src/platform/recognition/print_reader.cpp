/*
 * Runs Tesseract over a picture of one line and returns its letters as places, each with an x in
 * the ink's own coordinates and the chances of what stands there. Read hands the picture to an
 * engine that the constructor has set up. For English the places are built from the network's raw
 * steps and keep rival letters; for other languages each recognised letter counts as certain.
 */
#include "platform/recognition/print_reader.h"

#include "platform/error.h"
#include "platform/recognition/line_picture.h"

#include <QDir>

#include <dlfcn.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>

namespace pavilune {
namespace {

using Timestep = std::vector<std::pair<const char*, float>>;

/// A letter that is less likely than this opens no place of its own.
constexpr double FaintestLetter = 0.04;

QString DataFolder()
{
    return qEnvironmentVariable("TESSDATA_PREFIX", "/usr/share/tesseract-ocr/5/tessdata");
}

/// Tesseract would spin four threads of its own over each line, which is slower than one and starves the pen.
void KeepToThisThread()
{
    // With no active levels, each parallel region runs on one thread. Looking the function up at
    // run time makes this do nothing when no OpenMP library is loaded.
    if (void* symbol = dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))
        reinterpret_cast<void (*)(int)>(symbol)(0);
}

/// The network looks at the picture in narrow steps, and a letter shows in a few steps running.
Reading FromTimesteps(const std::vector<Timestep>& steps, const LinePicture& picture)
{
    constexpr double StepWidth = 4;
    Reading reading;
    QString running;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Takes the first choice that has any text, and so relies on the engine listing them from
        // the likeliest down.
        const auto likeliest = std::ranges::find_if(steps[i], [](const auto& choice) { return *choice.first; });
        if (likeliest == steps[i].end() || likeliest->second < FaintestLetter) {
            running.clear();
            continue;
        }
        // After "a" at 0.6 and "o" at 0.3, a step led by "o" opens a new place; with "a" at 0.4
        // the two stay rivals in one. An empty or faint step clears `running`, which lets a double
        // letter make two places.
        if (running.isEmpty() || !reading.back().chances.contains(likeliest->first) ||
            (running != likeliest->first && reading.back().chances[running] > 0.5))
            reading.push_back({{}, picture.InkX((static_cast<double>(i) + 0.5) * StepWidth)});
        running = likeliest->first;
        for (const auto& [letter, chance] : steps[i]) {
            if (*letter)
                reading.back().chances[letter] = std::max<double>(reading.back().chances[letter], chance);
        }
    }
    for (LetterPlace& place : reading) {
        double total = 0;
        for (const auto& [letter, chance] : place.chances)
            total += chance;
        // Only scales down: 0.9 and 0.6 become 0.6 and 0.4, while a total of 0.7 stays as it is
        // and so keeps its doubt.
        for (auto& [letter, chance] : place.chances)
            chance /= std::max(total, 1.0);
    }
    return reading;
}

Reading WithDoubts(tesseract::ResultIterator& words, const LinePicture& picture)
{
    // Joined into one list across letters and words, because FromTimesteps turns a step's index
    // into a column of the picture.
    std::vector<Timestep> steps;
    do {
        if (const auto* letters = words.GetRawLSTMTimesteps()) {
            for (const auto& letter : *letters)
                steps.insert(steps.end(), letter.begin(), letter.end());
        }
    } while (words.Next(tesseract::RIL_WORD));
    return FromTimesteps(steps, picture);
}

Reading WithoutDoubts(tesseract::ResultIterator& letters, const LinePicture& picture)
{
    Reading reading;
    do {
        const std::unique_ptr<char[]> letter(letters.GetUTF8Text(tesseract::RIL_SYMBOL));
        int left = 0;
        int right = 0;
        int unused = 0;
        if (!letter || !letters.BoundingBox(tesseract::RIL_SYMBOL, &left, &unused, &right, &unused))
            continue;
        // Spaces are not among the symbols, so one is put halfway between the last letter's middle
        // and the next one's left edge.
        if (!reading.empty() && letters.IsAtBeginningOf(tesseract::RIL_WORD))
            reading.push_back({{{" ", 1}}, (reading.back().x + picture.InkX(left)) / 2});
        reading.push_back({{{letter.get(), 1}}, picture.InkX((left + right) / 2.0)});
    } while (letters.Next(tesseract::RIL_SYMBOL));
    return reading;
}

} // namespace

QStringList PrintReader::Languages()
{
    QStringList languages;
    for (const QFileInfo& file : QDir(DataFolder()).entryInfoList({"*.traineddata"}, QDir::Files, QDir::Name))
        languages.append(file.completeBaseName());
    // These two tell a page's orientation and find formulas.
    languages.removeOne("osd");
    languages.removeOne("equ");
    return languages;
}

PrintReader::PrintReader(const QString& language)
    : _engine(std::make_unique<tesseract::TessBaseAPI>()), _tellsDoubts(language == "eng")
{
    _engine->SetVariable("debug_file", "/dev/null");
    if (_engine->Init(qUtf8Printable(DataFolder()), qUtf8Printable(language), tesseract::OEM_LSTM_ONLY) != 0)
        throw Error(QString("Can't load the handwriting language \"%1\". Try installing it again.").arg(language));
    _engine->SetPageSegMode(tesseract::PSM_RAW_LINE);
    _engine->SetVariable("user_defined_dpi", "300");
    // Zero stops Tesseract from trying a poorly read line again with its colours inverted.
    _engine->SetVariable("invert_threshold", "0");
    _engine->SetVariable("lstm_choice_mode", _tellsDoubts ? "1" : "0");
    _engine->SetVariable("lstm_choice_iterations", "0");
}

// Stands here because deleting the engine needs its complete type.
PrintReader::~PrintReader() = default;

Reading PrintReader::Read(const LinePicture& picture)
{
    KeepToThisThread();
    const QImage& image = picture.Image();
    _engine->SetImage(image.constBits(), image.width(), image.height(), 1, static_cast<int>(image.bytesPerLine()));
    if (_engine->Recognize(nullptr) != 0)
        return {};
    // Points into the engine's results, so it must be gone before the next picture is set.
    const std::unique_ptr<tesseract::ResultIterator> result(_engine->GetIterator());
    if (!result)
        return {};
    return _tellsDoubts ? WithDoubts(*result, picture) : WithoutDoubts(*result, picture);
}

} // namespace pavilune
