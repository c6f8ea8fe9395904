/*
 * Lays out the settings as two columns of headed sections and ties the controls to what they
 * change. A factory method reads the present value into its control first and connects it
 * afterwards, so building the card stores nothing and emits nothing. From then on a user's change
 * is written at once and Updated follows, so listeners read the new value. The trace log switch
 * acts on Logging without Updated, and the location is left for ChosenLocation to report.
 */
#include "editor/controls/settings_flyout.h"

#include "editor/controls/location_box.h"
#include "platform/ui/builders.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle_switch.h"
#include "services/dictionary.h"
#include "services/logging.h"
#include "setting/settings.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPainter>

#include <vector>

namespace pavilune::editor {
namespace {

using Dictionary::GetString;

constexpr int ColumnWidth = 348;

/// In the order of InkInputModes.
constexpr const char* InputModes[]{"InputMode/TouchWithPane", "InputMode/Touch", "InputMode/Pen", "InputMode/PenEven"};

struct PanePosition {
    const char* textKey;
    /// In its icon, the band to write in, as parts of the screen's height. A palm guard covers all below it.
    double bandTop;
    double bandBottom;
    bool hasPalmGuard;
};

/// In the order of WritingAreaPositions.
constexpr PanePosition PanePositions[]{
    {"PanePosition/Full", 0, 1, false},
    {"PanePosition/Bottom", 0.6, 1, false},
    {"PanePosition/BottomPalmGuard", 0.35, 0.65, true},
    {"PanePosition/TopPalmGuard", 0, 0.3, true},
};

void DrawPanePosition(QPainter& painter, const PanePosition& position)
{
    // A pen one unit wide is centred on its path, so the half units let the frame fill whole units
    // instead of straddling two.
    constexpr QRectF Screen(1.5, 2.5, Metrics::Icon - 3, Metrics::Icon - 5);
    // Turns parts of the height into a rectangle: 0.35 to 0.65 starts 35% down the screen and
    // takes 30% of its height.
    const auto part = [&](double top, double bottom) {
        return QRectF(Screen.left(), Screen.top() + top * Screen.height(), Screen.width(),
                      (bottom - top) * Screen.height());
    };
    painter.fillRect(part(position.bandTop, position.bandBottom), Qt::black);
    // Fainter than the band, at 80 of 255 opacity. Below a band that ends at 0.65 it covers the
    // last 35%.
    if (position.hasPalmGuard)
        painter.fillRect(part(position.bandBottom, 1), QColor(0, 0, 0, 80));
    // The frame comes last, so that the fills don't cover its inner edge.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Screen);
}

// There must be at least one control, as NewColumn reads the first. The pointers own nothing; the
// widgets get their owner when a layout takes them in.
struct Section {
    const char* headingKey;
    /// The first takes its accessible name from the heading.
    std::vector<QWidget*> controls;
};

QWidget* NewColumn(std::initializer_list<Section> sections)
{
    auto* widget = new QWidget;
    widget->setFixedWidth(ColumnWidth);
    auto* column = NewFlushLayout<QVBoxLayout>(widget);
    for (const auto& [headingKey, controls] : sections) {
        if (column->count() > 0)
            column->addSpacing(Metrics::Padding);
        column->addWidget(NewLabel(GetString(headingKey), Theme::Role::Heading));
        column->addSpacing(Metrics::Spacing);
        controls.front()->setAccessibleName(GetString(headingKey));
        for (QWidget* control : controls)
            column->addWidget(control);
    }
    // Takes up the height that is left, so a shorter column keeps its sections at the top beside a
    // taller one.
    column->addStretch();
    return widget;
}

} // namespace

SettingsFlyout::SettingsFlyout() : Dialog(GetString("Command/Settings")), _location(new LocationBox)
{
    auto* content = new QWidget;
    auto* columns = NewFlushLayout<QHBoxLayout>(content, Metrics::Margin);
    columns->addWidget(NewColumn({
        {"Settings/Input",
         {NewInputModeBox(), NewSwitch("Settings/BackToPen", Settings::BackToPen),
          NewSwitch("Settings/DoubleTap", Settings::DoubleTap)}},
        {"Settings/WritingPane", {NewPanePositions(), NewSwitch("Settings/Reverse", Settings::ReverseDirection)}},
    }));
    columns->addWidget(NewColumn({
        {"Settings/Location",
         {_location, NewSwitch("Settings/AutoSave", Settings::AutoSave),
          NewSwitch("Settings/SaveQuality", Settings::SaveQuality)}},
        {"Settings/PaperSize",
         {NewPaperStandardBox(), NewSwitch("Settings/TitleBox", Settings::TitleBox),
          NewSwitch("Settings/PdfQuality", Settings::PdfQuality)}},
        {"Settings/Problems", {NewTraceLogRow()}},
    }));
    AddContent(content);
    AddButton(Result::Primary, GetString("Close"));
    // Picking a location ends the showing; the choice can then be read through ChosenLocation.
    connect(_location, &LocationBox::Picked, this, &Overlay::Close);
}

QString SettingsFlyout::ChosenLocation() const
{
    return _location->Location();
}

// The lambda keeps a reference to the setting, which must therefore outlive the toggle. Those
// passed by the constructor belong to Settings, not to the card.
QWidget* SettingsFlyout::NewSwitch(const char* textKey, const Setting<bool>& setting)
{
    auto* toggle = new ToggleSwitch(GetString(textKey));
    toggle->setChecked(setting());
    connect(toggle, &ToggleSwitch::toggled, this, [this, &setting](bool on) {
        setting.Set(on);
        emit Updated();
    });
    return toggle;
}

QWidget* SettingsFlyout::NewInputModeBox()
{
    auto* box = new QComboBox;
    for (const char* textKey : InputModes)
        box->addItem(GetString(textKey));
    // The row number is the enumeration value in both directions: row 2, labelled by
    // "InputMode/Pen", is stored as InkInputModes(2). A new mode needs its label at the same place
    // in InputModes.
    box->setCurrentIndex(int(Settings::InkInputMode()));
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
        Settings::InkInputMode.Set(InkInputModes(index));
        emit Updated();
    });
    return box;
}

