#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace perico {

class Behaviour;

// Pending delayed named calls of every behaviour. Calls due in one frame run in
// the order they were scheduled; a call whose behaviour is gone is dropped.
class DelayedCalls {
  public:
    void schedule(Behaviour& target, const std::string& name, double due);
    void cancel(const Behaviour& target, const std::string& name);
    void cancelAll(const Behaviour& target);
    bool isPending(const Behaviour& target, const std::string& name) const;
    bool isPending(const Behaviour& target) const;

    // Runs every call due at `now` that was scheduled before this pass began;
    // calls scheduled while it runs wait for the next frame.
    void runDue(double now, const std::function<void(Behaviour&, const std::string&)>& run);

    std::size_t size() const { return pending_.size(); }

  private:
    struct Entry {
        Ref<Behaviour> target;
        std::string name;
        double due;
        std::uint64_t sequence;
        bool done = false; // ran or was cancelled while its frame's calls ran
    };
    // Frame times are sums of 1/60; a call due "exactly" at a frame must not slip to the next.
    static constexpr double tolerance = 1e-7;

    void prune();
    template <class Match> void cancelWhere(Match match);
    template <class Match> bool anyWhere(Match match) const;

    std::vector<Entry> pending_;
    std::vector<Entry> running_;
    std::uint64_t nextSequence_ = 0;
};

} // namespace perico
