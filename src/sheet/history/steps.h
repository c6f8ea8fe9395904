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
    bool HasItsPages() const;
    bool IsOn(const Sheet& sheet) const;
    /// For a step that has its pages.
    virtual void Run(Direction direction) = 0;

protected:
    explicit Step(std::vector<QPointer<Sheet>> pages) : _pages(std::move(pages)) {}
    Sheet& Page(std::size_t index = 0) const;

private:
    std::vector<QPointer<Sheet>> _pages;
};

/// Some items left a page and others came: an addition, a deletion, or the point eraser's cut. Those that are off
/// the page wait in the history's stroke buffer and in their managers' buffers.
class ReplaceStep : public Step {
public:
    enum class Cause { Edit, PointEraser };

    ReplaceStep(Sheet& sheet, InkStrokeContainer& buffer, Keys before, Keys after, Cause cause = Cause::Edit);

    void Run(Direction direction) override;

    bool IsAdditionOf(const Sheet& sheet, const Keys& keys) const;
    bool CanMerge(const Sheet& sheet) const;
    /// Takes in the next cut, which has been made already.
    void Merge(const ReplaceStep& next);

private:
    void ToBuffer(const Keys& keys);
    void FromBuffer(const Keys& keys);

    InkStrokeContainer& _buffer;
    Keys _before;
    Keys _after;
    Cause _cause;
    /// The colour of the paper when the items that are off the page left it.
    QColor _paper;
};

/// Items were moved, resized, rotated or cropped. It keeps where they were, rather than how they got away, so that
/// no rounding adds up however often it is undone and redone.
class PlaceStep : public Step {
public:
    /// Notes where the selection is now. `scale` is the resize to come, which text boxes also follow with their type.
    explicit PlaceStep(Sheet& sheet, std::optional<ScaleTransform> scale = {});
    PlaceStep(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before);

    void Run(Direction direction) override;

private:
    struct StrokePlace {
        InkStrokeId id;
        QTransform transform;
        QSizeF nib;
    };
    struct EntityPlace {
        std::weak_ptr<Entity> entity;
        EntityGeometry geometry;
        /// What a text box held there. Typing is no step, so it may hold more by now.
        QString text;
    };

    void SwapStrokes();

    std::vector<StrokePlace> _strokes;
    std::vector<EntityPlace> _entities;
    std::optional<ScaleTransform> _scale;
};

class MovePageStep : public Step {
public:
    MovePageStep(Sheet& source, Sheet& destination, Keys keys, double offset);

    void Run(Direction direction) override;

private:
    Keys _keys;
    double _offset;
};

} // namespace pavilune
