// Lets the user mix a colour, or type its code. Result::Primary confirms it. See Overlay for who owns it.
#pragma once

#include "platform/ui/dialog.h"

class QAction;
class QLineEdit;

namespace pavilune::editor {

class ColorPlane;

class CustomColorDialog : public Dialog {
    Q_OBJECT

public:
    explicit CustomColorDialog(const QColor& color);

    QColor Color() const;

private:
    QWidget* BuildPicker();
    void SetColor(const QColor& color);
    void OnCodeEdited(const QString& code);
    void ShowColor();
    void ShowColorAndCode();

    // Kept apart, since a grey forgets its hue and black its saturation.
    double _hue = 0;
    double _saturation = 0;
    double _value = 0;

    ColorPlane* _shades;
    ColorPlane* _hues;
    QLineEdit* _code;
    QAction* _sample;
};

} // namespace pavilune::editor
