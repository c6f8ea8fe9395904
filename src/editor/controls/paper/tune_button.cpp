/*
 * Makes the paper chooser and its flyout at the first click, keeps both for later ones, and passes
 * the chooser's changes on as its own signal.
 */
#include "editor/controls/paper/tune_button.h"

#include "base/color_helper.h"
#include "editor/controls/paper/tune_flyout.h"
#include "platform/ui/flyout.h"
#include "services/dictionary.h"
#include "setting/settings_current.h"

namespace pavilune::editor {

namespace {

bool IsBlackPaper()
{
    return ColorHelper::IsDark(SettingsCurrent::Paper().backgroundColor);
}

} // namespace

TuneButton::TuneButton() : IconButton(Glyph::Paper, Dictionary::GetString("Paper/Choose"))
{
    connect(this, &TuneButton::clicked, this, &TuneButton::Open);
}

// Defined here, where Flyout is a complete type, as the unique_ptr needs it to delete the flyout.
TuneButton::~TuneButton() = default;

void TuneButton::Open()
{
    if (!_flyout) {
        _chooser = new TuneFlyout;
        _flyout = std::make_unique<Flyout>(_chooser);
        connect(_chooser, &TuneFlyout::Updated, this, &TuneButton::OnUpdated);
        connect(_chooser, &TuneFlyout::CustomPaperPicked, _flyout.get(), &Flyout::Close);
    }
    _wasBlackPaper = IsBlackPaper();
    // The room is what the window has below the button: with the lower edge at y = 48 in a window
    // 800 high, 752 are left.
    _chooser->Initialize(window()->size() - QSize(0, mapTo(window(), rect().bottomLeft()).y()));
    _flyout->ShowAt(this);
}

void TuneButton::OnUpdated()
{
    emit Updated();
    // A change from light to dark paper, or back, closes the flyout; one from a light colour to
    // another leaves it open.
    if (_wasBlackPaper != IsBlackPaper())
        _flyout->Close();
}

} // namespace pavilune::editor
