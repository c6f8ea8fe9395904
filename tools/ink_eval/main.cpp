// ink_eval shapes|writing FILE: runs the recognisers over samples of real ink, one JSON object a line, with "strokes"
// (lists of [x, y]) and either "label" or "text" and "style". Each answer is a line of standard output; the scores go
// to standard error.

#include "platform/error.h"
#include "platform/files/storage_item.h"
#include "platform/ink/ink_stroke.h"
#include "platform/recognition/ink_analyzer.h"
#include "sheet/recognizer/recognizer.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <numeric>

using namespace pavilune;

namespace {

// A part of a whole, used both for right answers among samples and for errors per written item.
// Errors can pass 100%: reading "abcd" for "a" makes 3 errors of 1, or 300%.
struct Share {
    double Percent() const
    {
        // The divisor is at least 1, so an empty whole does not divide by zero.
        return 100.0 * static_cast<double>(part) / static_cast<double>(std::max<qsizetype>(whole, 1));
    }

    qsizetype part = 0;
    qsizetype whole = 0;
};

using Scores = std::map<QString, Share>;

InkSnapshot InkOf(const QJsonObject& sample)
{
    InkStrokeList strokes;
    for (const QJsonValue stroke : sample["strokes"].toArray()) {
        QList<QPointF> positions;
        for (const QJsonValue point : stroke.toArray())
            positions.emplace_back(point[0].toDouble(), point[1].toDouble());
        // Strokes without points are dropped, so the ink can come out empty.
        if (!positions.isEmpty())
            strokes.push_back(InkStroke::FromPositions(positions));
    }
    return SnapshotOf(strokes);
}

bool Fits(InkDrawingKind kind, const QString& label)
{
    using enum InkDrawingKind;
    if (label == "circle")
        return kind == Circle || kind == Ellipse;
    // The ranges here and below rely on the order of the enumerators; a kind inserted between
    // their ends would count as a fit.
    if (label == "triangle")
        return kind >= Triangle && kind <= RightTriangle;
    if (label == "rectangle")
        return kind >= Quadrilateral && kind <= Parallelogram;
    // Any other label is right only if no shape was recognised.
    return kind == Drawing;
}

// Adds the edit distance between the two sequences, keeping a single row of the table. Reading
// "cat" for "cut" starts from 0 1 2 3, goes through 1 0 1 2 and 2 1 1 2, and ends in 1: one error
// of three.
template <typename Sequence>
void CountErrors(const Sequence& read, const Sequence& written, Share& errors)
{
    std::vector<qsizetype> distances(written.size() + 1);
    std::iota(distances.begin(), distances.end(), 0);
    for (const auto& item : read) {
        // Keeps the old first cell for the comparison below, while the cell itself grows to the
        // number of items read so far.
        qsizetype diagonal = distances[0]++;
        for (qsizetype i = 0; i < written.size(); ++i) {
            // At this point distances[i] is already of the new row and distances[i + 1] still of
            // the old one. The three choices are a missing item, an extra item, and a match or
            // substitution.
            const qsizetype best = std::min({distances[i] + 1, distances[i + 1] + 1, diagonal + (item != written[i])});
            diagonal = std::exchange(distances[i + 1], best);
        }
    }
    errors.part += distances.back();
    errors.whole += written.size();
}

QString Classify(const QJsonObject& sample, Scores& scores)
{
    const InkSnapshot ink = InkOf(sample);
    // Only the first stroke is classified. Empty ink has none, and counts as a plain drawing.
    const InkDrawingKind kind = ink.empty() ? InkDrawingKind::Drawing : InkAnalyzer::Classify(ink.front()->Positions());
    const QString label = sample["label"].toString();
    Share& right = scores[label + " right"];
    right.part += Fits(kind, label) ? 1 : 0;
    ++right.whole;
    return NameOf(kind);
}

// Takes the sample by value, so the coroutine holds its own copy while suspended. The scores have
// to outlive it, which the awaiting caller ensures.
Task<QString> ReadAsync(QJsonObject sample, Scores* scores)
{
    const QString text = (co_await Recognizer::RecognizeAsync(InkOf(sample))).simplified();
    // Case and runs of spaces do not count as errors, but the returned text keeps its case.
    const QString read = text.toLower();
    const QString written = sample["text"].toString().simplified().toLower();
    for (const QString& style : {sample["style"].toString(), QString("all")}) {
        CountErrors(read, written, (*scores)[style + " character errors"]);
        // Reading "the cat" for "the cart" is one word error of 2, and one character error of 8.
        // An empty text splits into one empty word.
        CountErrors(read.split(' '), written.split(' '), (*scores)[style + " word errors"]);
    }
    co_return text;
}

Task<> EvaluateAsync(bool shapes, StorageFile file)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    int status = 0;
    try {
        Scores scores;
        // Trimming removes the final line break, which would otherwise leave an empty line that
        // fails as JSON. An empty file still fails that way.
        for (const QByteArray& line : file.ReadAll().trimmed().split('\n')) {
            const QJsonDocument sample = QJsonDocument::fromJson(line);
            if (!sample.isObject())
                throw Error(QString("A line of \"%1\" is no JSON object.").arg(file.Path()));
            out << (shapes ? Classify(sample.object(), scores) : co_await ReadAsync(sample.object(), &scores))
                << Qt::endl;
        }
        for (const auto& [name, share] : scores)
            err << name << ": " << QString::number(share.Percent(), 'f', 1) << "% of " << share.whole << Qt::endl;
    } catch (const std::exception& failure) {
        // A failure skips the scores, but the answers printed before it remain.
        err << MessageOf(failure) << Qt::endl;
        status = 1;
    }
    QCoreApplication::exit(status);
}

/// The progress of a long reading opens a window, which the offscreen platform cannot raise, and says so each time.
QtMessageHandler standardHandler = nullptr;

void KeepPlatformChatterOut(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc == 3 ? argv[1] : "";
    if (mode != "shapes" && mode != "writing") {
        QTextStream(stderr) << "usage: ink_eval shapes|writing FILE\n";
        return 2;
    }

    // The user's own settings neither count nor change.
    const QTemporaryDir settings;
    // Set before the application object is made, as Qt reads these while starting.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", settings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    standardHandler = qInstallMessageHandler(KeepPlatformChatterOut);
    const StorageFile file(QCoreApplication::arguments().last());
    // Queued so that the evaluation starts inside exec(): an exit() called before the loop runs
    // would have no effect.
    QMetaObject::invokeMethod(
        &application, [&] { Spawn(EvaluateAsync(mode == "shapes", file)); }, Qt::QueuedConnection);
    return QApplication::exec();
}
