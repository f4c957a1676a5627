/*
 * Turns a Data into a class record or a binary NRBF message, and back. Both directions go through
 * eachMember, so names, types and order are set in a single place and the layout is derived from
 * it. Writing a record copies the fields, while writing a message only takes views of them.
 * Reading either form ends in Receiver, which checks the class name and each member's type before
 * moving the values into a new Data; a mismatch throws NrbfError.
 */
#include "Scripts/SaveOpenPlayerData/Data.h"

#include "platform/serialization/ClassReceiver.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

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
    // An empty optional becomes a default MemberValue; on the way back, fromValue turns a
    // monostate into an empty optional.
    return field ? MemberValue(*field) : MemberValue();
}

// Built in place: a view returned by value and copied costs more than the rest of its writing.
template <typename T> void setView(MemberView& view, const T& field) {
    view.emplace<T>(field);
}
template <typename T> void setView(MemberView& view, const std::optional<T>& field) {
    // The view points into the Data being written, which must stay unchanged until the writer is
    // done. An empty optional leaves the view as it was constructed.
    if (field) view.emplace<const T*>(&*field);
}

// Takes the value over when the member's value is of the field's type.
template <typename T> bool fromValue(MemberValue& value, T& field) {
    T* held = std::get_if<T>(&value);
    if (held) field = std::move(*held);
    return held != nullptr;
}
template <typename T> bool fromValue(MemberValue& value, std::optional<T>& field) {
    // A null is accepted for an optional field and clears it. For the other fields the overload
    // above finds no value of their type and reports failure.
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
    // A new member needs its line here and a matching memberCount. The order matters too:
    // layout(), the views of toMessage and the lookup in Receiver all pair members by their
    // position in this list.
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

// Members are matched by name, looked for first where this class declares them
// (a message of the known layout names them with the layout's own strings), and
// the fields take their values in one pass.
class Data::Receiver : public perico::ClassReceiver {
  public:
    void receive(std::string_view name, std::span<Member> members) override {
        if (name != ::className)
            throw perico::NrbfError("the stored object is a " + std::string(name) + ", not a " + ::className);
        const std::vector<ClassLayout::Member>& declared = layout().members();
        // Counts along with eachMember, so that declared[at] is the member being visited; this
        // holds because layout() is built by the same visit.
        std::size_t at = 0;
        eachMember(data, [&](const char* fieldName, MemberType fieldType, auto& field) {
            Member* given = find(members, declared[at].name, at);
            ++at;
            // A member that was not given leaves the field at its default, and given members with
            // unknown names are never looked at. Only a wrong type is an error.
            if (!given) return;
            if (!(given->type == fieldType) || !fromValue(given->value, field))
                throw perico::NrbfError(std::string("the member ") + fieldName + " has another type");
        });
    }

    Data data;

  private:
    static Member* find(std::span<Member> members, const std::string& name, std::size_t likely) {
        // Members in declaration order match here without a search. Comparing the pointers first
        // spares comparing the characters when the name is the layout's own string.
        if (likely < members.size() &&
            (members[likely].name.data() == name.data() || members[likely].name == name))
            return &members[likely];
        auto found =
            std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
        return found == members.end() ? nullptr : &*found;
    }
};

const ClassLayout& Data::layout() {
    // Built once, on the first call, and kept for the whole run, so references to it and to its
    // names stay valid.
    static const ClassLayout known = [] {
        std::vector<ClassLayout::Member> members;
        Data any;
        eachMember(any, [&](const char* name, MemberType type, const auto&) {
            members.push_back({name, type});
        });
        // toMessage sizes its array of views by memberCount and fills it without checking; a count
        // that is too small would write past its end, so a difference stops here.
        if (members.size() != memberCount)
            throw std::logic_error("Data::memberCount does not count the members");
        return ClassLayout(className, std::move(members), libraryName);
    }();
    return known;
}

ClassRecord Data::toRecord() const {
    ClassRecord record{className, {}};
    record.members.reserve(memberCount);
    eachMember(*this, [&](const char* name, MemberType type, const auto& field) {
        record.members.push_back(ClassMember{name, type, toValue(field)});
    });
    return record;
}

Data Data::fromRecord(const ClassRecord& record) {
    std::vector<Receiver::Member> members;
    members.reserve(record.members.size());
    // The values are copied because the record is const, while the receiver moves out of what it
    // is given.
    for (const ClassMember& member : record.members)
        members.push_back({member.name, member.type, member.value});
    Receiver receiver;
    receiver.receive(record.className, members);
    return std::move(receiver.data);
}

std::vector<std::uint8_t> Data::toMessage() const {
    std::array<MemberView, memberCount> values;
    std::size_t at = 0;
    // Each view lands at its member's position in layout(), which is how the writer can pair the
    // two.
    eachMember(*this, [&](const char*, MemberType, const auto& field) { setView(values[at++], field); });
    return perico::NrbfWriter::write(layout(), values);
}

Data Data::fromMessage(std::span<const std::uint8_t> bytes) {
    Receiver receiver;
    // Handing over the layout lets a message that matches it name its members with the layout's
    // strings, the quick case of Receiver::find.
    perico::NrbfReader::read(bytes, receiver, &layout());
    return std::move(receiver.data);
}
