#include "editor/controls/note_title.h"

#include "editor/page/command.h"
#include "platform/ui/builders.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QHBoxLayout>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace pavilune::editor {
namespace {

constexpr int WidestName = 360;
/// Enough of the name to know the note by, and the page counter.
constexpr int LeastWidth = 140;

/// Shows its text as it is, or as much of it as there is room for.
class TextButton : public IconButton {
public:
    TextButton(const QString& name, const QKeySequence& key) : IconButton(QIcon(), name, key)
    {
        setText({});
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 2 * Metrics::Spacing, Metrics::Target};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        painter.setPen(Theme::Colors().text);
        painter.drawText(rect(), Qt::AlignCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - Metrics::Spacing));
    }
};

} // namespace

NoteTitle::NoteTitle()
    : _name(new TextButton(InfoOf(Command::SaveAs).Text(), InfoOf(Command::SaveAs).Shortcut())),
      _page(new TextButton(Dictionary::GetString("ShowPageList"), {}))
{
    QFont bold = _name->font();
    bold.setWeight(QFont::DemiBold);
    _name->setFont(bold);
    _name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    _name->setMaximumWidth(WidestName);

    auto* row = NewFlushLayout<QHBoxLayout>(this);
    row->addWidget(_name);
    row->addWidget(_page);
    row->addStretch();
    setMinimumWidth(LeastWidth);
    connect(_name, &QToolButton::clicked, this, &NoteTitle::NameTapped);
    connect(_page, &QToolButton::clicked, this, &NoteTitle::PageTapped);
}

void NoteTitle::SetName(const QString& name)
{
    _name->setText(name);
    // To a button, an ampersand in its text would make the next letter a shortcut.
    _name->setShortcut({});
    SetAppTitle();
}

void NoteTitle::SetPage(int current, int total)
{
    // A note that is being opened has no pages until they have been found.
    _page->setText(total > 0 ? QString("(%1/%2)").arg(current).arg(total) : QString());
    _page->setVisible(total > 0);
    SetAppTitle();
}

void NoteTitle::showEvent(QShowEvent*)
{
    SetAppTitle();
}

void NoteTitle::SetAppTitle()
{
    if (isVisible() && !_name->text().isEmpty())
        window()->setWindowTitle(_page->text().isEmpty() ? _name->text() : _name->text() + ' ' + _page->text());
}

TitleTop::TitleTop()
{
    Theme::SetRole(this, Theme::Role::Toolbar);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setMargin(Metrics::Gap / 2);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hide();
}

} // namespace pavilune::editor
