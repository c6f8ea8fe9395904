#include "output/mail_program.h"

#include "platform/files/app_folders.h"
#include "platform/files/file_error.h"
#include "services/dictionary.h"
#include "services/progress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

namespace pavilune::MailProgram {
namespace {

/// xdg-email may last as long as the mail program that it starts, and neither may end with this program.
class MailProcess : public QProcess {
public:
    explicit MailProcess(const QStringList& arguments) : QProcess(qApp)
    {
        setStandardInputFile(nullDevice());
        setProcessChannelMode(ForwardedChannels);
        connect(this, &QProcess::finished, this,
                [this](int code, ExitStatus status) { End(status == NormalExit && code == 0); });
        connect(this, &QProcess::errorOccurred, this, [this](ProcessError error) {
            if (error == FailedToStart)
                End(false);
        });
        start("xdg-email", arguments);
    }

    /// QProcess kills what it takes to be running.
    ~MailProcess() override { setProcessState(NotRunning); }

private:
    void End(bool succeeded)
    {
        deleteLater();
        if (!succeeded)
            ReportFailure(Dictionary::GetString("NoMailProgram"));
    }
};

/// xdg-email reads a backslash in a path as an escape, and hands some programs all paths as one quoted list with
/// commas between them. A file whose path would not survive that is attached as a temporary copy with a plain name.
QStringList WithPlainPaths(QStringList paths)
{
    static const QRegularExpression special(R"([\\,'\x00-\x1F])");
    for (QString& path : paths) {
        const StorageFile file(path);
        const QFileInfo info(path);
        if (!info.isFile())
            throw FileError("attach", path, "There is no such file");
        if (!info.canonicalFilePath().contains(special))
            continue;
        const StorageFolder folder = AppFolders::Temporary().CreateFolder(QUuid::createUuid().toString(QUuid::Id128));
        path = file.Copy(folder, file.Name().replace(special, "_")).Path();
    }
    return paths;
}

} // namespace

Task<> ComposeAsync(QString subject, QString body, QStringList attachments)
{
    // The texts go in as a finished link. As arguments of their own, xdg-email would obey "--help", swallow "-n",
    // cut the text at "\c" and refuse an empty one.
    QStringList arguments{"--utf8", "mailto:?subject=" + Escaped(subject) + "&body=" + Escaped(body)};
    const Progress::Scope busy;
    for (const QString& path : co_await RunOnWorker([attachments] { return WithPlainPaths(attachments); }))
        arguments << "--attach" << path;
    new MailProcess(arguments);
}

QByteArray Escaped(QString text)
{
    return text.replace("\r\n", "\n").replace("\n", "\r\n").toUtf8().toPercentEncoding();
}

} // namespace pavilune::MailProgram
