#include "sheet/saving/sheet_saver.h"

#include "data/notes/note.h"
#include "platform/desktop/suspension.h"
#include "platform/files/file_error.h"
#include "platform/files/safe_write.h"
#include "platform/imaging/imaging.h"
#include "rendering/drawing_device.h"
#include "rendering/page_snapshot.h"
#include "services/logging.h"
#include "setting/settings.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet.h"
#include "sheet/sheet_cacher.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/chunks/writer.h"
#include "storage/file_helper.h"
#include "storage/file_identity.h"

#include <QFile>

namespace pavilune {
namespace {

enum class SaveMode { Background, Empty, AllEntities, Skip };

/// What the worker needs to make a page file.
struct PageContent {
    QByteArray ToBuffer() const
    {
        const DrawingDevice device(page);
        const QImage picture = highQuality ? device.SoftwareBitmapFromEntities() : device.SoftwareBitmapFromGrid();
        QByteArray chunks = page.ToBuffer();
        if (isFirstPage)
            chunks += PaperChunks::ToBuffer(page.paper);
        return AssemblePageFile(Imaging::EncodePng(picture), chunks, device.Origin());
    }

    /// Of what has been written; nothing when the file stays as it was.
    std::optional<FileIdentity> Write(const QString& path) const
    {
        if (mode == SaveMode::Skip)
            return std::nullopt;
        if (mode == SaveMode::AllEntities) {
            const QByteArray bytes = ToBuffer();
            if (bytes.isEmpty())
                return std::nullopt;
            Writer(bytes).ToStorageFile(path);
            return FileIdentity::Of(path, bytes);
        }
        const QByteArrayView bytes = mode == SaveMode::Background ? background->Bytes() : QByteArrayView();
        SafeWrite(path, bytes);
        return FileIdentity::Of(path, bytes);
    }

    SaveMode mode = SaveMode::AllEntities;
    PageSnapshot page;
    PictureSourcePtr background;
    bool isFirstPage = false;
    bool highQuality = false;
};

SaveMode GetSaveMode(const Sheet& sheet, bool hasContent, const StorageFile& target)
{
    // The first page carries the note's paper, so it is never a mere copy of its background, nor an empty file.
    if (sheet.SaveIndex() == 0)
        return SaveMode::AllEntities;
    if (sheet.IsFlatPNG()) {
        const bool isOnDisk = sheet.GetStatus().EntityIsUpToDate() && sheet.File() == target && target.Exists();
        return isOnDisk ? SaveMode::Skip : SaveMode::Background;
    }
    return hasContent || SettingsCurrent::Paper().saveFullPage ? SaveMode::AllEntities : SaveMode::Empty;
}

/// For a page whose content is all in memory. A box that is being edited counts only once it holds a letter.
bool HoldsAnything(const PageSnapshot& page)
{
    return !page.pictures.empty() || !page.shapes.empty() || !page.texts.empty() || !page.ink.empty();
}

QRectF GetSaveBoundingRectangle(const Sheet& sheet)
{
    const QRectF content = sheet.GetEntitiesBoundingRectangle() & sheet.boundingRect();
    return SettingsCurrent::Paper().saveFullPage || content.isEmpty() ? sheet.boundingRect() : content;
}

/// The library finds a note by its first page's file. One that is there already stays.
void CreateIfMissing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !file.exists())
        throw FileError("create", path, file.errorString());
}

/// Keeps the file at `path` beside it, under the first free number of `kind`, and returns the copy's path. A copy made
/// earlier is not replaced, and one of the same bytes is taken as it is: a page that is opened again and again before
/// it is saved has to be kept once.
QString KeepCopy(const QString& path, FileHelper::KeptCopy kind)
{
    const QByteArray original = StorageFile(path).ReadAll();
    QString copy = FileHelper::KeptCopyPath(path, kind, 1);
    for (int number = 2; QFile::exists(copy); ++number) {
        if (StorageFile(copy).ReadAll() == original)
            return copy;
        copy = FileHelper::KeptCopyPath(path, kind, number);
    }
    SafeWrite(copy, original);
    return copy;
}

struct Written {
    FileIdentity identity;
    /// Where the version that another program put in the page's place was kept; empty when there was none.
    QString outsideKeptAs;
};

/// Another program, such as a sync tool, may have replaced the page's file since the page read or wrote it. Nothing of
/// that version is lost: it is kept beside the page before the page goes over it. An empty file holds nothing to keep.
Written WriteKeepingOutsideVersion(const PageContent& content, const QString& path, const FileIdentity& expected)
{
    Written written{.identity = expected};
    if (content.mode != SaveMode::Skip && !expected.Matches(path) && !FileHelper::IsZeroSize(StorageFile(path)))
        written.outsideKeptAs = KeepCopy(path, FileHelper::KeptCopy::Outside);
    if (const std::optional<FileIdentity> identity = content.Write(path))
        written.identity = *identity;
    return written;
}

