// Plays random edits over several pages, and checks undo, redo and the files against what the pages held.
// PAVILUNE_FIRST_SEED in the environment chooses other sequences.
#include "editor/support/editor_fixture.h"
#include "editor/support/page_contents.h"
#include "entities/ink/point_eraser.h"
#include "services/support/dialogs.h"
#include "setting/settings.h"
#include "sheet/history/history.h"
#include "sheet/support/selecting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

namespace pavilune::test {
namespace {

constexpr int PageCount = 4;
constexpr int EditsBefore = 20;
constexpr int Edits = 70;
/// Files keep the places of entities in whole units.
constexpr double FileTolerance = 2;
constexpr double UndoTolerance = 0.01;
/// How far a shade of the screen may be off: by smoothing alone, and where an edge has moved by FileTolerance.
constexpr int SameShades = 24;
constexpr int ShiftedShades = 80;

/// The largest difference in brightness between squares of eight pixels.
int CoarseDifference(const QImage& first, const QImage& second)
{
    const auto coarse = [size = first.size() / 8](const QImage& image) {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = coarse(first);
    const QImage b = coarse(second);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    }
    return largest;
}

class RandomEdits : public EditorFixture, public testing::WithParamInterface<int> {
protected:
    ~RandomEdits() override { QGuiApplication::clipboard()->clear(); }

    void Play(int count)
    {
        static constexpr struct {
            const char* name;
            void (RandomEdits::*play)();
        } kinds[] = {
            {"look", &RandomEdits::LookElsewhere},
            {"ink", &RandomEdits::Ink},
            {"ink", &RandomEdits::Ink},
            {"erase", &RandomEdits::Erase},
            {"erase", &RandomEdits::Erase},
            {"shape", &RandomEdits::DrawShape},
            {"text", &RandomEdits::Type},
            {"picture", &RandomEdits::PastePicture},
            {"move", &RandomEdits::Move},
            {"handle", &RandomEdits::DragHandle},
            {"handle", &RandomEdits::DragHandle},
            {"colour", &RandomEdits::Recolour},
            {"command", &RandomEdits::Command},
            {"keys", &RandomEdits::CutCopyPaste},
            {"to page", &RandomEdits::DragToAnotherPage},
            {"space", &RandomEdits::MakeSpace},
            {"undo", &RandomEdits::UndoSome},
            {"save", &RandomEdits::ExpectFilesToHoldTheContents},
        };
        for (int edit = 0; edit < count && !HasFailure(); ++edit) {
            const auto& kind = OneOf(kinds);
            _played << kind.name;
            SCOPED_TRACE(_played.join(", ").toStdString());
            (this->*kind.play)();
            Rest();
        }
    }

    /// Undoes up to `count` edits, and yields how many there were.
    int Undo(int count)
    {
        int undone = 0;
        for (; undone < count && History::CanUndo(); ++undone)
            Press(Qt::CTRL | Qt::Key_Z);
        return undone;
    }

    void Redo(int count)
    {
        for (int redone = 0; redone < count; ++redone)
            Press(Qt::CTRL | Qt::Key_Y);
    }

    NoteContents Contents() const { return ContentsOf(Sheets().GetSheetList().Sheets()); }

    /// Saves, and reads the files into pages of their own.
    void ExpectFilesToHoldTheContents()
    {
        const NoteContents shown = Contents();
        ASSERT_TRUE(Await(Sheets().SaveAsync()).saved);
        std::vector<std::unique_ptr<Sheet>> owned;
        std::vector<Sheet*> read;
        for (const StorageFile& file : FileHelper::GetFiles(OpenNote()->projectFolder, OpenNote()->name)) {
            read.push_back(owned.emplace_back(std::make_unique<Sheet>(SettingsCurrent::PageSize())).get());
            read.back()->SetFile(file);
        }
        EXPECT_EQ(Difference(shown, ContentsOf(read), FileTolerance), "");
    }

