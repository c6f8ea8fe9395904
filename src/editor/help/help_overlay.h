// The card that greets the user over the editor: the guide on the first run, later the question where to keep the
// notes until it is settled, or else the tip of a new version. The editor page owns it.
#pragma once

#include "editor/help/help_pages.h"
#include "platform/async/async.h"
#include "platform/ui/overlay.h"

#include <span>

class QLabel;
class QPushButton;

namespace pavilune::help {

class Illustration;
class PageDots;

class HelpOverlay : public Overlay {
    Q_OBJECT

public:
    /// There must be at least one page.
    explicit HelpOverlay(std::span<const HelpPage> pages);

    void Show(QWidget* window);

signals:
    /// The library is to move there.
    void LocationChosen(const QString& location);

protected:
    QRect PlaceCard(const QRect& room) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* BuildText();
    QLayout* BuildButtons();
    QPushButton* NewButton(const QString& text, std::function<void()> effect);

    /// Hides the overlay behind the last page.
    void ShowPage(int index);
    void Hide();

    Task<> SelectLocationAsync();
    Task<> SkipLocationAsync();
    void CompleteSettingUp();

    std::span<const HelpPage> _pages;
    int _currentIndex = 0;

    Illustration* _illustration;
    PageDots* _dots;
    QLabel* _title;
    QLabel* _text;
    QLabel* _explanation;
    QPushButton* _back = nullptr;
    QPushButton* _next = nullptr;
    QPushButton* _learnMore = nullptr;
    QPushButton* _skip = nullptr;
    QPushButton* _select = nullptr;
};

} // namespace pavilune::help
