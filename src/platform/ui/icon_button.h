// A finger-sized button that shows a glyph. Make it checkable for a tool, and give it
// Qt::ToolButtonTextBesideIcon or Qt::ToolButtonTextUnderIcon to show its name too. A click leaves the focus where it
// is.
#pragma once

#include "platform/ui/glyph.h"

#include <QBasicTimer>
#include <QKeySequence>
#include <QToolButton>

namespace pavilune {

class IconButton : public QToolButton {
    Q_OBJECT

public:
    /// `name` is its tooltip and accessible name. The tooltip tells of `key`; it is not bound here.
    IconButton(Glyph glyph, const QString& name, const QKeySequence& key = {}, QWidget* parent = nullptr);
    IconButton(const QIcon& icon, const QString& name, const QKeySequence& key = {}, QWidget* parent = nullptr);

    void SetName(const QString& name, const QKeySequence& key = {});

signals:
    /// A right click, the menu key, or a long press, which then is no click.
    void RightTapped();

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer _hold;
};

} // namespace pavilune
