// The home folder of a run. Inside it the program finds no display, desktop, printer or other program. main() owns it.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace pavilune::faults {

class ScratchHome {
public:
    /// Makes a folder that goes with this object, unless another process lends its own as `lent`.
    explicit ScratchHome(const QString& lent);

    QString Path() const { return _path; }
    /// Points the environment at the folder. To be called before the application object is made.
    void Enter() const;

private:
    std::optional<QTemporaryDir> _own;
    QString _path;
};

} // namespace pavilune::faults
