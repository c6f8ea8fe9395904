// The toolbar button that opens the paper chooser.
#pragma once

#include "platform/ui/icon_button.h"

#include <memory>

namespace pavilune {
class Flyout;
}

namespace pavilune::editor {

class TuneFlyout;

class TuneButton : public IconButton {
    Q_OBJECT

public:
    TuneButton();
    ~TuneButton() override;

signals:
    /// The settings and the open note's paper have changed, and are to be applied.
    void Updated();

private:
    void Open();
    void OnUpdated();

    // Both are made at the first opening.
    std::unique_ptr<Flyout> _flyout;
    TuneFlyout* _chooser = nullptr;
    bool _wasBlackPaper = false;
};

} // namespace pavilune::editor
