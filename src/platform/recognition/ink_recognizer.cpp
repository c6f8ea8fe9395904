/*
 * Turns strokes into words by having a reader of print look at each line several times. Recognize
 * picks the language, cuts the strokes into lines and passes each to ReadLine, which draws it in
 * every style, reads each picture, lets the readings vote and spells out the result. One loaded
 * language is shared between calls under a lock, and is replaced only when another name is asked
 * for.
 */
#include "platform/recognition/ink_recognizer.h"

#include "platform/error.h"
#include "platform/recognition/ink_lines.h"
#include "platform/recognition/line_picture.h"
#include "platform/recognition/print_reader.h"
#include "platform/recognition/speller.h"
#include "platform/recognition/word_list.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <mutex>

namespace pavilune::InkRecognizerContainer {
namespace {

// Each line is read in all of these styles. tools/ink_eval shows what a change does.
constexpr LineStyle Styles[] = {
    // upright, stem pitch, reach, pen width, margin, widest gap, stiffness
    {0.7, 10, 1, 0.065, 0.08, 3, 6},    {1, 9, 0.85, 0.05, 0.1, 2.5, 4},     {0.4, 11, 1, 0.08, 0.12, 3, 9},
    {0.9, 11.5, 1, 0.07, 0.06, 2, 5},   {0.6, 8.3, 0.85, 0.06, 0.14, 3, 8},  {1.1, 10, 1.1, 0.08, 0.1, 4, 6},
    {0.3, 9, 0.9, 0.05, 0.06, 2.5, 4},  {0.8, 12.5, 0.8, 0.055, 0.12, 2, 7}, {0.8, 7.5, 1, 0.065, 0.08, 4, 10},
    {0.6, 10.5, 0.7, 0.07, 0.17, 3, 3}, {1, 10.5, 0.9, 0.04, 0.05, 3, 12},   {0.5, 9.3, 1, 0.09, 0.04, 3, 5},
};

// Load finds a code by comparing these names, so two codes must not share one, or only the first
// could be loaded. A code that Qt does not know serves as its own name.
QString NameOf(const QString& code)
{
    static const QHash<QString, QString> Irregular{{"chi_sim", "Chinese (Simplified)"},
                                                   {"chi_tra", "Chinese (Traditional)"},
                                                   {"srp_latn", "Serbian (Latin)"},
                                                   {"nor", "Norwegian"}};
    const QLocale::Language language = QLocale::codeToLanguage(code);
    return Irregular.value(code, language == QLocale::AnyLanguage ? code : QLocale::languageToString(language));
}

struct Language {
    explicit Language(const QString& code) : name(NameOf(code)), reader(code)
    {
        if (code == "eng")
            words = WordList::English();
    }

    QString name;
    PrintReader reader;
    WordList words;
};

std::unique_ptr<Language> Load(const QString& recognizer)
{
    const QStringList codes = PrintReader::Languages();
    const auto code = std::ranges::find(codes, recognizer, NameOf);
    if (code == codes.end())
        throw Error(QString("The handwriting language \"%1\" is not installed.").arg(recognizer));
    return std::make_unique<Language>(*code);
}

void ReadLine(Language& language, const Polylines& line, std::vector<InkRecognitionResult>& results)
{
    std::vector<Reading> readings;
    for (const LineStyle& style : Styles)
        readings.push_back(language.reader.Read(LinePicture(line, style)));

    const QRectF bounds = Polyline::Bounds(line);
    // A rough width from the first style's reading, spaces included: 30 places over 600 units give
    // 20. The lower bounds keep it positive for an upright stroke or an empty reading.
    const double letterWidth = std::max(bounds.width(), 1.0) / std::max<double>(1, std::ssize(readings.front()));
    for (const SpelledWord& word : Spell(Vote(readings, letterWidth), language.words)) {
        // With letters 20 wide, a word from 100 to 180 becomes 90 to 190, cut to the line's own
        // bounds.
        const double left = std::max(bounds.left(), word.left - letterWidth / 2);
        const double right = std::min(bounds.right(), word.right + letterWidth / 2);
        results.push_back({word.text, QRectF(QPointF(left, bounds.top()), QPointF(right, bounds.bottom()))});
    }
}

} // namespace

QStringList GetRecognizers()
{
    QStringList names = PrintReader::Languages();
    std::ranges::transform(names, names.begin(), NameOf);
    return names;
}

std::vector<InkRecognitionResult> Recognize(const QString& recognizer, const Polylines& strokes)
{
    // The language stays loaded for the next time. It is never destroyed, because Tesseract's own statics go first.
    static std::mutex mutex;
    static auto& language = *new std::unique_ptr<Language>;
    // Held for the whole reading, because the engine keeps its picture and results from one call
    // to the next.
    const std::scoped_lock lock(mutex);
    // Load finishes before the old language is let go, so a failure leaves that one in place for
    // the next call.
    if (!language || language->name != recognizer)
        language = Load(recognizer);

    std::vector<InkRecognitionResult> results;
    for (const Polylines& line : SplitIntoLines(strokes))
        ReadLine(*language, line, results);
    return results;
}

} // namespace pavilune::InkRecognizerContainer
