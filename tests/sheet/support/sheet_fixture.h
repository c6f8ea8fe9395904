// Real pages of a real note, stacked in a shown page view at zoom 1, with pen, mouse and fingers to work on them.
// The fixture answers the pages' requests the way the editor's page stack does. The first page lies at the scene's
// origin, so its points are the driver's; for the others, see On.
#pragma once

#include "data/notes/note.h"
#include "data/support/test_library.h"
#include "platform/support/input_driver.h"
#include "platform/view/page_view.h"
#include "services/support/dialogs.h"
#include "sheet/sheet.h"
#include "support/test_support.h"

#include <memory>
#include <vector>

namespace pavilune {
class Shape;
}

namespace pavilune::test {

class SheetFixture : public testing::Test {
protected:
    /// Starts with one restored page, in Inking.
    SheetFixture();
    ~SheetFixture() override;

    Sheet& Page(int index = 0) { return *pages.at(index); }
    /// Appends a page that is neither loaded nor restored.
    Sheet& AddCachedPage(const StorageFile& file = {});
    Sheet& AddPage(const StorageFile& file = {});
    /// The scene position of a point of a page.
    QPointF On(int page, QPointF point) { return Page(page).mapToScene(point); }

    void SetMode(Modes newMode);
    /// Of the open note and all of its pages.
    void SetPaperColor(const QColor& color);

    // These work through input events, and leave the mode as it was. Points are the scene's.
    InkStrokePtr DrawStroke(QPointF from, QPointF to);
    std::shared_ptr<Shape> DrawShape(EntityType type, QPointF from, QPointF to);
    /// Taps at `point` and types. The box is left being edited, in Typing.
    TextPtr TypeText(QPointF point, const QString& text);

    void Save(int index = 0);
    /// A restored page outside the view that has read what is on disk for the page.
    std::unique_ptr<Sheet> Reopen(int index = 0);
    /// The viewport as it is painted now.
    QImage Screen();

    TestLibrary library;
    NotePtr note;
    ErrorCollector errors;
    PageView view;
    InputDriver input{view};
    std::vector<std::unique_ptr<Sheet>> pages;
    Modes mode = Modes::Inking;

private:
    void Connect(Sheet& page);
    Sheet& PageAt(QPointF scenePosition);
};

/// One line for each item of a page that is in memory, sorted, to compare pages with. Entities are given in whole
/// units, as files keep them.
QStringList ContentOf(const Sheet& page);

/// A picture file of one colour in the scratch folder.
StorageFile PictureFile(const QString& name, QSize size, const QColor& color);

} // namespace pavilune::test
