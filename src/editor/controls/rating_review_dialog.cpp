/*
 * Leads through two questions, where the first answer decides whether the second is about a rating
 * page or a feedback mail.
 */
#include "editor/controls/rating_review_dialog.h"

#include "platform/desktop/launcher.h"
#include "platform/desktop/product.h"
#include "platform/ui/dialog.h"
#include "services/dictionary.h"
#include "setting/rating_settings.h"

namespace pavilune::editor::RatingReviewDialog {
namespace {

using Dictionary::GetString;

constexpr Dialog::Result Yes = Dialog::Result::Primary;
constexpr Dialog::Result No = Dialog::Result::Secondary;

Task<Dialog::Result> AskAsync(QString questionKey, QString noKey, QString yesKey)
{
    Dialog dialog;
    dialog.SetText(GetString(questionKey));
    dialog.AddButton(No, GetString(noKey));
    dialog.AddButton(Yes, GetString(yesKey));
    co_return co_await dialog.ShowAsync();
}

// Encoding keeps an ampersand or line break in the translated texts from breaking up the link.
QUrl FeedbackMail()
{
    return QUrl("mailto:" + Product::FeedbackAddress() +
                "?subject=" + QUrl::toPercentEncoding(GetString("EmailSubject")) +
                "&body=" + QUrl::toPercentEncoding(GetString("EmailBody") + "\n\n\n"));
}

} // namespace

Task<> TryRequestAsync(std::function<bool()> isOnline)
{
    // The network is asked last, and only if the stored conditions hold.
    if (RatingSettings::HasRequestedRatingAlready() || !RatingSettings::AppLaunchedMultipleTimes() || !isOnline())
        co_return;
    // Noted before the first question, so that a dialog closed without an answer still counts as
    // the one request.
    RatingSettings::RequestedRating();

    // Neither answer comes when the window goes.
    const Dialog::Result enjoys = co_await AskAsync("EnjoyQuestion", "NotReally", "Yes");
    // The second dialog opens only after the matching first answer, since && stops early.
    if (enjoys == Yes && co_await AskAsync("RatingRequest", "NoThanks", "YesSure") == Yes)
        Launcher::Open(Product::RatingPage());
    if (enjoys == No && co_await AskAsync("FeedbackQuestion", "NoThanks", "YesSure") == Yes)
        Launcher::Open(FeedbackMail());
}

} // namespace pavilune::editor::RatingReviewDialog
