// Page files as a failing disk leaves them.
#pragma once

#include <QByteArray>

namespace pavilune::test {

/// The file with some bytes in the middle of each block of its picture's pixels changed, so that the check value of
/// each is wrong. Its other chunks stay whole.
QByteArray WithGarbledPicture(const QByteArray& file);

} // namespace pavilune::test
