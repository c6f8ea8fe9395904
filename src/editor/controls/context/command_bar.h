// A floating row of buttons that only reports what was clicked. In a narrow window the last commands move into a menu.
// It starts hidden.
#pragma once

#include "platform/ui/glyph.h"

#include <QKeyCombination>
#include <QVariant>
#include <QWidget>

#include <span>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace pavilune {
class IconButton;
}

namespace pavilune::editor {

struct BarCommand {
    const char* tag;
    Glyph glyph;
    const char* nameKey;
    /// For the tooltip.
    QKeyCombination key = Qt::Key_unknown;
};

class CommandBar : public QWidget {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click(const QString& tag, const QVariant& argument = {});

protected:
    /// The button at the end, which is always in sight, reports `closeTag`.
    CommandBar(const char* closeTag, const char* closeNameKey);

    /// Buttons that report their tags, and a line after them.
    void AddGroup(std::span<const BarCommand> commands);
    /// Takes a widget that never moves into the menu.
    void AddWidget(QWidget* widget);

    void resizeEvent(QResizeEvent* event) override;

private:
    IconButton* NewButton(const BarCommand& command);
    void ShowOverflow();
    int WidthWithoutCommands() const;

    QHBoxLayout* _fixed;
    QHBoxLayout* _groups;
    /// The buttons and lines of the groups.
    std::vector<QWidget*> _items;
    IconButton* _more;
};

/// A bar for selected things, which begins with their number.
class CountingBar : public CommandBar {
    Q_OBJECT

public:
    /// Shows the bar, or hides it for 0.
    void SetCounter(int count);

protected:
    explicit CountingBar(const char* closeNameKey);

private:
    QLabel* _counter;
};

} // namespace pavilune::editor
