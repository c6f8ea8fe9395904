// rtf2html FILE prints an RTF document as HTML, in UTF-8.
#include "halcyra/rtf.h"
#include "halcyra/rtf_error.h"

#include <QFile>

#include <cstdio>

namespace {

QByteArray ReadDocument(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Covers both opening and reading. It comes before the look at the content, or a file that
    // cannot be opened would be reported as not RTF.
    if (file.error() != QFile::NoError)
        throw halcyra::RtfError(file.errorString());
    // The mark may stand anywhere within the limit, so some leading bytes are accepted.
    if (!bytes.left(halcyra::RtfSource::PreambleLimit).contains("{\\rtf"))
        throw halcyra::RtfError("This is not an RTF document.");
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: rtf2html FILE\n", stderr);
        return 2;
    }
    try {
        // The added line break also keeps the size above zero, without which fwrite would return 0
        // and look like a failure.
        const QByteArray html = halcyra::Rtf::ToHtml(ReadDocument(QFile::decodeName(argv[1]))).toUtf8() + '\n';
        // Flushed here because a full disk may show only when the buffer is written out.
        if (std::fwrite(html.constData(), html.size(), 1, stdout) != 1 || std::fflush(stdout) != 0)
            throw halcyra::RtfError("The HTML could not be written.");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "rtf2html: %s: %s\n", argv[1], failure.what());
        return 1;
    }
}
