/*
 * Reads PDF files through the command line tools qpdf, pdfinfo and pdftoppm, so that tests judge a
 * file by what other programs make of it. The constructor checks the file, and each query then
 * runs its tool afresh on the path.
 */
#include "output/support/pdf_file.h"

#include "platform/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace pavilune::test {
namespace {

QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit.
    const bool ended = process.waitForFinished(-1);
    const QString complaints = process.readAllStandardError();
    // Output on the error channel counts as a failure even when the exit code is 0, so warnings
    // about a file fail the test too.
    if (!ended || process.exitCode() != 0 || !complaints.isEmpty())
        throw Error(program + " failed: " + complaints);
    return process.readAllStandardOutput();
}

} // namespace

PdfFile::PdfFile(QString path) : _path(std::move(path))
{
    OutputOf("qpdf", {"--check", _path});
}

QList<QSizeF> PdfFile::PageSizes() const
{
    static const QRegularExpression size(R"(size: +([\d.]+) x ([\d.]+) pts)");
    QList<QSizeF> sizes;
    // Given a last page, pdfinfo prints one size line for each page up to it.
    for (const auto& match : size.globalMatch(QString(OutputOf("pdfinfo", {"-l", "9999", _path}))))
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

QImage PdfFile::Draw(int page) const
{
    // At 72 dots to the inch a pixel is a point, so areas in the image can be compared with page
    // sizes. Pages count from 1.
    return QImage::fromData(OutputOf("pdftoppm", {"-r", "72", "-singlefile", "-f", QString::number(page), _path}));
}

std::vector<std::pair<std::string, int>> PdfFile::Bookmarks() const
{
    const auto json = QJsonDocument::fromJson(OutputOf("qpdf", {"--json", "--json-key=outlines", _path}));
    std::vector<std::pair<std::string, int>> bookmarks;
    // Takes the top level of the outline only; entries nested below are not followed.
    for (const QJsonValue entry : json["outlines"].toArray())
        bookmarks.emplace_back(entry["title"].toString().toStdString(), entry["destpageposfrom1"].toInt());
    return bookmarks;
}

// Gives the smallest rectangle around all pixels near the colour, including others that lie
// between them, and an empty one when none is near. The differences of the three channels are
// added, so (30, 40, 70) is 30 away from (20, 30, 60) and still counts.
QRect AreaOf(const QImage& image, const QColor& color)
{
    constexpr int Tolerance = 40;
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - color.red()) + qAbs(qGreen(pixel) - color.green()) +
                    qAbs(qBlue(pixel) - color.blue()) <=
                Tolerance)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace pavilune::test
