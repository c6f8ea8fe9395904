/*
 * Tests the drawn glyphs and the overlays of a window: flyout, menu and dialog, with the icon
 * button that opens some of them. The overlay tests share a fixture with a real, active window,
 * and send pointer and key events to that window rather than to a widget, so that Qt's own
 * delivery decides who gets them. What opens or closes later is awaited with WaitUntil or Await
 * before the next step relies on it.
 */
#include "platform/ui/dialog.h"
#include "platform/ui/flyout.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/menu_keys.h"
#include "platform/ui/theme.h"
#include "support/test_support.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

namespace pavilune {
namespace {

/// The share of an icon that is covered.
double Coverage(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).alphaF();
    }
    // An empty image gives 0 / 0, which is not a number and so fails both bounds of the test
    // below.
    return sum / (image.width() * image.height());
}

TEST(Glyphs, EachIsADrawingThatFollowsTheTheme)
{
    for (int glyph = 0; glyph < int(Glyph::Count); ++glyph) {
        // More than 1 % covered shows that something was drawn, and less than 40 % that it is a
        // line drawing and not a filled block.
        EXPECT_THAT(Coverage(GlyphIcon(Glyph(glyph)).pixmap(44).toImage()),
                    testing::AllOf(testing::Gt(0.01), testing::Lt(0.4)))
            << glyph;
    }
    // Made once, before the theme changes, so the same icon has to follow the theme by itself.
    const QIcon icon = GlyphIcon(Glyph::Add);
    // The theme is shared by all tests of the process, so the light one is put back however this
    // test ends.
    const QScopeGuard restore([] { Theme::SetDark(false); });
    for (const bool dark : {false, true}) {
        Theme::SetDark(dark);
        // The middle of the plus sign has to be light on the dark theme and dark on the light one.
        EXPECT_EQ(icon.pixmap(88).toImage().pixelColor(44, 44).lightness() > 128, dark);
    }
}

// A window of 800 by 600 with a text field that has the focus and a button near the lower right
// corner, where an overlay has little room. The window owns both widgets.
class OverlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        window->resize(800, 600);
        button->move(750, 550);
        window->show();
        field->setFocus();
        // Focus and key events need an active window. When this fails, the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The point is in window coordinates, which are also those of the geometry of the window's
    // direct children.
    void Click(QPoint point) const { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point); }
    void Press(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }

    // Has to stay above the two widgets, whose initializers already use it as their parent.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* field = new QLineEdit(window.get());
    IconButton* button = new IconButton(Glyph::Menu, "Menu", Qt::Key_M, window.get());
};

TEST_F(OverlayTest, AFlyoutStaysInsideTheWindowAndAPressOutsideOnlyClosesIt)
{
    auto* content = new QWidget;
    content->setFixedSize(200, 100);
    // Becomes null once the flyout is deleted, which is how the test sees below that it has gone.
    const QPointer flyout = Flyout::Open(content, button);
    EXPECT_TRUE(window->rect().contains(flyout->Card()->geometry()));
    // The button's top is at 550 of 600, so the card has to open above it.
    EXPECT_LT(flyout->Card()->geometry().bottom(), button->y());

    // Far higher than the window. The width shows when the card has followed its content, and only
    // then is the window made smaller.
    content->setFixedSize(300, 2000);
    ASSERT_TRUE(test::WaitUntil([&] { return flyout->Card()->width() > 300; }));
    window->resize(790, 595);
    EXPECT_TRUE(window->rect().contains(flyout->Card()->geometry()));

    const QSignalSpy clicks(button, &IconButton::clicked);
    Click(flyout->Card()->geometry().center());
    EXPECT_TRUE(flyout->IsOpen());
    // The press lands where the button is, but has to be used up by closing the flyout: the spy
    // counts no click, and the focus returns to the field that had it before.
    Click(button->geometry().center());
    EXPECT_TRUE(test::WaitUntil([&] { return !flyout; }));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(field->hasFocus());
}

/// Two columns of three buttons, named by their place; a click on one sets `chosen`.
QWidget* NewMenu(QString& chosen)
{
    auto* menu = new QWidget;
    auto* grid = new QGridLayout(menu);
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Column first, then row: "12" is the last item of the second column.
            auto* item = new QPushButton(QString("%1%2").arg(column).arg(row));
            // Keeps a reference to the caller's string, which therefore has to outlive the menu.
            QObject::connect(item, &QPushButton::clicked, [&chosen, item] { chosen = item->text(); });
            grid->addWidget(item, row, column);
        }
    }
    return menu;
}

