// A modal card in the middle of the dimmed window, with a title, content and up to three buttons. Use it as it is, or
// derive from it. See Overlay for who owns it; most are locals of the coroutine that awaits them.
#pragma once

#include "platform/async/async.h"
#include "platform/ui/overlay.h"

#include <map>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace pavilune {

class Dialog : public Overlay {
    Q_OBJECT

public:
    /// Enter presses the primary button. Escape presses the cancel button, or the button of None, or else the
    /// secondary or only one.
    enum class Result { None, Primary, Secondary };

    explicit Dialog(const QString& title = {});

    void SetTitle(const QString& title);
    QString Title() const;
    /// A paragraph of plain text below the title.
    void SetText(const QString& text);
    QString Text() const;
    /// Takes `content`, and puts it below the text.
    void AddContent(QWidget* content);
    /// A button that closes the dialog with `result`.
    QPushButton* AddButton(Result result, const QString& text);
    /// Takes `button`, which does not close the dialog, and puts it at the far end of the row. Add the others first.
    void AddSideButton(QWidget* button);
    /// Makes Escape press this button instead: for a question whose primary answer is the harmless one.
    void SetEscapeButton(Result result) { _escapeButton = result; }
    /// Makes Escape, and closing the dialog from outside as the window manager does, press `button` of the content
    /// while it is shown. It need not close the dialog: it may be the Cancel of work that goes on until it has stopped.
    void SetCancelButton(QPushButton* button) { _cancelButton = button; }
    /// Keeps the card off this part of the window, in its coordinates, which shows what the dialog is about: the card
    /// goes beside it rather than in the middle, or where it covers least of it.
    void KeepClearOf(const QRect& area) { _clearOf = area; }
    /// Null when there is none.
    QPushButton* Button(Result result) const;

    /// Opens it over HostWindow().
    void Show();
    /// Shows it, and ends when it has closed: with None when no button did that.
    Task<Result> ShowAsync();
    void Finish(Result result);

protected:
    QRect PlaceCard(const QRect& room) const override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Null when Escape presses nothing.
    QPushButton* EscapeButton() const;

    QLabel* _title;
    QLabel* _text;
    QVBoxLayout* _body;
    QHBoxLayout* _buttonRow = nullptr;
    std::map<Result, QPushButton*> _buttons;
    Result _escapeButton = Result::None;
    QPointer<QPushButton> _cancelButton;
    QRect _clearOf;
    Result _result = Result::None;
};

} // namespace pavilune
