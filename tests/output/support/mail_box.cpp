/*
 * Puts a small shell script in MAILER that writes the link it is given to a file, which Take waits
 * for, splits into fields and deletes, so that the next call waits for the next mail.
 */
#include "output/support/mail_box.h"

#include "platform/error.h"
#include "support/test_support.h"

#include <QUrl>
#include <QUrlQuery>

namespace pavilune::test {

MailBox::MailBox() : _link(Scratch().CreateFolder("mail").File("link"))
{
    const StorageFile program = _link.Parent().File("program");
    program.Write(R"(cd "${0%/*}" && printf %s "$1" > coming && mv coming link)");
    qputenv("MAILER", "sh " + program.Path().toUtf8());
}

MailBox::~MailBox()
{
    qunsetenv("MAILER");
}

Mail MailBox::Take() const
{
    if (!WaitUntil([this] { return _link.Exists(); }))
        throw Error("No mail came.");
    const QUrlQuery fields(QUrl::fromEncoded(_link.ReadAll()));
    _link.DeletePermanently();
    return {.subject = fields.queryItemValue("subject", QUrl::FullyDecoded),
            .body = fields.queryItemValue("body", QUrl::FullyDecoded),
            .attachments = fields.allQueryItemValues("attach", QUrl::FullyDecoded)};
}

} // namespace pavilune::test
