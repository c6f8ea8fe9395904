// Asks for the password of a PDF file. A local of the coroutine that shows it.
#pragma once

#include "platform/ui/dialog.h"

#include <QString>

class QLineEdit;

namespace pavilune {

class PDFPassword : public Dialog {
public:
    /// `wasWrong` tells the user why the question comes again.
    explicit PDFPassword(bool wasWrong);

    QString Password() const;

private:
    QLineEdit* _password;
};

} // namespace pavilune
