/*
 * Prepares files for pickers to choose and gathers findings in one list, which TakeFindings hands
 * over and empties. They come from Qt's message handler, from dialogs that Watch sees, and from
 * the two checks, CompareWithFiles and CheckLibrary. Qt calls the handler as a plain function and
 * on whichever thread warns, so the list belongs to no Keeper and has a lock.
 */
#include "faults/monkey/keeper.h"

#include "app/main_page.h"
#include "editor/editor.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "entities/loader/png_bytes_reader.h"
#include "faults/library.h"
#include "faults/monkey/tally.h"
#include "faults/program.h"
#include "output/print/print_job.h"
#include "platform/error.h"
#include "platform/imaging/imaging.h"
#include "platform/texts/texts.h"
#include "platform/ui/dialog.h"
#include "platform/view/page_view.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"
#include "storage/support/pickers.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>

#include <mutex>

namespace pavilune::faults {
namespace {

using editor::Command;

/// The answers that the monkey's own deeds deserve, as keys of the dictionary or as they stand.
constexpr const char* ExplainedMessages[]{"NoMailProgram", "NothingToExport", "Nothing to print",
                                          "Cannot paste from clipboard"};
/// How the platform without a display says that it has no window manager.
constexpr char OffscreenWarning[] = "This plugin does not support";

// Workers warn too.
std::mutex findingsMutex;
QStringList findings;

void Find(const QString& finding)
{
    const std::scoped_lock lock(findingsMutex);
    findings << finding;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Qt aborts once the handler returns from a fatal message, so a finding would never be read;
    // it goes to stderr at once. This handler replaces Qt's own output, so debug and info messages
    // vanish.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(OffscreenWarning))
        Find("Qt warns: " + text);
}

void MakeThingsToPick()
{
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    StorageFile(QDir::home().filePath(Keeper::Picture)).Write(Imaging::EncodePng(picture));
    QPdfWriter document(QDir::home().filePath("document.pdf"));
    // The temporary painter ends with this statement, which completes the PDF while its writer
    // still exists.
    QPainter(&document).drawEllipse(500, 500, 4000, 3000);
    QDir::home().mkdir("here");
    QDir::home().mkdir("there");
}

/// Strokes, shapes and text boxes.
QList<qsizetype> CountsOn(const Sheet& sheet)
{
    // The order must be the same as in CountsIn, since the two lists are compared place by place.
    return {sheet.GetStrokeLayer().GetNumStrokes(), std::ssize(sheet.GetShapeLayer().Items()),
            std::ssize(sheet.GetTextLayer().Items())};
}

/// The same, read without returning to the event loop, so that nothing changes meanwhile.
QList<qsizetype> CountsIn(const StorageFile& file)
{
    // With a missing or empty file nothing is read, and the counts are those of a fresh reader.
    PngBytesReader page;
    if (file && file.Size() > 0)
        page.Read(file.ReadAll(), file.Name());
    return {std::ssize(page.ink), std::ssize(page.shapes), std::ssize(page.texts)};
}

} // namespace

Keeper::Keeper(Dice& dice, Tally& tally) : _dice(dice), _tally(tally)
{
    // This comes first, so that a refusal leaves no files behind and no handler installed.
    if (!std::ranges::all_of(PrintDestination::All(), &PrintDestination::IsFile))
        throw Error("The monkey could print here.");
    MakeThingsToPick();
    // The one would end the run, and the other switch on a real camera.
    for (const Command command : {Command::ResetAllData, Command::Capture})
        Program::Editor().Commands().Bind(command, [] {});
    // Installed last: if a step above throws, the destructor does not run and could not take the
    // handler off again.
    qInstallMessageHandler(OnQtMessage);
}

Keeper::~Keeper()
{
    // A null handler brings back Qt's default one.
    qInstallMessageHandler(nullptr);
}

void Keeper::Watch()
{
    if (auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        Answer(*picker);
    if (!Program::Window().isActiveWindow())
        Program::Window().activateWindow();

    // The same dialog stays open over many calls but is judged once, because the exchange
    // remembers it. The QPointer turns null when a dialog is destroyed, so a later one at the same
    // address still counts as new.
    Dialog* message = Program::Message();
    if (!message || std::exchange(_lastMessage, message) == message)
        return;
    const auto explains = [message](const char* key) {
        return message->Text() == key || message->Text() == Texts::Find(key);
    };
    if (const auto* key = std::ranges::find_if(ExplainedMessages, explains); key != std::end(ExplainedMessages))
        _tally.Count("Messages", *key);
    else
        Find("The user is told: " + message->Text());
}

void Keeper::CompareWithFiles()
{
    const editor::SheetManager& sheets = Program::Editor().Sheets();
    // In any of these states the sheets may be ahead of their files, and a difference would prove
    // nothing.
    if (Program::IsBusy() || SaveTimer::InProgress || sheets.View().IsDragging() || !sheets.IsUpToDate() ||
        sheets.View().testAttribute(Qt::WA_InputMethodEnabled))
        return;
    for (const Sheet* sheet : sheets.GetSheetList().Sheets()) {
        if (!sheet->IsLoaded())
            continue;
        _tally.Count("Checks", "saved pages compared with their files");
        // Only the numbers are compared. Three strokes and a shape in memory, {3, 1, 0}, against
        // {3, 0, 0} in the file make a finding.
        if (const auto stored = CountsIn(sheet->File()); stored != CountsOn(*sheet))
            Find(QString("Page %1 counts as saved with %2 strokes, shapes and texts, but \"%3\" holds %4.")
                     .arg(QString::number(sheet->SaveIndex() + 1), QDebug::toString(CountsOn(*sheet)),
                          sheet->File().Path(), QDebug::toString(stored)));
    }
}

void Keeper::CheckLibrary()
{
    // Finish calls this after it has suspended the save timer.
    const Library::State state = Library::Read();
    for (const auto& [path, pages] : state.asKeyValueRange()) {
        _tally.Count("Checks", "notes read at the end");
        if (pages.contains(Library::Broken))
            Find("A page is broken in " + path);
    }
    for (const QString& stray : Library::Strays())
        Find("Left behind: " + stray);
}

QStringList Keeper::TakeFindings()
{
    // Taking and emptying happen under one lock, so a worker's warning lands either in this batch
    // or in the next.
    const std::scoped_lock lock(findingsMutex);
    return std::exchange(findings, {});
}

void Keeper::Answer(QFileDialog& picker)
{
    QString name = Picture;
    // The kind of picker decides first, and the dice only within it. With the 15 percent of
    // cancelling below, a picker for opening files that accepts PDFs gets the document in 0.85 x
    // 0.30, about 25 percent of cases, and the picture in about 60.
    if (picker.fileMode() == QFileDialog::Directory)
        name = _dice.Percent(50) ? "here" : "there";
    else if (picker.acceptMode() == QFileDialog::AcceptSave)
        name = "export.pdf";
    else if (picker.nameFilters().join(' ').contains("*.pdf") && _dice.Percent(30))
        name = "document.pdf";

    if (_dice.Percent(15)) {
        test::CancelPicker();
    } else {
        _tally.Count("Picked", name);
        test::Pick(QDir::home().filePath(name));
    }
}

} // namespace pavilune::faults
