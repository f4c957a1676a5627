#pragma once

#include "platform/serialization/ClassMember.h"

#include <string>
#include <string_view>
#include <vector>

namespace perico {

// One object of a class: its name and its members in declaration order. This is
// what the record writer writes as a message's root and what the reader gives back.
struct ClassRecord {
    std::string className;
    std::vector<ClassMember> members;

    const ClassMember* find(std::string_view name) const;
};

} // namespace perico
