// Reads and answers the program's real dialogs. Start the work without awaiting it, answer, then await it:
//
//     auto deleting = DeleteAsync(note);
//     EXPECT_THAT(test::AnswerDialog("OK"), HasSubstr("Delete"));
//     test::Await(std::move(deleting));
#pragma once

#include "platform/ui/dialog.h"

#include <QObject>

#include <string>
#include <vector>

namespace pavilune::test {

/// The text of the dictionary key `name`, or else `name` itself.
QString TextOf(const QString& name);

/// The front dialog that waits for an answer, or null. The progress dialog is none.
Dialog* OpenDialog();
/// Runs the event loop until there is one. Throws when none comes.
Dialog& WaitForDialog();
/// Waits for a dialog, clicks the button with the text of the dictionary key (or the very text) `button`, and returns
/// the dialog's text. Throws when there is no such button or it is disabled.
std::string AnswerDialog(const QString& button = "Close");

/// While it lives, every error message is noted and closed, so that work which shows one can simply be awaited.
class ErrorCollector : public QObject {
public:
    ErrorCollector();
    ~ErrorCollector() override;

    /// The messages so far.
    const std::vector<std::string>& Messages();

private:
    void timerEvent(QTimerEvent*) override { Messages(); }

    std::vector<std::string> _messages;
};

} // namespace pavilune::test
