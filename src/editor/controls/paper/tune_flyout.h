// The paper chooser: design, orientation, colour, margin lines and writing pane. Each choice goes at once to the open
// note's paper and to the defaults for new notes. TuneButton shows it in a flyout.
#pragma once

#include "platform/async/async.h"

#include <QWidget>

#include <vector>

class QGridLayout;

namespace pavilune {
class IconButton;
class ToggleSwitch;
} // namespace pavilune

namespace pavilune::editor {

class PaperTile;

class TuneFlyout : public QWidget {
    Q_OBJECT

public:
    TuneFlyout();

    /// Shows the present settings, with papers as large as `room` allows.
    void Initialize(QSize room);

signals:
    void Updated();
    /// Follows Updated.
    void CustomPaperPicked();

private:
    QLayout* BuildOptions();
    void Populate();
    void ShowSettings();
    void Announce();

    void SetPaperLandscape(bool landscape);
    Task<> PickColorAsync();
    Task<> PickCustomPaperAsync();

    IconButton* _portrait;
    IconButton* _landscape;
    IconButton* _color;
    ToggleSwitch* _borderLine;
    ToggleSwitch* _writingPane;
    QGridLayout* _paperGrid;
    std::vector<PaperTile*> _tiles;
};

} // namespace pavilune::editor
