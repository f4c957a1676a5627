#pragma once

#include "platform/serialization/ClassMember.h"

#include <cstddef>
#include <string_view>

namespace perico {

// What NrbfReader gives a message's root object to when no ClassRecord is wanted:
// the class name and member count, then each declared member in order with its value resolved
// (std::monostate for null). The views last only for the call; the value may be
// moved from. A receiver throws NrbfError to refuse what it is given.
class ClassReceiver {
  public:
    virtual ~ClassReceiver() = default;
    virtual void className(std::string_view name, std::size_t memberCount) = 0;
    virtual void member(std::string_view name, MemberType type, MemberValue& value) = 0;
};

} // namespace perico
