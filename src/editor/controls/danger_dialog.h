// The question before a step that destroys or throws away something.
#pragma once

#include "platform/async/async.h"

#include <QString>

namespace pavilune::editor {

/// True when the user goes on. Enter and Escape both stay.
Task<bool> ConfirmDangerAsync(QString titleKey, QString text, QString goOnKey, QString stayKey);

} // namespace pavilune::editor
