// One of the user's pens.
#pragma once

#include "base/color_helper.h"

#include <QColor>

namespace pavilune {

struct PenAttributes {
    /// The settings keep the type by number, so the order is fixed.
    enum class Type { Marker, Pencil, Calligraphy, Highlighter, HighlighterSquared };

    /// A highlighter's stroke is this many times as wide as its size says.
    static constexpr int HighlighterMultiplier = 4;

    bool IsHighlighter() const { return type == Type::Highlighter || type == Type::HighlighterSquared; }
    /// The same pen, whatever its colour was given as.
    bool operator==(const PenAttributes& other) const
    {
        return color == other.color && size == other.size && type == other.type &&
               ignorePressure == other.ignorePressure;
    }

    QColor color = Qt::black;
    /// In page units.
    int size = 4;
    Type type = Type::Marker;
    bool ignorePressure = false;
    /// What the user gave the colour as, once another paper shows the pen in another (ColorHelper::Repapered). What
    /// the pen draws keeps it, so that it comes back with its paper as the pen does. Stored only as the paper that the
    /// stored pens show on.
    std::optional<ColorHelper::GivenColor> given{};
};

} // namespace pavilune
