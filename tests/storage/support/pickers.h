// Answers the program's real file pickers. Start the work without awaiting it, answer, then await it.
#pragma once

#include <QFileDialog>

namespace pavilune::test {

/// Runs the event loop until a picker is open. Throws when none comes.
QFileDialog& WaitForPicker();
/// Waits for a picker, types the path of a file or folder, and confirms.
void Pick(const QString& path);
void CancelPicker();

} // namespace pavilune::test
