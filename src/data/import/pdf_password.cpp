/*
 * Builds a dialog with one masked field and leaves it to the caller to try the password and to ask
 * again with a new dialog.
 */
#include "data/import/pdf_password.h"

#include "services/dictionary.h"

#include <QLineEdit>

namespace pavilune {

PDFPassword::PDFPassword(bool wasWrong)
    : Dialog(Dictionary::GetString("DocumentPasswordProtected")), _password(new QLineEdit)
{
    if (wasWrong)
        SetText(Dictionary::GetString("WrongPassword"));
    _password->setEchoMode(QLineEdit::Password);
    _password->setPlaceholderText(Dictionary::GetString("Password"));
    _password->setAccessibleName(_password->placeholderText());
    AddContent(_password);
    AddButton(Result::Primary, Dictionary::GetString("Continue"));
    AddButton(Result::Secondary, Dictionary::GetString("Cancel"));
}

// Returns the text whichever button was pressed, so check the dialog's result first.
QString PDFPassword::Password() const
{
    return _password->text();
}

} // namespace pavilune
