#include "data/import/file_importer.h"

#include "base/paper_sizes.h"
#include "data/import/pdf_importer.h"
#include "platform/files/safe_write.h"
#include "platform/imaging/imaging.h"
#include "services/dictionary.h"
#include "services/progress.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/file_helper.h"

#include <QScopeGuard>

namespace pavilune::FileImporter {
namespace {

constexpr double PdfDpi = 240;

double GetDpiScaling()
{
    return PdfDpi / Settings::ConstDpi * (Settings::PdfQuality() ? 2 : 1);
}

QString NextPageName(const Note& note)
{
    return note.GetFileName(note.files.GetFileCount());
}

Task<QSizeF> ImportPictureAsync(NotePtr note, StorageFile file)
{
    const StorageFile page = note->projectFolder.File(NextPageName(*note));
    const QSize size = co_await RunOnWorker([from = file.Path(), to = page.Path()] {
        // Decoded first, so that nothing becomes a page that could not be shown.
        const QByteArray bytes = StorageFile(from).ReadAll();
        Imaging::CheckDecodes(bytes, from);
        SafeWrite(to, bytes);
        return Imaging::SizeOf(bytes, from);
    });
    note->files.AddFile(page);
    co_return size;
}

Task<QSizeF> ImportPdfAsync(NotePtr note, StorageFile file)
{
    PdfImporter importer(file, GetDpiScaling());
    co_await importer.LoadDocumentAsync();
    const int count = importer.NumberPages();
    Progress::Show(count);
    Progress::EnableInterrupt();
    for (int index = 0; index < count && !Progress::Interrupted(); ++index) {
        Progress::Step(index,
                       Dictionary::GetString("ImportingProgress", QString::number(index), QString::number(count)));
        const StorageFile page = co_await importer.PageToFileAsync(note->projectFolder, NextPageName(*note), index);
        note->files.AddFile(page);
    }
    // A new bar clears the interrupt, which would otherwise also stop the loading of the pages just imported.
    if (Progress::Interrupted())
        Progress::Show(std::max(1, note->files.GetFileCount()));
    co_return importer.FirstPageSize();
}

/// The result is the size of the first page, in any unit.
Task<QSizeF> AppendAsync(NotePtr note, StorageFile file)
{
    auto hideProgress = qScopeGuard(Progress::Hide);
    if (note->files.IsPartial())
        co_await note->LoadAllFilesAsync();
    const QSizeF size = co_await (FileHelper::IsPDF(file) ? ImportPdfAsync : ImportPictureAsync)(note, file);
    hideProgress.dismiss();
    co_return size;
}

} // namespace

Task<bool> ImportFileAsync(NotePtr note, StorageFile file)
{
    const QSizeF size = co_await AppendAsync(note, file);
    // The first page of a note brings the paper that its content was made for, and its size may be that of the
    // content alone. Other pages and pictures have no paper of their own.
    const StorageFile first = note->files.GetFirstFile();
    if (first && (co_await PaperChunks::LoadPageInfoAsync(first)).namesPaper) {
        co_await SettingsCurrent::FromFileAsync(first);
        co_return true;
    }
    PaperSettings& paper = SettingsCurrent::Paper();
    paper.standard = size.isEmpty() ? PaperSizes::Standard::Letter : PaperSizes::GetStandard(size);
    paper.landscape = PaperSizes::GetLandscape(size);
    paper.borderLine = false;
    // Its pages are drawn on white, and the pens and the typing follow the paper: on a dark one they would be white.
    if (FileHelper::IsPDF(file))
        paper.backgroundColor = Qt::white;
    co_return false;
}

Task<> InsertFileAsync(NotePtr note, StorageFile file)
{
    co_await AppendAsync(note, file);
}

} // namespace pavilune::FileImporter
