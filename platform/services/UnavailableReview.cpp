/*
 * Answers a review request at once, with an error and null info.
 */
#include "platform/services/UnavailableReview.h"

namespace perico {

void UnavailableReview::requestReviewFlow(Requested requested) {
    if (requested) requested(unavailable, nullptr);
}

} // namespace perico
