#pragma once

#include "platform/services/ReviewInfo.h"

#include <functional>
#include <memory>

namespace perico {

// The app store's in-app review prompt. A request answers with an error code
// (noError when it worked) and, without an error, what launching the flow needs.
class ReviewService {
  public:
    enum ErrorCode { noError = 0, unavailable = 1 };
    using Requested = std::function<void(int errorCode, std::shared_ptr<const ReviewInfo> info)>;

    virtual ~ReviewService() = default;

    virtual void requestReviewFlow(Requested requested) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace perico
