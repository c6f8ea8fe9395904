/*
 * Takes a note's pages from the choice of printer to the finished job: it looks up the note's
 * paper and the destinations, shows the dialog, asks for a file name if no printer was chosen, and
 * prints on a worker. Cancelling the dialog or the picker ends it without a message, while
 * exceptions from any step are shown by PrintAsync.
 */
#include "output/printer.h"

#include "output/print/print_dialog.h"
#include "platform/error.h"
#include "services/message_service.h"
#include "services/progress.h"
#include "storage/chunks/paper_chunks.h"
#include "storage/file_picker.h"

namespace pavilune::Printer {
namespace {

Task<QList<PrintDestination>> FindDestinationsAsync()
{
    // Ends with this function, so the search no longer counts as busy when the dialog opens.
    const Progress::Scope busy;
    co_return co_await RunOnWorker([] { return PrintDestination::All(); });
}

Task<> RunAsync(PrintJob job)
{
    const Progress::Scope progress(int(job.pages.size()));
    co_await RunOnWorker([job] { job.Run(Progress::StepFromWorker); });
}

Task<> AskAndPrintAsync(NotePtr note, PageFiles files)
{
    QStringList pages;
    for (const StorageFile& file : files)
        pages << file.Path();
    const PaperSettings paper = co_await PaperChunks::PaperOfNoteAsync(note->files.GetFirstFile());
    PrintDialog dialog(pages, co_await FindDestinationsAsync(), paper);
    if (co_await dialog.ShowAsync() != Dialog::Result::Primary)
        co_return;

    PrintJob job = dialog.Job();
    if (job.printer.isEmpty()) {
        job.file = (co_await FilePicker::SaveAsPDFAsync()).Path();
        if (job.file.isEmpty())
            co_return;
    }
    co_await RunAsync(job);
}

} // namespace

Task<> PrintAsync(NotePtr note, PageFiles files)
{
    if (!note || note->IsFolderNote()) {
        MessageService::ShowNoWait("Nothing to print");
        co_return;
    }
    try {
        // Awaited inside the try block, so that a failure in the coroutine is caught here.
        co_await AskAndPrintAsync(note, files);
    } catch (const std::exception& failure) {
        MessageService::ShowNoWait("Error printing: " + MessageOf(failure));
    }
}

} // namespace pavilune::Printer
