/*
 * Nests copying contexts per thread through previous_ and runs the noted fixups once the copies
 * are mapped.
 */
#include "platform/core/CloneContext.h"

namespace perico {

thread_local CloneContext* CloneContext::active_ = nullptr;

CloneContext::CloneContext() : previous_(active_) {
    active_ = this;
}

CloneContext::~CloneContext() {
    // After finish() this context is no longer active, so nothing is restored twice.
    if (active_ == this) active_ = previous_;
}

Tracked* CloneContext::copyOf(const Tracked* original) const {
    auto found = copies_.find(original);
    return found == copies_.end() ? nullptr : found->second;
}

void CloneContext::finish() {
    active_ = previous_;
    for (auto& fixup : fixups_)
        fixup(*this);
    fixups_.clear();
}

} // namespace perico
