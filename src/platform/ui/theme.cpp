/*
 * Keeps one flag for the light or dark look and pushes the matching colours into Qt's icon theme,
 * palette and style sheet. Install sets up the base style and font, then goes through Apply.
 * SetDark flips the flag and calls Apply again. Apply, the shadow strength and widgets that paint
 * themselves read the flag through Colors or directly, so it must be set before Apply runs.
 * SetRole tags a widget with a property that the style sheet can select on, and BaseStyle covers
 * what neither palette nor sheet can express.
 */
#include "platform/ui/theme.h"

#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QWidget>

#include <array>
#include <map>

namespace pavilune::Theme {
namespace {

constexpr int FontSize = 14;

// A plain hex number gives an opaque colour. Only hover and pressed carry an alpha as their fourth
// number: 16 of 255 tints what lies beneath by about 6 percent.
const Palette Light{.canvas = 0xE9EAF0,
                    .window = 0xF5F6F9,
                    .surface = 0xFFFFFF,
                    .border = 0xE0E2E9,
                    .outline = 0xC3C6D2,
                    .text = 0x1E2029,
                    .mutedText = 0x656A7A,
                    .disabledText = 0xA9ADBA,
                    .accent = 0x4A55D2,
                    .onAccent = 0xFFFFFF,
                    .accentSoft = 0xE4E6FB,
                    .hover = {30, 32, 60, 16},
                    .pressed = {30, 32, 60, 30},
                    .danger = 0xC9303C};

const Palette Dark{.canvas = 0x141519,
                   .window = 0x1E1F25,
                   .surface = 0x282A32,
                   .border = 0x393C47,
                   .outline = 0x535766,
                   .text = 0xECEDF2,
                   .mutedText = 0xA3A7B5,
                   .disabledText = 0x666A78,
                   .accent = 0x737EF6,
                   .onAccent = 0xFFFFFF,
                   .accentSoft = 0x33375A,
                   .hover = {255, 255, 255, 18},
                   .pressed = {255, 255, 255, 32},
                   .danger = 0xEA5A65};

/// In the order of Role.
constexpr std::array RoleNames{"Title", "Heading", "Caption", "Error", "Primary",   "Danger", "Flat",
                               "Row",   "Toolbar", "Pane",    "Card",  "Separator", "Popup"};

// Starts out light, so SetDark(false) before any switch changes nothing.
bool isDark = false;

/// What a style sheet cannot say: the icons of Qt's own dialogs and fields, and how some controls behave.
class BaseStyle : public QProxyStyle {
public:
    BaseStyle() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Holds glyphs rather than finished icons, so GlyphIcon is asked anew on each call. A
        // standard icon that is not listed falls through to Fusion's.
        static const std::map<StandardPixmap, Glyph> glyphs{{SP_ArrowBack, Glyph::Back},
                                                            {SP_ArrowForward, Glyph::Forward},
                                                            {SP_FileDialogToParent, Glyph::Up},
                                                            {SP_FileDialogNewFolder, Glyph::NewFolder},
                                                            {SP_FileDialogListView, Glyph::MediumThumbnails},
                                                            {SP_FileDialogDetailedView, Glyph::SmallThumbnails},
                                                            {SP_LineEditClearButton, Glyph::Close}};
        const auto glyph = glyphs.find(icon);
        return glyph == glyphs.end() ? QProxyStyle::standardIcon(icon, option, widget) : GlyphIcon(glyph->second);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Raises rows of item views to at least the target height. The zero leaves the width as
        // the base style computed it.
        return type == CT_ItemViewItem ? size.expandedTo({0, Metrics::Target}) : size;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_UnderlineShortcut:
        case SH_EtchDisabledText:
        case SH_ItemView_ShowDecorationSelected:
            return false;
        // A click on a slider's groove takes the handle straight there instead of moving it by a
        // page step.
        case SH_Slider_AbsoluteSetButtons:
            return Qt::LeftButton;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }
};

// The two-colour constructor derives a full palette from button and window, and the calls below
// replace the derived colours that would not match the theme.
QPalette WidgetPalette(const Palette& colors)
{
    QPalette palette(colors.surface, colors.window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors.text);
        // Must follow the line above, which sets the role for every colour group, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, colors.disabledText);
    }
    for (const auto role : {QPalette::Highlight, QPalette::Link, QPalette::LinkVisited})
        palette.setColor(role, colors.accent);
    for (const auto role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, colors.border);
    palette.setColor(QPalette::Base, colors.surface);
    palette.setColor(QPalette::AlternateBase, colors.window);
    palette.setColor(QPalette::HighlightedText, colors.onAccent);
    palette.setColor(QPalette::PlaceholderText, colors.mutedText);
    return palette;
}

