// Answers the dialogs that ask for a name.
#pragma once

#include "services/support/dialogs.h"

#include <QLineEdit>
#include <QTest>

namespace pavilune::test {

/// Waits for a dialog, types `name` over what its box offers, and presses Enter.
inline void AnswerName(const QString& name)
{
    auto* box = WaitForDialog().findChild<QLineEdit*>();
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace pavilune::test
