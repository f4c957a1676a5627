/*
 * Builds a layout and, from its name and members, the opening bytes.
 */
#include "platform/serialization/ClassLayout.h"

#include "platform/serialization/NrbfWriter.h"

namespace perico {

// The opening reads the fields just moved into, so opening_ must stay declared after them.
ClassLayout::ClassLayout(std::string className, std::vector<Member> members, std::string_view libraryName)
    : className_(std::move(className)), members_(std::move(members)),
      opening_(NrbfWriter::opening(className_, members_, libraryName)) {}

} // namespace perico
