// The program's name, version and addresses. The build sets them.
#pragma once

#include <QString>
#include <QUrl>
#include <QVersionNumber>

namespace pavilune::Product {

QString Name();
/// Major, minor and build.
QVersionNumber Version();

/// A mail address, without "mailto:".
QString FeedbackAddress();
QUrl ReleaseNotesPage();
QUrl RatingPage();

} // namespace pavilune::Product
