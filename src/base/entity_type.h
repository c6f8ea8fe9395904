// The kinds of entity: a text box, or one of 38 shapes. Page files carry the names exactly as they stand here.
#pragma once

#include <QString>

#include <optional>

namespace pavilune {

enum class EntityType {
    text,
    line,
    linedashed,
    linedashdot,
    arrow,
    arrowdouble,
    callout,
    circle,
    ellipse,
    bullet,
    rect,
    triangle,
    triangleup,
    trianglerectangle,
    polygon4,
    polygon5,
    polygon6,
    polygon7,
    polygon8,
    polygon9,
    star,
    circlefill,
    ellipsefill,
    bulletfill,
    rectfill,
    trianglefill,
    triangleupfill,
    trianglerectanglefill,
    polygonfill4,
    polygonfill5,
    polygonfill6,
    polygonfill7,
    polygonfill8,
    polygonfill9,
    starfill,
    polygon10,
    polygonfill10,
    polygon3,
    polygonfill3,
};

inline constexpr int EntityTypeCount = static_cast<int>(EntityType::polygonfill3) + 1;

QString NameOf(EntityType type);
std::optional<EntityType> ParseEntityType(const QString& name);

} // namespace pavilune
