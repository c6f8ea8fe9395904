#include "base/color_helper.h"

namespace pavilune::ColorHelper {

QString ToHex(const QColor& color)
{
    return color.name(QColor::HexArgb).toUpper();
}

std::optional<QColor> ParseHex(const QString& hex)
{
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

QColor ShownOn(const GivenColor& given, const QColor& paper)
{
    if (given.paper.isValid() && given.paper.rgba() == paper.rgba())
        return given.color;
    return given.color.rgba() == paper.rgba() ? GetInvertedColor(GetBlackOrWhite(paper))
                                              : SwapIfUnseen(given.color, paper);
}

QColor Repapered(std::optional<GivenColor>& given, const QColor& shown, const QColor& from, const QColor& to)
{
    if (!given)
        given = GivenColor{shown, from};
    return ShownOn(*given, to);
}

} // namespace pavilune::ColorHelper
