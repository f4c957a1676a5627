#pragma once

#include <memory>

namespace perico {

// Something a Ref can point at: objects and their components. Destruction
// expires the anchor, and every Ref to it then reads as empty. A copy gets an
// anchor of its own.
class Tracked {
  public:
    Tracked() : anchor_(std::make_shared<Tracked*>(this)) {}
    Tracked(const Tracked&) : anchor_(std::make_shared<Tracked*>(this)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    std::weak_ptr<Tracked*> anchor() const { return anchor_; }
    bool isAlive() const { return anchor_ != nullptr; }

  private:
    friend class Engine;
    void expire() { anchor_.reset(); }

    std::shared_ptr<Tracked*> anchor_;
};

} // namespace perico