    /// Opens the note afresh, and looks at the same place.
    void SaveAndReopen()
    {
        ASSERT_TRUE(Await(Sheets().SaveAsync()).saved);
        const QImage before = DrawnAfresh();
        ExpectScreenToShow(before, SameShades);
        const QPointF offset = View().Offset();
        const double zoom = View().ZoomFactor();
        Await(Sheets().LoadAsync(OpenNote()));
        History::Init();
        View().ChangeView(offset, zoom);
        Rest();
        ExpectScreenToShow(before, ShiftedShades);
    }

    /// Often at the break between two pages.
    void LookElsewhere()
    {
        const QSizeF size = SettingsCurrent::PageSize();
        const double zoom = Between(0.4, 1.2);
        const double middle = (Below(PageCount - 1) + OneOf({0.3, 1.0})) * size.height();
        View().ChangeView(QPointF(size.width() / 2, middle) * zoom - View().viewport()->rect().center(), zoom);
        Rest();
    }

    /// A new pen is no undo step, so it stays when all is undone.
    bool recoloured = false;
    ErrorCollector errors;

private:
    PageView& View() const { return Sheets().View(); }

    /// What the view has to show, made without any cached pixels.
    QImage DrawnAfresh() const
    {
        QImage image(View().viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHints(View().renderHints());
        painter.fillRect(image.rect(), View().backgroundBrush());
        View().scene()->render(&painter, image.rect(), View().VisibleRect());
        return image;
    }

    void ExpectScreenToShow(const QImage& wanted, int tolerance) const
    {
        int difference = 0;
        EXPECT_TRUE(WaitUntil([&] {
            difference = CoarseDifference(wanted, View().viewport()->grab().toImage());
            return difference <= tolerance;
        })) << "The screen is off by "
            << difference;
    }

    /// Waits until the pages on screen take input, and nothing is on its way to another page.
    void Rest()
    {
        // What the program has queued runs while the user rests, such as showing a scroll bar that a new zoom
        // needs; the waits below look no further when their condition holds at once.
        QCoreApplication::processEvents();
        Settle();
        ASSERT_TRUE(WaitUntil([&] {
            return std::ranges::none_of(Sheets().GetSheetList().Sheets(), [&](const Sheet* sheet) {
                return sheet->IsCached() && sheet->sceneBoundingRect().intersects(View().VisibleRect());
            });
        }));
        input.Pause(std::chrono::seconds(5));
    }

    int Below(int limit) { return _random.bounded(limit); }
    double Between(double low, double high) { return low + _random.bounded(high - low); }
    template <typename T, int Count>
    T OneOf(const T (&choices)[Count])
    {
        return choices[Below(Count)];
    }
    QPointF Way(double reach) { return QPointF{Between(-reach, reach), Between(-reach, reach)}; }
    Grip Writer() { return OneOf({WithPen, WithMouse}); }
    Grip AnyGrip() { return OneOf({WithPen, WithMouse, WithFinger}); }

    /// On paper and on screen, and near enough to the middle for the edits to meet each other.
    QPointF Somewhere() { return View().VisibleRect().center() + QPointF{Between(-400, 400), Between(-250, 250)}; }

    /// A point of an item in view, if there is one.
    QPointF OnSomething()
    {
        QList<QPointF> points{Somewhere()};
        for (const PageItem& item : Contents()) {
            const QPointF point = SheetAt(item.page).mapToScene(item.points.at(1));
            if (View().VisibleRect().contains(point))
                points << point;
        }
        return points[Below(static_cast<int>(points.size()))];
    }

    PenAttributes AnyPen()
    {
        using enum PenAttributes::Type;
        return {.color = OneOf<QColor>({Qt::black, Qt::red, Qt::darkGreen}),
                .size = 2 + Below(8),
                .type = OneOf({Marker, Pencil, Calligraphy, Highlighter})};
    }

    /// Now and then the other hand presses a key halfway.
    void Drag(const QList<QPointF>& points, Grip grip)
    {
        input.Press(points.first(), grip);
        for (const QPointF point : points.mid(1)) {
            input.Move(point);
            if (Below(30) == 0)
                Press(OneOf<QKeyCombination>({Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_A,
                                              Qt::Key_Delete, Qt::Key_Escape}));
        }
        input.Release();
        input.PenAway();
    }

    QList<QPointF> Scribble()
    {
        QList<QPointF> points{Somewhere()};
        for (int count = 3 + Below(8); count > 0; --count)
            points << points.last() + Way(90);
        return points;
    }

    void Ink()
    {
        Sheets().SetCurrentMode(Modes::Inking);
        Sheets().SetCurrentPen(AnyPen());
        Settings::InkingMode.Set(Below(4) == 0 ? InkingModes::InkToShapeAndLine : InkingModes::InkFreehand);
        const QList<QPointF> points = Scribble();
        Drag(points, Writer());
    }

    void Erase()
    {
        Settings::EraserMode.Set(OneOf({EraserModes::Stroke, EraserModes::PointSmall, EraserModes::PointLarge}));
        PointEraser::SetMode(Settings::EraserMode());
        // The pen's other end and the right button erase in any mode, also next to a selection.
        const Grip grip = OneOf({WithPen, WithEraser, WithRightMouse});
        if (!grip.eraser && !grip.rightButton)
            Sheets().SetCurrentMode(Modes::Erasing);
        const QPointF aim = OnSomething();
        Drag({aim + Way(60), aim, aim + Way(200), OnSomething()}, grip);
    }

    void DrawShape()
    {
        using enum EntityType;
        Sheets().SetCurrentMode(Modes::Shaping);
        Sheets().SetCurrentShape(OneOf({line, arrow, circle, ellipse, rect, triangle}));
        const QPointF from = Somewhere();
        const QPointF to = from + Way(300);
        Drag({from, (from + to) / 2, to}, Writer());
    }

    void Type()
    {
        Sheets().SetCurrentMode(Modes::Texting);
        const QPointF from = Somewhere();
        input.DragLine(from, from + QPointF(400, 120), Writer());
        QTest::keyClicks(&View(), OneOf({"", "Milk", "The quick brown fox jumps over the lazy dog"}));
        input.Tap(from - QPointF(150, 0), WithMouse);
    }

    void PastePicture()
    {
        QGuiApplication::clipboard()->setImage(QImage::fromData(PagePicture(Qt::cyan, {150 + Below(200), 200})));
        const int before = CountPictures();
        Press(Qt::CTRL | Qt::Key_V);
        ASSERT_TRUE(WaitUntil([&] { return CountPictures() > before; }));
        QGuiApplication::clipboard()->clear();
    }

    int CountPictures() const
    {
        int count = 0;
        for (const Sheet* sheet : Sheets().GetSheetList().Sheets())
            count += static_cast<int>(sheet->GetPictureLayer().Items().size());
        return count;
    }

    /// Keeps the selection or makes another. Null when nothing was found.
    Sheet* Select()
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (Sheet* sheet = Sheets().GetCurrentSelectionSheet(); sheet && (attempt > 0 || Below(2)))
                return sheet;
            Sheets().ClearSelection();
            SelectAnew();
        }
        return Sheets().GetCurrentSelectionSheet();
    }

