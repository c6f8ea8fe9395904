#include "services/dictionary.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <map>
#include <ranges>
#include <set>

namespace pavilune {
namespace {

/// The text of each source file, by its path.
using Sources = std::map<QString, QString>;
/// For each function that takes a text's key, which of its parameters are keys: those whose names end in "Key".
using KeyParameters = std::map<QString, std::set<qsizetype>>;

Sources ReadSources()
{
    Sources sources;
    for (QDirIterator files(PAVILUNE_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const StorageFile file(files.next());
        sources[file.Path()] = QString::fromUtf8(file.ReadAll());
    }
    return sources;
}

KeyParameters FindKeyParameters(const Sources& sources)
{
    static const QRegularExpression declaration(R"(\b([A-Z]\w*)\(([^()]*\w+Key\b[^()]*)\))");
    static const QRegularExpression keyName(R"(\b[a-z]\w*Key\s*(=.*)?$)");
    KeyParameters found{{"GetString", {0}}};
    for (const QString& source : sources | std::views::values) {
        for (const QRegularExpressionMatch& match : declaration.globalMatch(source)) {
            const QStringList parameters = match.captured(2).split(',');
            for (qsizetype index = 0; index < parameters.size(); ++index) {
                if (keyName.match(parameters[index].trimmed()).hasMatch())
                    found[match.captured(1)].insert(index);
            }
        }
    }
    return found;
}

/// The arguments of the call whose opening parenthesis is at `open`, split at their own commas.
QStringList ArgumentsAt(const QString& source, qsizetype open)
{
    QStringList arguments{""};
    int depth = 0;
    bool quoted = false;
    for (qsizetype at = open + 1; at < source.size(); ++at) {
        const QChar c = source[at];
        if (c == '"' && source[at - 1] != '\\')
            quoted = !quoted;
        else if (!quoted && (c == '(' || c == '{' || c == '['))
            ++depth;
        else if (!quoted && (c == ')' || c == '}' || c == ']') && depth-- == 0)
            break;
        if (!quoted && depth == 0 && c == ',')
            arguments << "";
        else
            arguments.back() += c;
    }
    return arguments;
}

/// The keys that a source file names: as an argument that a function takes as a key, in a call that shows a
/// message, or anywhere in the form "Group/Name".
QStringList KeysIn(const QString& source, const KeyParameters& takesKeys)
{
    static const QRegularExpression call(R"(\b([A-Z]\w*)\()");
    static const QRegularExpression message(R"((?:ShowConfirmationAsync|Message::ShowAsync)\([^();]*)");
    static const QRegularExpression word(R"re("([A-Z][A-Za-z0-9/]*[A-Za-z0-9])")re");
    static const QRegularExpression grouped(R"re("([A-Z][A-Za-z]+(?:/[A-Z][A-Za-z0-9]*)+)")re");
    QStringList keys;
    for (const QRegularExpressionMatch& match : call.globalMatch(source)) {
        const auto parameters = takesKeys.find(match.captured(1));
        if (parameters == takesKeys.end())
            continue;
        const QStringList arguments = ArgumentsAt(source, match.capturedEnd() - 1);
        // An argument may choose between keys.
        for (const qsizetype index : parameters->second) {
            for (const QRegularExpressionMatch& key : word.globalMatch(arguments.value(index)))
                keys << key.captured(1);
        }
    }
    for (const QRegularExpressionMatch& arguments : message.globalMatch(source)) {
        for (const QRegularExpressionMatch& key : word.globalMatch(arguments.captured()))
            keys << key.captured(1);
    }
    for (const QRegularExpressionMatch& key : grouped.globalMatch(source))
        keys << key.captured(1);
    return keys;
}

TEST(Texts, EveryKeyThatTheSourcesNameHasOne)
{
    const Sources sources = ReadSources();
    const KeyParameters takesKeys = FindKeyParameters(sources);
    QStringList all;
    for (const auto& [path, source] : sources) {
        const QStringList keys = KeysIn(source, takesKeys);
        // With a token, a missing text is empty.
        for (const QString& key : keys)
            EXPECT_NE(Dictionary::GetString(key, "token"), "") << key.toStdString() << " in " << path.toStdString();
        all += keys;
    }
    // Keys that reach their lookup only through a function of the program's own.
    EXPECT_THAT(all, testing::IsSupersetOf({"Command/New", "ConsiderSaving", "TitleExists", "EnjoyQuestion", "YesSure",
                                            "ResetAppDataAndExit", "PickFolder"}));
}

} // namespace
} // namespace pavilune