TEST_F(OverlayTest, AFlyoutMenuOpenedByAKeyGoesByTheArrows)
{
    QString chosen;
    QPointer<Flyout> flyout;
    QObject::connect(button, &IconButton::clicked, [&] { flyout = Flyout::Open(NewMenu(chosen), button); });
    // Gives an empty string unless the focus is on a push button inside the open flyout, so focus
    // left on the opening button is not taken for an item.
    const auto current = [&] {
        const auto* item = qobject_cast<const QPushButton*>(QApplication::focusWidget());
        return item && flyout && flyout->isAncestorOf(item) ? item->text() : QString();
    };

    button->setFocus();
    Press(Qt::Key_Return);
    ASSERT_TRUE(test::WaitUntil([&] { return flyout; }));
    EXPECT_EQ(current(), "00") << "the first item is current";
    const struct {
        Qt::Key key;
        // The arrows stop at the ends and do not wrap: a third Down stays on "02", and a second Up
        // at the top stays on "00". Left and Right keep the row, as from "02" to "12".
        const char* then;
    } steps[] = {{Qt::Key_Down, "01"}, {Qt::Key_Down, "02"}, {Qt::Key_Down, "02"}, {Qt::Key_Right, "12"},
                 {Qt::Key_Up, "11"},   {Qt::Key_Left, "01"}, {Qt::Key_Up, "00"},   {Qt::Key_Up, "00"}};
    for (const auto& [key, then] : steps) {
        Press(key);
        EXPECT_EQ(current(), then) << QKeySequence(key).toString().toStdString();
    }
    // The steps above ended on "00", so Right leads to "10".
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_EQ(chosen, "10");

    Press(Qt::Key_Escape);
    EXPECT_TRUE(test::WaitUntil([&] { return !flyout; }));
    EXPECT_TRUE(button->hasFocus()) << "Escape gives the focus back to the button";

    Press(Qt::Key_Space);
    ASSERT_TRUE(test::WaitUntil([&] { return flyout; }));
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_EQ(chosen, "01");
    flyout->Close();

    Click(button->geometry().center());
    ASSERT_TRUE(test::WaitUntil([&] { return flyout; }));
    EXPECT_EQ(current(), "") << "opened by the pointer, no item is current until a key is pressed";
    // With no current item, Up starts from the end, at the last item of the last column.
    Press(Qt::Key_Up);
    EXPECT_EQ(current(), "12");
    flyout->Close();
}

TEST_F(OverlayTest, AMenuOpenedByAKeyShowsItsFirstItemAsCurrent)
{
    QMenu menu(window.get());
    // A disabled item and a separator come first, so the item to be current is not simply the
    // first in the list.
    menu.addAction("Not now")->setEnabled(false);
    menu.addSeparator();
    QAction* first = menu.addAction("First");
    menu.addAction("Second");
    QObject::connect(button, &IconButton::clicked, [&] { MenuKeys::Popup(menu, button->mapToGlobal(QPoint())); });

    button->setFocus();
    Press(Qt::Key_Space);
    ASSERT_TRUE(test::WaitUntil([&] { return menu.isVisible(); }));
    EXPECT_EQ(menu.activeAction(), first);
    menu.close();
    // Without this wait, the next one could be satisfied by the menu that is still closing.
    ASSERT_TRUE(test::WaitUntil([&] { return !menu.isVisible(); }));

    Click(button->geometry().center());
    ASSERT_TRUE(test::WaitUntil([&] { return menu.isVisible(); }));
    EXPECT_EQ(menu.activeAction(), nullptr);
    menu.close();
}

TEST_F(OverlayTest, ADialogKeepsPointerAndKeysToItself)
{
    // The shortcut belongs to the window under the dialog, so the spy shows whether a key gets
    // past the dialog.
    const QSignalSpy shortcuts(new QShortcut(Qt::Key_F5, window.get()), &QShortcut::activated);
    const QSignalSpy clicks(button, &IconButton::clicked);
    Dialog dialog("Rename");
    auto* name = new QLineEdit;
    dialog.AddContent(name);
    QPushButton* ok = dialog.AddButton(Dialog::Result::Primary, "OK");
    dialog.AddButton(Dialog::Result::Secondary, "Cancel");
    // While OK is disabled, Return must not end the dialog.
    ok->setEnabled(false);
    auto answer = dialog.ShowAsync();

    // Asks for the focus behind the open dialog; the keys still have to arrive in the dialog's own
    // field.
    field->setFocus();
    // A types "a", and F5 and Return do nothing. OK is disabled, so the first Tab goes to Cancel
    // and the second back to the field with its text selected, which B then replaces.
    for (const auto key : {Qt::Key_A, Qt::Key_F5, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_B})
        Press(key);
    Click(button->geometry().center());
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(name->text(), "b") << "Tab comes round to the field again, and selects its text.";
    EXPECT_EQ(shortcuts.count() + clicks.count(), 0);

    ok->setEnabled(true);
    Press(Qt::Key_Return);
    EXPECT_EQ(test::Await(std::move(answer)), Dialog::Result::Primary);
    EXPECT_TRUE(field->hasFocus());
    // Shows that the shortcut does work once the dialog is closed, so the zero above means
    // something.
    Press(Qt::Key_F5);
    EXPECT_EQ(shortcuts.count(), 1);

    // The same dialog can be shown again, and Escape gives the secondary answer.
    auto second = dialog.ShowAsync();
    Press(Qt::Key_Escape);
    EXPECT_EQ(test::Await(std::move(second)), Dialog::Result::Secondary);
}

