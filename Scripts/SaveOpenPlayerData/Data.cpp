#include "Scripts/SaveOpenPlayerData/Data.h"

#include "platform/serialization/ClassReceiver.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <algorithm>

using perico::ClassMember;
using perico::ClassRecord;
using perico::MemberField;
using perico::MemberType;
using perico::MemberValue;
using perico::MemberView;
using perico::PrimitiveType;

namespace {

constexpr const char* className = "Data";

template <typename T> MemberValue toValue(const T& field) {
    return field;
}
template <typename T> MemberValue toValue(const std::optional<T>& field) {
    return field ? MemberValue(*field) : MemberValue();
}

template <typename T> MemberView toView(const T& field) {
    return field;
}
template <typename T> MemberView toView(const std::optional<T>& field) {
    return field ? MemberView(&*field) : MemberView();
}

// Takes the value over when the member's value is of the field's type.
template <typename T> bool fromValue(MemberValue& value, T& field) {
    T* held = std::get_if<T>(&value);
    if (held) field = std::move(*held);
    return held != nullptr;
}
template <typename T> bool fromValue(MemberValue& value, std::optional<T>& field) {
    if (std::holds_alternative<std::monostate>(value)) {
        field.reset();
        return true;
    }
    T* held = std::get_if<T>(&value);
    if (held) field = std::move(*held);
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

// Members are matched by name, looked for first where this class declares them,
// and kept until the message has been read; then the fields take them in one pass.
class Data::Receiver : public perico::ClassReceiver {
  public:
    Receiver() : slots_(memberCount()) {}

    void className(std::string_view name, std::size_t) override {
        if (name != ::className)
            throw perico::NrbfError("the stored object is a " + std::string(name) + ", not a " + ::className);
    }

    void member(std::string_view name, MemberType type, MemberValue& value) override {
        std::size_t index = indexOf(name, next_++);
        if (index == slots_.size() || slots_[index].given) return;
        slots_[index] = {type, std::move(value), true};
    }

    Data data() {
        Data data;
        std::size_t at = 0;
        eachMember(data, [&](const char* fieldName, MemberType fieldType, auto& field) {
            Slot& slot = slots_[at++];
            if (!slot.given) return;
            if (!(slot.type == fieldType) || !fromValue(slot.value, field))
                throw perico::NrbfError(std::string("the member ") + fieldName + " has another type");
        });
        return data;
    }

  private:
    struct Slot {
        MemberType type;
        MemberValue value;
        bool given = false;
    };

    // The position of the member of that name (memberCount() for an unknown one).
    static std::size_t indexOf(std::string_view name, std::size_t likely) {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> all;
            Data any;
            eachMember(any, [&](const char* fieldName, MemberType, const auto&) { all.push_back(fieldName); });
            return all;
        }();
        if (likely < names.size() && names[likely] == name) return likely;
        return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    std::vector<Slot> slots_;
    std::size_t next_ = 0;
};

std::size_t Data::memberCount() {
    static const std::size_t count = [] {
        std::size_t all = 0;
        Data any;
        eachMember(any, [&](const char*, MemberType, const auto&) { ++all; });
        return all;
    }();
    return count;
}

ClassRecord Data::toRecord() const {
    ClassRecord record{className, {}};
    record.members.reserve(memberCount());
    eachMember(*this, [&](const char* name, MemberType type, const auto& field) {
        record.members.push_back(ClassMember{name, type, toValue(field)});
    });
    return record;
}

Data Data::fromRecord(const ClassRecord& record) {
    Receiver receiver;
    receiver.className(record.className, record.members.size());
    for (const ClassMember& member : record.members) {
        MemberValue value = member.value;
        receiver.member(member.name, member.type, value);
    }
    return receiver.data();
}

std::vector<std::uint8_t> Data::toMessage() const {
    std::vector<MemberField> fields;
    fields.reserve(memberCount());
    eachMember(*this, [&](const char* name, MemberType type, const auto& field) {
        fields.push_back({name, type, toView(field)});
    });
    return perico::NrbfWriter::write(className, fields, libraryName);
}

Data Data::fromMessage(std::span<const std::uint8_t> bytes) {
    Receiver receiver;
    perico::NrbfReader::read(bytes, receiver);
    return receiver.data();
}
