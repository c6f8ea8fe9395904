/*
 * Gathers a subject, a text and file paths for one mail, then hands them over in one of two ways,
 * chosen by the length of the text.
 */
#include "output/emailer.h"

#include "output/mail_program.h"
#include "platform/desktop/launcher.h"

namespace pavilune {
namespace {

/// A text of this length or more goes to the desktop as a "mailto:" link.
constexpr qsizetype LongBody = 1200;

} // namespace

Emailer::Emailer(const Note& note, QString body) : _subject(note.name), _body(std::move(body)) {}

void Emailer::AddSubject(const QString& name)
{
    // Adding notes "A" and "B" gives "A; B; ", with the separator left at the end.
    _subject += name + "; ";
}

void Emailer::AddFiles(const PageFiles& files)
{
    for (const StorageFile& file : files) {
        if (file)
            _attachments << file.Path();
    }
}

void Emailer::Add(const Note& note)
{
    if (note.IsFolderNote())
        return;
    AddSubject(note.name);
    AddFiles(note.files.GetFiles());
}

Task<> Emailer::SendAsync() const
{
    using MailProgram::Escaped;
    // The length is counted before escaping: 1199 characters still go to the mail program, 1200
    // become a link. A mail without a text has length 0 and so takes the first way, which carries
    // the attachments.
    if (_body.size() < LongBody)
        co_await MailProgram::ComposeAsync(_subject, _body, _attachments);
    else
        Launcher::Open(QUrl::fromEncoded("mailto:?Subject=" + Escaped(_subject) + "&body=" + Escaped(_body)));
}

} // namespace pavilune
