#include "Scripts/SaveOpenPlayerData/Data.h"

#include "platform/serialization/ClassReceiver.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <algorithm>
#include <array>
#include <memory_resource>

using perico::ClassLayout;
using perico::ClassMember;
using perico::ClassRecord;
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
    Receiver() : members_(layout().members()), slots_(members_.size(), &memory_) {}

    void className(std::string_view name, std::size_t) override {
        if (name != ::className)
            throw perico::NrbfError("the stored object is a " + std::string(name) + ", not a " + ::className);
    }

    void member(std::string_view name, MemberType type, MemberValue& value) override {
        std::size_t index = indexOf(name, next_++);
        if (index == slots_.size() || slots_[index].given) return;
        Slot& slot = slots_[index];
        slot.type = type;
        slot.value = std::move(value);
        slot.given = true;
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

    // The position of the member of that name (past the last for an unknown one).
    std::size_t indexOf(std::string_view name, std::size_t likely) const {
        // A message of the known layout names its members with the layout's own strings.
        if (likely < members_.size() && (members_[likely].name.data() == name.data() || members_[likely].name == name))
            return likely;
        auto found = std::find_if(members_.begin(), members_.end(),
                                  [&](const ClassLayout::Member& member) { return member.name == name; });
        return static_cast<std::size_t>(found - members_.begin());
    }

    const std::vector<ClassLayout::Member>& members_;

    // Room for the slots of the record's members, so that reading one allocates nothing more.
    std::array<std::byte, 1024> buffer_;
    std::pmr::monotonic_buffer_resource memory_{buffer_.data(), buffer_.size()};
    std::pmr::vector<Slot> slots_;
    std::size_t next_ = 0;
};

const ClassLayout& Data::layout() {
    static const ClassLayout known = [] {
        std::vector<ClassLayout::Member> members;
        Data any;
        eachMember(any, [&](const char* name, MemberType type, const auto&) { members.push_back({name, type}); });
        return ClassLayout(className, std::move(members), libraryName);
    }();
    return known;
}

std::size_t Data::memberCount() {
    return layout().members().size();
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
    std::array<std::byte, 512> buffer;
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());
    std::pmr::vector<MemberView> values(&memory);
    values.reserve(memberCount());
    eachMember(*this, [&](const char*, MemberType, const auto& field) { values.push_back(toView(field)); });
    return perico::NrbfWriter::write(layout(), values);
}

Data Data::fromMessage(std::span<const std::uint8_t> bytes) {
    Receiver receiver;
    perico::NrbfReader::read(bytes, receiver, &layout());
    return receiver.data();
}
