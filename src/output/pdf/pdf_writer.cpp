/*
 * Assembles a PDF with libqpdf in two phases. Adding pages and bookmarks builds objects in memory,
 * where each image stream gets a provider that keeps a copy of its PdfPicture and reads the data
 * only when asked. Saving gives the writer a buffered pipeline onto the staged file; the writer
 * then calls the providers, which report each finished picture or keep their exception for the
 * caller. The providers hold the address of the document, so it must outlive the writing.
 */
#include "output/pdf/pdf_writer.h"

#include "output/pdf/pdf_picture.h"
#include "platform/files/safe_write.h"

#include <QColor>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace pavilune {
namespace {

using Object = QPDFObjectHandle;

Object Parse(const QString& source)
{
    return Object::parse(source.toStdString());
}

/// PDF knows no exponents.
QString Number(double value)
{
    // The fixed format matters for small values: 0.00001 becomes "0.000" here, where the default
    // format would give "1e-05".
    return QString::number(value, 'f', 3);
}

/// Checks nothing, since SafeWrite notices every write that fails.
class DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("file", nullptr), _device(device) {}

    void write(const unsigned char* data, size_t size) override
    {
        _pending.append(reinterpret_cast<const char*>(data), qsizetype(size));
        // The size is checked after appending, so a block may be larger than 65536 bytes but no
        // data is ever split or dropped.
        if (_pending.size() >= BlockSize)
            finish();
    }

    // Serves both as the flush of a full block and as the end of the stream, when it writes the
    // remainder. Resizing to zero keeps the buffer's memory for the next block.
    void finish() override
    {
        _device.write(_pending);
        _pending.resize(0);
    }

private:
    static constexpr qsizetype BlockSize = 1 << 16;

    QIODevice& _device;
    QByteArray _pending;
};

} // namespace

struct PdfWriter::Document {
    Object AddImage(const PdfPicture& picture);
    void Provide(const PdfPicture& picture, Pipeline& out);
    Object Outline();

    QPDF pdf;
    std::function<void()> step;
    /// Why a picture could not be read. libqpdf would put its own words before the message.
    std::exception_ptr failure;
};

Object PdfWriter::Document::AddImage(const PdfPicture& picture)
{
    const QSize size = picture.size;
    const bool isJpeg = picture.encoding == PdfPicture::Encoding::Jpeg;
    Object image = pdf.newStream();
    // The dictionary has to be replaced before the stream data, because replaceStreamData enters
    // the filter and its parameters into it.
    image.replaceDict(Parse(QString("<< /Type /XObject /Subtype /Image /ColorSpace /DeviceRGB /BitsPerComponent 8"
                                    " /Width %1 /Height %2 >>")
                                .arg(size.width())
                                .arg(size.height())));
    // Tells the reader how to undo the PNG row filters. Columns must be the picture's width: at
    // 100 pixels, a row is 1 filter byte and 300 colour bytes, and any other value would shift the
    // rows.
    const QString rows = QString("<< /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns %1 >>").arg(size.width());
    image.replaceStreamData([this, picture](Pipeline* out) { Provide(picture, *out); },
                            Object::newName(isJpeg ? "/DCTDecode" : "/FlateDecode"),
                            isJpeg ? Object::newNull() : Parse(rows));
    // Has the writer copy the encoded bytes as they are, without unpacking and compressing them
    // again.
    image.setFilterOnWrite(false);
    return image;
}

void PdfWriter::Document::Provide(const PdfPicture& picture, Pipeline& out)
{
    try {
        const QByteArray data = picture.ReadData();
        out.write(data.constData(), size_t(data.size()));
        out.finish();
    } catch (...) {
        failure = std::current_exception();
        throw;
    }
    // Reached only when the whole picture has been passed on. Save sets the callback before the
    // writer starts.
    step();
}

// The outline root is made with the first bookmark, so a document without bookmarks has none. It
// is an indirect object, so changes through the returned handle reach the document.
Object PdfWriter::Document::Outline()
{
    Object root = pdf.getRoot();
    if (!root.hasKey("/Outlines"))
        root.replaceKey("/Outlines", pdf.makeIndirectObject(Parse("<< /Type /Outlines /Count 0 >>")));
    return root.getKey("/Outlines");
}

