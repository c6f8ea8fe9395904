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
/// The colour that content of this colour takes on this paper: black and white, and the paper's own colour, become
/// whichever of black and white shows on it. It depends on the paper alone, not on the papers before it, so black ink
/// that went white on a dark paper is black again on any light one.
QColor ShownOn(const QColor& color, const QColor& paper);

/// How far apart two opaque colours are to the eye, from 1 for the same to 21 for black and white.
double GetContrast(const QColor& first, const QColor& second);
/// Black or white, whichever stands out more on `paper`, blended into it at `alpha` out of 255 or, where that would
/// be fainter than `leastContrast`, at the least alpha that reaches it. Opaque.
QColor GetFaintOn(const QColor& paper, int alpha, double leastContrast = 4.5);

} // namespace pavilune::ColorHelper
