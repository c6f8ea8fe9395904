/*
 * Puts a text box above a row of options and buttons, and reports what the user does with them as
 * signals. The setters fill the widgets from outside. The closing button and Replace both end in
 * Close, which emits OnClose and hides the bar, whereas Escape hides it silently.
 */
#include "editor/controls/context/recognizer_toolbar.h"

#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle_switch.h"
#include "services/dictionary.h"
#include "services/message_service.h"
#include "sheet/clipboard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pavilune::editor {

namespace {

constexpr int TextHeight = 76;

} // namespace

RecognizerToolbar::RecognizerToolbar()
    : _textBox(new QPlainTextEdit),
      _languages(new QComboBox),
      _ignoreCasing(new ToggleSwitch(Dictionary::GetString("Recognizer/IgnoreCasing"))),
      _copyButton(new QPushButton(Dictionary::GetString("Recognizer/Copy"))),
      _replaceButton(new QPushButton(Dictionary::GetString("Recognizer/Replace")))
{
    Theme::SetRole(this, Theme::Role::Card);
    Theme::SetRole(_replaceButton, Theme::Role::Primary);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    _textBox->setAccessibleName(Dictionary::GetString("Recognizer/Text"));
    _textBox->setFixedHeight(TextHeight);
    // Tab moves on to the next control instead of being typed into the text.
    _textBox->setTabChangesFocus(true);
    _languages->setAccessibleName(Dictionary::GetString("Recognizer/Language"));
    _languages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* closeButton = new IconButton(Glyph::Close, Dictionary::GetString("Close"), Qt::Key_Escape);
    BuildLayout(closeButton);

    // QComboBox::activated comes from the user's choice and not from code, so SetLanguages and
    // SetSelectedLanguage don't raise OptionChanged through it.
    connect(_languages, &QComboBox::activated, this, &RecognizerToolbar::OptionChanged);
    connect(_ignoreCasing, &ToggleSwitch::clicked, this, &RecognizerToolbar::OptionChanged);
    connect(_copyButton, &QPushButton::clicked, this,
            [this] { Clipboard::CopyToExternalClipboard(_textBox->toPlainText()); });
    connect(_replaceButton, &QPushButton::clicked, this, &RecognizerToolbar::OnReplace);
    connect(closeButton, &IconButton::clicked, this, &RecognizerToolbar::Close);
}

// Also settles ownership: the widgets were created without a parent, and the bar becomes theirs
// once the row joins its layout.
void RecognizerToolbar::BuildLayout(QWidget* closeButton)
{
    auto* row = new QHBoxLayout;
    row->addWidget(_languages);
    row->addWidget(_ignoreCasing);
    row->addSpacing(Metrics::Margin);
    row->addWidget(_copyButton);
    row->addWidget(_replaceButton);
    row->addWidget(closeButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + Metrics::Spacing);
    column->setSpacing(Metrics::Spacing);
    column->addWidget(_textBox);
    column->addLayout(row);
}

void RecognizerToolbar::SetLanguages(const QStringList& names)
{
    // A new list replaces the old one, and with it the selection, so the language has to be
    // selected after this call.
    _languages->clear();
    _languages->addItems(names);
    if (names.isEmpty()) {
        Close();
        MessageService::ShowNoWait(Dictionary::GetString("NoRecognizerAvailable"));
    }
}

void RecognizerToolbar::SetSelectedLanguage(const QString& name)
{
    // A name that is not in the list leaves the selection as it was.
    _languages->setCurrentText(name);
}

QString RecognizerToolbar::GetSelectedLanguage() const
{
    // Empty while the list has no languages.
    return _languages->currentText();
}

void RecognizerToolbar::SetIgnoreCasing(bool ignore)
{
    _ignoreCasing->setChecked(ignore);
}

bool RecognizerToolbar::GetIgnoreCasing() const
{
    return _ignoreCasing->isChecked();
}

void RecognizerToolbar::SetText(const QString& text, bool isReading)
{
    _textBox->setPlainText(text);
    // A hint disables the text box too, so it can't be edited into something that looks like a
    // reading. The next real reading enables all three again.
    for (QWidget* widget : std::initializer_list<QWidget*>{_textBox, _copyButton, _replaceButton})
        widget->setEnabled(isReading);
}

void RecognizerToolbar::Escape()
{
    hide();
}

void RecognizerToolbar::Close()
{
    // Goes out before the bar hides, so a directly connected slot still finds it as it was.
    emit OnClose();
    hide();
}

// Replace is emitted before OnClose, so the receiver gets the text while the session is still
// open. The text goes out with its outer blanks, since trimming serves the test alone. A box with
// nothing but blanks just closes the bar.
void RecognizerToolbar::OnReplace()
{
    // Blanks alone would take the ink away and leave nothing to see.
    if (const QString text = _textBox->toPlainText(); !text.trimmed().isEmpty())
        emit Replace(text);
    Close();
}

} // namespace pavilune::editor
