/*
 * Recognises the text of a whole note and compares it with the words written on its pages. The
 * pages are drawn in block letters, saved one by one and opened again, so the recogniser works on
 * what the files hold.
 */
#include "editor/page/note_text.h"
#include "editor/support/stack_fixture.h"
#include "platform/ink/ink_stroke.h"
#include "platform/support/block_letters.h"
#include "setting/settings_current.h"
#include "sheet/sheet_cacher.h"

namespace pavilune::editor {
namespace {

using test::Await;

class NoteTextTest : public test::StackFixture {
protected:
    /// One word in block letters on each page.
    void OpenWritten(const QStringList& words)
    {
        const auto written = std::make_shared<Note>("Trip", folder);
        for (int index = 0; index < words.size(); ++index) {
            Sheet sheet(SettingsCurrent::PageSize());
            sheet.SetSaveIndex(index);
            Await(SheetCacher::RestoreAsync(&sheet));
            InkStrokeList strokes;
            for (const QPolygonF& stroke : test::BlockLetters(words[index], {300, 400}))
                strokes.push_back(InkStroke::FromPositions(stroke));
            sheet.GetStrokeLayer().Drawing().AddToLayer(strokes);
            written->files.AddMissingFiles(index + 1);
            Await(sheet.SaveSheetAsync(written));
        }
        Reopen();
    }
};

TEST_F(NoteTextTest, TheTextOfANoteHasEveryPageInOrderAlsoThoseNotInMemory)
{
    OpenWritten({"HOTEL", "TEAM", "GATE", "HOME", "MEAT"});
    // This is the premise of the test: with the last page in memory, the result would say nothing
    // about pages that have to be read first.
    ASSERT_TRUE(Page(4).IsCached());
    // Line breaks between pages become single spaces here, so only words and their order count.
    EXPECT_EQ(Await(NoteText::RecognizeTextAsync(&Pages())).simplified(), "hotel team gate home meat");
}

} // namespace
} // namespace pavilune::editor
