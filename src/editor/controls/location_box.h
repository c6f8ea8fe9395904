// The list of the places in which the library has been, the program's own folder always among them, with a last entry
// that lets the user pick another. It moves nothing: whoever moves the library tells it which places worked.
#pragma once

#include "platform/async/async.h"

#include <QComboBox>

namespace pavilune::editor {

class LocationBox : public QComboBox {
    Q_OBJECT

public:
    LocationBox();

    /// A value for Settings::AppFolderOption.
    QString Location() const { return _location; }

    /// The library has moved to `location`, which is offered from now on.
    static void Remember(const QString& location);
    /// `location` can't hold the library, so it is no longer offered as if it could.
    static void Forget(const QString& location);

signals:
    /// Location() is a folder that the user has just picked.
    void Picked();

private:
    void Fill();
    void OnActivated(int index);
    Task<> BrowseAsync();

    QString _location;
};

} // namespace pavilune::editor
