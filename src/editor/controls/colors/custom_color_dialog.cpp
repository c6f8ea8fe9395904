/*
 * Lets the user pick a colour on a shade plane, on a hue bar or by hex code. The state is _hue,
 * _saturation and _value, each from 0 to 1; every input changes it and then redraws the planes and
 * the sample from it. Moving a knob also rewrites the code, but typing a code does not, as that
 * would change the text under the user's cursor.
 */
#include "editor/controls/colors/custom_color_dialog.h"

#include "base/color_helper.h"
#include "editor/controls/colors/color_plane.h"
#include "editor/controls/colors/swatch.h"
#include "platform/ui/builders.h"
#include "platform/ui/metrics.h"
#include "services/dictionary.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace pavilune::editor {

namespace {

constexpr QSize ShadesSize(320, 220);
constexpr int HueSteps = 6;

QBrush Gradient(QPointF towards, const QGradientStops& stops)
{
    QLinearGradient gradient({0, 0}, towards);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

QColor PureHue(double hue)
{
    return QColor::fromHsvF(float(hue), 1, 1);
}

QBrush Spectrum()
{
    QGradientStops stops;
    // Gives seven stops, from red through the five hues between and back to red. Between
    // neighbours the RGB mix is linear, so the gradient shows the true hues. The counter is a
    // double so that the division is not an integer one.
    for (double step = 0; step <= HueSteps; ++step)
        stops.append({step / HueSteps, PureHue(step / HueSteps)});
    return Gradient({1, 0}, stops);
}

} // namespace

CustomColorDialog::CustomColorDialog(const QColor& color)
    : Dialog(Dictionary::GetString("Color/DialogTitle")),
      _shades(new ColorPlane(Dictionary::GetString("Color/Shade"), Qt::Horizontal | Qt::Vertical)),
      _hues(new ColorPlane(Dictionary::GetString("Color/Hue"), Qt::Horizontal)),
      _code(new QLineEdit),
      _sample(_code->addAction(QIcon(), QLineEdit::LeadingPosition))
{
    AddContent(BuildPicker());
    AddButton(Result::Primary, Dictionary::GetString("OkButton/Content"));
    AddButton(Result::None, Dictionary::GetString("Cancel"));
    SetColor(color);
    ShowColorAndCode();

    connect(_shades, &ColorPlane::Moved, this, [this](QPointF knob) {
        _saturation = knob.x();
        // The knob's y runs downwards but brightness grows upwards: a knob at 0.25 means a value
        // of 0.75.
        _value = 1 - knob.y();
        ShowColorAndCode();
    });
    connect(_hues, &ColorPlane::Moved, this, [this](QPointF knob) {
        _hue = knob.x();
        ShowColorAndCode();
    });
    // textEdited is sent for typing but not for setText, so ShowColorAndCode does not come back
    // here.
    connect(_code, &QLineEdit::textEdited, this, &CustomColorDialog::OnCodeEdited);
}

QColor CustomColorDialog::Color() const
{
    // Going through QRgb gives an opaque colour in RGB form instead of HSV.
    return QColor::fromHsvF(float(_hue), float(_saturation), float(_value)).rgb();
}

QWidget* CustomColorDialog::BuildPicker()
{
    _shades->setMinimumSize(ShadesSize);
    _hues->setFixedHeight(Metrics::Target);
    _code->setAccessibleName(Dictionary::GetString("Color/Code"));
    // Also accepts unfinished codes and the empty text, so that typing is possible; OnCodeEdited
    // decides whether the code is complete.
    _code->setValidator(new QRegularExpressionValidator(QRegularExpression("#?[0-9A-Fa-f]{0,6}"), _code));

    auto* codeRow = new QHBoxLayout;
    codeRow->setContentsMargins(ColorPlane::KnobRadius, Metrics::Gap, ColorPlane::KnobRadius, 0);
    codeRow->addWidget(_code);

    auto* picker = new QWidget;
    auto* column = NewFlushLayout<QVBoxLayout>(picker);
    column->addWidget(_shades);
    column->addWidget(_hues);
    column->addLayout(codeRow);
    return picker;
}

void CustomColorDialog::SetColor(const QColor& color)
{
    // Greys have no hue, and Qt reports -1. The former hue is kept, so typing #808080 moves the
    // shade knob but leaves the hue bar where it was.
    if (color.hsvHueF() >= 0)
        _hue = color.hsvHueF();
    _saturation = color.hsvSaturationF();
    _value = color.valueF();
}

void CustomColorDialog::OnCodeEdited(const QString& code)
{
    const std::optional<QColor> color = ColorHelper::ParseHex(code.startsWith('#') ? code : '#' + code);
    // While the code cannot be read, the last colour stays in view but cannot be confirmed.
    Button(Result::Primary)->setEnabled(color.has_value());
    if (color) {
        SetColor(*color);
        ShowColor();
    }
}

void CustomColorDialog::ShowColor()
{
    // White to the pure hue across gives the saturation, and black fading in downwards gives the
    // value. Together they show at each point the colour that a knob there stands for.
    _shades->Show({Gradient({1, 0}, {{0, Qt::white}, {1, PureHue(_hue)}}),
                   Gradient({0, 1}, {{0, Qt::transparent}, {1, Qt::black}})},
                  {_saturation, 1 - _value}, Color());
    _hues->Show({Spectrum()}, {_hue, 0}, PureHue(_hue));
    _sample->setIcon(Swatch::Icon(Color()));
}

void CustomColorDialog::ShowColorAndCode()
{
    ShowColor();
    _code->setText(Color().name().toUpper());
    // A half-typed code may have disabled the button, and a colour from the planes is complete.
    Button(Result::Primary)->setEnabled(true);
}

} // namespace pavilune::editor
