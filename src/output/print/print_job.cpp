#include "output/print/print_job.h"

#include "platform/error.h"
#include "platform/files/safe_write.h"
#include "platform/files/storage_item.h"
#include "services/dictionary.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace pavilune {
namespace {

const QString JobTitle = "tavrik";

PrintDestination PdfFile()
{
    const bool american = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    PrintDestination file{.description = Dictionary::GetString("Print/ToFile"),
                          .defaultPaper = QPageSize(american ? QPageSize::Letter : QPageSize::A4)};
    for (const auto paper : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::B5,
                             QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid})
        file.papers << QPageSize(paper);
    return file;
}

PrintDestination Describe(const QPrinterInfo& printer)
{
    // A queue without a driver names no papers.
    PrintDestination destination = PdfFile();
    destination.printer = printer.printerName();
    destination.description = printer.description().isEmpty() ? printer.printerName() : printer.description();
    if (const QList<QPageSize> papers = printer.supportedPageSizes(); !papers.isEmpty()) {
        destination.papers = papers;
        destination.defaultPaper = printer.defaultPageSize();
    }
    return destination;
}

void PaintPages(QPagedPaintDevice& device, const PrintJob& job, const std::function<void()>& step)
{
    // A printer refuses a whole layout whose margins are narrower than its own.
    if (!device.setPageSize(job.layout.pageSize()) || !device.setPageOrientation(job.layout.orientation()))
        throw Error("The printer does not take this paper.");
    QPainter painter;
    if (!painter.begin(&device))
        throw Error("The printer does not take the job.");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (qsizetype index = 0; index < job.pages.size(); ++index) {
        const PrintedPage page = PrintedPage::Load(job.pages[index], job.paper);
        if (index > 0 && !device.newPage())
            throw Error("The printer takes no more pages.");
        page.Paint(painter, QRectF(0, 0, device.width(), device.height()));
        step();
    }
}

/// Where a page lies on a sheet: in its middle, and in the sheet's orientation.
struct Placement {
    /// Around the middle of the sheet, before it is turned.
    QRectF page;
    bool landscape = false;
    bool turned = false;
};

Placement PlacementOn(QSizeF sheet, QSizeF page)
{
    Placement placement{.landscape = sheet.width() > sheet.height()};
    placement.turned = placement.landscape ? page.width() < page.height() : page.height() < page.width();
    placement.page.setSize(page.scaled(placement.turned ? sheet.transposed() : sheet, Qt::KeepAspectRatio));
    placement.page.moveCenter({});
    return placement;
}

} // namespace

QList<PrintDestination> PrintDestination::All()
{
    QList<PrintDestination> all;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        all.insert(printer.isDefault() ? 0 : all.size(), Describe(printer));
    return all << PdfFile();
}

void PrintJob::Run(const std::function<void()>& step) const
{
    if (printer.isEmpty()) {
        SafeWrite(file, [&](QIODevice& staged) {
            QPdfWriter writer(&staged);
            writer.setTitle(JobTitle);
            writer.setPageMargins({});
            PaintPages(writer, *this, step);
        });
        return;
    }
    // Without its printer, QPrinter would fall back on another one.
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        throw Error(QString("The printer \"%1\" is not there any more.").arg(printer));
    QPrinter device(info, QPrinter::HighResolution);
    device.setDocName(JobTitle);
    device.setCopyCount(copies);
    device.setFullPage(true);
    // Qt turns the pages grey unless it knows of colour. That is for the printer and its own settings to decide.
    device.setColorMode(QPrinter::Color);
    PaintPages(device, *this, step);
}

PrintedPage PrintedPage::Load(const QString& path, const PaperSettings& paper, QSize limit)
{
    const StorageFile file(path);
    if (path.isEmpty() || (file.Exists() && file.Size() == 0))
        return {};
    const QByteArray bytes = file.ReadAll();
    PagePicture layout = PagePicture::Of(bytes, paper, file.Name());
    if (layout.plain) {
        // Filling as much of the sheet as it can, turned by its own shape.
        layout.pageSize = layout.pictureSize;
        layout.place = QRectF({}, layout.pageSize);
    }
    return {.picture = DecodePagePicture(bytes, file.Name(), limit), .layout = layout};
}

void PrintedPage::Paint(QPainter& painter, const QRectF& sheet) const
{
    if (picture.isNull())
        return;
    const Placement placement = PlacementOn(sheet.size(), layout.pageSize);
    painter.save();
    painter.translate(sheet.center());
    if (placement.turned)
        painter.rotate(placement.landscape ? 270 : 90);
    layout.Paint(painter, placement.page, picture);
    painter.restore();
}

QSizeF PrintedPage::PictureSizeOn(QSizeF sheet) const
{
    return layout.PlaceIn(PlacementOn(sheet, layout.pageSize).page).size();
}

} // namespace pavilune
