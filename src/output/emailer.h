// Opens a new mail in the user's mail program, with page files attached or with a text. A command makes one, fills
// it and sends it once.
#pragma once

#include "data/notes/note.h"
#include "platform/async/async.h"

#include <QString>
#include <QStringList>

namespace pavilune {

class Emailer {
public:
    Emailer() = default;
    /// A text, with the note's name as the subject.
    Emailer(const Note& note, QString body);

    /// Appends the name and "; ".
    void AddSubject(const QString& name);
    /// Null entries are left out.
    void AddFiles(const PageFiles& files);
    /// The note's name and pages; nothing for a folder note.
    void Add(const Note& note);

    /// Ends when the mail program has been asked for, which may then stay open for long. That there is none is
    /// thrown, or reported to the user when it turns out later. The task does not need this object.
    Task<> SendAsync() const;

private:
    QString _subject;
    QString _body;
    QStringList _attachments;
};

} // namespace pavilune
