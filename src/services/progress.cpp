/*
 * Keeps at most one piece of work at a time and puts a ring or a bar on screen only once it has
 * lasted for BusyRing::Delay. The state of the bar lives in Work and not in the dialog, so steps
 * and messages count from the start and are filled in when the dialog appears. Changes to the bar
 * do nothing while no work is open or when it shows only a ring. Nothing here is locked, so it
 * belongs to the UI thread; a worker reports through StepFromWorker.
 */
#include "services/progress.h"

#include "platform/ui/busy_ring.h"
#include "platform/ui/dialog.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace pavilune::Progress {
namespace {

using namespace std::chrono_literals;

constexpr QSize BarSize(500, 20);
constexpr int RingSide = 100;
constexpr int CancelMargin = 20;

struct Bar {
    int maximum = 0;
    int value = 0;
    QString message;
    bool interruptible = false;
    bool cancelled = false;
};

// Kept outside the work, so it can still be read after Hide. Starting new work clears it.
bool interrupted = false;
// The number of living Scopes.
int scopes = 0;

class ProgressDialog : public Dialog {
public:
    explicit ProgressDialog(bool withBar)
    {
        setObjectName("Progress");
        if (withBar)
            AddBar();
        else
            AddContent(new BusyRing(RingSide, 0ms));
    }

    void Update(const Bar& bar)
    {
        // The maximum goes first, because QProgressBar ignores a value outside its range. For the
        // same reason surplus steps are capped: 12 of 10 is shown as 10.
        _bar->setMaximum(bar.maximum);
        _bar->setValue(qMin(bar.value, bar.maximum));
        _message->setText(bar.message);
        // An empty line would leave the bar off the middle.
        _message->setVisible(!bar.message.isEmpty());
        _cancel->setVisible(bar.interruptible);
        // A click only greys the button, since the work runs on until it asks Interrupted itself.
        _cancel->setEnabled(!bar.cancelled);
    }

private:
    void AddBar()
    {
        _bar = new QProgressBar;
        _bar->setFixedWidth(BarSize.width());
        _bar->setTextVisible(false);
        _message = new QLabel;
        _message->setTextFormat(Qt::PlainText);
        _message->setWordWrap(true);
        _message->setAlignment(Qt::AlignCenter);
        _cancel = new QPushButton(Dictionary::GetString("Cancel"));
        Theme::SetRole(_cancel, Theme::Role::Primary);
        connect(_cancel, &QPushButton::clicked, this, &Cancel);
        SetCancelButton(_cancel);

        auto* content = new QWidget;
        auto* stack = new QVBoxLayout(content);
        stack->setContentsMargins(0, BarSize.height() / 2, 0, BarSize.height() / 2);
        stack->setSpacing(CancelMargin);
        stack->addWidget(_bar);
        stack->addWidget(_message);
        stack->addWidget(_cancel, 0, Qt::AlignCenter);
        AddContent(content);
    }

    QProgressBar* _bar = nullptr;
    QLabel* _message = nullptr;
    QPushButton* _cancel = nullptr;
};

/// Lasts from Show to Hide. The dialog is built only when the work turns out to be slow.
class Work : public QObject {
public:
    // The timer repeats, so a Reveal that found a question in the way is tried again at the next
    // tick. Once the dialog exists, further ticks do nothing.
    explicit Work(std::optional<Bar> bar) : QObject(qApp), _bar(std::move(bar)) { startTimer(BusyRing::Delay); }

    ~Work() override
    {
        if (!_dialog)
            return;
        _dialog->Close();
        // Deleted from the event loop and not here, so that the work may end even within a handler
        // of the dialog.
        _dialog->deleteLater();
    }

    bool IsOnScreen() const { return _dialog; }

    void Reveal()
    {
        // It must not cover a question that the work is waiting on.
        if (_dialog || qobject_cast<Dialog*>(Overlay::Top()) || QApplication::activeModalWidget())
            return;
        _dialog = new ProgressDialog(_bar.has_value());
        if (_bar)
            _dialog->Update(*_bar);
        _dialog->Show();
    }

    void Change(const std::function<void(Bar&)>& change)
    {
        if (!_bar)
            return;
        change(*_bar);
        if (_dialog)
            _dialog->Update(*_bar);
    }

private:
    void timerEvent(QTimerEvent*) override { Reveal(); }

    std::optional<Bar> _bar;
    QPointer<ProgressDialog> _dialog;
};

// Becomes null by itself when the work is deleted, so a second Hide does no harm.
QPointer<Work> work;

void ChangeBar(const std::function<void(Bar&)>& change)
{
    if (work)
        work->Change(change);
}

} // namespace

void Show(int maximum)
{
    if (maximum <= 0)
        return;
    // Must be read before Hide deletes the old work. If its dialog was visible, the new one
    // appears at once and not after another delay.
    const bool wasOnScreen = work && work->IsOnScreen();
    Hide();
    interrupted = false;
    work = new Work(Bar{.maximum = maximum});
    if (wasOnScreen)
        work->Reveal();
}

void Show()
{
    // A ring never replaces open work: a bar that is already running stays, and so does its
    // cancellation.
    if (work)
        return;
    interrupted = false;
    work = new Work(std::nullopt);
}

void Hide()
{
    delete work;
}

bool IsOpen()
{
    return work;
}

void Step()
{
    ChangeBar([](Bar& bar) { ++bar.value; });
}

void StepFromWorker()
{
    // From another thread the call is queued to the one where qApp lives. Each call adds one, so
    // the order in which they arrive does not matter.
    QMetaObject::invokeMethod(qApp, [] { Step(); });
}

void Step(int value)
{
    // Capturing by reference is fine, as the change runs before ChangeBar returns.
    ChangeBar([&](Bar& bar) { bar.value = value; });
}

void Step(int value, const QString& message)
{
    Step(value);
    Message(message);
}

void Message(const QString& text)
{
    ChangeBar([&](Bar& bar) { bar.message = text; });
}

void EnableInterrupt()
{
    ChangeBar([](Bar& bar) { bar.interruptible = true; });
}

void Cancel()
{
    // Takes effect only for a bar on which EnableInterrupt was called. Change then updates the
    // dialog, which disables the button.
    ChangeBar([](Bar& bar) {
        if (!bar.interruptible)
            return;
        bar.cancelled = true;
        interrupted = true;
    });
}

bool Interrupted()
{
    return interrupted;
}

Scope::Scope()
{
    Show();
    ++scopes;
}

Scope::Scope(int maximum)
{
    // Work with no steps shows nothing, but must not inherit the cancellation of the work before it.
    if (!work)
        interrupted = false;
    Show(maximum);
    ++scopes;
}

Scope::~Scope()
{
    // Only the last Scope hides the work. A bar opened by a Scope within another takes the count
    // from 1 to 2; when the inner one ends it is 1 again, and the bar stays until the outer one
    // ends too.
    if (--scopes == 0)
        Hide();
}

} // namespace pavilune::Progress
