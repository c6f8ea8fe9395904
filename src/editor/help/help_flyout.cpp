/*
 * Opens a flyout with the program's logo, name, version and mail address, and a button that starts
 * a message with the subject filled in.
 */
#include "editor/help/help_flyout.h"

#include "platform/async/async.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/product.h"
#include "platform/ui/builders.h"
#include "platform/ui/flyout.h"
#include "platform/ui/glyph.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pavilune::help::HelpFlyout {
namespace {

constexpr int LogoSide = 56;

QString VersionText()
{
    return "version " + Product::Version().toString();
}

QUrl QuestionMail()
{
    QString subject = QString("Questions on %1 (%2)").arg(Product::Name(), VersionText());
    // Spaces are not allowed in a URL, so "Questions on Notes (version 1.2)" becomes
    // "Questions%20on%20Notes%20(version%201.2)".
    return QUrl("mailto:" + Product::FeedbackAddress() + "?Subject=" + subject.replace(' ', "%20"));
}

} // namespace

void Show(QWidget* target)
{
    auto* logo = new QLabel;
    logo->setPixmap(Theme::AppIcon().pixmap(QSize(LogoSide, LogoSide), target->devicePixelRatio()));
    auto* mail = new QPushButton(GlyphIcon(Glyph::Mail), ' ' + Dictionary::GetString("HelpFlyout/Mail"));
    // Without this the name would carry the space that sets the text off from the icon.
    mail->setAccessibleName(Dictionary::GetString("HelpFlyout/Mail"));

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(QMargins() + Metrics::Gap);
    grid->setHorizontalSpacing(Metrics::Padding);
    // The gaps come from the empty rows 2 and 4 instead, so that name and version stay close
    // together.
    grid->setVerticalSpacing(0);
    // The logo spans the rows of name and version, which are aligned towards each other and meet
    // beside its middle.
    grid->addWidget(logo, 0, 0, 2, 1);
    grid->addWidget(NewLabel(Product::Name(), Theme::Role::Title), 0, 1, Qt::AlignBottom);
    grid->addWidget(NewLabel(VersionText(), Theme::Role::Caption), 1, 1, Qt::AlignTop);
    grid->setRowMinimumHeight(2, Metrics::Padding);
    grid->addWidget(mail, 3, 0, 1, 2);
    grid->addWidget(NewLabel(Product::FeedbackAddress(), Theme::Role::Caption), 5, 0, 1, 2, Qt::AlignHCenter);
    grid->setRowMinimumHeight(4, Metrics::Spacing);
    grid->setColumnStretch(1, 1);

    Flyout* flyout = Flyout::Open(content, target);
    // The flyout is the context, so the connection ends with it. It closes before the mail program
    // is opened, and nothing touches it afterwards.
    QObject::connect(mail, &QPushButton::clicked, flyout, [flyout] {
        flyout->Close();
        Guarded([] { Launcher::Open(QuestionMail()); });
    });
}

} // namespace pavilune::help::HelpFlyout
