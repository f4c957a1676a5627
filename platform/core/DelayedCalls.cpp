/*
 * Holds delayed calls in pending_ until runDue() moves the due ones to running_ and runs them
 * there. Cancelling and asking cover both lists, so a call can still be stopped by one that runs
 * before it in the same frame.
 */
#include "platform/core/DelayedCalls.h"

#include "platform/core/Behaviour.h"

#include <algorithm>

namespace perico {

void DelayedCalls::schedule(Behaviour& target, const std::string& name, double due) {
    pending_.push_back({Ref<Behaviour>(target), name, due, nextSequence_++});
}

template <class Match> void DelayedCalls::cancelWhere(Match match) {
    std::erase_if(pending_, match);
    // Flagged and not erased, because runDue() may be walking running_ by index.
    for (Entry& entry : running_)
        if (match(entry)) entry.done = true;
}

template <class Match> bool DelayedCalls::anyWhere(Match match) const {
    auto live = [&](const Entry& e) { return !e.done && match(e); };
    return std::any_of(pending_.begin(), pending_.end(), live) ||
           std::any_of(running_.begin(), running_.end(), live);
}

void DelayedCalls::cancel(const Behaviour& target, const std::string& name) {
    cancelWhere([&](const Entry& e) { return e.target.get() == &target && e.name == name; });
}

void DelayedCalls::cancelAll(const Behaviour& target) {
    cancelWhere([&](const Entry& e) { return e.target.get() == &target; });
}

bool DelayedCalls::isPending(const Behaviour& target, const std::string& name) const {
    return anyWhere([&](const Entry& e) { return e.target.get() == &target && e.name == name; });
}

bool DelayedCalls::isPending(const Behaviour& target) const {
    return anyWhere([&](const Entry& e) { return e.target.get() == &target; });
}

void DelayedCalls::runDue(double now, const std::function<void(Behaviour&, const std::string&)>& run) {
    prune();
    std::vector<Entry> later;
    // Splitting keeps the scheduling order whatever the due times: at 2.0, a call due at 2.0 and
    // scheduled first runs before one due at 1.9.
    for (Entry& entry : pending_)
        (entry.due <= now + tolerance ? running_ : later).push_back(std::move(entry));
    pending_ = std::move(later);
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Entry& entry = running_[i];
        if (entry.done) continue;
        // Set before the call, so an operation asking isPending() does not find the call it is
        // running in.
        entry.done = true;
        if (Behaviour* target = entry.target.get()) run(*target, std::string(entry.name));
    }
    running_.clear();
}

void DelayedCalls::prune() {
    std::erase_if(pending_, [](const Entry& e) { return !e.target; });
}

} // namespace perico
