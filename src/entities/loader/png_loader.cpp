#include "entities/loader/png_loader.h"

#include "entities/ink/ink_helpers.h"
#include "entities/loader/png_bytes_reader.h"
#include "entities/pictures/picture.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "entities/text/text_builder.h"
#include "platform/error.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "services/logging.h"

#include <QFileInfo>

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

using ReadTexts = std::vector<std::optional<RichContent>>;

struct ScannedFile {
    PngBytesReader reader;
    /// For each of the reader's texts, in order, when it could be read here.
    ReadTexts texts;
    StorageFile inkFile;
    QString failure;
    /// Nothing but oddities.
    bool readWhole = false;
    /// Nothing but the page's own picture, and perhaps oddities.
    bool lostOnlyPicture = false;
    FileIdentity identity;
};

ScannedFile Scan(const QString& path, const QColor& writingColor)
{
    ScannedFile scanned;
    const StorageFile file(path);
    Attempt(scanned.failure, [&] {
        const QDateTime modified = QFileInfo(path).lastModified();
        const QByteArray bytes = file.ReadAll();
        scanned.identity = FileIdentity::Of(bytes, modified);
        scanned.reader.Read(bytes, file.Name());
    });
    const PngBytesReader& reader = scanned.reader;
    QStringList all = reader.failures;
    if (reader.pictureDamaged)
        all << "The page file is damaged in its own picture, which its content draws again.";
    all += reader.oddities;
    for (const QString& failure : all)
        Logging::Message(failure);
    const bool contentIsWhole = scanned.failure.isEmpty() && reader.failures.isEmpty();
    scanned.readWhole = contentIsWhole && !reader.pictureDamaged && !all.isEmpty();
    scanned.lostOnlyPicture = contentIsWhole && reader.pictureDamaged;
    // A long text takes a while to read, which is better done here than on the UI thread. Laying it out is not: the
    // fonts of a layout belong to the thread that made it.
    for (const PngBytesReader::TextChunk& text : scanned.reader.texts)
        scanned.texts.push_back(Text::ReadContent(text.data, text.type, writingColor));
    if (scanned.failure.isEmpty())
        scanned.failure = all.join('\n');
    // Without room for the file the ink stays in memory, so the page is no less complete for it.
    if (QString noRoom; !scanned.reader.ink.empty())
        Attempt(noRoom, [&] { scanned.inkFile = StrokeContainerHelper::SaveAsTempFile(scanned.reader.ink); });
    return scanned;
}

EntityPtr MakeText(const PngBytesReader::TextChunk& chunk, const std::optional<RichContent>& content, QString& failure)
{
    auto text = std::make_shared<Text>();
    text->FromBuffer(chunk.data, chunk.type, content);
    // The box keeps the picture's file, and so does the next save, but it shows less than the file holds.
    if (text->Box().Document().HasDamagedPictures()) {
        failure = "A picture in a text box is damaged, or in a form that can't be read, and can't be shown completely.";
        Logging::Message(failure);
    }
    return text;
}

LoadedPage EntitiesOf(const PngBytesReader& reader, ReadTexts texts)
{
    LoadedPage page{
        .flatPicture = reader.flatPicture, .pagePicture = reader.pagePicture, .pageOrigin = reader.pageOrigin};
    for (const PictureSnapshot& picture : reader.pictures)
        page.pictures.push_back(std::make_shared<Picture>(picture.Source(), picture.Geometry()));
    for (const ShapeSnapshot& shape : reader.shapes)
        page.shapes.push_back(ShapeFactory::Create(shape));
    texts.resize(reader.texts.size());
    for (std::size_t index = 0; index < reader.texts.size(); ++index)
        Attempt(page.failure, [&] { page.texts.push_back(MakeText(reader.texts[index], texts[index], page.failure)); });
    return page;
}

} // namespace

Task<LoadedPage> PngLoader::LoadAsync(StorageFile file)
{
    if (!file)
        co_return LoadedPage();
    ScannedFile scanned =
        co_await RunOnWorker([path = file.Path(), color = TextBuilder::WritingColor()] { return Scan(path, color); });

    LoadedPage page = EntitiesOf(scanned.reader, std::move(scanned.texts));
    page.identity = scanned.identity;
    page.readWhole = scanned.readWhole && page.IsComplete();
    page.lostOnlyPicture = scanned.lostOnlyPicture && page.IsComplete();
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
    return EntitiesOf(reader, {});
}

} // namespace pavilune
