// The kinds of step that the history holds. Items that a step no longer finds are passed over.
#pragma once

#include "entities/entity.h"
#include "entities/entity_transform.h"
#include "sheet/history/keys.h"

#include <QPointer>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace pavilune {

class InkStrokeContainer;
class Sheet;

class Step {
public:
    enum class Direction { Undo, Redo };

    virtual ~Step() = default;

    /// Null for those that are gone.
    const std::vector<QPointer<Sheet>>& Pages() const { return _pages; }
    /// Does nothing when a page is gone.
    void Run(Direction direction);

protected:
    explicit Step(std::vector<QPointer<Sheet>> pages) : _pages(std::move(pages)) {}
    Sheet& Page(std::size_t index = 0) const;

private:
    virtual void Apply(Direction direction) = 0;

    std::vector<QPointer<Sheet>> _pages;
};

/// Some items left a page and others came: an addition, a deletion, or the point eraser's cut. Those that are off
/// the page wait in the history's stroke buffer and in their managers' buffers.
class ReplaceStep : public Step {
public:
    enum class Cause { Edit, PointEraser };

    ReplaceStep(Sheet& sheet, InkStrokeContainer& buffer, Keys before, Keys after, Cause cause = Cause::Edit);

    bool IsAdditionOf(const Sheet& sheet, const Keys& keys) const;
    bool CanMerge(const Sheet& sheet) const;
    /// Takes in the next cut, which has been made already.
    void Merge(const ReplaceStep& next);

private:
    void Apply(Direction direction) override;
    void ToBuffer(const Keys& keys);
    void FromBuffer(const Keys& keys);

    InkStrokeContainer& _buffer;
    Keys _before;
    Keys _after;
    Cause _cause;
};

/// Items were moved, resized, rotated or cropped. It keeps where they were, rather than how they got away, so that
/// no rounding adds up however often it is undone and redone.
class PlaceStep : public Step {
public:
    /// Notes where the selection is now. `scale` is the resize to come, which text boxes also follow with their type.
    explicit PlaceStep(Sheet& sheet, std::optional<ScaleTransform> scale = {});
    PlaceStep(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before);

private:
    struct StrokePlace {
        InkStrokeId id;
        QTransform transform;
        QSizeF nib;
    };
    struct EntityPlace {
        std::weak_ptr<Entity> entity;
        EntityGeometry geometry;
    };

    void Apply(Direction direction) override;
    void SwapStrokes();

    std::vector<StrokePlace> _strokes;
    std::vector<EntityPlace> _entities;
    std::optional<ScaleTransform> _scale;
};

class MovePageStep : public Step {
public:
    MovePageStep(Sheet& source, Sheet& destination, Keys keys, double offset);

private:
    void Apply(Direction direction) override;

    Keys _keys;
    double _offset;
};

} // namespace pavilune
