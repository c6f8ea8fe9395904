// The drags that start on a selection's frame or on one of its handles. The overlay makes them. The pages neither
// scroll nor zoom during one.
#pragma once

#include "entities/entity.h"
#include "sheet/input/gesture.h"
#include "sheet/selection/adorners.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace pavilune {

class Sheet;

class SelectionDrag : public Gesture {
public:
    SelectionDrag(Sheet& sheet, const PointerEvent& press);
    ~SelectionDrag() override;

    void Move(const PointerEvent& event) final;
    void Release(const PointerEvent& event) final;
    /// In place of the release: takes back what the drag has shown.
    virtual void Abandon() = 0;
    /// Runs `look` on the page as it was at the press, since nothing is done until the drag is let go. What is shown
    /// stays as it is. Drags that only preview leave the page so anyway.
    virtual void AsAtThePress(const std::function<void()>& look) const { look(); }

protected:
    Sheet& Page() const { return _sheet; }

private:
    /// `delta` is the whole way since the press, in the page's units. It is not called for the tremor of a tap.
    virtual void Follow(QPointF delta) = 0;
    virtual void Commit(const PointerEvent& release) = 0;

    Sheet& _sheet;
    PointerEvent _press;
    bool _hasStarted = false;
};

/// Reports how far the frame is dragged; the page stack does the moving. A tap edits the text box under it.
class MoveDrag : public SelectionDrag {
public:
    using SelectionDrag::SelectionDrag;
    void Abandon() override;

private:
    void Follow(QPointF delta) override;
    void Commit(const PointerEvent& release) override;

    QPoint _translation;
};

/// Resizes, rotates or crops one entity, live.
class EntityDrag : public SelectionDrag {
public:
    EntityDrag(Sheet& sheet, const PointerEvent& press, const Adorner& handle, EntityPtr entity);
    void Abandon() override;
    void AsAtThePress(const std::function<void()>& look) const override;

private:
    void Follow(QPointF delta) override;
    void Commit(const PointerEvent& release) override;
    void Reshape(QPointF delta);

    Adorner _handle;
    EntityPtr _entity;
    EntityGeometry _before;
};

/// Resizes or rotates a group, on every page that holds part of it. Until the release it is only shown so.
class GroupDrag : public SelectionDrag {
public:
    GroupDrag(Sheet& sheet, const PointerEvent& press, const Adorner& handle);
    void Abandon() override;

private:
    void Follow(QPointF delta) override;
    void Commit(const PointerEvent& release) override;
    /// Nothing when the group would vanish, flip over or grow absurdly.
    std::optional<EntityTransform> ScaleBy(QPointF delta) const;
    /// The transform in the points of `page`.
    EntityTransform On(const Sheet& page, EntityTransform transform) const;

    Adorner _handle;
    std::vector<QPointer<Sheet>> _pages;
    QRectF _group;
    std::optional<EntityTransform> _transform;
};

} // namespace pavilune
