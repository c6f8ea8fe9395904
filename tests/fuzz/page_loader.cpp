// Whatever the bytes, loading a page either fails with an Error or gives entities that can be drawn and saved again.
#include "entities/loader/png_bytes_reader.h"
#include "entities/loader/png_loader.h"
#include "platform/desktop/application.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/writer.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace pavilune;

namespace {

constexpr std::array ChunkTypes{"sSHP", "rSHP", "sIMG", "nIMG", "rIMG", "sIM2", "nIM2", "rIM2", "sRTF", "rRTF",
                                "sTXT", "sINK", "sVER", "sSTD", "sPNA", "sBKC", "sPPR", "sLYT", "nPPC"};
/// A picture may rightly be far larger, but decoding it would only slow the search down.
constexpr int LargestSideDrawn = 512;

QByteArray PageWith(const QByteArray& chunks)
{
    static const QByteArray png = [] {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::white);
        return Imaging::EncodePng(pixel);
    }();
    return AssemblePageFile(png, chunks);
}

bool IsQuickToDraw(const PictureSnapshot& picture)
{
    const QSize size = picture.Source()->PixelSize();
    return std::max(size.width(), size.height()) <= LargestSideDrawn;
}

void Use(const PngBytesReader& reader)
{
    const LoadedPage page = PngLoader::MakeEntities(reader);
    EntitySnapshots snapshots;
    for (const EntityList& layer : {page.pictures, page.shapes, page.texts})
        std::ranges::transform(layer, std::back_inserter(snapshots), &Entity::Snapshot);

    // What we wrote ourselves has to load without a failure.
    PngBytesReader again;
    again.Read(PageWith(ToBuffer(snapshots)), "page.png");
    if (again.pictures.size() + again.shapes.size() + again.texts.size() != snapshots.size())
        std::abort();

    if (!std::ranges::all_of(reader.pictures, IsQuickToDraw))
        return;
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto& snapshot : snapshots)
        snapshot->Paint(painter);
}

void Try(const QByteArray& file)
{
    PngBytesReader reader;
    PageInfo info;
    try {
        reader.Read(file, "page.png");
        PaperChunks::ReadPageInfoChunks(file, info);
    } catch (const Error&) { // NOLINT(bugprone-empty-catch): the right answer to a damaged file
    }
    Use(reader);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Never destroyed: at exit, Qt's own statics would be gone before it.
    [[maybe_unused]] static const auto* volatile application = new Application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Try(bytes);
    // Also as the data of one sound chunk, which the first byte chooses.
    if (size > 0)
        Try(PageWith(Writer().AppendChunk(ChunkTypes[data[0] % ChunkTypes.size()], bytes.sliced(1)).Buffer()));
    return 0;
}
