/*
 * Derives colours that stay visible on a given paper, by arithmetic on QColor alone. A weighted
 * sum of the raw channels, cut at 125, tells dark paper from light, while GetContrast makes the
 * channels linear first and steers GetFaintOn. On a change of paper, Repapered records the colour
 * once and ShownOn works from that record, so a caller must keep the optional from one change to
 * the next.
 */
#include "base/color_helper.h"

#include <algorithm>
#include <cmath>

namespace pavilune::ColorHelper {

QString ToHex(const QColor& color)
{
    return color.name(QColor::HexArgb).toUpper();
}

std::optional<QColor> ParseHex(const QString& hex)
{
    // QColor::fromString also takes colour names and other digit counts, so the length is checked
    // first; isValid then turns down digits that are not hex.
    if (!hex.startsWith('#') || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    const QColor color = QColor::fromString(hex);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

double GetLuminosity(const QColor& color)
{
    return 0.2126 * color.red() + 0.7152 * color.green() + 0.0722 * color.blue();
}

bool IsDark(const QColor& color)
{
    return GetLuminosity(color) < 125;
}

QColor GetBlackOrWhite(const QColor& color)
{
    return IsDark(color) ? Qt::black : Qt::white;
}

QColor GetBackgroundColor(const QColor& paper)
{
    return IsDark(paper) ? QColor(23, 23, 23) : QColor(242, 242, 242);
}

QColor GetInvertedColor(const QColor& color)
{
    return color.rgba() == qRgb(0, 0, 0) ? Qt::white : Qt::black;
}

QColor SwapIfUnseen(const QColor& color, const QColor& paper)
{
    return color.rgba() == GetBlackOrWhite(paper).rgba() ? GetInvertedColor(color) : color;
}

std::optional<GivenColor> GivenOf(const QColor& color, const QColor& paper)
{
    return color.isValid() ? std::optional(GivenColor{color, paper}) : std::nullopt;
}

QColor ShownOn(const GivenColor& given, const QColor& paper)
{
    // An invalid QColor has the rgba of opaque black, so without isValid an unknown paper would
    // pass for black paper.
    if (given.paper.isValid() && given.paper.rgba() == paper.rgba())
        return given.color;
    // GetBlackOrWhite gives the one that vanishes on the paper, and inverting it the one that
    // shows: dark paper gives black, then white.
    return given.color.rgba() == paper.rgba() ? GetInvertedColor(GetBlackOrWhite(paper))
                                              : SwapIfUnseen(given.color, paper);
}

QColor Repapered(std::optional<GivenColor>& given, const QColor& shown, const QColor& from, const QColor& to)
{
    if (!given)
        given = GivenColor{shown, from};
    return ShownOn(*given, to);
}

double GetContrast(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const auto [darker, lighter] = std::minmax(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor GetFaintOn(const QColor& paper, int alpha, double leastContrast)
{
    const QColor ink = GetContrast(Qt::black, paper) >= GetContrast(Qt::white, paper) ? Qt::black : Qt::white;
    const auto blend = [&](int weight) {
        const auto mix = [&](int from, int to) { return (from * (255 - weight) + to * weight + 127) / 255; };
        return QColor(mix(paper.red(), ink.red()), mix(paper.green(), ink.green()), mix(paper.blue(), ink.blue()));
    };
    int weight = std::clamp(alpha, 0, 255);
    // The better of black and white reaches about 4.58 or more on any opaque paper, so the default
    // 4.5 can be met. A higher demand may end at 255, which is plain ink.
    while (weight < 255 && GetContrast(blend(weight), paper) < leastContrast)
        ++weight;
    return blend(weight);
}

} // namespace pavilune::ColorHelper
