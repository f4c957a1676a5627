#pragma once

#include "platform/serialization/ClassMember.h"

#include <span>
#include <string_view>

namespace perico {

// What NrbfReader gives a message's root object to when no ClassRecord is wanted:
// the class name and every declared member in order, its value resolved
// (std::monostate for null), all at once when the message has been read whole.
// The views last only for the call; the values may be moved from. A receiver
// throws NrbfError to refuse what it is given.
class ClassReceiver {
  public:
    struct Member {
        std::string_view name;
        MemberType type;
        MemberValue value;
    };

    virtual ~ClassReceiver() = default;
    virtual void receive(std::string_view className, std::span<Member> members) = 0;
};

} // namespace perico
