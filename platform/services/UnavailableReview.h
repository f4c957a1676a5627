#pragma once

#include "platform/services/ReviewService.h"

namespace perico {

// The review service of a platform without an app store (the desktop): every
// request answers that no review flow is available.
class UnavailableReview : public ReviewService {
  public:
    void requestReviewFlow(Requested requested) override;
    // Never reached: no request succeeds, so there is nothing to launch.
    void launchReviewFlow(const ReviewInfo&) override {}
};

} // namespace perico
