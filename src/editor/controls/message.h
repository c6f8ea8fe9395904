// A question with two answers, in a flyout at the control that it is about.
#pragma once

#include "platform/async/async.h"

#include <QString>

class QWidget;

namespace pavilune::editor::Message {

/// Every text is a key of the Dictionary. The second button is the one that is recommended, and has the focus. Gives
/// the key of the button pressed, or the empty text when the flyout was dismissed.
Task<QString> ShowAsync(QWidget* anchor, QString titleKey, QString textKey, QString firstKey, QString secondKey);

} // namespace pavilune::editor::Message
