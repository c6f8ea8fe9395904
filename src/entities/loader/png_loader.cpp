#include "entities/loader/png_loader.h"

#include "entities/ink/ink_helpers.h"
#include "entities/loader/png_bytes_reader.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "platform/error.h"
#include "services/logging.h"

namespace pavilune {
namespace {

/// Runs one step of a load. Its failure is logged and noted, and the load goes on with what there is.
void Attempt(QString& failure, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& cause) {
        failure = MessageOf(cause);
        Logging::Message(failure);
    }
}

struct ScannedFile {
    PngBytesReader reader;
    StorageFile inkFile;
    QString failure;
    /// Nothing but oddities.
    bool readWhole = false;
};

ScannedFile Scan(const QString& path)
{
    ScannedFile scanned;
    const StorageFile file(path);
    Attempt(scanned.failure, [&] { scanned.reader.Read(file.ReadAll(), file.Name()); });
    const QStringList all = scanned.reader.failures + scanned.reader.oddities;
    for (const QString& failure : all)
        Logging::Message(failure);
    scanned.readWhole = scanned.failure.isEmpty() && scanned.reader.failures.isEmpty() && !all.isEmpty();
    if (scanned.failure.isEmpty())
        scanned.failure = all.join('\n');
    // Without room for the file the ink stays in memory, so the page is no less complete for it.
    if (QString noRoom; !scanned.reader.ink.empty())
        Attempt(noRoom, [&] { scanned.inkFile = StrokeContainerHelper::SaveAsTempFile(scanned.reader.ink); });
    return scanned;
}

EntityPtr MakeText(const PngBytesReader::TextChunk& chunk)
{
    auto text = std::make_shared<Text>();
    text->FromBuffer(chunk.data, chunk.type);
    return text;
}

} // namespace

Task<LoadedPage> PngLoader::LoadAsync(StorageFile file)
{
    if (!file)
        co_return LoadedPage();
    const ScannedFile scanned = co_await RunOnWorker([path = file.Path()] { return Scan(path); });

    LoadedPage page = MakeEntities(scanned.reader);
    page.readWhole = scanned.readWhole && page.IsComplete();
    if (!scanned.failure.isEmpty())
        page.failure = scanned.failure;
    if (scanned.inkFile) {
        page.inkFile = scanned.inkFile;
        page.numStrokes = static_cast<int>(scanned.reader.ink.size());
    } else {
        page.unfiledInk = scanned.reader.ink;
    }
    page.converted = scanned.reader.converted;
    co_return page;
}

LoadedPage PngLoader::MakeEntities(const PngBytesReader& reader)
{
    LoadedPage page{
        .flatPicture = reader.flatPicture, .pagePicture = reader.pagePicture, .pageOrigin = reader.pageOrigin};
    for (const PictureSnapshot& picture : reader.pictures)
        page.pictures.push_back(std::make_shared<Picture>(picture.Source(), picture.Geometry()));
    for (const ShapeSnapshot& shape : reader.shapes)
        page.shapes.push_back(ShapeFactory::Create(shape));
    for (const PngBytesReader::TextChunk& text : reader.texts)
        Attempt(page.failure, [&] { page.texts.push_back(MakeText(text)); });
    return page;
}

} // namespace pavilune
