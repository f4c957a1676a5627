#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace perico {

class Tracked;

// While a template object is copied, every Ref copied with its components is
// noted here; once all copies exist, Refs that pointed inside the template are
// pointed at the matching copies, so a copied card refers to its own text.
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active() { return active_; }

    void map(const Tracked* original, Tracked* copy) { copies_[original] = copy; }
    Tracked* copyOf(const Tracked* original) const;
    void deferFixup(std::function<void(const CloneContext&)> fixup) { fixups_.push_back(std::move(fixup)); }

    // Points the noted Refs at the copies and ends the context.
    void finish();

  private:
    static thread_local CloneContext* active_;
    CloneContext* previous_;
    std::unordered_map<const Tracked*, Tracked*> copies_;
    std::vector<std::function<void(const CloneContext&)>> fixups_;
};

} // namespace perico
