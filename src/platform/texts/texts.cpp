/*
 * Looks texts up in a table that the first Find reads from the compiled-in file, and that stays
 * unchanged afterwards.
 */
#include "platform/texts/texts.h"

#include <QFile>
#include <QHash>

namespace pavilune::Texts {
namespace {

QHash<QString, QString> ReadTexts()
{
    QFile file(":/texts/en.txt");
    if (!file.open(QFile::ReadOnly))
        qFatal("The texts are not compiled in.");

    QHash<QString, QString> texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Only the first equals sign separates, so "a = b = c" gives "b = c" for "a".
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#'))
            texts.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed().replace("\\n", "\n"));
    }
    return texts;
}

} // namespace

QString Find(const QString& key)
{
    static const QHash<QString, QString> texts = ReadTexts();
    return texts.value(key);
}

} // namespace pavilune::Texts
