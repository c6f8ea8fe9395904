#include "services/dictionary.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace pavilune {
namespace {

/// The keys that a source file names: in a call that looks one up, or anywhere in the form "Group/Name".
QStringList KeysIn(const QString& source)
{
    static const QRegularExpression call(
        R"((?:GetString|ShowConfirmationAsync|ConfirmDangerAsync|Message::ShowAsync)\([^();]*)");
    static const QRegularExpression word(R"re("([A-Z][A-Za-z0-9/]*[A-Za-z0-9])")re");
    static const QRegularExpression grouped(R"re("([A-Z][A-Za-z]+(?:/[A-Z][A-Za-z0-9]*)+)")re");
    QStringList keys;
    for (const QRegularExpressionMatch& arguments : call.globalMatch(source)) {
        const QString text = arguments.captured();
        for (const QRegularExpressionMatch& key : word.globalMatch(text))
            keys << key.captured(1);
    }
    for (const QRegularExpressionMatch& key : grouped.globalMatch(source))
        keys << key.captured(1);
    return keys;
}

TEST(Texts, EveryKeyThatTheSourcesNameHasOne)
{
    QStringList all;
    for (QDirIterator files(PAVILUNE_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const StorageFile file(files.next());
        const QStringList keys = KeysIn(QString::fromUtf8(file.ReadAll()));
        // With a token, a missing text is empty.
        for (const QString& key : keys)
            EXPECT_NE(Dictionary::GetString(key, "token"), "")
                << key.toStdString() << " in " << file.Name().toStdString();
        all += keys;
    }
    EXPECT_THAT(all, testing::IsSupersetOf({"Command/New", "ConsiderSaving", "TitleExists"}));
}

} // namespace
} // namespace pavilune
