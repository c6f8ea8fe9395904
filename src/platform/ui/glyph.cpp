/*
 * Builds icons that are drawn on demand and then recoloured. GlyphIcon and DrawnIcon wrap a
 * drawing function in a TintedIcon, whose pixmap() looks in QPixmapCache first; on a miss it runs
 * the function, replaces what was drawn by one colour and stores the result. The drawing thus
 * supplies only a shape, and the colour is chosen anew at each paint, so a theme change needs no
 * new icons. For a Glyph, DrawGlyph finds the shape in Sources, either as an inline path or as the
 * name of an installed SVG file.
 */
#include "platform/ui/glyph.h"

#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <map>
#include <variant>

namespace pavilune {
namespace {

/// An SVG path on a grid of 22, for what the icon theme has no good picture of.
struct Outline {
    // Stroked and never filled by DrawGlyph, so a closed shape such as a circle shows as a ring.
    const char* path;
};

/// The name of an icon of the Breeze theme, or an outline of our own.
const std::map<Glyph, std::variant<const char*, Outline>> Sources{
    {Glyph::Menu, "application-menu"},
    {Glyph::More, "overflow-menu"},
    {Glyph::Back, "go-previous"},
    {Glyph::Forward, "go-next"},
    {Glyph::Up, "go-up"},
    {Glyph::Down, "go-down"},
    {Glyph::Close, Outline{"M5.5 5.5l11 11M16.5 5.5l-11 11"}},
    {Glyph::Check, Outline{"M4.5 11.5l4.5 4.5 8.5-10"}},
    {Glyph::Add, Outline{"M11 4v14M4 11h14"}},
    {Glyph::Search, "edit-find"},
    {Glyph::Refresh, "view-refresh"},
    {Glyph::Settings, "configure"},
    {Glyph::Help,
     Outline{"M3 11a8 8 0 1 0 16 0a8 8 0 1 0-16 0M8.5 9a2.5 2.5 0 1 1 3.7 2.2c-.8.4-1.2.9-1.2 1.6M11 15v.4"}},
    {Glyph::FullScreen, Outline{"M3.5 8v-4.5h4.5M14 3.5h4.5v4.5M18.5 14v4.5h-4.5M8 18.5h-4.5v-4.5"}},
    {Glyph::ExitFullScreen, Outline{"M3.5 8.5h5v-5M13.5 3.5v5h5M18.5 13.5h-5v5M8.5 18.5v-5h-5"}},
    {Glyph::Link, "link"},
    {Glyph::Undo, "edit-undo"},
    {Glyph::Redo, "edit-redo"},
    {Glyph::Cut, "edit-cut"},
    {Glyph::Copy, "edit-copy"},
    {Glyph::Paste, Outline{"M7.5 4.5h-3v14h4M13.5 4.5h3v3M7.5 3h6v3h-6zM10.5 9.5h8v10h-8z"}},
    {Glyph::Clone, Outline{"M7.5 7.5h11v11h-11zM5.5 14.5h-2v-11h11v2M13 10.5v5M10.5 13h5"}},
    {Glyph::Delete, "edit-delete"},
    {Glyph::Edit, "document-edit"},
    {Glyph::Rename, "edit-rename"},
    {Glyph::Reset, "edit-reset"},
    {Glyph::Gallery, Outline{"M3.5 3.5h6v6h-6zM12.5 3.5h6v6h-6zM3.5 12.5h6v6h-6zM12.5 12.5h6v6h-6z"}},
    {Glyph::NewNote, Outline{"M4.5 3.5h9l4 4v11h-13zM13.5 3.5v4h4M11 10v5M8.5 12.5h5"}},
    {Glyph::Folder, Outline{"M3.5 4.5h5l2 2h8v11h-15zM3.5 9.5h15"}},
    {Glyph::NewFolder, Outline{"M3.5 4.5h5l2 2h8v11h-15zM11 9.5v5M8.5 12h5"}},
    {Glyph::OpenFolder, Outline{"M3.5 17.5v-13h5l2 2h6v3M3.5 17.5l3-8h13l-3 8z"}},
    {Glyph::NewProject, Outline{"M5.5 3.5h12v15h-12zM3.5 7.5h3M3.5 14.5h3M12 8v6M9 11h6"}},
    {Glyph::Project, Outline{"M5.5 3.5h12v15h-12zM3.5 7.5h4M3.5 11h4M3.5 14.5h4M10.5 7.5h4"}},
    {Glyph::Save, "document-save"},
    {Glyph::Import, "document-import"},
    {Glyph::Insert, Outline{"M4.5 2.5v4h13v-4M4.5 19.5v-4h13v4M11 8.5v5M8.5 11h5"}},
    {Glyph::Export, "document-export"},
    {Glyph::Pdf, Outline{"M4.5 3.5h9l4 4v11h-13zM13.5 3.5v4h4M9 16v-6.5h2.5a2 2 0 0 1 0 4h-2.5"}},
    {Glyph::Mail, Outline{"M3.5 5.5h15v11h-15zM3.5 5.5l7.5 6.5 7.5-6.5"}},
    {Glyph::Share, "document-share"},
    {Glyph::Print, "document-print"},
    {Glyph::Move, Outline{"M3.5 4.5h5l2 2h8v11h-15zM7.5 12h7M12 9.5l2.5 2.5-2.5 2.5"}},
    {Glyph::Merge, "merge"},
    {Glyph::Picture,
     Outline{"M3.5 4.5h15v13h-15zM3.5 15l4.5-5 4.5 5 2.5-2.5 3.5 3.5M13 8.5a1.2 1.2 0 1 0 2.4 0a1.2 1.2 0 1 0-2.4 0"}},
    {Glyph::Camera, Outline{"M3.5 6.5h3.5l1.5-2h5l1.5 2h3.5v11h-15zM8 11.5a3 3 0 1 0 6 0a3 3 0 1 0-6 0"}},
    {Glyph::SwitchCamera, "exchange-positions"},
    {Glyph::Log, "view-list-text"},
    {Glyph::SmallThumbnails, "view-list-details"},
    {Glyph::MediumThumbnails, "view-list-icons"},
    {Glyph::AddPage, Outline{"M4.5 3.5h13v15h-13zM11 8v6M8 11h6"}},
    {Glyph::Paper, Outline{"M4.5 2.5h13v17h-13zM7.5 2.5v17M10 6.5h5M10 9.5h5M10 12.5h5M10 15.5h5"}},
    {Glyph::Portrait, Outline{"M5.5 3.5h8l3 3v12h-11zM13.5 3.5v3h3"}},
    {Glyph::Landscape, Outline{"M3.5 5.5h12l3 3v8h-15zM15.5 5.5v3h3"}},
    {Glyph::Color,
     Outline{"M11 3a8 8 0 0 0 0 16c2.5 0 .5-3 2-4s6 1 6-4a8 8 0 0 0-8-8zM6.5 11v.5M8 7v.5M12 6v.5M15 8.5v.5"}},
    {Glyph::NewLine, Outline{"M17.5 5v7.5h-13M8.5 8.5l-4 4 4 4"}},
    {Glyph::Eraser, Outline{"M12.5 3.5l6 6-9 9h-3l-3-3v-3zM7.5 8.5l6 6M9.5 18.5h9"}},
    {Glyph::PointEraser, Outline{"M12.5 3.5l6 6-9 9h-3l-3-3v-3zM7.5 8.5l6 6M15 17a2 2 0 1 0 4 0a2 2 0 1 0-4 0"}},
    {Glyph::SmallDot, Outline{"M9 11a2 2 0 1 0 4 0a2 2 0 1 0-4 0"}},
    {Glyph::MediumDot, Outline{"M6 11a5 5 0 1 0 10 0a5 5 0 1 0-10 0"}},
    {Glyph::LargeDot, Outline{"M2.5 11a8.5 8.5 0 1 0 17 0a8.5 8.5 0 1 0-17 0"}},
    {Glyph::Lasso, Outline{"M6.5 13c-2-1-3.5-2.5-3.5-4.5 0-3 3.5-5 8-5s8 2 8 5-3.5 5.2-8 5.2h-2.5M5.5 14a1.5 1.5 0 1 0 "
                           "3 0a1.5 1.5 0 1 0-3 0M7 15.5q0 2.5-2 3.5"}},
    {Glyph::SelectRectangle, "select-rectangular"},
    {Glyph::OnePageSpacing,
     Outline{"M3.5 3.5h15M3.5 18.5h15M11 6v10M8.5 8.5l2.5-2.5 2.5 2.5M8.5 13.5l2.5 2.5 2.5-2.5"}},
    {Glyph::TwoPagesSpacing,
     Outline{"M4.5 2.5v6h4M17.5 2.5v6h-4M4.5 19.5v-7h4M17.5 19.5v-7h-4M11 4v13M8.5 14.5l2.5 2.5 2.5-2.5"}},
    {Glyph::Ruler, Outline{"M2.5 14.5l12-12 5 5-12 12zM5.5 11.5l2 2M8.5 8.5l2 2M11.5 5.5l2 2"}},
    {Glyph::Protractor,
     Outline{"M2 15.5a9 9 0 0 1 18 0zM7.5 15.5a3.5 3.5 0 0 1 7 0M11 6.5v2.5M4.7 9.2l1.7 1.7M17.3 9.2l-1.7 1.7"}},
    {Glyph::Hand, "transform-browse"},
    {Glyph::Freehand, Outline{"M3 16c3-9 7-13 7-9s-3 11 0 10 4-8 6-7-1 6 3 5"}},
    {Glyph::InkToShape, Outline{"M8.5 12.5h-5v-9h9v5M8.5 13.5a5 5 0 1 0 10 0a5 5 0 1 0-10 0"}},
    {Glyph::InkToShapeAndLine, Outline{"M8.5 9.5h-5v-6h8v3M8.5 10.5a4 4 0 1 0 8 0a4 4 0 1 0-8 0M3.5 18.5h15"}},
    {Glyph::Text, Outline{"M4.5 7v-2.5h13v2.5M11 4.5v13M8.5 17.5h5"}},
    {Glyph::Recognize,
     Outline{"M3.5 7v-3.5h3.5M15 3.5h3.5v3.5M18.5 15v3.5h-3.5M7 18.5h-3.5v-3.5M7.5 15l3.5-8.5 3.5 8.5M8.5 12.5h5"}},
    {Glyph::Bold, "format-text-bold"},
    {Glyph::Italic, "format-text-italic"},
    {Glyph::Underline, "format-text-underline"},
    {Glyph::Strikethrough, "format-text-strikethrough"},
    {Glyph::FontLarger, "format-font-size-more"},
    {Glyph::FontSmaller, "format-font-size-less"},
    {Glyph::Bullets, "format-list-unordered"},
    {Glyph::Numbering, "format-list-ordered"},
    {Glyph::Indent, "format-indent-more"},
    {Glyph::Outdent, "format-indent-less"},
    {Glyph::TextLeft, "format-justify-left"},
    {Glyph::TextCenter, "format-justify-center"},
    {Glyph::TextRight, "format-justify-right"},
    {Glyph::AlignLeft, "align-horizontal-left"},
    {Glyph::AlignCenter, "align-horizontal-center"},
    {Glyph::AlignRight, "align-horizontal-right"},
    {Glyph::AlignTop, "align-vertical-top"},
    {Glyph::AlignMiddle, "align-vertical-center"},
    {Glyph::AlignBottom, "align-vertical-bottom"},
    {Glyph::DistributeHorizontally, "distribute-horizontal-x"},
    {Glyph::DistributeVertically, "distribute-vertical-y"},
};

using Draw = std::function<void(QPainter&, int side)>;

/// Draws a shape, and gives it the colour that the theme has for it at the moment of painting.
class TintedIcon : public QIconEngine {
public:
    /// Icons with the same `name` share their pictures.
    TintedIcon(QString name, Draw draw, const QColor& color)
        : _name(std::move(name)), _draw(std::move(draw)), _color(color)
    {}

