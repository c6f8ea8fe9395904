/*
 * Finds the dialogs that are open, reads their text and clicks their buttons, so that tests can
 * answer them as a user would. AnswerDialog goes through WaitForDialog to OpenDialog, while
 * ErrorCollector polls on a timer and closes error messages by itself.
 */
#include "services/support/dialogs.h"

#include "platform/error.h"
#include "platform/texts/texts.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QPushButton>

namespace pavilune::test {
namespace {

QPushButton* FindButton(const Dialog& dialog, const QString& key)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().trimmed() == TextOf(key))
            return button;
    }
    return nullptr;
}

} // namespace

QString TextOf(const QString& name)
{
    const QString text = Texts::Find(name);
    return text.isEmpty() ? name : text;
}

Dialog* OpenDialog()
{
    const QList<Overlay*> overlays = Overlay::Opened();
    // Goes backwards because the overlay opened last lies in front.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        if (auto* dialog = qobject_cast<Dialog*>(*overlay); dialog && dialog->objectName() != "Progress")
            return dialog;
    }
    return nullptr;
}

Dialog& WaitForDialog()
{
    if (!WaitUntil([] { return OpenDialog() != nullptr; }))
        throw Error("No dialog came.");
    return *OpenDialog();
}

std::string AnswerDialog(const QString& button)
{
    const Dialog& dialog = WaitForDialog();
    // Read before the click, which may close and delete the dialog.
    const QString text = dialog.Text();
    QPushButton* found = FindButton(dialog, button);
    if (!found || !found->isEnabled())
        throw Error(QString("The dialog \"%1\" has no usable button \"%2\".").arg(text, button));
    found->click();
    // Lets whatever awaited the dialog go on.
    QCoreApplication::processEvents();
    return text.toStdString();
}

ErrorCollector::ErrorCollector()
{
    // The timer fires only while events are processed, so messages are gathered during waits or
    // when Messages is called.
    startTimer(1);
}

ErrorCollector::~ErrorCollector()
{
    Messages();
    QCoreApplication::processEvents();
}

const std::vector<std::string>& ErrorCollector::Messages()
{
    for (Overlay* overlay : Overlay::Opened()) {
        const auto* dialog = qobject_cast<Dialog*>(overlay);
        // A single button that reads Close marks an error message; a question with more buttons is
        // left for the test to answer.
        if (dialog && dialog->findChildren<QPushButton*>().size() == 1 && FindButton(*dialog, "Close")) {
            _messages.push_back(dialog->Text().toStdString());
            FindButton(*dialog, "Close")->click();
        }
    }
    return _messages;
}

} // namespace pavilune::test