PdfWriter::PdfWriter() : _document(std::make_unique<Document>())
{
    // Creates the catalog and the empty page tree, which the other methods rely on.
    _document->pdf.emptyPDF();
}

PdfWriter::~PdfWriter() = default;

int PdfWriter::PageCount() const
{
    return int(_document->pdf.getAllPages().size());
}

void PdfWriter::AddPage(QSizeF pageSize, const PdfPicture& picture, const QRectF& place, const QRectF& paper)
{
    QPDF& pdf = _document->pdf;
    // PDF measures from the bottom left corner.
    const auto box = [&pageSize](const QRectF& rect) {
        // A matrix that maps the unit square, in which PDF draws an image, onto the rectangle. On
        // a page 792 high, a rectangle at left 40, top 40, 532 wide and 500 high ends at 540, so
        // its lower edge is at 792 - 540 = 252.
        return QString("%1 0 0 %2 %3 %4")
            .arg(Number(rect.width()), Number(rect.height()), Number(rect.left()),
                 Number(pageSize.height() - rect.bottom()));
    };
    QString drawing;
    if (!paper.isEmpty()) {
        const QColor color = picture.backdrop;
        // The paper is drawn first so that the picture lies on it, and q and Q keep its colour and
        // matrix from affecting the picture.
        drawing = QString("q %1 %2 %3 rg %4 cm 0 0 1 1 re f Q\n")
                      .arg(Number(color.redF()), Number(color.greenF()), Number(color.blueF()), box(paper));
    }
    drawing += QString("q %1 cm /Picture Do Q\n").arg(box(place));
    Object page = Parse(QString("<< /Type /Page /MediaBox [0 0 %1 %2] /Resources << /XObject << >> >> >>")
                            .arg(Number(pageSize.width()), Number(pageSize.height())));
    // The name belongs to this page's own resources, so every page can use the same one.
    page.getKey("/Resources").getKey("/XObject").replaceKey("/Picture", _document->AddImage(picture));
    page.replaceKey("/Contents", pdf.newStream(drawing.toStdString()));
    // False appends the page at the end, so its index is the page count from before the call.
    pdf.addPage(pdf.makeIndirectObject(page), false);
}

// An index without a page makes at() throw before the bookmark is linked in.
void PdfWriter::AddBookmark(const QString& title, int page)
{
    QPDF& pdf = _document->pdf;
    Object outline = _document->Outline();
    Object bookmark = pdf.makeIndirectObject(Object::newDictionary({
        {"/Title", Object::newUnicodeString(title.toStdString())},
        {"/Parent", outline},
        {"/Dest", Object::newArray({pdf.getAllPages().at(size_t(page)), Object::newName("/Fit")})},
    }));
    // Bookmarks form a doubly linked list, so the old last one must be linked before /Last is
    // overwritten. After A and B, /First is A, /Last is B, A's /Next is B, B's /Prev is A and
    // /Count is 2.
    if (outline.hasKey("/Last")) {
        bookmark.replaceKey("/Prev", outline.getKey("/Last"));
        outline.getKey("/Last").replaceKey("/Next", bookmark);
    } else {
        outline.replaceKey("/First", bookmark);
    }
    outline.replaceKey("/Last", bookmark);
    outline.replaceKey("/Count", Object::newInteger(outline.getKey("/Count").getIntValue() + 1));
}

void PdfWriter::Save(const QString& path, std::function<void()> step)
{
    _document->step = std::move(step);
    SafeWrite(path, [this](QIODevice& staged) {
        DevicePipeline out(staged);
        QPDFWriter writer(_document->pdf);
        writer.setOutputPipeline(&out);
        try {
            writer.write();
        } catch (...) {
            // A provider's own exception goes on with its type and message intact; any other
            // failure is passed on as it was caught.
            std::rethrow_exception(_document->failure ? _document->failure : std::current_exception());
        }
    });
}

} // namespace pavilune
