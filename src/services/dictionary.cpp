#include "services/dictionary.h"

#include "platform/texts/texts.h"

namespace pavilune::Dictionary {

QString GetString(const QString& key)
{
    const QString text = Texts::Find(key);
    return text.isEmpty() ? key : text;
}

QString GetString(const QString& key, const QString& token1)
{
    return Texts::Find(key).replace("TOKEN_1", token1);
}

QString GetString(const QString& key, const QString& token1, const QString& token2)
{
    return GetString(key, token1).replace("TOKEN_2", token2);
}

} // namespace pavilune::Dictionary
