// The texts that the user sees, by key. They stand in en.txt beside this file, which is compiled in.
#pragma once

#include <QString>

namespace pavilune::Texts {

/// Empty for a key that has no text. Safe to call on a worker.
QString Find(const QString& key);

} // namespace pavilune::Texts