    void SelectAnew()
    {
        const int how = Below(5);
        if (how == 0)
            return Press(Qt::CTRL | Qt::Key_A);
        Sheets().SetCurrentMode(how == 1 ? Modes::Inking : Modes::Selecting);
        const QPointF at = OnSomething() - QPointF(3, 3);
        if (how > 2) {
            input.Pause(std::chrono::seconds(5));
            return input.Tap(at, AnyGrip());
        }
        Settings::SelectionMode.Set(OneOf({SelectionModes::Lasso, SelectionModes::Rectangular}));
        input.Drag({at + QPointF(-400, -250), at + QPointF(400, -300), at + QPointF(450, 300), at + QPointF(300, 350)},
                   how == 1 ? WithBarrel : Writer());
    }

    void DragSelection(const Sheet& sheet, QPointF by)
    {
        // Too short a way would be a tap, and edit a text box.
        if (by.manhattanLength() < 60)
            return;
        const QPointF from = sheet.mapToScene(sheet.GetSelectedBoundingRectangle().center());
        Drag({from, from + by / 2, from + by}, AnyGrip());
    }

    void Move()
    {
        if (const Sheet* sheet = Select())
            DragSelection(*sheet, Way(250));
    }

    void DragToAnotherPage()
    {
        const Sheet* sheet = Select();
        if (!sheet)
            return;
        const QRectF selected = sheet->mapRectToScene(sheet->GetSelectedBoundingRectangle());
        LookElsewhere();
        DragSelection(*sheet, Somewhere() - selected.center());
    }

