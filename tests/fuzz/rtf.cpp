// Any input either converts or fails with an RtfError, as bytes and as text.
#include "halcyra/rtf.h"

#include "halcyra/rtf_error.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        halcyra::Rtf::ToHtml(size % 2 == 0 ? halcyra::RtfSource(bytes) : halcyra::RtfSource(QString::fromUtf8(bytes)));
    } catch (const halcyra::RtfError&) { // NOLINT(bugprone-empty-catch): the right answer to malformed input
    }
    return 0;
}
