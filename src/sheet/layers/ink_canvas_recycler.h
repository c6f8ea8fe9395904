// The pool of ink canvases. A canvas is heavy and a note is long, so pages borrow one only while they are near the
// screen. The pool counts the canvases that it ever made, and shuts the program down before they exhaust the memory.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace pavilune {

class InkCanvas;

class InkCanvasRecycler : public QObject {
    Q_OBJECT

public:
    struct Recycle {
        void operator()(InkCanvas* canvas) const;
    };
    /// Gives its canvas back, cleared, when it ends. Let that be before the canvas's parent item ends.
    using Loan = std::unique_ptr<InkCanvas, Recycle>;

    /// The sender of ShutDownRequested.
    static InkCanvasRecycler* Instance();
    ~InkCanvasRecycler() override;

    static Loan GetCanvas();
    static int CountInUse();
    /// So many are in use that far pages should give theirs back even when they have undo history.
    static bool IsScarce();

signals:
    /// The user has been told. The receiver saves the open note and exits.
    void ShutDownRequested();

private:
    InkCanvasRecycler();

    std::vector<std::unique_ptr<InkCanvas>> _available;
    int _counter = 0;
};

} // namespace pavilune
