// The one undo and redo history of the open note. What an edit removes is kept in a buffer, so undo reads no file.
// The history may outlive a page: a step whose page is gone does nothing. An edit of nothing is no step.
#pragma once

#include "entities/entity.h"
#include "entities/entity_transform.h"
#include "platform/ink/ink_stroke_container.h"
#include "sheet/history/keys.h"

#include <QObject>

#include <memory>
#include <vector>

namespace pavilune {

class ReplaceStep;
class Sheet;
class Step;

class History : public QObject {
    Q_OBJECT

public:
    /// All that is recorded while one lives is undone and redone together. It must not live across a co_await.
    class [[nodiscard]] Group {
    public:
        Group();
        ~Group();
        Q_DISABLE_COPY_MOVE(Group)
    };
    /// The same, and it all joins the last edit, as a consequence of it.
    class [[nodiscard]] Sequel : public Group {
    public:
        Sequel();
    };

    /// The sender of Updated.
    static History* Instance();
    ~History() override;

    /// Forgets every step.
    static void Init();

    /// Forgets the edits of `sheet`, whose content has been replaced, and all that came before them. What may have
    /// come after them is not redone either.
    static void Forget(const Sheet& sheet);

    static bool CanUndo();
    static bool CanRedo();
    /// Both first end the typing and the selection on the step's pages.
    static void Undo();
    static void Redo();

    /// Records items that have just been put on the page.
    static void ExecuteAdd(Sheet& sheet, const InkStrokeList& strokes, const EntityList& entities = {});
    static void ExecuteAdd(Sheet& sheet, const EntityList& entities);
    /// Takes added items off the page as if they had never been there: their step goes too, and cannot be redone.
    static void Retract(Sheet& sheet, const Keys& added);

    // These make the edit as well as record it.

    static void ExecuteDelete(Sheet& sheet, const InkStrokeList& strokes, const EntityList& entities);
    /// Deletes the selection.
    static void ExecuteDelete(Sheet& sheet);
    /// The point eraser's cut. A run of them on one page is one step, which ends with a cut through a shape.
    static void ExecuteReplace(Sheet& sheet, const InkStrokeList& strokes, const EntityList& shapes,
                               const InkStrokeList& pieces);
    /// Puts pieces in the place of strokes; see StrokeSplitter::CutAtRows.
    static void ExecuteCut(Sheet& sheet, const InkStrokeList& strokes, const InkStrokeList& pieces);
    /// Resizes or rotates the selection.
    static void ExecuteTransform(Sheet& sheet, const EntityTransform& transform);

    // These only record.

    /// Call it before the selected items are moved, together or one by one.
    static void ExecuteMove(Sheet& sheet);
    /// Call it after a handle has resized, rotated or cropped one entity.
    static void ExecuteReshape(Sheet& sheet, const EntityPtr& entity, const EntityGeometry& before);
    /// Call it with what MoveKeysTo returned. It is undone together with the step before it, the move that pushed
    /// the items off their page.
    static void ExecuteMovePage(Sheet& source, Sheet& destination, const Keys& keys, double offset);

signals:
    /// After every recorded step, undo, redo and Init.
    void Updated();

private:
    /// The steps of one undo, oldest first.
    using Edit = std::vector<std::unique_ptr<Step>>;

    History();
    void Record(std::unique_ptr<Step> step, bool joinsPrevious = false);
    /// Ends the editing on the pages of the last edit. False when there is none, or that has itself disposed of it.
    static bool FinishEditing(const std::vector<Edit>& edits);
    /// The step of the last edit that a point eraser's cut on `sheet` may join, if it is one of its kind.
    ReplaceStep* LastReplaceOn(const Sheet& sheet) const;

    /// The strokes that edits and undo took off their pages.
    InkStrokeContainer _strokeBuffer;
    std::vector<Edit> _undoSteps;
    std::vector<Edit> _redoSteps;
    int _groups = 0;
    bool _groupHasSteps = false;
};

} // namespace pavilune
