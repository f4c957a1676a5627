#include "Scripts/SaveOpenPlayerData/Data.h"

#include "platform/serialization/NrbfError.h"

using perico::ClassMember;
using perico::ClassRecord;
using perico::MemberType;
using perico::MemberValue;
using perico::PrimitiveType;

namespace {

constexpr const char* className = "Data";

template <typename T> MemberValue toValue(const T& field) {
    return field;
}
template <typename T> MemberValue toValue(const std::optional<T>& field) {
    return field ? MemberValue(*field) : MemberValue();
}

template <typename T> bool fromValue(const MemberValue& value, T& field) {
    const T* held = std::get_if<T>(&value);
    if (held) field = *held;
    return held != nullptr;
}
template <typename T> bool fromValue(const MemberValue& value, std::optional<T>& field) {
    if (std::holds_alternative<std::monostate>(value)) {
        field.reset();
        return true;
    }
    const T* held = std::get_if<T>(&value);
    if (held) field = *held;
    return held != nullptr;
}

} // namespace

// The one list of the members, in declaration order, shared by writing and reading.
template <typename Self, typename Visit> void Data::eachMember(Self& data, Visit&& visit) {
    visit("_bo", MemberType::primitiveOf(PrimitiveType::Boolean), data._bo);
    visit("_by", MemberType::primitiveOf(PrimitiveType::Byte), data._by);
    visit("_do", MemberType::primitiveOf(PrimitiveType::Double), data._do);
    visit("_fl", MemberType::primitiveOf(PrimitiveType::Single), data._fl);
    visit("_in", MemberType::primitiveOf(PrimitiveType::Int32), data._in);
    visit("_st", MemberType::string(), data._st);
    visit("aBo", MemberType::arrayOf(PrimitiveType::Boolean), data.aBo);
    visit("aBy", MemberType::arrayOf(PrimitiveType::Byte), data.aBy);
    visit("aDo", MemberType::arrayOf(PrimitiveType::Double), data.aDo);
    visit("aFl", MemberType::arrayOf(PrimitiveType::Single), data.aFl);
    visit("aIn", MemberType::arrayOf(PrimitiveType::Int32), data.aIn);
    visit("aSt", MemberType::stringArray(), data.aSt);
}

ClassRecord Data::toRecord() const {
    ClassRecord record{className, {}};
    std::size_t count = 0;
    eachMember(*this, [&](const char*, MemberType, const auto&) { ++count; });
    record.members.reserve(count);
    eachMember(*this, [&](const char* name, MemberType type, const auto& field) {
        record.members.push_back(ClassMember{name, type, toValue(field)});
    });
    return record;
}

Data Data::fromRecord(const ClassRecord& record) {
    if (record.className != className)
        throw perico::NrbfError("the stored object is a " + record.className + ", not a " + className);
    Data data;
    std::size_t index = 0;
    eachMember(data, [&](const char* name, MemberType type, auto& field) {
        const ClassMember* member = record.find(name, index++);
        if (!member) return;
        if (!(member->type == type) || !fromValue(member->value, field))
            throw perico::NrbfError(std::string("the member ") + name + " has another type");
    });
    return data;
}
