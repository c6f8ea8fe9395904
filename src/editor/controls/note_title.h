// The open note's name with its page counter: in the toolbar and the window's title, and on a line of its own in full
// screen, where the window has no title. The editor's layout owns both.
#pragma once

#include <QLabel>

class QToolButton;

namespace pavilune::editor {

class NoteTitle : public QWidget {
    Q_OBJECT

public:
    NoteTitle();

    void SetName(const QString& name);
    /// `current` counts from 1. Without pages, there is no counter.
    void SetPage(int current, int total);

signals:
    void NameTapped();
    void PageTapped();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetAppTitle();

    QToolButton* _name;
    QToolButton* _page;
};

class TitleTop : public QLabel {
public:
    TitleTop();

    void SetName(const QString& name) { setText(name); }
};

} // namespace pavilune::editor
