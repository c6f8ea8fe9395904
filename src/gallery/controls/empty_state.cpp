/*
 * Stacks a painted drawing, a title, a text and a button in one column. Set can be called
 * repeatedly to change the words and the action behind the button, while the click handler is
 * connected once and looks up the action at the click.
 */
#include "gallery/controls/empty_state.h"

#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace pavilune::gallery {
namespace {

/// Two ruled sheets, and a flourish of ink on the upper one.
class Drawing : public QWidget {
public:
    Drawing() { setFixedSize(200, 170); }

private:
    void paintEvent(QPaintEvent*) override
    {
        const Theme::Palette& colors = Theme::Colors();
        const QRectF sheet(-48, -62, 96, 124);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Starts 14 left of the centre, as the second sheet is drawn further right.
        painter.translate(QRectF(rect()).center() - QPointF(14, 0));
        // The turns add up in the painter: the first sheet lies at -11 degrees, the second at -11
        // + 17 = 6. The lines and the ink that follow use the second one's coordinates.
        for (const qreal angle : {-11, 17}) {
            painter.rotate(angle);
            Theme::PaintShadow(painter, sheet, Metrics::Radius, 10);
            painter.setPen(colors.border);
            painter.setBrush(angle < 0 ? colors.accentSoft : colors.surface);
            painter.drawRoundedRect(sheet, Metrics::Radius, Metrics::Radius);
            if (angle < 0)
                painter.translate(26, 7);
        }
        painter.setPen(colors.outline);
        for (int y = -16; y <= 44; y += 20)
            painter.drawLine(-34, y, 34, y);

        // Five curves, each starting where the last one ended, from x = -32 to 32 and so within
        // the sheet's 48 on either side.
        QPainterPath ink({-32, -22});
        ink.cubicTo(-16, -34, -12, -52, -20, -48);
        ink.cubicTo(-28, -44, -24, -14, -10, -24);
        ink.cubicTo(2, -33, -2, -40, -6, -35);
        ink.cubicTo(-10, -28, 0, -15, 10, -27);
        ink.cubicTo(18, -36, 14, -16, 32, -26);
        painter.strokePath(ink, QPen(colors.accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
};

} // namespace

EmptyState::EmptyState() : _title(new QLabel), _text(new QLabel), _button(new QPushButton)
{
    Theme::SetRole(_title, Theme::Role::Title);
    Theme::SetRole(_button, Theme::Role::Primary);
    _text->setForegroundRole(QPalette::PlaceholderText);
    _text->setWordWrap(true);
    _text->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(QMargins() + Metrics::Margin);
    column->setSpacing(Metrics::Spacing);
    // Spare height is split 2 to 3: of 100 pixels 40 go above, so the column sits a little high.
    column->addStretch(2);
    column->addWidget(new Drawing, 0, Qt::AlignHCenter);
    column->addWidget(_title, 0, Qt::AlignHCenter);
    column->addWidget(_text);
    column->addSpacing(Metrics::Padding);
    column->addWidget(_button, 0, Qt::AlignHCenter);
    column->addStretch(3);
    // Needs an action. Set hides the button when it is given none.
    connect(_button, &QPushButton::clicked, this, [this] { _remedy->trigger(); });
}

void EmptyState::Set(const QString& titleKey, const QString& textKey, QAction* remedy)
{
    _title->setText(Dictionary::GetString(titleKey));
    _text->setText(Dictionary::GetString(textKey));
    _remedy = remedy;
    _button->setVisible(remedy);
    if (remedy)
        _button->setText(remedy->text());
}

} // namespace pavilune::gallery
