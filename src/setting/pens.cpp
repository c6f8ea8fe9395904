#include "setting/pens.h"

#include "setting/brushes.h"
#include "setting/number_list.h"
#include "setting/setting.h"

#include <limits>

namespace pavilune::Pens {
namespace {

// Four markers, three highlighters, two pencils and a calligraphy pen.
constexpr auto DefaultPens = "0,4,0,7,8,0,16,8,0,13,8,0,26,30,3,27,30,3,28,30,3,0,10,1,0,20,1,19,5,2";

const Setting<QString> StoredPens{"pens", DefaultPens};

std::vector<PenAttributes> Decode(const QString& text)
{
    const auto numbers = NumberList::Parse(text).value_or(std::vector<int>());
    const Brushes palette;

    std::vector<PenAttributes> pens;
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
        const auto index = static_cast<size_t>(numbers[i]);
        const int size = numbers[i + 1];
        const int type = numbers[i + 2];
        if (size < 1 || size > std::numeric_limits<qint16>::max() || type < 0 ||
            type > static_cast<int>(PenAttributes::Type::HighlighterSquared))
            return {};
        pens.push_back({.color = palette.items[index < palette.items.size() ? index : 0],
                        .size = size,
                        .type = static_cast<PenAttributes::Type>(type)});
    }
    return pens;
}

} // namespace

std::vector<PenAttributes> Load()
{
    StoredPens.SetUndefined();
    const auto pens = Decode(StoredPens());
    return pens.empty() ? Decode(DefaultPens) : pens;
}

void Save(const std::vector<PenAttributes>& pens)
{
    const Brushes palette;
    std::vector<int> numbers;
    for (const PenAttributes& pen : pens)
        numbers.insert(numbers.end(), {palette.IndexOf(pen.color), pen.size, static_cast<int>(pen.type)});
    StoredPens.Set(NumberList::Format(numbers));
}

} // namespace pavilune::Pens
