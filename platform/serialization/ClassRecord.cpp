/*
 * Looks up a record's members by name.
 */
#include "platform/serialization/ClassRecord.h"

#include <algorithm>

namespace perico {

const ClassMember* ClassRecord::find(std::string_view name, std::size_t likely) const {
    // A wrong or too large guess costs only the full search below.
    if (likely < members.size() && members[likely].name == name) return &members[likely];
    auto found =
        std::find_if(members.begin(), members.end(), [&](const ClassMember& m) { return m.name == name; });
    // Points into members, so changing that vector can invalidate it.
    return found == members.end() ? nullptr : &*found;
}

} // namespace perico
