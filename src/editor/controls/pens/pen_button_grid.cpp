/*
 * Keeps a row of pen buttons in step with the stored pens. The buttons are made once, in the
 * constructor, and themselves hold the pens: saving gathers the attributes back from them. An
 * index into _pens names the same pen throughout, since the list neither grows nor shrinks
 * afterwards. Choosing or editing a pen ends in Updated, a palette change in Recolored, so that a
 * listener can treat the two differently.
 */
#include "editor/controls/pens/pen_button_grid.h"

#include "editor/controls/colors/palette_events.h"
#include "editor/controls/pens/pen_button.h"
#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"
#include "setting/pens.h"

#include <QGridLayout>

#include <algorithm>
#include <utility>

namespace pavilune::editor {

namespace {

constexpr int FlyoutColumns = 10;
constexpr int ChevronSide = 16;

} // namespace

PenButtonGrid::PenButtonGrid() : _allPens(new IconButton(Glyph::Down, Dictionary::GetString("Pen/All"), {}, this))
{
    for (const PenAttributes& pen : Pens::Load()) {
        auto* button = new PenButton(pen);
        button->setParent(this);
        // The index is captured before push_back, so it is the place that this button is about to
        // take: 0 for the first.
        connect(button, &PenButton::Selected, this, [this, index = _pens.size()] { Choose(index); });
        connect(button, &PenButton::Updated, this, &PenButtonGrid::OnPenChanged);
        _pens.push_back(button);
    }
    _allPens->setIconSize({ChevronSide, ChevronSide});
    // back() needs at least one loaded pen, and so does _currentPenIndex, which starts at 0.
    setTabOrder(_pens.back(), _allPens);
    connect(_allPens, &IconButton::clicked, this, &PenButtonGrid::ShowAllPens);
    connect(PaletteEvents::Instance(), &PaletteEvents::PenColorEdited, this, &PenButtonGrid::Recolor);
    // Maximum lets a layout shrink the row towards minimumSizeHint, but not stretch it past
    // sizeHint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    SelectCurrentPen(true);
}

PenAttributes PenButtonGrid::GetCurrentPenAttributes() const
{
    return _pens[_currentPenIndex]->GetPenAttributes();
}

// With false no pen is raised, yet _currentPenIndex stays, so the same pen rises again later.
void PenButtonGrid::SelectCurrentPen(bool selected)
{
    for (PenButton* pen : _pens)
        pen->setChecked(selected && pen == _pens[_currentPenIndex]);
}

void PenButtonGrid::InvertIfBackgroundColor()
{
    std::ranges::for_each(_pens, &PenButton::InvertIfBackgroundColor);
}

QSize PenButtonGrid::sizeHint() const
{
    return {int(_pens.size()) * Metrics::Target, Metrics::Target};
}

QSize PenButtonGrid::minimumSizeHint() const
{
    return sizeHint().boundedTo({2 * Metrics::Target, Metrics::Target});
}

void PenButtonGrid::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void PenButtonGrid::Choose(size_t index)
{
    _currentPenIndex = index;
    SelectCurrentPen(true);
    // The chosen pen may have been out of sight, and the last place may have to change hands.
    Arrange();
    emit Updated();
}

void PenButtonGrid::OnPenChanged()
{
    SavePens();
    emit Updated();
}

void PenButtonGrid::Recolor(const QColor& from, const QColor& to)
{
    bool recolored = false;
    for (PenButton* button : _pens) {
        PenAttributes pen = button->GetPenAttributes();
        if (pen.color.rgba() != from.rgba())
            continue;
        pen.color = to;
        // This emits nothing, so however many pens match, there is one save and one signal after
        // the loop.
        button->SetPenAttributes(pen);
        recolored = true;
    }
    if (recolored) {
        SavePens();
        emit Recolored();
    }
}

void PenButtonGrid::SavePens() const
{
    std::vector<PenAttributes> pens;
    pens.reserve(_pens.size());
    for (const PenButton* pen : _pens)
        pens.push_back(pen->GetPenAttributes());
    Pens::Save(pens);
}

void PenButtonGrid::Arrange()
{
    // At least one place for a pen and one for the chevron, which also keeps shown - 1 from
    // wrapping below zero.
    const size_t places = std::max(width() / Metrics::Target, 2);
    const bool allFit = _pens.size() <= places;
    // With 8 pens and 5 places, shown is 4. If index 6 is current, the row holds 0, 1, 2 and 6,
    // and then the chevron.
    const size_t shown = allFit ? _pens.size() : places - 1;

    // What is left over stays at the left, so that the pens keep next to the tools.
    int x = width() - int(std::min(places, _pens.size())) * Metrics::Target;
    const int top = (height() - Metrics::Target) / 2;
    // The last place goes to the current pen, when that would be out of sight.
    const size_t last = std::max(shown - 1, _currentPenIndex);
    for (size_t index = 0; index < _pens.size(); ++index) {
        _pens[index]->setVisible(index + 1 < shown || index == last);
        // isHidden, unlike isVisible, gives the right answer even while the row itself is not on
        // screen yet.
        if (!_pens[index]->isHidden())
            _pens[index]->setGeometry(std::exchange(x, x + Metrics::Target), top, Metrics::Target, height() - top);
    }
    _allPens->setVisible(!allFit);
    _allPens->setGeometry(x, top, Metrics::Target, Metrics::Target);
}

void PenButtonGrid::ShowAllPens()
{
    auto* tray = new QWidget;
    auto* grid = NewFlushLayout<QGridLayout>(tray, Metrics::Gap);
    for (size_t index = 0; index < _pens.size(); ++index) {
        auto* twin = new PenButton(_pens[index]->GetPenAttributes());
        twin->setChecked(_pens[index]->isChecked());
        connect(twin, &PenButton::Selected, this, [this, tray, twin, index] {
            // A click on the pen in hand has opened its editor, which needs the tray.
            if (!twin->isChecked())
                Flyout::CloseAround(tray);
            Choose(index);
        });
        // Setting the real button's pen emits nothing, so the save and the signal are started by
        // hand.
        connect(twin, &PenButton::Updated, this, [this, index](const PenAttributes& pen) {
            _pens[index]->SetPenAttributes(pen);
            OnPenChanged();
        });
        // Index 13 lands in row 1, column 3.
        grid->addWidget(twin, int(index) / FlyoutColumns, int(index) % FlyoutColumns);
    }
    Flyout::Open(tray, _allPens);
}

} // namespace pavilune::editor
