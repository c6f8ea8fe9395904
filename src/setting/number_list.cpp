/*
 * Converts between numbers and text with commas, where one bad entry rejects the whole text.
 */
#include "setting/number_list.h"

#include "setting/setting.h"

#include <QStringList>

namespace pavilune::NumberList {

std::optional<std::vector<int>> Parse(const QString& text)
{
    QStringList entries = text.split(',');
    // split returns at least one entry, so last() exists even for an empty text, which gives an
    // empty list. "1,2," is accepted, "1,,2" is not.
    if (entries.last().isEmpty())
        entries.removeLast();

    std::vector<int> numbers;
    for (const QString& entry : entries) {
        const auto number = SettingsBase::FromText<int>(entry);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

QString Format(const std::vector<int>& numbers)
{
    QStringList entries;
    for (const int number : numbers)
        entries.append(QString::number(number));
    return entries.join(',');
}

} // namespace pavilune::NumberList
