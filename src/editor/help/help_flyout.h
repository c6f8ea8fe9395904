// The program's version, and a way to ask its makers a question.
#pragma once

class QWidget;

namespace pavilune::help::HelpFlyout {

void Show(QWidget* target);

} // namespace pavilune::help::HelpFlyout
