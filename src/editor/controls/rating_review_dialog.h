// Asks a regular user, once, whether they enjoy the program, and then for a rating or for feedback.
#pragma once

#include "platform/async/async.h"
#include "platform/desktop/network.h"

#include <functional>

namespace pavilune::editor::RatingReviewDialog {

/// Does nothing when it has asked before, when it is too early, or without a network.
Task<> TryRequestAsync(std::function<bool()> isOnline = Network::IsAvailable);

} // namespace pavilune::editor::RatingReviewDialog
