/*
 * Checks the way from raw strokes to names of figures, placed shapes and recognized text. Helpers
 * make the ink: Regular and ByHand give figures with the unevenness of a hand, Written turns words
 * into strokes. The tests then cover classifying an outline, fitting a shape to it, reading lines
 * and titles, splitting much ink into chunks and choosing a language. Several tests change
 * settings or the environment variable for the language data first, because the recognizers read
 * these when they are called.
 */
#include "entities/shapes/shape.h"
#include "platform/error.h"
#include "platform/recognition/ink_analyzer.h"
#include "platform/recognition/ink_recognizer.h"
#include "platform/recognition/polyline.h"
#include "platform/support/block_letters.h"
#include "services/dictionary.h"
#include "setting/settings.h"
#include "sheet/recognizer/default_recognizer.h"
#include "sheet/recognizer/recognizer.h"
#include "sheet/recognizer/shape_recognizer.h"
#include "support/test_support.h"

#include <QScopeGuard>

#include <cmath>
#include <numbers>

namespace pavilune {
namespace {

using test::Await;
using Points = QList<QPointF>;

// Corners on a circle of radius 100 round the origin, starting at the top and going clockwise with
// y pointing down. The stretch acts on x only, so 60 sides with stretch 2 give an ellipse 400 wide
// and 200 high.
Points Regular(int sides, double stretch = 1)
{
    Points corners;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        corners.emplace_back(100 * stretch * std::sin(angle), -100 * std::cos(angle));
    }
    return corners;
}

/// Goes round the corners as a hand would: from `start` for `turns`, with a wobble.
QPolygonF ByHand(Points corners, double start = 0, double turns = 1, double wobble = 1.2)
{
    constexpr int Steps = 120;
    // The closed outline has 121 points, the last equal to the first; the modulo below uses the
    // first 120 and so passes the seam without a double point.
    const QPolygonF outline = Polyline::Resampled(corners << QPointF(corners.first()), Steps + 1);
    QPolygonF stroke;
    // With 1.08 turns i runs to 129, so the last ten points go over the beginning again. With 0.96
    // it stops at 115 and leaves a gap.
    for (int i = 0; i <= turns * Steps; ++i)
        stroke << outline[(i + qRound(start * Steps)) % Steps] +
                      wobble * QPointF(std::sin(i * 0.37), std::cos(i * 0.23));
    return stroke;
}

InkSnapshot Written(const QStringList& lines)
{
    InkStrokeList strokes;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        // Lines are 110 apart: the first is placed at y 100, the second at 210.
        for (const QPolygonF& stroke : test::BlockLetters(lines[row], {200, 100 + 110.0 * static_cast<double>(row)}))
            strokes.push_back(InkStroke::FromPositions(stroke));
    }
    return SnapshotOf(strokes);
}

TEST(InkAnalyzer, NamesEveryFigureAtAnySizeFromAnyStartWithAGapOrAnOvershoot)
{
    // Some figures are deliberately inexact. Two sides of the Trapezoid slope by about 15 and 10
    // degrees and must pass as parallel; in the Quadrilateral both pairs of opposite sides differ
    // by about 30 degrees.
    const std::pair<Points, const char*> figures[] = {
        {Regular(60), "Circle"},
        {Regular(60, 2), "Ellipse"},
        {{{0, 0}, {380, 0}, {90, 110}}, "Triangle"},
        {Regular(3, 0.55), "IsoscelesTriangle"},
        {Regular(3), "EquilateralTriangle"},
        {{{0, 0}, {0, 150}, {240, 150}}, "RightTriangle"},
        {{{0, 0}, {260, 70}, {200, 200}, {30, 170}}, "Trapezoid"},
        {{{0, 0}, {260, -50}, {190, 200}, {40, 150}}, "Quadrilateral"},
        {{{0, 0}, {300, 0}, {300, 140}, {0, 140}}, "Rectangle"},
        {{{0, 0}, {200, 0}, {200, 200}, {0, 200}}, "Square"},
        {Regular(4, 0.7), "Diamond"},
        {{{70, 0}, {300, 0}, {230, 140}, {0, 140}}, "Parallelogram"},
        {Regular(5), "Pentagon"},
        {Regular(6), "Hexagon"},
    };
    for (const auto& [corners, name] : figures) {
        // The three rounds are an exact turn, a small figure with an overshoot of 8 percent, and a
        // large one with a gap of 4 percent. The wobble is scaled along with the figure.
        for (const auto& [start, turns, size] : {std::tuple{0.0, 1.0, 1.0}, {0.4, 1.08, 0.2}, {0.85, 0.96, 9.0}}) {
            const QPolygonF stroke = QTransform::fromScale(size, size).map(ByHand(corners, start, turns));
            EXPECT_EQ(NameOf(InkAnalyzer::Classify(stroke)), name) << "from " << start;
        }
    }
}

