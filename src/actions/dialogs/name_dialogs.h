// The dialogs that ask for the name of a note, a folder or a project. They check it as it is typed, say why it won't
// do, and offer OK only for one that will. Each is a local of the command that shows it.
#pragma once

#include "data/notes/note.h"
#include "platform/ui/dialog.h"

#include <QString>

class QLineEdit;

namespace pavilune {

class MessageControl;

class NameDialog : public Dialog {
public:
    QString GetName() const;

protected:
    explicit NameDialog(const QString& titleKey);

    /// Puts `name` into the box, ready to be typed over.
    void Offer(const QString& name);
    virtual bool ExistingName(const QString& name) const = 0;
    /// Whether OK would change nothing.
    virtual bool IsUnchanged(const QString& /*name*/) const { return false; }

private:
    void Check();

    QLineEdit* _newName;
    MessageControl* _message;
};

/// Also names a new folder note, whose name is empty so far.
class RenameNoteDialog : public NameDialog {
public:
    explicit RenameNoteDialog(NotePtr note);

private:
    bool ExistingName(const QString& name) const override;
    bool IsUnchanged(const QString& name) const override { return name == _note->name; }

    NotePtr _note;
};

class RenameProjectDialog : public NameDialog {
public:
    /// Without `originalName` it asks for the name of a new project.
    explicit RenameProjectDialog(const QString& originalName = {});

private:
    bool ExistingName(const QString& name) const override;
    bool IsUnchanged(const QString& name) const override { return name == _originalName; }

    QString _originalName;
};

class NoteMergeDialog : public NameDialog {
public:
    /// `notes` must not be empty.
    explicit NoteMergeDialog(NoteList notes);

private:
    bool ExistingName(const QString& name) const override;

    NoteList _notes;
};

} // namespace pavilune
