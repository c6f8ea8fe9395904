// A real file system of a few megabytes over a folder, which only this process sees. While it is there, file
// permissions bind root too. main() owns it, and makes it before there is a second thread.
#pragma once

#include <QString>

namespace pavilune::faults {

class SmallDisk {
public:
    /// Throws Error where the system allows no mount namespace.
    explicit SmallDisk(const QString& path);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    /// Takes all the room but `bytesLeft`.
    void Fill(int bytesLeft) const;
    void MountReadOnly(const QString& folder) const;
    /// For the folder and every folder below it.
    void ForbidWriting(const QString& folder) const;
    /// Takes back any of the three.
    void Mend(const QString& folder) const;

private:
    QString _path;
};

} // namespace pavilune::faults
