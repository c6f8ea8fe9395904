/*
 * Counts what happens in the program, by group and name, in nested maps that Print writes out. The
 * editor's signals are connected once, at construction. Buttons and the gallery's actions are
 * connected when their widget is first met, either in the constructor's pass over the existing
 * widgets or through an event filter on the whole application. The tally is the receiver of every
 * connection, so they all end with it.
 */
#include "faults/monkey/tally.h"

#include "editor/editor.h"
#include "editor/sheet_manager/preview/pages_preview_list.h"
#include "editor/sheet_manager/sheet_list.h"
#include "editor/sheet_manager/sheet_manager.h"
#include "entities/text/text.h"
#include "faults/program.h"
#include "gallery/gallery.h"
#include "sheet/history/history.h"
#include "sheet/saving/save_timer.h"
#include "sheet/sheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>

#include <iostream>

namespace pavilune::faults {
namespace {

// Indexed by the number of the mode, so the order must follow the Modes enumeration, and a new
// mode needs its name here.
constexpr const char* ModeNames[]{"inking",    "shaping",          "texting",           "typing", "erasing",
                                  "selecting", "one-page spacing", "two-pages spacing", "viewing"};
constexpr char Heard[] = "heardByTally";

} // namespace

Tally::Tally()
{
    ListenToEditor();
    for (QWidget* widget : QApplication::allWidgets())
        OnShown(*widget);
    // The filter hears only of later Show events, which is why the loop above visits the widgets
    // that exist already.
    qApp->installEventFilter(this);
}

void Tally::Print() const
{
    // QMap is sorted by key, so groups and names come in the same order in every run. A line reads
    // like "Editor (2 kinds): notes opened 3, strokes 120".
    for (const auto& [group, counts] : _counts.asKeyValueRange()) {
        QStringList items;
        for (const auto& [what, count] : counts.asKeyValueRange())
            items << what + ' ' + QString::number(count);
        std::cout << qPrintable(QString("%1 (%2 kinds): ").arg(group).arg(items.size()) + items.join(", ")) << "\n\n";
    }
}

bool Tally::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        OnShown(static_cast<QWidget&>(*watched));
    // False lets the event go on to its widget; the tally only listens.
    return false;
}

void Tally::ListenToEditor()
{
    using namespace editor;
    // Makes a slot that ignores the signal's arguments and adds one under the given name. It keeps
    // just the pointer, which is enough for string literals.
    const auto counter = [this](const char* what) { return [this, what] { Count("Editor", what); }; };
    Editor& page = Program::Editor();
    const SheetManager* sheets = &page.Sheets();
    const auto* list = page.findChild<PagesPreviewList*>();

    connect(&page.Session(), &NoteSession::Opened, this, counter("notes opened"));
    connect(&page, &Editor::OnBrowse, this, counter("visits to the gallery"));
    connect(History::Instance(), &History::Updated, this, counter("edits, undos and redos"));
    connect(sheets, &SheetManager::TextFocused, this, counter("text boxes entered"));
    connect(sheets, &SheetManager::PageUpdated, this, counter("pages saved or refreshed"));
    connect(sheets, &SheetManager::PagesRemoved, this, counter("removals of pages"));
    connect(list, &PagesPreviewList::PageReorder, this, counter("reorderings"));
    connect(list, &PagesPreviewList::PageAction, this, [this](const QString& tag) { Count("Page menu", tag); });
    connect(sheets, &SheetManager::ModeChanged, this, [this](Modes mode) { Count("Modes", ModeNames[int(mode)]); });
    // Starting decides the name by whether a save is in progress at that moment, not when the
    // command ends.
    connect(&page.Commands(), &CommandRunner::Starting, this,
            [this] { Count("Editor", SaveTimer::InProgress ? "commands during a save" : "other commands"); });

    // Used for the sheets there are now and, through PageAdded, for each one added later. It
    // captures by value because that connection outlives this function.
    const auto listen = [this, counter](const Sheet* sheet) {
        connect(sheet, &Sheet::StrokeEnded, this, counter("strokes"));
        connect(sheet, &Sheet::SelectionMoved, this, counter("selections moved"));
        connect(sheet, &Sheet::TextOverflow, this, counter("texts overflowing"));
    };
    std::ranges::for_each(sheets->GetSheetList().Sheets(), listen);
    connect(sheets, &SheetManager::PageAdded, this, listen);
}

void Tally::OnShown(QWidget& widget)
{
    // A widget gets a Show event each time it appears. Without the mark it would be connected
    // again, and one press would count several times. The mark sits on the widget and so
    // disappears with it.
    if (widget.property(Heard).toBool())
        return;
    widget.setProperty(Heard, true);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        connect(button, &QAbstractButton::pressed, this, [this, button] {
            // The name is read at the press, so a button whose label changes counts under the one
            // it has then.
            Count("Buttons", button->accessibleName().isEmpty() ? button->text() : button->accessibleName());
        });
    } else if (auto* gallery = qobject_cast<gallery::Gallery*>(&widget)) {
        // Counted by the action, so it makes no difference whether a button, a menu or a shortcut
        // triggers it. Only actions that exist when the gallery is first met are heard.
        for (const QAction* action : gallery->findChild<gallery::Commands*>()->findChildren<QAction*>())
            connect(action, &QAction::triggered, this, [this, action] { Count("Gallery", action->objectName()); });
    }
}

} // namespace pavilune::faults
