// Opens a new mail in the user's own mail program, through xdg-email.
#pragma once

#include "platform/async/async.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pavilune::MailProgram {

/// `attachments` are absolute paths. Ends once xdg-email has been started; what fails after that is reported to the
/// user.
Task<> ComposeAsync(QString subject, QString body, QStringList attachments);

/// `text` as the value of a field in a "mailto:" link.
QByteArray Escaped(QString text);

} // namespace pavilune::MailProgram
