/*
 * Turns paper settings into chunks and back. Reading goes in layers: ReadPageInfoChunks scans the
 * bytes and hands each chunk to ReadChunk, LoadPageInfo adds the file access and the fallback to a
 * plain picture's size, and the coroutines run that on a worker. The open note's settings are the
 * shared state: they are copied before the work leaves for the worker, and FromFileAsync replaces
 * them only after it has come back.
 */
#include "storage/chunks/paper_chunks.h"

#include "base/color_helper.h"
#include "base/paper_data_type.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "services/logging.h"
#include "storage/chunks/chunk_scan.h"
#include "storage/chunks/reader.h"
#include "storage/chunks/writer.h"
#include "storage/file_helper.h"
#include "storage/paper_files.h"

namespace pavilune {
namespace {

// These names are part of the file format, so a changed one would leave the setting unread in
// existing pages. By the PNG standard the small first letter marks a chunk as ancillary, which
// other programs may skip.
constexpr QByteArrayView Landscape = "sLYT";
constexpr QByteArrayView SaveBackground = "sBKG";
constexpr QByteArrayView SaveFullPage = "sCRP";
constexpr QByteArrayView Standard = "sSTD";
constexpr QByteArrayView PaperName = "sPNA";
constexpr QByteArrayView BackgroundColor = "sBKC";
constexpr QByteArrayView BorderLine = "sBRL";
constexpr QByteArrayView CustomPaper = "nPPC";
/// Only older versions wrote it.
constexpr QByteArrayView LegacyPaper = "sPPR";

// One byte stands for both the paper's name and its colour. An empty payload throws in Take,
// before either is changed.
void ReadLegacyPaper(Reader data, PaperSettings& paper)
{
    PaperDataType legacy;
    legacy.SetDataFromPaperType(Reader::Bytes2Int(data.Take(1)));
    paper.paperName = legacy.source;
    paper.backgroundColor = legacy.color;
}

/// Every writer of ours writes a setting that it knows, so one that is unknown is damaged.
template <typename Value>
Value Known(std::optional<Value> value, const char* what)
{
    if (!value)
        throw Error(QString("The page file is damaged: it names %1 that Pavilune does not know.").arg(what));
    return *value;
}

/// False for a chunk that doesn't say what the paper looks like.
bool ReadLook(const Chunk& chunk, PaperSettings& paper)
{
    Reader data(chunk.data);
    if (chunk.type == Landscape)
        paper.landscape = data.Byte2Bool();
    else if (chunk.type == Standard)
        paper.standard = Known(PaperSizes::ParseStandard(data.Byte2Text()), "a paper size");
    else if (chunk.type == PaperName)
        paper.paperName = data.Byte2Text();
    else if (chunk.type == BackgroundColor)
        paper.backgroundColor = Known(ColorHelper::ParseHex(data.Byte2Text()), "a paper colour");
    else if (chunk.type == BorderLine)
        paper.borderLine = data.Byte2Bool();
    else if (chunk.type == LegacyPaper)
        ReadLegacyPaper(data, paper);
    else
        return false;
    // True marks the page as ours, even where the value read equals the one that was there.
    return true;
}

void PagePropertiesFromPicture(QSize pixels, PaperSettings& paper)
{
    paper.landscape = PaperSizes::GetLandscape(pixels);
    paper.standard = PaperSizes::GetStandard(pixels);
    paper.borderLine = true;
}

} // namespace

bool PaperChunks::ReadChunk(const Chunk& chunk, PageInfo& info)
{
    // These three settle how a page is saved or carry a picture, so they end in false: a file with
    // nothing but them still counts as a plain picture.
    if (chunk.type == SaveBackground)
        info.paper.saveBackground = Reader(chunk.data).Byte2Bool();
    else if (chunk.type == SaveFullPage)
        info.paper.saveFullPage = Reader(chunk.data).Byte2Bool();
    else if (chunk.type == CustomPaper)
        info.customPaper = chunk.data.toByteArray();
    else
        return ReadLook(chunk, info.paper);
    return false;
}

QByteArray PaperChunks::ToBuffer(const PaperSettings& paper)
{
    Writer writer;
    writer.AppendBoolChunk(Landscape, paper.landscape)
        .AppendBoolChunk(SaveBackground, paper.saveBackground)
        .AppendBoolChunk(SaveFullPage, paper.saveFullPage)
        .AppendTextChunk(Standard, PaperSizes::NameOf(paper.standard))
        .AppendTextChunk(PaperName, paper.paperName)
        .AppendTextChunk(BackgroundColor, ColorHelper::ToHex(paper.backgroundColor))
        .AppendBoolChunk(BorderLine, paper.borderLine);
    // A custom paper that has gone missing must not keep the page's content from being saved.
    if (paper.paperName == CustomPaperName && PaperFiles::GetCustomPaper()) {
        // The picture goes last, and an empty one gets no chunk, so the settings before it are
        // complete either way.
        if (const QByteArray picture = PaperFiles::CustomPaper2Bytes(); !picture.isEmpty())
            writer.AppendChunk(CustomPaper, picture);
    }
    return writer.Buffer();
}

bool PaperChunks::ReadPageInfoChunks(QByteArrayView png, PageInfo& info)
{
    // Pages from before there was a choice name no size. In any other size their content might not fit.
    info.paper.standard = PaperSizes::Standard::Letter;
    info.paper.landscape = false;

    bool isPage = false;
    for (const Chunk& chunk : ScanChunks(png).chunks) {
        // One setting that can't be read keeps its start value, and costs the others nothing.
        try {
            // ReadChunk has to stand first: with `isPage` in front, the first paper chunk found
            // would keep all later ones from being read. Where a type occurs twice, the later
            // chunk wins. If sLYT is read and sSTD then throws, the result is still true and the
            // size stays Letter.
            isPage = ReadChunk(chunk, info) || isPage;
        } catch (const std::exception& failure) {
            Logging::Message(MessageOf(failure));
        }
    }
    return isPage;
}

PageInfo PaperChunks::LoadPageInfo(const QString& path, const PaperSettings& start)
{
    // It is declared outside the try block so that what was read before a failure is still
    // returned.
    PageInfo info{.paper = start};
    try {
        const StorageFile file(path);
        const QByteArray bytes = file.ReadAll();
        const bool isPage = file.FileType() == PageFileType && HasPngHeader(bytes) && ReadPageInfoChunks(bytes, info);
        info.namesPaper = isPage;
        // This also replaces the portrait Letter that ReadPageInfoChunks sets even when it returns
        // false. An empty file has no size to go by: it keeps the start values and doesn't count
        // as failed.
        if (!isPage && !bytes.isEmpty())
            PagePropertiesFromPicture(Imaging::SizeOf(bytes, file.Name()), info.paper);
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
        info.failed = true;
    }
    return info;
}

Task<PageInfo> PaperChunks::LoadPageInfoAsync(StorageFile file)
{
    PaperSettings start = SettingsCurrent::Paper();
    start.standard = PaperSizes::Standard::Letter;
    start.landscape = false;
    if (!file)
        co_return PageInfo{.paper = start};
    co_return co_await RunOnWorker([path = file.Path(), start] { return LoadPageInfo(path, start); });
}

Task<> SettingsCurrent::FromFileAsync(StorageFile file)
{
    if (!file)
        co_return;
    const PaperSettings paper = co_await RunOnWorker([path = file.Path(), start = Paper()] {
        const PageInfo info = PaperChunks::LoadPageInfo(path, start);
        // A custom paper picture that can't be loaded is caught here, so the settings read with it
        // still take effect.
        try {
            if (!info.customPaper.isEmpty())
                PaperFiles::LoadCustomPaper(info.customPaper);
        } catch (const std::exception& failure) {
            Logging::Message(MessageOf(failure));
        }
        return info.paper;
    });
    Paper() = paper;
}

Task<PaperSettings> PaperChunks::PaperOfNoteAsync(StorageFile firstPage)
{
    // Read like any other file, an empty one would come back as portrait Letter without a failure,
    // and hide the open note's paper.
    if (!FileHelper::IsZeroSize(firstPage)) {
        if (const PageInfo info = co_await LoadPageInfoAsync(firstPage); !info.failed)
            co_return info.paper;
    }
    co_return SettingsCurrent::Paper();
}

} // namespace pavilune
