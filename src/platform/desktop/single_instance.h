// Lets only one program at a time work on a local folder. It holds a lock, which the system lifts however the process
// ends, and listens on a socket that only the user can reach for the files of later starts.
#pragma once

#include <QFile>
#include <QObject>

class QLocalServer;

namespace pavilune {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        /// This is now the one instance.
        Claimed,
        /// Another one runs, and has taken the file.
        HandedOver,
        /// Another one runs, and does not answer.
        NoAnswer
    };

    SingleInstance();

    /// Blocks until it knows. `path` is absolute or empty. Throws Error when the local folder can't be written.
    Outcome Claim(const QString& path);
    /// A program on its way out stops listening, so that a later start waits and takes its place.
    void SetListening(bool listening);

signals:
    /// The program was started again, with the path of a file or with an empty one.
    void Activated(const QString& path);

private:
    void Accept();

    QFile _lock;
    bool _claimed = false;
    QLocalServer* _server;
};

} // namespace pavilune
