// One of the user's two colour palettes, read from the settings. It lives as long as whoever shows or edits it.
#pragma once

#include <QColor>

#include <vector>

namespace pavilune {

class Brushes {
public:
    enum class Palette { PenColors, PaperColors };

    /// Loads the palette. One that is missing, unreadable or without a colour gives the default.
    explicit Brushes(Palette palette = Palette::PenColors);

    /// Back to the default colours, also in the settings.
    void Reset();
    /// Every colour is stored as opaque.
    void Save() const;

    /// The first place of the colour or, when the palette lacks it, of the colour nearest to it.
    int IndexOf(const QColor& color) const;
    Palette Kind() const { return _palette; }

    std::vector<QColor> items;

private:
    Palette _palette;
};

} // namespace pavilune
