// Colours as text, and the colours that go with a given one.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace pavilune::ColorHelper {

/// "#AARRGGBB" in upper case.
QString ToHex(const QColor& color);
/// Reads "#RRGGBB" and "#AARRGGBB".
std::optional<QColor> ParseHex(const QString& hex);

/// From 0 for black to 255 for white.
double GetLuminosity(const QColor& color);
bool IsDark(const QColor& color);

/// Black for a dark colour, white for a light one.
QColor GetBlackOrWhite(const QColor& color);
/// The grey around a page of that colour.
QColor GetBackgroundColor(const QColor& paper);
/// White for pure black, black for anything else.
QColor GetInvertedColor(const QColor& color);
/// White for black on dark paper, and black for white on light paper. Any other colour stays.
QColor SwapIfUnseen(const QColor& color, const QColor& paper);
/// A colour as the user gave it, and the paper that it was given on: an invalid colour when that paper is not known,
/// as for a page from elsewhere.
struct GivenColor {
    QColor color;
    QColor paper;
};
/// What content that keeps the two colours apart was given as: nothing while `color` is invalid, as it is until another
/// paper shows it.
std::optional<GivenColor> GivenOf(const QColor& color, const QColor& paper);
/// The colour that content given so shows in on `paper`: as it was given, on the paper that it was given on; on
/// another, black and white, and the paper's own colour, become whichever of black and white shows on it. It depends
/// on the given colour and the paper alone, so a round of papers gives back the colours that it started with.
QColor ShownOn(const GivenColor& given, const QColor& paper);
/// What content now shown in `shown` on paper `from` shows in on paper `to`. The first change of paper records in
/// `given` what the content was given as; a colour that the user gives again drops it.
QColor Repapered(std::optional<GivenColor>& given, const QColor& shown, const QColor& from, const QColor& to);

/// How far apart two opaque colours are to the eye, from 1 for the same to 21 for black and white.
double GetContrast(const QColor& first, const QColor& second);
/// Black or white, whichever stands out more on `paper`, blended into it at `alpha` out of 255 or, where that would
/// be fainter than `leastContrast`, at the least alpha that reaches it. Opaque.
QColor GetFaintOn(const QColor& paper, int alpha, double leastContrast = 4.5);

} // namespace pavilune::ColorHelper
