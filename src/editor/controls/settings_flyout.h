// The program's settings, on a card over the window. A change is stored at once, but for the library's location,
// which whoever shows the card asks for when it has closed. It lives for one showing.
#pragma once

#include "platform/ui/dialog.h"

#include <QStringList>

class QComboBox;

namespace pavilune {
template <typename T>
class Setting;
}

namespace pavilune::editor {

class LocationBox;

class SettingsFlyout : public Dialog {
    Q_OBJECT

public:
    SettingsFlyout();

    /// A value for Settings::AppFolderOption.
    QString ChosenLocation() const;

signals:
    /// A setting that the pages follow has been stored.
    void Updated();

private:
    QWidget* NewSwitch(const char* textKey, const Setting<bool>& setting);
    QWidget* NewInputModeBox();
    QWidget* NewPaperStandardBox();
    QWidget* NewPanePositions();
    static QWidget* NewTraceLogRow();

    LocationBox* _location;
};

} // namespace pavilune::editor
