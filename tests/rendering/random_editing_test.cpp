/*
 * Edits one rich text at random in a shown page view and checks after each step that nothing is
 * lost when it is stored. Keys go in through the view and commands through the text, so both ways
 * of editing mix on the same document. After three actions a clone is compared with the original,
 * and the stored value is then read back as HTML runs, each of which must have a place in the
 * clone's document.
 */
#include "entities/text/text.h"
#include "halcyra/rtf.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_edit_box.h"
#include "platform/support/rich_samples.h"
#include "platform/view/page_view.h"
#include "rendering/text/html_runs.h"
#include "rendering/text/text_rect.h"
#include "support/test_support.h"

#include <QRandomGenerator>
#include <QTest>

namespace pavilune {
namespace {

constexpr const char* Commands[] = {"Bold",         "Underlined",   "AlignRight",     "FontIncrease",   "FontColor",
                                    "BulletedList", "NumberedList", "IncreaseIndent", "DecreaseIndent", "MakeLink"};
constexpr QKeyCombination Keys[] = {Qt::Key_A,
                                    Qt::Key_Space,
                                    Qt::Key_Return,
                                    Qt::SHIFT | Qt::Key_Return,
                                    Qt::Key_Backspace,
                                    Qt::Key_Delete,
                                    Qt::Key_Down,
                                    Qt::SHIFT | Qt::Key_Up,
                                    Qt::CTRL | Qt::Key_C,
                                    Qt::CTRL | Qt::Key_X,
                                    Qt::CTRL | Qt::Key_V,
                                    Qt::CTRL | Qt::Key_Z};

class RandomEditingTest : public testing::TestWithParam<int> {};

TEST_P(RandomEditingTest, WhateverIsEditedIsStoredExactlyAndCanBeDrawn)
{
    PageView view;
    Text text;
    text.Geometry().SetBoundingRectangle({0, -5000, 1200, 100});
    text.UpdatePoints();
    text.SetRichValue(test::RichSample());
    view.scene()->addItem(&text.Element());
    view.show();
    view.activateWindow();
    text.Focus();
    // Keys are sent to the view below and reach the text only while its box has the focus, so the
    // editing cannot start before that.
    ASSERT_TRUE(test::WaitUntil([&] { return text.Box().hasFocus(); }));

    RichDocument& document = text.Box().Document();
    QRandomGenerator random(GetParam());
    const auto pick = [&](const auto& choices) { return choices[random.bounded(int(std::size(choices)))]; };
    for (int step = 0; step < 40; ++step) {
        // More often near the end, where the lists and the table are.
        const int start = document.Length() - random.bounded(random.bounded(document.Length() + 1) + 1);
        // The inner bound is 0 to Length and the outer 0 to that, so start stays within 0 to
        // Length. Half of the time the factor bounded(2) is 0 and leaves a bare cursor; otherwise
        // up to 39 characters are selected.
        text.Box().setTextCursor(document.Range(start, start + random.bounded(2) * random.bounded(40)));
        for (int action = 0; action < 3; ++action) {
            if (random.bounded(3) == 0) {
                text.FormatSelection(pick(Commands), Qt::red);
            } else {
                const QKeyCombination key = pick(Keys);
                QTest::keyClick(&view, key.key(), key.keyboardModifiers());
            }
        }

        const auto copy = std::static_pointer_cast<Text>(text.Clone());
        const RichDocument& stored = copy->Box().Document();
        ASSERT_EQ(stored.toRawText(), document.toRawText()) << step;
        ASSERT_EQ(copy->GetValue(), text.GetValue()) << step;
        ASSERT_EQ(stored.size().height(), document.size().height()) << step;
        TextRect places(stored);
        for (const HtmlRun& run : ReadHtmlRuns(halcyra::Rtf::ToHtml(text.GetValue())))
            ASSERT_NO_THROW(places.GetRect(run.text)) << step;
    }
}

// Range leaves out its end, so the seeds are 1, 2 and 3. The same seed gives the same choices, so
// a failing step can be run again.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditingTest, testing::Range(1, 4));

} // namespace
} // namespace pavilune
