/*
 * Turns a palette's setting into colours and back. The constructor reads the text under the
 * palette's key and has Decode take it apart. A missing key makes Reset write the defaults, while
 * a text that yields no colour has them used in memory only and stays in the settings. Later
 * changes to `items` reach the settings through Save or Reset.
 */
#include "setting/brushes.h"

#include "setting/number_list.h"
#include "setting/setting.h"

#include <algorithm>

namespace pavilune {
namespace {

const std::vector<QRgb> DefaultPenColors{0x000000, 0xFFFFFF, 0xD1D3D4, 0xA7A9AC, 0x808285, 0x58595B, 0xB31564, 0xFF0000,
                                         0xFF5500, 0xFFAA00, 0xFFCE00, 0xFFE600, 0xA2E61B, 0x26E600, 0x008055, 0x00AACC,
                                         0x004DE6, 0x3D00B8, 0x6600CC, 0x600080, 0xF7D7C4, 0xBB9167, 0x8E562E, 0x613D30,
                                         0xFF80FF, 0xFFC680, 0xFFFB0A, 0x32FF5C, 0x2EF0FF};

const std::vector<QRgb> DefaultPaperColors{0xFFFFFF, 0xF0F0F0, 0xE0E0E0, 0x363636, 0x181818, 0x000000,
                                           0xE5E0E4, 0xF5F5DC, 0xF0F6F6, 0xD4E4DA, 0xDBEAFF};

const char* KeyOf(Brushes::Palette palette)
{
    return palette == Brushes::Palette::PenColors ? "colors" : "papercolors";
}

std::vector<QColor> DefaultOf(Brushes::Palette palette)
{
    const auto& colors = palette == Brushes::Palette::PenColors ? DefaultPenColors : DefaultPaperColors;
    // QColor ignores the alpha byte of a QRgb, so these values without one come out opaque.
    return {colors.begin(), colors.end()};
}

QString Encode(const std::vector<QColor>& colors)
{
    // Alpha goes first and is fixed at 255: 0xB31564 becomes "255,179,21,100".
    std::vector<int> numbers;
    for (const QColor& color : colors)
        numbers.insert(numbers.end(), {255, color.red(), color.green(), color.blue()});
    return NumberList::Format(numbers);
}

std::vector<QColor> Decode(const QString& text)
{
    // A text that can't be parsed turns into an empty list, which passes the check below and ends
    // as no colours, just like a wrong count.
    const auto numbers = NumberList::Parse(text).value_or(std::vector<int>());
    if (numbers.size() % 4 != 0 || std::ranges::any_of(numbers, [](int number) { return number < 0 || number > 255; }))
        return {};

    std::vector<QColor> colors;
    for (size_t i = 0; i < numbers.size(); i += 4)
        colors.emplace_back(numbers[i + 1], numbers[i + 2], numbers[i + 3], numbers[i]);
    return colors;
}

} // namespace

Brushes::Brushes(Palette palette) : _palette(palette)
{
    const auto stored = SettingsBase::GetValue(KeyOf(palette));
    if (!stored) {
        Reset();
        return;
    }
    items = Decode(*stored);
    if (items.empty())
        items = DefaultOf(palette);
}

void Brushes::Reset()
{
    items = DefaultOf(_palette);
    // Parse drops the empty entry that this last comma leaves.
    SettingsBase::SetValue(KeyOf(_palette), Encode(items) + ',');
}

void Brushes::Save() const
{
    SettingsBase::SetValue(KeyOf(_palette), Encode(items));
}

int Brushes::IndexOf(const QColor& color) const
{
    const auto distance = [&color](const QColor& item) {
        const auto square = [](int difference) { return difference * difference; };
        return square(item.red() - color.red()) + square(item.green() - color.green()) +
               square(item.blue() - color.blue()) + square(item.alpha() - color.alpha());
    };
    // The squared distance is 0 for an exact match, and min_element keeps the first of equals. In
    // the default pen colours 0xFE0000 gives 7, for 0xFF0000 at a distance of 1. With `items`
    // empty the result is 0, which is then no valid place.
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

} // namespace pavilune
