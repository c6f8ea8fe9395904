#include "output/pdf_exporter.h"

#include "output/pdf/pdf_picture.h"
#include "output/pdf/pdf_writer.h"
#include "platform/desktop/launcher.h"
#include "platform/error.h"
#include "platform/ui/dialog.h"
#include "services/dictionary.h"
#include "services/progress.h"
#include "storage/chunks/page_picture.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/file_picker.h"

#include <array>

namespace pavilune::PdfExporter {
namespace {

/// In points, as is the margin; portrait, in the order of PaperSizes::Standard.
constexpr std::array<QSizeF, PaperSizes::StandardCount> PageSizes{{
    {612, 792},   // Letter
    {612, 1008},  // Legal
    {792, 1224},  // Tabloid
    {2380, 3368}, // A0
    {1684, 2380}, // A1
    {1190, 1684}, // A2
    {842, 1190},  // A3
    {595, 842},   // A4
    {421, 595},   // A5
    {297, 421},   // A6
    {210, 297},   // A7
    {148, 210},   // A8
}};
constexpr double Margin = 40;

/// The page spans the width between the margins, and shows its picture as the editor does.
void AddPage(PdfWriter& writer, const QString& path, const PaperSettings& paper)
{
    const QSizeF portrait = PageSizes.at(size_t(paper.standard));
    const QSizeF page = paper.landscape ? portrait.transposed() : portrait;
    const QRectF area({Margin, Margin}, paper.PageSize() * ((page.width() - 2 * Margin) / paper.PageSize().width()));
    const StorageFile file(path);
    const PagePicture layout = PagePicture::Of(file.ReadAll(), paper, file.Name());
    // A picture of the whole page needs no paper under it, and is taken as it is when it can be.
    writer.AddPage(page, PdfPicture::FromFile(path, layout.paper), layout.PlaceIn(area),
                   layout.CoversPage() ? QRectF() : area);
}

Task<> AddSectionAsync(std::shared_ptr<PdfWriter> writer, Section section)
{
    const int firstPage = writer->PageCount();
    const PaperSettings paper = co_await PaperChunks::PaperOfNoteAsync(section.note->files.GetFirstFile());
    for (const StorageFile& file : section.files) {
        // A page that has been emptied is an empty file. One whose file has gone is a failure.
        if (file && (file.Size() > 0 || !file.Exists()))
            co_await RunOnWorker([writer, path = file.Path(), paper] { AddPage(*writer, path, paper); });
    }
    if (section.bookmarked && writer->PageCount() > firstPage)
        writer->AddBookmark(section.note->name, firstPage);
}

Task<> ViewDialogAsync(StorageFile file)
{
    Dialog dialog("File created.");
    dialog.SetText("Do you want to view the Document?");
    dialog.AddButton(Dialog::Result::Primary, "Yes");
    dialog.AddButton(Dialog::Result::Secondary, "No");
    if (co_await dialog.ShowAsync() == Dialog::Result::Primary)
        Launcher::Open(file);
}

Task<> ExportSectionsAsync(std::vector<Section> sections)
{
    const StorageFile target = co_await FilePicker::SaveAsPDFAsync();
    if (!target)
        co_return;
    co_await WriteAsync(sections, target);
    Spawn(ViewDialogAsync(target));
}

} // namespace

Task<> ExportAsync(NotePtr note, PageFiles files)
{
    return ExportSectionsAsync({{.note = note, .files = files}});
}

Task<> ExportAsync(NoteList notes)
{
    std::vector<Section> sections;
    for (const NotePtr& note : notes) {
        if (!note->IsFolderNote())
            sections.push_back({.note = note, .files = note->files.GetFiles(), .bookmarked = notes.size() > 1});
    }
    return ExportSectionsAsync(sections);
}

Task<> WriteAsync(std::vector<Section> sections, StorageFile target)
{
    const Progress::Scope busy;
    const auto writer = std::make_shared<PdfWriter>();
    for (const Section& section : sections)
        co_await AddSectionAsync(writer, section);
    if (writer->PageCount() == 0)
        throw Error(Dictionary::GetString("NothingToExport"));
    Progress::Show(writer->PageCount());
    co_await RunOnWorker([writer, path = target.Path()] { writer->Save(path, Progress::StepFromWorker); });
}

} // namespace pavilune::PdfExporter