    void MakeSpace()
    {
        Sheets().ClearSelection();
        Sheets().SetCurrentMode(OneOf({Modes::OnePageSpacing, Modes::TwoPagesSpacing}));
        const QPointF from = Somewhere();
        input.DragLine(from, from + Way(400), Writer());
        ASSERT_TRUE(WaitUntil([&] {
            if (OpenDialog())
                AnswerDialog("Overlap");
            return Sheets().GetCurrentMode() == Modes::Selecting;
        }));
    }

    void DragHandle()
    {
        const Sheet* sheet = Select();
        if (!sheet)
            return;
        const std::map<int, QPointF> handles = HandlesOf(*sheet);
        const QPointF from = std::next(handles.begin(), Below(static_cast<int>(handles.size())))->second;
        const QPointF by = Way(150);
        if (by.manhattanLength() >= 60)
            Drag({from, from + by / 2, from + by}, AnyGrip());
    }

    void Recolour()
    {
        // Half of the sequences do without, so that undo has to bring back every pen.
        if (GetParam() % 2 == 0 || !Select())
            return;
        Sheets().SelectionCommand("Color", QVariant::fromValue(AnyPen()));
        recoloured = true;
    }

    void Command()
    {
        if (Select())
            Sheets().SelectionCommand(OneOf({"AlignTop", "AlignCenter", "AlignRight", "DistributeHorizontally",
                                             "DistributeVertically", "Clone", "Delete", "Replace"}),
                                      "Recognised words");
    }

    void CutCopyPaste()
    {
        if (!Select())
            return;
        Press(OneOf<QKeyCombination>({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::Key_Delete}));
        if (Below(2))
            LookElsewhere();
        if (Below(4) > 0)
            Press(Qt::CTRL | Qt::Key_V);
    }

    void UndoSome()
    {
        const NoteContents before = Contents();
        const int undone = Undo(1 + Below(6));
        if (Below(4) == 0)
            return;
        Redo(undone);
        EXPECT_EQ(Difference(before, Contents(), UndoTolerance), "");
    }

    QRandomGenerator _random{static_cast<quint32>(GetParam() + qEnvironmentVariableIntValue("PAVILUNE_FIRST_SEED"))};
    QStringList _played;
};

TEST_P(RandomEdits, AreUndoneRedoneSavedAndReopened)
{
    // The writing pane would take presses, and scroll when it likes.
    Settings::WritingArea.Set(false);
    Open(std::vector(PageCount, 6));
    LookElsewhere();
    Play(EditsBefore);
    SaveAndReopen();
    const NoteContents first = Contents();
    recoloured = false;

    Play(Edits / 2);
    ExpectFilesToHoldTheContents();
    Play(Edits / 2);
    ASSERT_FALSE(HasFailure());
    const NoteContents last = Contents();

    const int undone = Undo(100 * Edits);
    ASSERT_FALSE(History::CanUndo());
    EXPECT_GT(undone, Edits / 7);
    EXPECT_EQ(Difference(first, Contents(), UndoTolerance, recoloured ? PenCheck::Ignored : PenCheck::Compared), "");
    ExpectFilesToHoldTheContents();

    Redo(undone);
    EXPECT_EQ(Difference(last, Contents(), UndoTolerance), "");
    SaveAndReopen();
    EXPECT_EQ(Difference(last, Contents(), FileTolerance), "");
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(0, 4));

} // namespace
} // namespace pavilune::test