TEST(InkAnalyzer, AnythingElseStaysADrawing)
{
    const Points star{{0, -100}, {59, 81}, {-95, -31}, {95, -31}, {-59, 81}};
    const Points eight{{0, 0}, {100, 200}, {0, 200}, {100, 0}};
    // Besides the star and the crossed figure these are a circle left open, one gone round three
    // times, a line drawn there and back, nine equal points and no points at all.
    for (const QPolygonF& stroke : {ByHand(star), ByHand(eight), ByHand(Regular(60), 0, 0.7), ByHand(Regular(60), 0, 3),
                                    ByHand({{0, 0}, {300, 0}}), QPolygonF(Points(9, {5, 5})), QPolygonF()})
        EXPECT_EQ(NameOf(InkAnalyzer::Classify(stroke)), "Drawing");
}

TEST(ShapeRecognizer, PlacesTheShapeAsItWasDrawn)
{
    struct Case {
        QPolygonF stroke;
        EntityType type;
        QLineF corners;
    };
    const auto closed = [](const Points& corners) { return ByHand(corners, 0, 1, 0); };
    const auto open = [](const Points& points) { return Polyline::Resampled(points, 20); };
    // The corners are p1 and p2 of the expected shape. The circle was drawn 220 wide and 200 high
    // and takes the width both ways, from -100 down to 120. The nearly level line is laid flat at
    // its mean height of 5, and the slanted one keeps the direction in which it was drawn.
    const Case cases[] = {
        {closed(Regular(60, 1.1)), EntityType::circle, {-110, -100, 110, 120}},
        {closed({{0, 200}, {200, 200}, {100, 0}}), EntityType::triangleup, {0, 200, 200, 0}},
        {closed({{0, 0}, {0, 200}, {200, 100}}), EntityType::triangle, {0, 0, 200, 200}},
        {closed({{0, 0}, {0, 150}, {200, 150}}), EntityType::trianglerectangle, {0, 0, 200, 150}},
        {open({{0, 0}, {200, 10}}), EntityType::line, {0, 5, 200, 5}},
        {open({{300, 0}, {155, 155}, {0, 300}}), EntityType::line, {300, 0, 0, 300}},
    };
    Settings::InkingMode.Set(InkingModes::InkToShapeAndLine);
    for (const auto& [stroke, type, corners] : cases) {
        const auto shape = ShapeRecognizer::Recognize(*InkStroke::FromPositions(stroke));
        ASSERT_TRUE(shape) << NameOf(type).toStdString();
        EXPECT_EQ(NameOf(shape->Type()), NameOf(type));
        // The distances of both corners are added up, so together they may be off by less than 8.
        EXPECT_LT(QLineF(shape->Geometry().p1, corners.p1()).length() +
                      QLineF(shape->Geometry().p2, corners.p2()).length(),
                  8);
    }
}

TEST(ShapeRecognizer, LinesNeedTheirModeAPenAndSomeLength)
{
    const QPolygonF line = Polyline::Resampled(Points{{0, 0}, {200, 10}}, 20);
    Settings::InkingMode.Set(InkingModes::InkToShape);
    EXPECT_FALSE(ShapeRecognizer::Recognize(*InkStroke::FromPositions(line)));

    Settings::InkingMode.Set(InkingModes::InkToShapeAndLine);
    EXPECT_FALSE(ShapeRecognizer::Recognize(*InkStroke::FromPositions(line, {.drawAsHighlighter = true})));
    // Seven of the 20 points cover only about 63 of the 200 units, too short for a line.
    EXPECT_FALSE(ShapeRecognizer::Recognize(*InkStroke::FromPositions(line.first(7))));
    EXPECT_FALSE(ShapeRecognizer::Recognize(*InkStroke::FromPositions({{0, 0}, {200, 0}, {100, 150}, {0, 0}})));
}

TEST(Recognizer, ReadsLinesInOrderWhateverTheOrderOfTheStrokes)
{
    InkSnapshot ink = Written({"MEET THE TEAM", "AT THE HOTEL"});
    // Reversing the snapshot mixes up the strokes within the lines too, so the order must come
    // from their position.
    std::ranges::reverse(ink);
    EXPECT_EQ(Await(Recognizer::RecognizeAsync(ink)), " meet the team \nat the hotel \n");

    Recognizer::IgnoreCasing.Set(false);
    EXPECT_EQ(Await(Recognizer::RecognizeSelectionAsync(Written({"HELLO"}))), " HELLO \n");
    // An empty selection gives a message for the user, not an empty text.
    EXPECT_EQ(Await(Recognizer::RecognizeSelectionAsync({})), Dictionary::GetString("SelectSomethingToRecognize"));
}

