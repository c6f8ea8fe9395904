/*
 * Paints a sheet of the chosen paper, fitted into the widget, with the current page or the reason
 * why it could not be read. SetPage notes the wanted path and starts a load only if none is
 * running, since a running one compares paths after each read and goes on until they match. Only
 * then are the page and the failure replaced together.
 */
#include "output/print/print_preview.h"

#include "platform/error.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPointer>

namespace pavilune {
namespace {

constexpr QSize PictureLimit(2000, 2000);
constexpr int ShadowReach = 10;

} // namespace

void PrintPreview::SetPaper(QSizeF paper)
{
    _paper = paper;
    update();
}

void PrintPreview::SetPage(const QString& path)
{
    _path = path;
    if (!_loading)
        Spawn(LoadAsync());
}

/// Reads one picture at a time, and drops those that the user has leafed past meanwhile.
Task<> PrintPreview::LoadAsync()
{
    const QPointer self(this);
    _loading = true;
    QString path;
    QString failure;
    PrintedPage page;
    do {
        path = _path;
        try {
            // The worker gets copies of the path and the paper, so it never touches the widget,
            // which may be destroyed meanwhile.
            page = co_await RunOnWorker(
                [path, paper = _notePaper] { return PrintedPage::Load(path, paper, PictureLimit); });
            failure.clear();
        } catch (const std::exception& error) {
            page = {};
            failure = MessageOf(error);
        }
        // Must come before any member is used again, including the path in the loop's condition.
        if (!self)
            co_return;
    } while (path != _path);
    _loading = false;
    _page = page;
    // PageFor compares sizes only, so without this a new page of the same size would show the old
    // picture.
    _scaled = {};
    _failure = failure;
    update();
}

/// QPainter drops thin lines when it shrinks a picture by more than half.
PrintedPage PrintPreview::PageFor(QSizeF sheet)
{
    if (_page.picture.isNull())
        return {};
    // Counted in device pixels: 300 by 400 at a ratio of 2 gives 600 by 800. At least one pixel
    // remains each way.
    const QSize size = (_page.PictureSizeOn(sheet) * devicePixelRatio()).toSize().expandedTo({1, 1});
    if (_scaled.size() != size)
        _scaled = _page.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {.picture = _scaled, .layout = _page.layout};
}

void PrintPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::Colors().canvas);
    painter.drawRoundedRect(rect(), Metrics::Radius, Metrics::Radius);

    const QRect room = rect() - (QMargins() + Metrics::Margin);
    QRect sheet({}, _paper.scaled(room.size(), Qt::KeepAspectRatio).toSize());
    sheet.moveCenter(room.center());
    Theme::PaintShadow(painter, sheet, 0, ShadowReach);
    painter.fillRect(sheet, Qt::white);
    PageFor(sheet.size()).Paint(painter, sheet);

    painter.setPen(Qt::darkGray);
    painter.drawText(sheet - (QMargins() + Metrics::Padding), Qt::AlignCenter | Qt::TextWordWrap, _failure);
}

} // namespace pavilune
