#pragma once

namespace perico {

// What the app store hands back for a review flow it agreed to show; only the
// review service that made it knows what is inside.
class ReviewInfo {
  public:
    virtual ~ReviewInfo() = default;
};

} // namespace perico
