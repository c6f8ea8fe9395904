#include "services/logging.h"

#include "platform/desktop/launcher.h"
#include "platform/files/app_folders.h"
#include "setting/setting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace pavilune::Logging {
namespace {

const Setting<bool> TraceLog{"traceLog", false};

void Append(const QString& text)
{
    if (!IsOn())
        return;
    const QString folder = AppFolders::LocalPath();
    QFile log(folder + "/LogFile.txt");
    if (QDir().mkpath(folder) && log.open(QFile::Append))
        log.write(text.toUtf8() + "\r\n");
}

} // namespace

void Message(const QString& text)
{
    // At once on the UI thread. A worker's line travels there, since that is where the settings live.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { Append(text); });
}

void StartSession()
{
    Message("Start session - " + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

bool IsOn()
{
    TraceLog.SetUndefined();
    return TraceLog();
}

void SetOn(bool on)
{
    TraceLog.Set(on);
}

void BrowseForFile()
{
    Launcher::Open(AppFolders::Local());
}

} // namespace pavilune::Logging
