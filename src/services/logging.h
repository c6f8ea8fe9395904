// The trace log: "LogFile.txt" in the local folder, written only while the "traceLog" setting is on.
#pragma once

#include <QString>

namespace pavilune::Logging {

/// Appends a line. It never fails, and is safe to call on a worker.
void Message(const QString& text);
/// Appends "Start session - " with the date and time.
void StartSession();

bool IsOn();
void SetOn(bool on);

/// Shows the folder of the log in the file manager. Throws Error when there is none.
void BrowseForFile();

} // namespace pavilune::Logging
