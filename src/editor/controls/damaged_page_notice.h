// Tells the user, in a bar above the pages, that a page on screen opened damaged, or that another program had changed
// its file: that the page shows that version now, or, when it was saved over it, where that file was kept as it was.
// Each damaged page is told once: the bar shows while that page is on screen, until the user closes it. The editor's
// layout owns it.
#pragma once

#include "sheet/sheet.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace pavilune::editor {

class SheetManager;

class DamagedPageNotice : public QWidget {
    Q_OBJECT

public:
    explicit DamagedPageNotice(SheetManager& sheets);

    /// The page that the bar tells of; null when it is hidden.
    Sheet* Shown() const { return _shown; }
    QString Text() const { return _text->text(); }

    /// Shows the first damaged page that is on screen and not yet dismissed, or hides the bar. To be called also when
    /// the note has moved, with the copies of its damaged pages.
    void Update();

private:
    void Dismiss();
    bool IsOnScreen(const Sheet& sheet) const;

    SheetManager& _sheets;
    QWidget* _card;
    QLabel* _text;
    QPointer<Sheet> _shown;
    std::vector<QPointer<Sheet>> _damaged;
};

} // namespace pavilune::editor
