// Applies the text toolbar's commands to the selection of a text box. It is made for one command and then dropped.
#pragma once

#include "base/color_helper.h"
#include "platform/richtext/rich_format.h"

#include <QTextCursor>

#include <functional>

namespace pavilune {

class RichEditBox;

class TextFormat {
public:
    /// The step of indentation, in points.
    static constexpr double TabSpace = 20;

    explicit TextFormat(RichEditBox& element);

    /// Letters shown in `color`, which keep what the user gave them as (ColorHelper::Repapered); none when the user
    /// gives it now.
    static QTextCharFormat Colored(const QColor& color, const std::optional<ColorHelper::GivenColor>& given = {});

    /// Runs "Bold", "Italic", "Strikethrough", "Underlined", "AlignLeft", "AlignCenter", "AlignRight", "FontIncrease",
    /// "FontDecrease", "FontColor", "BulletedList", "NumberedList", "IncreaseIndent", "DecreaseIndent" or "MakeLink"
    /// as one step of undo. Only "FontColor" has a value, and any other name does nothing.
    void Format(const QString& command, const QColor& value = {});

    QTextCharFormat GetCharacterFormat() const { return _selectedText.charFormat(); }

    /// Both change the whole text. Mixed sizes are not scaled.
    void ScaleFont(double scale);
    /// Every colour of the text, shown on paper `from`, as it shows on paper `to` (ColorHelper::Repapered).
    void ShowOn(const QColor& from, const QColor& to);

    /// `direction` is 1 or -1.
    void Indent(int direction);

private:
    void ToggleBold();
    void ToggleItalic();
    void ToggleStrikethrough();
    void ToggleUnderline();
    void Align(Qt::Alignment alignment);
    void StepSize(int step);
    void ToggleList(ListType type);
    void MakeLink();

    bool AllCharacters(const std::function<bool(const QTextCharFormat&)>& holds) const;
    void ChangeCharacters(const QTextCharFormat& change);
    QList<QTextBlock> Paragraphs() const;
    void ChangeParagraphs(const std::function<void(QTextBlockFormat&)>& change);

    RichEditBox& _element;
    QTextCursor _selectedText;
};

} // namespace pavilune
