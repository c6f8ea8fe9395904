/*
 * Finds the picker that is open through Qt's active modal widget and fills it in as a user would.
 */
#include "storage/support/pickers.h"

#include "platform/error.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>

namespace pavilune::test {

QFileDialog& WaitForPicker()
{
    const auto open = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
    if (!WaitUntil([&] { return open() != nullptr; }))
        throw Error("No picker came.");
    return *open();
}

void Pick(const QString& path)
{
    QDialog& picker = WaitForPicker();
    picker.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    picker.accept();
    // A picker that refuses the path stays open, and a test that went on to await its task would
    // never finish.
    if (picker.isVisible())
        throw Error(QString("The picker did not take \"%1\".").arg(path));
}

void CancelPicker()
{
    WaitForPicker().reject();
}

} // namespace pavilune::test
