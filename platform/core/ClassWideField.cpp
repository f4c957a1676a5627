#include "platform/core/ClassWideField.h"

#include <algorithm>
#include <vector>

namespace perico {

namespace {

// Made on the first field's construction, so it outlives every field.
std::vector<ClassWideField*>& fields() {
    static std::vector<ClassWideField*> all;
    return all;
}

} // namespace

ClassWideField::ClassWideField() {
    fields().push_back(this);
}

ClassWideField::~ClassWideField() {
    std::erase(fields(), this);
}

void ClassWideField::resetAll() {
    for (ClassWideField* field : fields())
        field->reset();
}

} // namespace perico
