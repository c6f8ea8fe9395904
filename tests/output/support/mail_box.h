// While it lives, it is the user's mail program: the real xdg-email runs, and hands its link over to here.
#pragma once

#include "platform/files/storage_item.h"

#include <QStringList>

namespace pavilune::test {

struct Mail {
    QString subject;
    QString body;
    QStringList attachments;
};

class MailBox {
public:
    MailBox();
    ~MailBox();

    MailBox(const MailBox&) = delete;
    MailBox& operator=(const MailBox&) = delete;

    /// Runs the event loop until the next mail comes. Throws when none does.
    Mail Take() const;

private:
    StorageFile _link;
};

} // namespace pavilune::test
