// One of the user's pens.
#pragma once

#include <QColor>

namespace pavilune {

struct PenAttributes {
    /// The settings keep the type by number, so the order is fixed.
    enum class Type { Marker, Pencil, Calligraphy, Highlighter, HighlighterSquared };

    /// A highlighter's stroke is this many times as wide as its size says.
    static constexpr int HighlighterMultiplier = 4;

    bool IsHighlighter() const { return type == Type::Highlighter || type == Type::HighlighterSquared; }
    bool operator==(const PenAttributes&) const = default;

    QColor color = Qt::black;
    /// In page units.
    int size = 4;
    Type type = Type::Marker;
    bool ignorePressure = false;
};

} // namespace pavilune