TEST_F(OverlayTest, AQuestionKeepsClearOfWhatItIsAbout)
{
    const struct {
        const char* what;
        QRect about;
        // In square pixels. The last case allows 760 * 160 of its 760 * 560, less than a third.
        int mostCovered;
    } cases[] = {
        {"a band across the middle", {100, 230, 600, 140}, 0},
        {"the lower half", {0, 300, 800, 300}, 0},
        {"the left half", {0, 0, 380, 600}, 0},
        {"a narrow column in the middle", {390, 0, 20, 600}, 0},
        // There is no room beside it; the card covers only a strip of it.
        {"nearly everything", {20, 20, 760, 560}, 760 * 160},
    };
    for (const auto& [what, about, mostCovered] : cases) {
        Dialog dialog;
        dialog.SetText("What you have moved would cover writing on the neighbouring page.");
        dialog.AddButton(Dialog::Result::Primary, "Overlap");
        dialog.AddButton(Dialog::Result::Secondary, "Insert a blank page");
        dialog.KeepClearOf(about);
        dialog.Show();
        const QRect card = dialog.Card()->geometry();
        // Rectangles that do not meet give an empty one of 0 by 0, and so an area of 0.
        const QRect covered = card & about;
        EXPECT_LE(covered.width() * covered.height(), mostCovered) << what;
        EXPECT_TRUE(window->rect().contains(card)) << what;
        // The card must not keep clear by becoming too narrow to read.
        EXPECT_GE(card.width(), 300) << what;
    }
    Dialog plain;
    plain.SetText("Question");
    plain.Show();
    EXPECT_EQ(plain.Card()->geometry().center(), window->rect().center()) << "nothing to keep clear of";
}

TEST_F(OverlayTest, ADialogEndsWhenItsWindowIsDestroyed)
{
    Dialog dialog("Question");
    auto answer = dialog.ShowAsync();
    // Deletes the field and the button too, so neither may be used after this. The dialog is a
    // local and outlives its window; its pending answer has to come as None instead of never.
    window.reset();
    EXPECT_EQ(test::Await(std::move(answer)), Dialog::Result::None);
}

TEST_F(OverlayTest, StaysInFrontOfAPageThatTheWindowShowsLater)
{
    // The page is a later sibling raised to the top, which would cover an overlay that did not
    // come forward again. Handling the pending events gives the overlay its chance to do so.
    const auto showPage = [&] {
        auto* page = new QWidget(window.get());
        page->setGeometry(window->rect());
        page->show();
        page->raise();
        QCoreApplication::processEvents();
    };
    const auto inFront = [&](const QWidget* overlay) {
        // Finds the innermost widget at the middle, which may be a label or field deep inside the
        // overlay, so a descendant counts as well.
        const QWidget* atMiddle = window->childAt(window->rect().center());
        return atMiddle == overlay || overlay->isAncestorOf(atMiddle);
    };
    Dialog message;
    message.SetText("The file can't be opened.");
    auto answer = message.ShowAsync();
    showPage();
    EXPECT_TRUE(inFront(&message));

    // Opened over the dialog: the flyout has to win while it is open, and the dialog has to be in
    // front again after it.
    const QPointer flyout = Flyout::Open(new QLineEdit, button);
    showPage();
    EXPECT_TRUE(inFront(flyout));
    flyout->Close();
    EXPECT_TRUE(inFront(&message));
    message.Close();
    test::Await(std::move(answer));
}

TEST_F(OverlayTest, AButtonTakesAFingerAndALongPressIsNoClick)
{
    const QSignalSpy clicks(button, &IconButton::clicked);
    const QPoint middle = button->geometry().center();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each sequence is sent when its temporary object is destroyed, so press and release arrive as
    // two events.
    QTest::touchEvent(window->windowHandle(), screen.get()).press(0, middle);
    QTest::touchEvent(window->windowHandle(), screen.get()).release(0, middle);
    EXPECT_EQ(clicks.count(), 1);

    const QSignalSpy rightTaps(button, &IconButton::RightTapped);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, middle);
    // The button stays pressed until the long press is reported. The release after it must add no
    // click, so the count stays at the 1 from the finger.
    ASSERT_TRUE(test::WaitUntil([&] { return rightTaps.count() == 1; }));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->toolTip(), "Menu (M)");
}

} // namespace
} // namespace pavilune
