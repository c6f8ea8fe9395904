// The texts that the user sees, by key, from platform/texts/en.txt. Safe to call on a worker.
#pragma once

#include <QString>

namespace pavilune::Dictionary {

/// The key itself when it has no text.
QString GetString(const QString& key);
/// With every "TOKEN_1" and "TOKEN_2" filled in. Empty when the key has no text.
QString GetString(const QString& key, const QString& token1);
QString GetString(const QString& key, const QString& token1, const QString& token2);

} // namespace pavilune::Dictionary
