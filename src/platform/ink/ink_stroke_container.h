// Strokes in drawing order. Every ink canvas owns one; others serve as buffers.
#pragma once

#include "platform/ink/ink_stroke.h"

#include <QByteArray>
#include <QObject>

#include <unordered_map>

namespace pavilune {

class InkStrokeContainer : public QObject {
    Q_OBJECT

public:
    InkStrokeContainer();
    ~InkStrokeContainer() override;

    /// Copy the list before adding or removing strokes while walking it.
    const InkStrokeList& GetStrokes() const { return _strokes; }
    /// Null when the container has no such stroke.
    InkStrokePtr GetStrokeById(InkStrokeId id) const;
    InkStrokeList GetSelected() const;
    /// The null rectangle when there are no strokes.
    QRectF BoundingRect() const;
    InkSnapshot Snapshot() const;
    /// Differs after every change of the ink, whatever made it. No two containers ever share a revision.
    quint64 Revision() const { return _revision; }

    /// Appends. A stroke that another container holds leaves that one, and keeps its id.
    void AddStroke(const InkStrokePtr& stroke);
    void AddStrokes(InkStrokeList strokes);
    /// These two pass over strokes that are not here, and neither read nor change any Selected flag.
    void RemoveStrokes(InkStrokeList strokes);
    void MoveStrokes(const InkStrokeList& strokes, QPointF offset);
    void Clear();

    /// Both selections replace the one before, and return the bounds of what they found, or the null rectangle.
    /// The lasso takes the strokes that lie mostly inside it, the line those whose ink it touches, or comes within
    /// `reach` of.
    QRectF SelectWithPolyLine(const QList<QPointF>& lasso);
    QRectF SelectWithLine(QPointF from, QPointF to, double reach = 0);
    void MoveSelected(QPointF offset);

    /// Leaves the clipboard alone when nothing is selected.
    void CopySelectedToClipboard() const;
    static bool CanPasteFromClipboard();
    /// Adds the clipboard's ink with its top left corner at `position`, and returns the new strokes.
    /// Throws Error when that ink is damaged.
    InkStrokeList PasteFromClipboard(QPointF position);

    /// The ink stream. A worker uses InkStream with a snapshot instead.
    QByteArray Save() const;
    /// Replaces all strokes. Throws Error, and changes nothing, when `stream` begins with no readable ink.
    void Load(QByteArrayView stream);
    void Load(const InkSnapshot& ink);

signals:
    /// Strokes came, went, moved or were restyled. Selecting is no change.
    void Changed();
    /// For whoever shows the ink, before Changed: `ink` now follows all other strokes.
    void Appended(const pavilune::InkSnapshot& ink);
    /// For whoever shows the ink, before Changed: `area` has to be drawn anew.
    void Invalidated(const QRectF& area);

private:
    friend class InkStroke;

    void StrokeChanged(const QRectF& before, const QRectF& after);
    void Revise();

    InkStrokeList _strokes;
    std::unordered_map<InkStrokeId, InkStrokePtr> _byId;
    quint64 _revision;
};

} // namespace pavilune