TEST(Recognizer, ALineThatSlopesStaysOneLine)
{
    // At 8 degrees a line climbs about 140 over a width of 1000, more than the 110 between two
    // lines in Written. Splitting by height alone would tear it apart.
    for (const double degrees : {-8.0, 8.0}) {
        InkStrokeList strokes;
        for (const QPolygonF& stroke : test::BlockLetters("MEET THE TEAM AT THE HOTEL", {200, 400}))
            strokes.push_back(InkStroke::FromPositions(QTransform().rotate(degrees).map(stroke)));
        EXPECT_EQ(Await(Recognizer::RecognizeAsync(SnapshotOf(strokes))), " meet the team at the hotel \n") << degrees;
    }
}

TEST(Recognizer, TheTitleIsOnlyWhatStandsInItsBox)
{
    const InkSnapshot ink = Written({"TEAM MEETING", "AT THE HOTEL"});
    // The box ends at y 180, above the second line, and the title comes back with capitals only at
    // the start of its words. The other box begins at 900, where nothing is written.
    EXPECT_EQ(Await(Recognizer::RecognizeTitleAsync(ink, {0, 0, 2500, 180})), "Team Meeting");
    EXPECT_EQ(Await(Recognizer::RecognizeTitleAsync(ink, {0, 900, 2500, 180})), "");
}

TEST(Recognizer, DotsAndRulesDoNoHarm)
{
    // A single point, a rule a million units long and an empty polyline must get through. What is
    // read from them is left open, up to three characters.
    for (const Polylines& ink : {Polylines{Points{{5, 5}}}, Polylines{Points{{0, 0}, {1e6, 0}}},
                                 Polylines{Points{{0, 0}, {0, 900}}, Points{}}})
        EXPECT_LE(InkRecognizerContainer::Recognize("English", ink).size(), 3U);
}

TEST(Recognizer, MuchInkIsCutBetweenItsLines)
{
    const QString line = QString("THE ").repeated(12);
    const auto chunks = Recognizer::SplitInComputableChunks(Written({line, line}));
    ASSERT_EQ(chunks.size(), 2U);
    // The first chunk has as many strokes as one line written alone, so the cut falls between the
    // lines. The same amount of ink in a single line stays whole.
    EXPECT_EQ(chunks[0].size(), Written({line}).size());
    EXPECT_EQ(Recognizer::SplitInComputableChunks(Written({line + line})).size(), 1U);
}

TEST(Recognizer, WithoutALanguageTheUserIsToldAndATitleIsJustEmpty)
{
    qputenv("TESSDATA_PREFIX", test::Scratch().Path().toLocal8Bit());
    // Unsets the variable however the test ends, so that later tests find the usual language data
    // again.
    const auto restore = qScopeGuard([] { qunsetenv("TESSDATA_PREFIX"); });
    const InkSnapshot ink = Written({"HELLO"});

    // Reading a page fails with an error meant for the user, while a title falls back to an empty
    // string.
    EXPECT_THAT([&] { Await(Recognizer::RecognizeAsync(ink)); },
                testing::ThrowsMessage<Error>(Dictionary::GetString("NoRecognizerAvailable").toStdString()));
    EXPECT_EQ(Await(Recognizer::RecognizeTitleAsync(ink, {0, 0, 2500, 180})), "");
}

TEST(DefaultRecognizer, EveryLanguageOfATagIsNamedAsItsInstalledData)
{
    qputenv("TESSDATA_PREFIX", test::Scratch().Path().toLocal8Bit());
    const auto restore = qScopeGuard([] { qunsetenv("TESSDATA_PREFIX"); });
    const QStringList codes = QString("cat ces chi_sim chi_tra dan deu eng fin fra hrv ita jpn kor nld nor osd pol por "
                                      "ron rus spa srp srp_latn swe")
                                  .split(' ');
    for (const QString& code : codes)
        test::Scratch().CreateFile(code + ".traineddata");

    // There is one tag less than there are files, because osd serves to detect orientation and
    // script and is not a language. Tags with a region, such as de-CH, must lead to the same data
    // as the plain language.
    QStringList names;
    for (const QString& tag : QString("ca cs zh zh-TW da de-CH en-GB fi fr hr it ja ko nl-BE nn pl pt-BR ro ru es-MX "
                                      "sr sr-Latn sv")
                                  .split(' '))
        names << LanguageTagToRecognizerName(tag);
    EXPECT_THAT(InkRecognizerContainer::GetRecognizers(), testing::UnorderedElementsAreArray(names));

    DefaultRecognizer::UpdateLanguage("German");
    // No data is installed under this name, so the earlier choice has to stand.
    DefaultRecognizer::UpdateLanguage("Klingon");
    EXPECT_EQ(DefaultRecognizer::GetDefaultRecognizer(), "German");
}

} // namespace
} // namespace pavilune