    // QIcon clones its engine when a shared icon is about to change. The clone keeps the name and
    // so goes on using the cached pictures.
    QIconEngine* clone() const override { return new TintedIcon(_name, _draw, _color); }

    // Fits the largest square into the middle of `rect`, so an icon is never stretched: a rect of
    // 30 by 22 gives a square of 22.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = qMin(rect.width(), rect.height());
        QRect square(0, 0, side, side);
        square.moveCenter(rect.center());
        // The picture is asked for in device pixels and drawn into a square of logical ones, which
        // keeps it sharp on a dense screen: a side of 22 at a ratio of 2 takes a picture of 44.
        painter->drawPixmap(square, pixmap(square.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = qMin(size.width(), size.height());
        const QColor color = ColorFor(mode, state);
        // Everything that changes the picture has to be in the key. Mode and state come in through
        // the colour they select, so a new theme colour makes a new key instead of finding a stale
        // picture. Glyph::Down at 44 pixels in opaque black gets "glyph 5 44 4278190080".
        const QString key = QString("%1 %2 %3").arg(_name).arg(side).arg(color.rgba());
        QPixmap picture;
        // An empty size gives a null pixmap; otherwise a hit in the cache has filled `picture`.
        if (side <= 0 || QPixmapCache::find(key, &picture))
            return picture;

        picture = QPixmap(side, side);
        // A new QPixmap has undefined content, and the tint below relies on everything outside the
        // shape having no alpha.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The function may leave a scale behind, as the one from DrawnIcon does. The fill below
        // needs plain pixels: under a scale of 11 / 22 it would cover only 5.5 of 11 pixels, and
        // the rest would keep the colour of the drawing.
        painter.save();
        _draw(painter, side);
        painter.restore();
        // SourceIn puts in the new colour and multiplies its alpha by the alpha already there. So
        // the drawn colour does not matter, smooth edges stay smooth, and the ground stays
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), color);
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QColor ColorFor(QIcon::Mode mode, QIcon::State state) const
    {
        // Tested first, so that a disabled icon looks disabled even with a colour of its own.
        if (mode == QIcon::Disabled)
            return Theme::Colors().disabledText;
        if (_color.isValid())
            return _color;
        return state == QIcon::On ? Theme::Colors().accent : Theme::Colors().text;
    }

