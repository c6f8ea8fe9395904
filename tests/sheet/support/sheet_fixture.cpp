/*
 * Sets up a shown view with pages stacked from top to bottom and plays the editor's part around
 * them. Requests that pages send as signals are answered in Connect, mostly by a call on every
 * page, with `mode` as the shared state that new pages take over. The drawing helpers send real
 * input through the view and then fetch the result from the layer of the page where the input
 * began. Much of what the constructor sets is static and outlives a test, so it is set afresh each
 * time.
 */
#include "sheet/support/sheet_fixture.h"

#include "entities/ink/point_eraser.h"
#include "entities/shapes/shape.h"
#include "entities/text/text.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/input/custom_cursor.h"
#include "sheet/input/editor_scroll_viewer.h"
#include "sheet/saving/save_timer.h"
#include "sheet/selection/selection.h"
#include "sheet/sheet_cacher.h"

#include <QTest>

namespace pavilune::test {
namespace {

// Cuts to whole units, so 10.2 and 10.9 both read 10. Listings that are equal can hide a
// difference of less than a unit.
QString Describe(const QRectF& rect)
{
    return QString("%1,%2 %3x%4").arg(int(rect.x())).arg(int(rect.y())).arg(int(rect.width())).arg(int(rect.height()));
}

QString Describe(const QString& what, const Entity& entity)
{
    const EntityGeometry& geometry = entity.Geometry();
    return what + QString(" at %1 of %2, turned %3")
                      .arg(Describe(geometry.GetBoundingRectangle()), Describe(geometry.GetSourceRectangle()))
                      .arg(int(geometry.rotateAngle));
}

QString Describe(const QColor& color, double width)
{
    return QString("%1 %2 wide").arg(color.name()).arg(width);
}

} // namespace

// `library` is declared before `note`, so the folder exists by the time the note is made in it.
SheetFixture::SheetFixture() : note(std::make_shared<Note>("Trip", library.Folder("Work")))
{
    SettingsCurrent::SetDefaultSettings();
    SaveTimer::Initialize();
    History::Init();
    PointEraser::SetMode(Settings::EraserMode());
    PointEraser::SetZoomFactor(1);
    Sheet::ShapeType = EntityType::line;
    CustomCursor::Initialize(&view);
    EditorScrollViewer::Set(&view);

    view.resize(1000, 800);
    view.show();
    view.activateWindow();
    // Typed keys need an active window. This is an EXPECT because an ASSERT returns from its
    // function, which a constructor doesn't allow.
    EXPECT_TRUE(WaitUntil([this] { return view.isActiveWindow(); }));
    AddPage();
    view.ChangeView({}, 1);
}

// The body runs before the members are destroyed, so the history and the timer are reset while the
// pages they worked with still exist.
SheetFixture::~SheetFixture()
{
    History::Init();
    SaveTimer::Initialize();
}

Sheet& SheetFixture::AddCachedPage(const StorageFile& file)
{
    const QSizeF size = SettingsCurrent::PageSize();
    // Taken before the page is appended, so it is the page's own index. It also gives the place:
    // the third page has index 2 and starts two page heights down.
    const int index = static_cast<int>(pages.size());
    // The vector holds pointers, so references handed out for earlier pages stay good when it
    // grows.
    Sheet& page = *pages.emplace_back(std::make_unique<Sheet>(size));
    page.SetFile(file);
    page.SetSaveIndex(index);
    page.GetStatus().SetSavedIndex(index);
    page.SetMode(mode);
    page.setPos(0, index * size.height());
    // The pages belong to `pages`, which is declared after `view` and so destroyed first. A
    // graphics item takes itself out of its scene when it is deleted.
    view.scene()->addItem(&page);
    view.SetContentSize({size.width(), (index + 1) * size.height()});
    Connect(page);
    return page;
}

Sheet& SheetFixture::AddPage(const StorageFile& file)
{
    Sheet& page = AddCachedPage(file);
    Await(SheetCacher::RestoreAsync(&page));
    return page;
}

// Mode requests and the clearing of a selection go to every page, so the pages stay in step. The
// two signals for moving a selection act on their sender alone, which is why those lambdas capture
// `page`.
void SheetFixture::Connect(Sheet& page)
{
    QObject::connect(&page, &Sheet::ModeChangeRequested, [this](Modes wanted) { SetMode(wanted); });
    QObject::connect(&page, &Sheet::TextFocused, [this] { SetMode(Modes::Typing); });
    QObject::connect(&page, &Sheet::TextFocusLost, [this] { SetMode(Modes::Selecting); });
    QObject::connect(&page, &Sheet::ModeOverrideChangeRequested, [this](Modes wanted) {
        for (const auto& each : pages)
            each->OverrideCurrentMode(wanted);
    });
    QObject::connect(&page, &Sheet::SelectionClear, [this] {
        for (const auto& each : pages)
            each->UnselectAll();
    });
    QObject::connect(&page, &Sheet::SelectionMoving, [&page](QPointF by) { page.GetSelection().Moving(by); });
    QObject::connect(&page, &Sheet::SelectionMoved, [&page](QPointF by) { page.GetSelection().Move(by); });
}

void SheetFixture::SetMode(Modes newMode)
{
    mode = newMode;
    for (const auto& page : pages)
        page->SetMode(mode);
    CustomCursor::SetCursor(mode);
}

void SheetFixture::SetPaperColor(const QColor& color)
{
    SettingsCurrent::Paper().backgroundColor = color;
    for (const auto& page : pages)
        page->SetPaperImage({});
}

Sheet& SheetFixture::PageAt(QPointF scenePosition)
{
    // The division is cut to an index: a point one and a half page heights down gives page 1. A
    // point below the last page makes `at` throw.
    return Page(static_cast<int>(scenePosition.y() / SettingsCurrent::PageSize().height()));
}

InkStrokePtr SheetFixture::DrawStroke(QPointF from, QPointF to)
{
    const Modes before = mode;
    SetMode(Modes::Inking);
    input.DragLine(from, to);
    SetMode(before);
    const InkStrokeList strokes = PageAt(from).GetStrokeLayer().GetStrokes();
    // The newest stroke is the last in the layer of the page where the drag began. Null means that
    // this layer is empty.
    return strokes.empty() ? nullptr : strokes.back();
}

std::shared_ptr<Shape> SheetFixture::DrawShape(EntityType type, QPointF from, QPointF to)
{
    const Modes before = mode;
    SetMode(Modes::Shaping);
    // Left at this type afterwards. Just the mode is put back.
    Sheet::ShapeType = type;
    input.DragLine(from, to);
    SetMode(before);
    const EntityList& shapes = PageAt(from).GetShapeLayer().Items();
    return shapes.empty() ? nullptr : std::static_pointer_cast<Shape>(shapes.back());
}

TextPtr SheetFixture::TypeText(QPointF point, const QString& text)
{
    SetMode(Modes::Texting);
    input.Tap(point);
    // The tap focuses a new box, and the signal for that switches to Typing through Connect. The
    // keys go to the view, as from a real keyboard.
    QTest::keyClicks(&view, text);
    return PageAt(point).GetTextLayer().GetFocused();
}

void SheetFixture::Save(int index)
{
    Await(Page(index).SaveSheetAsync(note));
}

std::unique_ptr<Sheet> SheetFixture::Reopen(int index)
{
    // Stays out of `pages` and the scene, so changes of mode or paper don't reach it. It shows
    // what the file holds and not what is in memory.
    auto page = std::make_unique<Sheet>(SettingsCurrent::PageSize());
    page->SetFile(note->projectFolder.File(note->GetFileName(index)));
    Await(SheetCacher::RestoreAsync(page.get()));
    return page;
}

QImage SheetFixture::Screen()
{
    return view.viewport()->grab().toImage();
}

QStringList ContentOf(const Sheet& page)
{
    QStringList lines;
    for (const InkStrokePtr& stroke : page.GetStrokeLayer().GetStrokes()) {
        lines << QString("stroke %1 of %2 points at %3")
                     .arg(Describe(stroke->Attributes().color, stroke->Attributes().size.width()))
                     .arg(stroke->Points().size())
                     .arg(Describe(stroke->BoundingRect()));
    }
    for (const EntityPtr& item : page.GetShapeLayer().Items()) {
        const auto& shape = static_cast<const Shape&>(*item);
        const PenAttributes& pen = shape.GetAttributes();
        lines << Describe(NameOf(shape.Type()) + " " + Describe(pen.color, pen.size), shape);
    }
    for (const EntityPtr& picture : page.GetPictureLayer().Items())
        lines << Describe(picture->IsBackground() ? "background" : "picture", *picture);
    for (const EntityPtr& text : page.GetTextLayer().Items())
        lines << Describe("text " + static_cast<const Text&>(*text).GetAsciiValue().trimmed(), *text);
    // Makes the order of items irrelevant, so a page still compares equal when an undo puts an
    // item back at another place in its layer.
    lines.sort();
    return lines;
}

StorageFile PictureFile(const QString& name, QSize size, const QColor& color)
{
    const StorageFile file = Scratch().File(name);
    file.Write(PagePicture(color, size));
    return file;
}

} // namespace pavilune::test
