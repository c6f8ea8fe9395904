/*
 * Puts a title, a wrapped text and two buttons into a flyout, and gives the key of the clicked
 * button once the flyout has closed. The click handlers write the answer into a local of the
 * waiting coroutine and then close the flyout, which lets the coroutine go on.
 */
#include "editor/controls/message.h"

#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pavilune::editor::Message {
namespace {

using Dictionary::GetString;

constexpr int Width = 340;

QWidget* NewContent(const QString& titleKey, const QString& textKey, QLayout* buttons)
{
    auto* title = NewLabel(GetString(titleKey), Theme::Role::Title);
    auto* text = new QLabel(GetString(textKey));
    text->setWordWrap(true);

    auto* content = new QWidget;
    content->setFixedWidth(Width);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(QMargins() + Metrics::Gap);
    column->setSpacing(Metrics::Padding);
    column->addWidget(title);
    column->addWidget(text);
    column->addLayout(buttons);
    return content;
}

} // namespace

Task<QString> ShowAsync(QWidget* anchor, QString titleKey, QString textKey, QString firstKey, QString secondKey)
{
    // Stays empty unless a button is clicked, which is how the caller tells a dismissal from an
    // answer.
    QString answer;
    auto* buttons = new QHBoxLayout;
    // The content takes the button row while it is still empty: the handlers that addButton
    // connects need the flyout, so it has to exist first.
    Flyout flyout(NewContent(titleKey, textKey, buttons));
    const auto addButton = [&](const QString& key) {
        auto* button = new QPushButton(GetString(key));
        button->setAutoDefault(true);
        buttons->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &flyout, [&answer, &flyout, key] {
            answer = key;
            flyout.Close();
        });
        return button;
    };
    addButton(firstKey);
    QPushButton* recommended = addButton(secondKey);
    Theme::SetRole(recommended, Theme::Role::Primary);
    recommended->setFocus();

    co_await flyout.ShowAsync(anchor);
    co_return answer;
}

} // namespace pavilune::editor::Message
