// The list of the places in which the library has been, with a last entry that lets the user pick another. It
// remembers a picked place, but moves nothing.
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
