/*
 * Offers the paper options above a grid of tiles, and writes each choice to the settings. Every
 * handler stores its value first and then calls Announce, which reads the state back into all
 * controls and tells the listeners. The two pickers are coroutines that may outlast this widget,
 * so they check that it still exists before they store anything.
 */
#include "editor/controls/paper/tune_flyout.h"

#include "base/paper_data_type.h"
#include "editor/controls/colors/colors_flyout.h"
#include "editor/controls/colors/swatch.h"
#include "editor/controls/common/separator.h"
#include "editor/controls/paper/paper_tile.h"
#include "platform/ui/builders.h"
#include "platform/ui/toggle_switch.h"
#include "services/dictionary.h"
#include "setting/settings.h"
#include "storage/paper_files.h"
#include "storage/papers/papers.h"

#include <QGridLayout>
#include <QPointer>

#include <algorithm>

namespace pavilune::editor {

namespace {

constexpr int Columns = 9;
constexpr int Rows = 4;
/// What the papers leave to the options and the edges of the flyout.
constexpr QSize Surround(44, 92);
constexpr QSize SmallestTile(84, 80);
constexpr QSize LargestTile(120, 144);

IconButton* NamedButton(Glyph glyph, const char* nameKey)
{
    auto* button = new IconButton(glyph, Dictionary::GetString(nameKey));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// A name that Find doesn't know comes back unchanged, as it has no entry to take an oriented name
// from.
QString Oriented(const QString& paperName, bool landscape)
{
    const Papers::Paper* paper = Papers::Find(paperName);
    return paper ? Papers::AssetName(*paper, landscape) : paperName;
}

} // namespace

TuneFlyout::TuneFlyout()
    : _portrait(NamedButton(Glyph::Portrait, "Paper/Portrait")),
      _landscape(NamedButton(Glyph::Landscape, "Paper/Landscape")),
      _color(NamedButton(Glyph::Color, "Paper/Color")),
      _borderLine(new ToggleSwitch(Dictionary::GetString("Paper/BorderLine"))),
      _writingPane(new ToggleSwitch(Dictionary::GetString("Paper/WritingPane"))),
      _paperGrid(new QGridLayout)
{
    auto* column = NewFlushLayout<QVBoxLayout>(this, Metrics::Spacing);
    column->addLayout(BuildOptions());
    column->addLayout(_paperGrid);
    Populate();

    // Setting the checked state from code emits no clicked signal, so ShowSettings can update
    // these buttons without starting another round of Announce.
    connect(_portrait, &IconButton::clicked, this, [this] { SetPaperLandscape(false); });
    connect(_landscape, &IconButton::clicked, this, [this] { SetPaperLandscape(true); });
    connect(_color, &IconButton::clicked, this, [this] { Spawn(PickColorAsync()); });
    connect(_borderLine, &ToggleSwitch::clicked, this, [this](bool on) {
        Settings::BorderLine.Set(on);
        Announce();
    });
    connect(_writingPane, &ToggleSwitch::clicked, this, [this](bool on) {
        Settings::WritingArea.Set(on);
        Announce();
    });
}

void TuneFlyout::Initialize(QSize room)
{
    const QSize papers = room - Surround;
    // Each side is limited on its own. A room of 800 by 500 leaves 756 by 408 for the papers, so a
    // tile gets 84 by 102; a share of 122 by 150 is cut to 120 by 144, and one of 61 by 77 is
    // raised to 84 by 80.
    const QSize share(papers.width() / Columns, papers.height() / Rows);
    for (PaperTile* tile : _tiles)
        tile->setFixedSize(share.expandedTo(SmallestTile).boundedTo(LargestTile));
    ShowSettings();
}

QLayout* TuneFlyout::BuildOptions()
{
    _portrait->setCheckable(true);
    _landscape->setCheckable(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::Gap);
    row->addWidget(_portrait);
    row->addWidget(_landscape);
    row->addWidget(new Separator);
    row->addWidget(_color);
    row->addStretch(1);
    row->addWidget(_borderLine);
    row->addWidget(new Separator);
    row->addWidget(_writingPane);
    return row;
}

void TuneFlyout::Populate()
{
    _paperGrid->setSpacing(0);
    const auto add = [this](const Papers::Paper* paper) {
        // Taken before the new tile is added, so it is that tile's index: the tenth tile has place
        // 9 and goes to row 1, column 0. It counts tiles and not papers, so a paper that is left
        // out leaves no gap.
        const int place = int(_tiles.size());
        _paperGrid->addWidget(_tiles.emplace_back(new PaperTile(paper)), place / Columns, place % Columns);
        return _tiles.back();
    };
    // By reference, not as a copy: the tile keeps the address, and its Refresh compares it with
    // the one that Find gives.
    for (const Papers::Paper& paper : Papers::All()) {
        if (paper.englishOnly && !Settings::English())
            continue;
        PaperTile* tile = add(&paper);
        connect(tile, &PaperTile::clicked, this, [this, tile] {
            // The name is asked for at the click, since it depends on the orientation that the
            // note has by then.
            Settings::PaperName.Set(tile->PaperName());
            Announce();
        });
    }
    connect(add(nullptr), &PaperTile::clicked, this, [this] { Spawn(PickCustomPaperAsync()); });
}

void TuneFlyout::ShowSettings()
{
    const PaperSettings& paper = SettingsCurrent::Paper();
    // A click on the orientation already chosen unchecks its button. Both are set from the paper
    // each time, so exactly one is checked again after Announce.
    _portrait->setChecked(!paper.landscape);
    _landscape->setChecked(paper.landscape);
    _color->setIcon(Swatch::Icon(paper.backgroundColor));
    _borderLine->setChecked(paper.borderLine);
    _writingPane->setChecked(Settings::WritingArea());
    std::ranges::for_each(_tiles, &PaperTile::Refresh);
}

void TuneFlyout::Announce()
{
    ShowSettings();
    emit Updated();
}

void TuneFlyout::SetPaperLandscape(bool landscape)
{
    // The open note may have another design than new notes get, and each keeps its own.
    const QString ofNote = SettingsCurrent::Paper().paperName;
    Settings::PaperLandscape.Set(landscape);
    Settings::PaperName.Set(Oriented(Settings::PaperName(), landscape));
    // Comes after the settings, so that the note ends up with its own design whatever they wrote
    // to its paper. If new notes get design A and the open note has B, both are turned, and the
    // note still has B.
    SettingsCurrent::Paper().paperName = Oriented(ofNote, landscape);
    Announce();
}

Task<> TuneFlyout::PickColorAsync()
{
    const QPointer self(this);
    const auto color = co_await ColorsFlyout::SelectAsync(_color, SettingsCurrent::Paper().backgroundColor,
                                                          Brushes::Palette::PaperColors);
    // The flyout may have been destroyed while the colours were open, and without a chosen colour
    // there is nothing to store.
    if (!self || !color)
        co_return;
    Settings::BackgroundColor.Set(*color);
    Announce();
}

Task<> TuneFlyout::PickCustomPaperAsync()
{
    const QPointer self(this);
    // `self` is tested after the wait, not before it, because the widget can go away while the
    // user is picking a file.
    if (!co_await PaperFiles::SelectCustomPaperAsync() || !self)
        co_return;
    Settings::PaperName.Set(CustomPaperName);
    Announce();
    emit CustomPaperPicked();
}

} // namespace pavilune::editor
