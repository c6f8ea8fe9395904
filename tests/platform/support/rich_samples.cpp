/*
 * Makes test inputs in memory: a small PNG in hexadecimal, an RTF document that embeds it, and a
 * grey PNG of a given size. The grey one is packed with zlib a row at a time, so the unpacked
 * picture never exists as a whole.
 */
#include "platform/support/rich_samples.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace pavilune::test {

QString HexPicture()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toHex();
}

QByteArray PlainPng(QSize size, int grey)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray framed(4, '\0');
        // The length counts the data alone, while the check covers type and data but not the
        // length. The empty IEND chunk thus has length 0 and still a check over its four letters.
        qToBigEndian(quint32(data.size()), framed.data());
        const QByteArray checked = type + data;
        framed += checked + QByteArray(4, '\0');
        const auto check = crc32(0, reinterpret_cast<const Bytef*>(checked.constData()), uInt(checked.size()));
        qToBigEndian(quint32(check), framed.data() + framed.size() - 4);
        return framed;
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    // Eight bits to a sample; the four zeros after it mean greyscale, deflate, the standard filter
    // method and no interlacing.
    header[8] = 8;

    // Row by row, each unfiltered.
    QByteArray row(1 + size.width(), char(grey));
    row[0] = 0;
    QByteArray packed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    for (int y = 0; y < size.height(); ++y) {
        // Deflate reads its input without changing it, so one row buffer serves every line.
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == size.height() ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that more is waiting, so deflate runs again until it
        // leaves room; by then the row is used up.
        do {
            char out[16384];
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", {});
}

QString RichSample()
{
    // Sizes are in half points, so \fs96 is 48 points. The first list starts at 3, and its
    // paragraphs count three, four, five across the nested letters and the link between them.
    return R"rtf({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Noto Sans;}{\f1\froman Noto Serif;}}
{\colortbl;\red200\green0\blue0;\red0\green90\blue200;\red255\green240\blue120;}
{\*\listtable{\list{\listlevel\levelnfc0\levelstartat3}{\listlevel\levelnfc4\levelstartat1}\listid1}
{\list{\listlevel\levelnfc23}{\listlevel\levelnfc23}\listid2}}
{\*\listoverridetable{\listoverride\listid1\ls1}{\listoverride\listid2\ls2}}
\pard\qc\outlinelevel0\sa200{\b\fs96 A heading}\par
\pard\fs62{\highlight3 Marked}, {\b bold {\i both}} {\ul under lined} {\strike struck} {\cf1 red {\f1\fs41 serif}}
 <a> &amp; \{b\} \\ H{\sub 2}O x{\super 2} {\caps loud} and {\cf2\i a run that is so long that it wraps to the next line}.\par
\par
three   spaces\tab tab\tab\tab tabs\line broken\par
\pard\qr Gr\'fc\'dfe Привет 日本語 😀 שלום עולם\par
\pard\qj\li600\fi-300\ri300 Justified lines have wider spaces between their words, but the last line of them does not.\par
\pard\ls1\li720\fi-360 three\par
\pard\ls1\ilvl1\li1440\fi-360 letter a\par letter b\par
\pard\ls1\li720\fi-360 four\par
\pard {\field{\*\fldinst{HYPERLINK "https://example.org/a?b=1&c"}}{\fldrslt{\ul\cf2 a link}}} between\par
\pard\ls1\li720\fi-360 five\par
\pard\ls2\li720\fi-360{\b\cf1 A}b\par
\pard\ls2\ilvl1\li1440\fi-360 deeper\par
\pard\trowd\clcbpat3\cellx4000\cellx8000\cellx12000\pard\intbl one\cell two\par lines\cell\cell\row
\trowd\cellx6000\cellx12000\pard\intbl\qr{\b short}\cell row\cell\row
\pard after {\pict\pngblip\picwgoal900\pichgoal1200 )rtf" +
           HexPicture() + R"rtf(} picture\par\sect a later section\par\par})rtf";
}

} // namespace pavilune::test
