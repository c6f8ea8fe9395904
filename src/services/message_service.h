// Tells the user of a failure, or asks a question, in a dialog over the window.
#pragma once

#include "platform/async/async.h"

#include <QRect>
#include <QString>

namespace pavilune::MessageService {

/// Writes `message` to the trace log, shows it, and ends when the user has closed it.
Task<> ShowErrorAsync(QString message);
/// The same without waiting. A message that is on screen already is not shown a second time.
void ShowNoWait(const QString& message);

/// Every argument is a key of the Dictionary; an empty `titleKey` gives no title. Enter chooses the first button and
/// Escape the second. The result is the key of the button chosen, or empty when the dialog went away otherwise. The
/// question keeps clear of `about`, in the coordinates of the window, where there is room.
Task<QString> ShowConfirmationAsync(QString titleKey, QString contentKey, QString firstKey, QString secondKey,
                                    QRect about = {});

/// The question before a step that destroys or throws away something, in texts that are looked up already. True when
/// the user goes on, by the button marked as dangerous; Enter and Escape both stay.
Task<bool> ConfirmDangerAsync(QString title, QString text, QString goOn, QString stay);

} // namespace pavilune::MessageService