QString StyleSheet(const Palette& colors)
{
    // A name stands before any other that it begins with.
    const std::pair<const char*, QColor> names[]{{"@window", colors.window},
                                                 {"@surface", colors.surface},
                                                 {"@border", colors.border},
                                                 {"@outline", colors.outline},
                                                 {"@text", colors.text},
                                                 {"@mutedText", colors.mutedText},
                                                 {"@disabledText", colors.disabledText},
                                                 {"@accentSoft", colors.accentSoft},
                                                 {"@accentHover", colors.accent.darker(112)},
                                                 {"@accent", colors.accent},
                                                 {"@onAccent", colors.onAccent},
                                                 {"@hover", colors.hover},
                                                 {"@pressed", colors.pressed},
                                                 {"@danger", colors.danger}};
    QFile file(":/ui/style.qss");
    if (!file.open(QFile::ReadOnly))
        qFatal("The style sheet is not compiled in.");
    QString sheet = QString::fromUtf8(file.readAll());
    // Plain text replacement in list order: were @accent to run before @accentSoft, it would leave
    // a colour followed by "Soft". HexArgb keeps the alpha, so the light hover becomes #101e203c;
    // without it the tint would turn opaque.
    for (const auto& [name, color] : names)
        sheet.replace(name, color.name(QColor::HexArgb));
    return sheet;
}

void Apply()
{
    QIcon::setThemeName(isDark ? "breeze-dark" : "breeze");
    QApplication::setPalette(WidgetPalette(Colors()));
    qApp->setStyleSheet(StyleSheet(Colors()));
    // Widgets that paint themselves take their colours from Colors() at paint time, so they need a
    // repaint even where palette and sheet do not touch them.
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

} // namespace

void Install()
{
    QIcon::setThemeSearchPaths(
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    // The application takes ownership of the style.
    QApplication::setStyle(new BaseStyle);
    QFont font("Noto Sans");
    font.setPixelSize(FontSize);
    QApplication::setFont(font);
    QApplication::setWindowIcon(AppIcon());
    isDark = false;
    // Called directly, since SetDark(false) would return early when the flag is already false.
    Apply();
}

void SetDark(bool dark)
{
    // Stores the new value and compares the old one, so a repeated setting skips the costly
    // restyling of the whole application.
    if (std::exchange(isDark, dark) != dark)
        Apply();
}

bool IsDark()
{
    return isDark;
}

const Palette& Colors()
{
    return isDark ? Dark : Light;
}

void SetRole(QWidget* widget, Role role)
{
    // RoleNames is indexed by the enum's value, so a new Role needs its name at the same position.
    widget->setProperty("role", RoleNames.at(size_t(role)));
    // Relies on the container roles coming last in the enum. A plain QWidget subclass paints no
    // style sheet background without this attribute.
    if (role >= Role::Toolbar)
        widget->setAttribute(Qt::WA_StyledBackground);
    // Qt does not match property selectors again when a property changes, so a widget that is
    // already polished is polished anew. One that is not yet shown picks the role up at its first
    // polish.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius, int reach)
{
    const qreal strength = isDark ? 0.22 : 0.1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Rings that fade outwards, round a shape that lies a little lower than the card.
    const qreal drop = reach / 5.0;
    // With a reach of 18, drop is 3.6: the core is 3.6 narrower on each side and starts 7.2 lower,
    // while its bottom stays. The outermost ring thus lies 17.5 below the card but only 10.3 above
    // it.
    const QRectF core = rect.adjusted(drop, 2 * drop, -drop, 0);
    for (int ring = 0; ring < reach; ++ring) {
        // Squaring the fade makes the shadow fall off quickly: in the dark theme ring 0 has alpha
        // 56 and ring 9 of 18 only 14.
        const qreal fade = 1 - qreal(ring) / reach;
        // Centres the 1-pixel pen within its ring, so that neighbouring rings meet without
        // overlapping.
        const qreal out = ring + 0.5;
        painter.setPen(QColor(0, 0, 0, qRound(255 * strength * fade * fade)));
        painter.drawRoundedRect(core.adjusted(-out, -out, out, out), radius + out, radius + out);
    }
    painter.restore();
}

QIcon AppIcon()
{
    const QIcon drawing(":/ui/art/pavilune.svg");
    // A window manager is given only the sizes that an icon lists, and a drawing lists none.
    QIcon icon;
    for (const int side : {32, 128})
        icon.addPixmap(drawing.pixmap(side));
    return icon;
}

} // namespace pavilune::Theme
