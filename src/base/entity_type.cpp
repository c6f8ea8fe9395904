/*
 * Translates between entity types and their names through one table, in which a name's index is
 * the enum's value. NameOf indexes it and ParseEntityType searches it, so both depend on the table
 * keeping the order of the enum.
 */
#include "base/entity_type.h"

#include <algorithm>
#include <array>

namespace pavilune {
namespace {

constexpr std::array Names{"text",           "line",
                           "linedashed",     "linedashdot",
                           "arrow",          "arrowdouble",
                           "callout",        "circle",
                           "ellipse",        "bullet",
                           "rect",           "triangle",
                           "triangleup",     "trianglerectangle",
                           "polygon4",       "polygon5",
                           "polygon6",       "polygon7",
                           "polygon8",       "polygon9",
                           "star",           "circlefill",
                           "ellipsefill",    "bulletfill",
                           "rectfill",       "trianglefill",
                           "triangleupfill", "trianglerectanglefill",
                           "polygonfill4",   "polygonfill5",
                           "polygonfill6",   "polygonfill7",
                           "polygonfill8",   "polygonfill9",
                           "starfill",       "polygon10",
                           "polygonfill10",  "polygon3",
                           "polygonfill3"};
// Checks the count but not the order: two names swapped would still compile, and would read as
// each other's shape. A new type goes at the same place in both lists.
static_assert(Names.size() == EntityTypeCount);

} // namespace

QString NameOf(EntityType type)
{
    // A value outside the enum makes at() throw.
    return Names.at(static_cast<size_t>(type));
}

std::optional<EntityType> ParseEntityType(const QString& name)
{
    // Compares the text, and case counts: "Rect" is not found.
    const auto found = std::find(Names.begin(), Names.end(), name);
    if (found == Names.end())
        return std::nullopt;
    return static_cast<EntityType>(found - Names.begin());
}

} // namespace pavilune
