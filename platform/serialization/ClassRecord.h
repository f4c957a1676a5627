#pragma once

#include "platform/serialization/ClassMember.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace perico {

// One object of a class: its name and its members in declaration order. This is
// what the record writer writes as a message's root and what the reader gives back.
struct ClassRecord {
    std::string className;
    std::vector<ClassMember> members;

    // The member of that name, looked for first at `likely` (where a writer of the
    // same class puts it), then everywhere.
    const ClassMember* find(std::string_view name, std::size_t likely = 0) const;
};

} // namespace perico