QWidget* SettingsFlyout::NewPaperStandardBox()
{
    auto* box = new QComboBox;
    for (int index = 0; index < PaperSizes::StandardCount; ++index)
        box->addItem(PaperSizes::NameOf(static_cast<PaperSizes::Standard>(index)));
    // The shown value comes from SettingsCurrent::Paper(), while a choice is written to
    // Settings::PaperStandard.
    box->setCurrentIndex(static_cast<int>(SettingsCurrent::Paper().standard));
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
        Settings::PaperStandard.Set(static_cast<PaperSizes::Standard>(index));
        emit Updated();
    });
    return box;
}

QWidget* SettingsFlyout::NewPanePositions()
{
    auto* widget = new QWidget;
    auto* group = new QButtonGroup(widget);
    auto* grid = NewFlushLayout<QGridLayout>(widget, Metrics::Gap);
    for (int index = 0; const PanePosition& position : PanePositions) {
        auto* button = new IconButton(DrawnIcon([position](QPainter& painter) { DrawPanePosition(painter, position); }),
                                      GetString(position.textKey));
        button->setText(' ' + button->text());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCheckable(true);
        button->setChecked(WritingAreaPositions(index) == Settings::WritingAreaPosition());
        // The group is exclusive by default, so checking one button unchecks the others. The index
        // given as id comes back from idClicked and is cast to the enumeration.
        group->addButton(button, index);
        // Two to a row: index 3 lands in row 1, column 1.
        grid->addWidget(button, index / 2, index % 2);
        ++index;
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int index) {
        Settings::WritingAreaPosition.Set(WritingAreaPositions(index));
        emit Updated();
    });
    return widget;
}

// Being static it has no card to connect to, so each connection uses its own control as the
// context.
QWidget* SettingsFlyout::NewTraceLogRow()
{
    auto* toggle = new ToggleSwitch(GetString("Settings/TraceLog"));
    toggle->setChecked(Logging::IsOn());
    connect(toggle, &ToggleSwitch::toggled, toggle, [](bool on) {
        Logging::SetOn(on);
        // Logging is turned on before the session starts; switching it off starts none.
        if (on)
            Logging::StartSession();
    });
    auto* browse = new IconButton(Glyph::Log, GetString("Settings/ShowLog"));
    browse->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(browse, &IconButton::clicked, browse, [] { Guarded(Logging::BrowseForFile); });

    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins({});
    row->addWidget(toggle, 1);
    row->addWidget(browse);
    return widget;
}

} // namespace pavilune::editor
