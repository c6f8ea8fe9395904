/*
 * Each lookup passes through Find, which warns in the log category when a key has no text. Only
 * the form without tokens then falls back to the key; the others fill their tokens into whatever
 * was found.
 */
#include "services/dictionary.h"

#include "platform/texts/texts.h"

#include <QLoggingCategory>

namespace pavilune::Dictionary {
namespace {

Q_LOGGING_CATEGORY(MissingTexts, "pavilune.texts")

QString Find(const QString& key)
{
    QString text = Texts::Find(key);
    // An empty key asks for no text, as a dialog without a title does, and is no cause for a
    // warning.
    if (text.isEmpty() && !key.isEmpty())
        qCWarning(MissingTexts) << "There is no text for the key" << key;
    return text;
}

} // namespace

QString GetString(const QString& key)
{
    const QString text = Find(key);
    return text.isEmpty() ? key : text;
}

QString GetString(const QString& key, const QString& token1)
{
    return Find(key).replace("TOKEN_1", token1);
}

QString GetString(const QString& key, const QString& token1, const QString& token2)
{
    return GetString(key, token1).replace("TOKEN_2", token2);
}

} // namespace pavilune::Dictionary
