#include "setting/pens.h"

#include "setting/brushes.h"
#include "setting/number_list.h"
#include "setting/setting.h"
#include "setting/settings_current.h"

#include <algorithm>
#include <limits>

namespace pavilune::Pens {
namespace {

// Four markers, three highlighters, two pencils and a calligraphy pen.
constexpr auto DefaultPens = "0,4,0,7,8,0,16,8,0,13,8,0,26,30,3,27,30,3,28,30,3,0,10,1,0,20,1,19,5,2";

const Setting<QString> StoredPens{"pens", DefaultPens};
// Each pen's own colour, as alpha, red, green and blue, after the place in the palette that "pens" gave the pen when
// both were written. A palette may lose or change the colour, and older versions, which read only "pens", may have
// given the pen another since; the place tells.
const Setting<QString> OwnColors{"penColors", {}};
// The paper that the colours were written on, "#AARRGGBB": they are those that the pens showed in there, and come back
// so on it. Older versions wrote none.
const Setting<QString> ShownOn{"pensShownOn", {}};

struct OwnColor {
    int place;
    QColor color;
};

std::vector<OwnColor> DecodeOwnColors(const QString& text)
{
    const auto numbers = NumberList::Parse(text).value_or(std::vector<int>());
    std::vector<OwnColor> colors;
    const auto isByte = [](int number) { return number >= 0 && number <= 255; };
    for (size_t i = 0; i + 4 < numbers.size(); i += 5) {
        if (!std::all_of(numbers.begin() + std::ptrdiff_t(i) + 1, numbers.begin() + std::ptrdiff_t(i) + 5, isByte))
            return {};
        colors.push_back({numbers[i], QColor(numbers[i + 2], numbers[i + 3], numbers[i + 4], numbers[i + 1])});
    }
    return colors;
}

std::vector<PenAttributes> Decode(const QString& text, const QString& ownColors)
{
    const auto numbers = NumberList::Parse(text).value_or(std::vector<int>());
    const std::vector<OwnColor> own = DecodeOwnColors(ownColors);
    const Brushes palette;

    std::vector<PenAttributes> pens;
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
        const int place = numbers[i];
        const int size = numbers[i + 1];
        const int type = numbers[i + 2];
        if (size < 1 || size > std::numeric_limits<qint16>::max() || type < 0 ||
            type > static_cast<int>(PenAttributes::Type::HighlighterSquared))
            return {};
        const size_t pen = pens.size();
        const bool isOwn = pen < own.size() && own[pen].place == place;
        const bool isInPalette = place >= 0 && size_t(place) < palette.items.size();
        pens.push_back({.color = isOwn ? own[pen].color : palette.items[isInPalette ? size_t(place) : 0],
                        .size = size,
                        .type = static_cast<PenAttributes::Type>(type)});
    }
    return pens;
}

} // namespace

std::vector<PenAttributes> Load()
{
    StoredPens.SetUndefined();
    auto pens = Decode(StoredPens(), OwnColors());
    if (pens.empty())
        return Decode(DefaultPens, {});
    // A white pen for writing over a dark picture stays white on the white paper that it was given on.
    if (const QColor paper = QColor::fromString(ShownOn()); paper.isValid()) {
        for (PenAttributes& pen : pens)
            pen.given = ColorHelper::GivenColor{pen.color, paper};
    }
    return pens;
}

void Save(const std::vector<PenAttributes>& pens)
{
    const Brushes palette;
    std::vector<int> numbers;
    std::vector<int> ownColors;
    for (const PenAttributes& pen : pens) {
        const int place = palette.IndexOf(pen.color);
        numbers.insert(numbers.end(), {place, pen.size, static_cast<int>(pen.type)});
        ownColors.insert(ownColors.end(),
                         {place, pen.color.alpha(), pen.color.red(), pen.color.green(), pen.color.blue()});
    }
    StoredPens.Set(NumberList::Format(numbers));
    OwnColors.Set(NumberList::Format(ownColors));
    ShownOn.Set(SettingsCurrent::Paper().backgroundColor.name(QColor::HexArgb));
}

} // namespace pavilune::Pens
