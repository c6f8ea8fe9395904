/*
 * Runs every test inside one Application, with a home folder that is replaced after each test. The
 * listener is appended before the Application is built, so the first scratch home is already in
 * the environment when the program starts up. A message handler installed after that turns text
 * warnings into test failures.
 */
#include "platform/desktop/application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <optional>

namespace {

// Points the home folder and the XDG folders at a scratch folder, a fresh one for every test.
class ScratchHome : public testing::EmptyTestEventListener {
public:
    ScratchHome() { Renew(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // Workers and pending deletions of the finished test may still use its folder, so they are
        // drained first. processEvents() alone does not deliver DeferredDelete events here.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Renew();
    }

private:
    void Renew()
    {
        // emplace() destroys the previous QTemporaryDir, which removes its folder, before the new
        // one is made.
        _home.emplace(QDir::tempPath() + "/pavilune-test-XXXXXX");
        if (!_home->isValid())
            qFatal("There is no room for a scratch home folder.");
        qputenv("HOME", _home->path().toLocal8Bit());
        for (const auto& [variable, name] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                             {"XDG_DATA_HOME", "data"},
                                             {"XDG_CACHE_HOME", "cache"},
                                             {"XDG_RUNTIME_DIR", "run"}}) {
            QDir(_home->path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(variable, _home->filePath(name).toLocal8Bit());
        }
    }

    std::optional<QTemporaryDir> _home;
};

QtMessageHandler printMessage = nullptr;

/// The sources don't show every key: some stand in tables, and some are put together.
void FailAtMissingText(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "pavilune.texts") == 0)
        ADD_FAILURE() << message.toStdString();
    else
        printMessage(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchHome);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const pavilune::Application application(argc, argv);
    // Keeps the handler that was in place, as all other categories are passed on to it.
    printMessage = qInstallMessageHandler(FailAtMissingText);
    return RUN_ALL_TESTS();
}
