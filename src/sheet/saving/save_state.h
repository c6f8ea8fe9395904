// Drives the editor's small progress bar that shows a running save. Without a bar nothing is shown.
#pragma once

class QProgressBar;

namespace pavilune::SaveState {

void Init(QProgressBar* bar);
void ProgressShow(int pageCount);
void ProgressStep();
void ProgressHide();

} // namespace pavilune::SaveState