    QString _name;
    Draw _draw;
    QColor _color;
};

// Leaves the colour to TintedIcon. Sources.at throws std::out_of_range for a value without a row,
// such as Glyph::Count.
void DrawGlyph(Glyph glyph, QPainter& painter, int side)
{
    const QRect square(0, 0, side, side);
    const auto& source = Sources.at(glyph);
    if (const auto* outline = std::get_if<Outline>(&source)) {
        const QString svg = "<svg viewBox='0 0 22 22'><path d='%1' fill='none' stroke='#000' stroke-width='1.15' "
                            "stroke-linecap='round' stroke-linejoin='round'/></svg>";
        // The 22 units of the viewBox are scaled to the square, so lines grow with the icon: the
        // stroke of 1.15 is 2.3 pixels wide at a side of 44.
        QSvgRenderer(svg.arg(outline->path).toUtf8()).render(&painter, square);
        return;
    }
    // One drawing serves every size. QIcon::fromTheme would take another, often a coloured one, on a dense screen.
    const QString file = QString("icons/breeze/actions/22/%1.svg").arg(std::get<const char*>(source));
    // If no data directory has the file, the renderer stays invalid and draws nothing, so the
    // glyph is blank.
    QSvgRenderer(QStandardPaths::locate(QStandardPaths::GenericDataLocation, file)).render(&painter, square);
}

} // namespace

QIcon GlyphIcon(Glyph glyph, const QColor& color)
{
    const auto draw = [glyph](QPainter& painter, int side) { DrawGlyph(glyph, painter, side); };
    // QIcon takes ownership of the engine. The name holds only the number of the glyph, so icons
    // of one glyph share pictures; pixmap() keeps other colours and sizes apart.
    return QIcon(new TintedIcon(QString("glyph %1").arg(int(glyph)), draw, color));
}

// `draw` runs again for each new side or colour, and whenever the cache has dropped a picture. So
// it must draw the same every time, and what it captures must stay valid as long as the icon or a
// copy of it lives.
QIcon DrawnIcon(std::function<void(QPainter&)> draw, const QColor& color)
{
    // Functions cannot be compared, so each call gets a name of its own, and two icons made from
    // the same function share no pictures. Copies of one icon do.
    static int count = 0;
    const auto scaled = [draw = std::move(draw)](QPainter& painter, int side) {
        // Divided as qreal, since int division would turn 33 / 22 into 1 instead of 1.5.
        painter.scale(qreal(side) / Metrics::Icon, qreal(side) / Metrics::Icon);
        draw(painter);
    };
    return QIcon(new TintedIcon(QString("drawn %1").arg(++count), scaled, color));
}

} // namespace pavilune