void Register(Note& note, int index, const StorageFile& file)
{
    note.files.SetFileInPosition(file, index + 1);
    if (index == 0)
        note.UpdateCover();
}

} // namespace

struct SheetSaver::Job {
    PageContent content;
    Status::State state;
    StorageFile target;
    /// Set when the note has no file for its first page yet.
    StorageFile missingFirstPage;
    /// Set when the page's file holds more than the page.
    StorageFile damaged;
    /// What the page takes to be at `target`.
    FileIdentity expected;
};

Task<> SheetSaver::SaveAsync(QPointer<Sheet> sheet, NotePtr note)
{
    std::optional<Job> job;
    Written written;
    try {
        co_await sheet->_contentTurns.TakeAsync([&] { return PrepareAsync(sheet, note, &job); });
        if (!job)
            co_return;
        if (job->damaged)
            co_await KeepDamagedFileAsync(sheet, job->damaged.Path());
        written = co_await RunOnWorker([content = std::move(job->content), path = job->target.Path(),
                                        firstPage = job->missingFirstPage.Path(), expected = job->expected] {
            if (!firstPage.isEmpty())
                CreateIfMissing(firstPage);
            return WriteKeepingOutsideVersion(content, path, expected);
        });
    } catch (const std::exception& failure) {
        Logging::Message("Error trapped during saving  - " + MessageOf(failure));
        throw;
    }

    if (job->missingFirstPage && !note->files.GetFirstFile())
        Register(*note, 0, job->missingFirstPage);
    Register(*note, job->state.saveIndex, job->target);
    if (!sheet)
        co_return;
    sheet->SetFile(job->target);
    sheet->_fileIdentity = written.identity;
    sheet->GetStatus().SetSaved(job->state);
    if (!written.outsideKeptAs.isEmpty()) {
        sheet->_outsideKeptAsSuffix = written.outsideKeptAs.sliced(job->target.Path().size());
        emit sheet->OutsideVersionKept();
    }
}

Task<> SheetSaver::PrepareAsync(QPointer<Sheet> sheet, NotePtr note, std::optional<Job>* job)
{
    co_await sheet->ReadFileAsync();
    if (!sheet)
        co_return;
    const bool recache = !sheet->GetStrokeLayer().IsInMemory();
    co_await sheet->ReadContentAsync();
    if (!sheet)
        co_return;
    *job = TakeSnapshot(*sheet, *note);
    if (recache)
        co_await SheetCacher::CacheInkAsync(sheet);
}

SheetSaver::Job SheetSaver::TakeSnapshot(const Sheet& sheet, const Note& note)
{
    const bool isFirstPage = sheet.SaveIndex() == 0;
    const StorageFile target = note.projectFolder.File(note.GetFileName(sheet.SaveIndex()));

    Job job;
    job.state = sheet.GetStatus().Current();
    // Whoever shares the page's handle goes on seeing its renames.
    job.target = sheet.File() == target ? sheet.File() : target;
    job.expected = sheet.File() == target ? sheet._fileIdentity : FileIdentity();
    if (!isFirstPage && !note.files.GetFirstFile())
        job.missingFirstPage = note.projectFolder.File(note.GetFileName(0));
    if (!sheet._damage.isEmpty() && sheet.File() && sheet.File().Exists())
        job.damaged = sheet.File();
    // Also while the user types or has a selection open: what is seen is saved, but a drag only once it is let go.
    sheet.GetSelection().AsLetGo([&] {
        PageSnapshot page{.pageSize = sheet.GetPageSize(),
                          .crop = GetSaveBoundingRectangle(sheet),
                          .paper = job.state.paper,
                          .customPaper = sheet.GetPaperImage(),
                          .pictures = sheet.GetPictureLayer().Manager().Snapshot(),
                          .shapes = sheet.GetShapeLayer().Manager().Snapshot(),
                          .texts = sheet.GetTextLayer().Snapshot(),
                          .ink = SnapshotOf(sheet.GetStrokeLayer().GetStrokes())};
        job.content = {
            .mode = GetSaveMode(sheet, HoldsAnything(page), target),
            .page = std::move(page),
            .background = sheet.GetPictureLayer().GetBackgroundOnly(),
            .isFirstPage = isFirstPage,
            .highQuality = Settings::SaveQuality() || Suspension::IsSuspending(),
        };
    });
    return job;
}

Task<> SheetSaver::KeepDamagedFileAsync(QPointer<Sheet> sheet, QString path)
{
    const QString copy = co_await RunOnWorker([path] { return KeepCopy(path, FileHelper::KeptCopy::Damaged); });
    if (!sheet)
        co_return;
    sheet->_damage.clear();
    sheet->_originalKeptAs = copy;
    sheet->_keptAsSuffix = copy.sliced(path.size());
    emit sheet->DamageFound();
}

} // namespace pavilune
