/*
 * Turns the macros that the build defines into Qt types, making a new value at each call.
 */
#include "platform/desktop/product.h"

namespace pavilune::Product {

QString Name()
{
    return PAVILUNE_NAME;
}

QVersionNumber Version()
{
    // "1.4.2" becomes the segments 1, 4 and 2.
    return QVersionNumber::fromString(QStringLiteral(PAVILUNE_VERSION));
}

QString FeedbackAddress()
{
    return PAVILUNE_FEEDBACK_ADDRESS;
}

QUrl ReleaseNotesPage()
{
    return QUrl(PAVILUNE_RELEASE_NOTES_PAGE);
}

QUrl RatingPage()
{
    return QUrl(PAVILUNE_RATING_PAGE);
}

} // namespace pavilune::Product
