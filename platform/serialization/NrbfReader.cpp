/*
 * Turns the bytes of one binary message into a class name and typed member values, handed to a
 * receiver in a single call. The work goes in two passes: the records are read in order, with
 * strings and arrays filed by id and members holding only references, and then the ids are sorted
 * and checked and the references replaced by values. The second pass is needed because a member
 * may name a record that comes later. Names and strings stay views into the message or the known
 * layout until they are copied out, so both must outlive the read. A budget proportional to the
 * message size limits how many elements it can ask for.
 */
#include "platform/serialization/NrbfReader.h"

#include "platform/core/Pmr.h"
#include "platform/serialization/NrbfInput.h"
#include "platform/serialization/NrbfRecordType.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace perico {

namespace {

struct Reference {
    std::int32_t id;
};

// A string array element before references are resolved: null or a string record's id.
using Slot = std::optional<Reference>;

struct PrimitiveArrayRecord {
    PrimitiveType type;
    MemberValue values;
    // Set once a member has received the values; from then on each further copy is charged to the
    // budget.
    bool taken = false;
};

struct StringArrayRecord {
    pmr::vector<Slot> items;
    // Set by the first build, whose slots were already charged when the array was read.
    bool built = false;
};

// The records of one kind by id: kept in reading order (the writers number them
// upwards) and sorted once the message has ended, when references are resolved.
// Flat, so that a small message costs a few allocations and a large one stays
// n log n.
template <typename T> class RecordsById {
  public:
    // The records live in the reader's own memory resource, which must outlive this container.
    explicit RecordsById(pmr::memory_resource* memory) : items_(memory) {}

    void add(std::int32_t id, T record) { items_.emplace_back(id, std::move(record)); }

    // Must run before find, which searches by halves. Ids that were written in rising order cost
    // one pass and no sort.
    void sort() {
        auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(items_.begin(), items_.end(), byId))
            std::sort(items_.begin(), items_.end(), byId);
    }

    // After sort(): the record with that id, or null.
    T* find(std::int32_t id) {
        auto found =
            std::lower_bound(items_.begin(), items_.end(), id,
                             [](const auto& item, std::int32_t wanted) { return item.first < wanted; });
        // lower_bound gives the first id not below the wanted one: with ids 3, 5 and 9, looking
        // for 4 lands on 5, so the id is compared again.
        return found != items_.end() && found->first == id ? &found->second : nullptr;
    }

  private:
    pmr::vector<std::pair<std::int32_t, T>> items_;
};

// The first id that appears twice, or nothing; sorts the ids.
template <typename T> void sortUnlessSorted(pmr::vector<T>& items) {
    if (!std::is_sorted(items.begin(), items.end())) std::sort(items.begin(), items.end());
}

// Leaves the ids sorted, since equal ids must be neighbours to be found: 4, 2, 4 becomes 2, 4, 4
// and gives 4.
std::optional<std::int32_t> repeated(pmr::vector<std::int32_t>& ids) {
    sortUnlessSorted(ids);
    auto twice = std::adjacent_find(ids.begin(), ids.end());
    return twice == ids.end() ? std::nullopt : std::optional(*twice);
}

// A member as it is read: its name a view into the message (or the known layout),
// its value standing for a reference until the message has ended.
using PendingMember = ClassReceiver::Member;

struct PendingClass {
    std::int32_t id;
    std::string_view className;
    pmr::vector<PendingMember> members;
    // Empty for a null or a primitive member; otherwise the id that resolve looks up.
    pmr::vector<std::optional<Reference>> references; // one per member
};

// Builds the ClassRecord that NrbfReader::read returns.
class RecordBuilder : public ClassReceiver {
  public:
    // Names are copied because the views end with the call; values are moved because the reader
    // has no further use for them.
    void receive(std::string_view className, std::span<Member> members) override {
        record.className = className;
        record.members.reserve(members.size());
        for (Member& member : members)
            record.members.push_back({std::string(member.name), member.type, std::move(member.value)});
    }

    ClassRecord record;
};

template <typename T> T readPrimitive(NrbfInput& in) {
    // Any byte other than 0 counts as true.
    if constexpr (std::is_same_v<T, bool>)
        return in.byte() != 0;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return in.byte();
    else if constexpr (std::is_same_v<T, double>)
        return in.float64();
    else if constexpr (std::is_same_v<T, float>)
        return in.float32();
    else
        return in.int32();
}

// Calls f with a value of the C++ type that carries a primitive type.
template <typename F> decltype(auto) withPrimitive(PrimitiveType type, F&& f) {
    // The value passed to f only carries its type. f must return the same type for each of them,
    // as the return type is deduced from all the branches together.
    switch (type) {
    case PrimitiveType::Boolean:
        return f(bool{});
    case PrimitiveType::Byte:
        return f(std::uint8_t{});
    case PrimitiveType::Double:
        return f(double{});
    case PrimitiveType::Single:
        return f(float{});
    case PrimitiveType::Int32:
        break;
    }
    return f(std::int32_t{});
}

// Reads one message and is then used up: run consumes the cursor, the budget and the pending
// class.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : in_(bytes), budget_(bytes.size() * NrbfReader::elementsPerByte) {}
    // The containers hold a pointer to memory_ inside this very object, so a copy would point into
    // the original.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The order is fixed: checkIds sorts the records that resolve searches, and the receiver is
    // called last, so a message that fails anywhere gives it nothing.
    void run(ClassReceiver& receiver, const ClassLayout* known) {
        // startsWith does not move the cursor, so an opening that differs is read from its first
        // byte by header.
        if (known && in_.startsWith(known->opening()))
            knownOpening(*known);
        else
            header();
        // Reading stops at the end record, and bytes after it are not looked at. A message cut off
        // before it fails when the next type byte is missing.
        for (NrbfRecordType type = recordType(); type != NrbfRecordType::MessageEnd; type = recordType())
            topLevel(type);
        checkIds();
        resolve();
        receiver.receive(pending_->className, pending_->members);
    }

  private:
    // The opening is byte for byte the layout's: the header, library and class
    // declaration are the ones its writer wrote and the reader has nothing to check.
    void knownOpening(const ClassLayout& known) {
        // The skipped bytes held the library and the root id, so both are entered here by hand; a
        // later record that claims either again is still refused.
        in_.skip(known.opening().size());
        rootId_ = ClassLayout::rootId;
        libraries_.push_back(ClassLayout::libraryId);
        claimId(ClassLayout::rootId);
        PendingClass pending = pendingClass(ClassLayout::rootId);
        // Views into the layout, not the message: the layout has to live until the receiver
        // returns.
        pending.className = known.className();
        pending.members.resize(known.members().size());
        for (std::size_t i = 0; i < pending.members.size(); ++i) {
            pending.members[i].name = known.members()[i].name;
            pending.members[i].type = known.members()[i].type;
        }
        memberValues(pending);
        pending_ = std::move(pending);
    }

    PendingClass pendingClass(std::int32_t id) {
        // Both vectors draw on the reader's memory, so a PendingClass must not outlive the reader.
        return {
            id, {}, pmr::vector<PendingMember>(&memory_), pmr::vector<std::optional<Reference>>(&memory_)};
    }

    NrbfRecordType recordType() { return static_cast<NrbfRecordType>(in_.byte()); }

    // A library record may stand before a member's value. It is filed and does not use up the
    // member's slot.
    NrbfRecordType recordTypeAfterLibraries() {
        NrbfRecordType type = recordType();
        while (type == NrbfRecordType::BinaryLibrary) {
            library();
            type = recordType();
        }
        return type;
    }

    [[noreturn]] void unexpected(NrbfRecordType type, const std::string& where) {
        in_.fail("a record of type " + std::to_string(static_cast<int>(type)) + " " + where);
    }

    void charge(std::size_t elements) {
        // Compared before subtracting, as the unsigned budget would wrap round to a huge number.
        if (elements > budget_) in_.fail("the message asks for more elements than its size allows");
        budget_ -= elements;
    }

    void claimId(std::int32_t id) { ids_.push_back(id); }

    // Ids are checked once the message has ended: one sort instead of a lookup per record.
    void checkIds() {
        // Strings, arrays and the class share one set of ids, while libraries have their own, so
        // an object and a library may both be 1. With repeats refused here, find has one possible
        // answer.
        if (auto twice = repeated(ids_))
            in_.fail("the object id " + std::to_string(*twice) + " is used twice");
        if (auto twice = repeated(libraries_))
            in_.fail("the library id " + std::to_string(*twice) + " is used twice");
        strings_.sort();
        primitiveArrays_.sort();
        stringArrays_.sort();
    }

    void header() {
        if (recordType() != NrbfRecordType::SerializedStreamHeader) in_.fail("this is not a binary message");
        // Kept until resolve, which checks that the class record carries this id.
        rootId_ = in_.int32();
        in_.int32(); // header id: only remoting messages use it
        std::int32_t major = in_.int32();
        std::int32_t minor = in_.int32();
        if (major != 1 || minor != 0) in_.fail("the format version is not 1.0");
    }

    void topLevel(NrbfRecordType type) {
        switch (type) {
        case NrbfRecordType::BinaryLibrary:
            return library();
        case NrbfRecordType::ClassWithMembersAndTypes:
            return classRecord();
        case NrbfRecordType::BinaryObjectString:
            stringRecord();
            return;
        case NrbfRecordType::ArraySinglePrimitive:
            return primitiveArray();
        case NrbfRecordType::ArraySingleString:
            return stringArray();
        default:
            unexpected(type, "where a record of the message was due");
        }
    }

    void library() {
        libraries_.push_back(in_.int32());
        in_.skipString(); // the writer's module name: files of any writer are read alike
    }

    std::int32_t stringRecord() {
        // Serves strings inside a member or an array as well as those standing alone. The id is
        // returned so that an inline string becomes a reference like any other.
        std::int32_t id = in_.int32();
        claimId(id);
        strings_.add(id, in_.stringView());
        return id;
    }

    void classRecord() {
        // A message holds one class record, and the one read by knownOpening counts too.
        if (pending_) in_.fail("a second class record");
        PendingClass pending = pendingClass(in_.int32());
        claimId(pending.id);
        pending.className = in_.stringView();
        memberNames(pending.members);
        memberTypes(pending.members);
        std::int32_t library = in_.int32();
        // The library must come before the class that names it, as only those read so far are
        // searched.
        if (std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end())
            in_.fail("the class names a library that was not declared");
        memberValues(pending);
        pending_ = std::move(pending);
    }

    void memberNames(pmr::vector<PendingMember>& members) {
        std::size_t count = in_.count("member count");
        // Checked before the resize, so a count of 1000 is refused unless 2000 bytes are left, and
        // no memory is taken for it.
        in_.require(2 * count, "the member list"); // a name and a type code at least, each
        members.resize(count);
        pmr::vector<std::string_view> names(&memory_);
        names.reserve(count);
        for (PendingMember& member : members) {
            member.name = in_.stringView();
            names.push_back(member.name);
        }
        // A sorted copy of the names finds repeats, while the members keep the order their values
        // come in.
        sortUnlessSorted(names);
        auto twice = std::adjacent_find(names.begin(), names.end());
        if (twice != names.end()) in_.fail("the member " + std::string(*twice) + " is declared twice");
    }

    void memberTypes(pmr::vector<PendingMember>& members) {
        // The type codes of all members come first, then the primitive types of those that have
        // one. An int, a string and a byte array give codes 0, 1, 7, followed by two primitive
        // types for the first and third.
        for (PendingMember& member : members) {
            auto kind = static_cast<MemberType::Kind>(in_.byte());
            if (kind != MemberType::Kind::Primitive && kind != MemberType::Kind::String &&
                kind != MemberType::Kind::StringArray && kind != MemberType::Kind::PrimitiveArray)
                in_.fail("the member " + std::string(member.name) + " has a type the store does not use");
            member.type.kind = kind;
        }
        for (PendingMember& member : members)
            if (member.type.hasPrimitive()) member.type.primitive = primitiveType();
    }

    PrimitiveType primitiveType() {
        std::uint8_t code = in_.byte();
        if (!isKnown(code))
            in_.fail("the primitive type " + std::to_string(code) + " is not one the store uses");
        return static_cast<PrimitiveType>(code);
    }

    // The count of a null run, checked against the slots it may cover.
    std::size_t nullRun(NrbfRecordType type, std::size_t slotsLeft) {
        std::size_t count =
            type == NrbfRecordType::ObjectNullMultiple256 ? in_.byte() : in_.count("null count");
        // A run covers at least the slot it stands in. The caller takes 1 from the count, so a 0
        // would wrap.
        if (count == 0 || count > slotsLeft) in_.fail("a run of nulls does not fit where it stands");
        return count;
    }

    void memberValues(PendingClass& pending) {
        pmr::vector<PendingMember>& members = pending.members;
        pending.references.resize(members.size());
        // Slots still covered by the last run of nulls. With five members, a run of 3 at index 2
        // leaves 2 here, and members 3 and 4 then read nothing from the message.
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            PendingMember& member = members[i];
            if (!member.type.isReference()) {
                // A primitive has no null, so a run has to end before it.
                if (nulls) in_.fail("a run of nulls covers the primitive member " + std::string(member.name));
                withPrimitive(member.type.primitive, [&](auto tag) {
                    // Naming the type picks the variant's alternative exactly, with no conversion
                    // between numbers.
                    member.value.template emplace<decltype(tag)>(readPrimitive<decltype(tag)>(in_));
                });
                continue;
            }
            if (nulls) {
                --nulls;
                continue;
            }
            NrbfRecordType type = recordTypeAfterLibraries();
            switch (type) {
            case NrbfRecordType::ObjectNull:
                // The value is already std::monostate, which stands for null.
                break;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple:
                nulls = nullRun(type, members.size() - i) - 1;
                break;
            case NrbfRecordType::MemberReference:
                // Only the id is kept, as the record may not have been read yet; whether it exists
                // and fits is decided in resolve.
                pending.references[i] = Reference{in_.int32()};
                break;
            case NrbfRecordType::BinaryObjectString:
                // A string may stand in the member's place, but an array is given by reference
                // only.
                if (member.type.kind != MemberType::Kind::String)
                    unexpected(type, "as the array " + std::string(member.name));
                pending.references[i] = Reference{stringRecord()};
                break;
            default:
                unexpected(type, "as the value of " + std::string(member.name));
            }
        }
    }

    void primitiveArray() {
        std::int32_t id = in_.int32();
        claimId(id);
        std::size_t length = in_.count("array length");
        PrimitiveType type = primitiveType();
        // The bytes must be there before room is reserved, so a false length cannot cause a large
        // allocation.
        in_.require(length * sizeOf(type), "an array");
        charge(length);
        MemberValue values = withPrimitive(type, [&](auto tag) {
            std::vector<decltype(tag)> items;
            items.reserve(length);
            for (std::size_t i = 0; i < length; ++i)
                items.push_back(readPrimitive<decltype(tag)>(in_));
            // Wrapped in MemberValue so that the lambda returns one type for every element type.
            return MemberValue(std::move(items));
        });
        primitiveArrays_.add(id, {type, std::move(values)});
    }

    void stringArray() {
        std::int32_t id = in_.int32();
        claimId(id);
        std::size_t length = in_.count("array length");
        // Unlike numbers, items need not take bytes of their own: one short run can stand for a
        // million nulls. The budget is therefore what bounds the reserve below.
        charge(length);
        pmr::vector<Slot> items(&memory_);
        items.reserve(length);
        while (items.size() < length) {
            NrbfRecordType type = recordType();
            switch (type) {
            case NrbfRecordType::ObjectNull:
                items.emplace_back();
                break;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple:
                // The new slots are empty, which means null. nullRun keeps the run within the
                // length, so the loop ends at exactly that many items.
                items.resize(items.size() + nullRun(type, length - items.size()));
                break;
            case NrbfRecordType::MemberReference:
                items.push_back(Reference{in_.int32()});
                break;
            case NrbfRecordType::BinaryObjectString:
                items.push_back(Reference{stringRecord()});
                break;
            default:
                unexpected(type, "as an item of a string array");
            }
        }
        stringArrays_.add(id, {std::move(items)});
    }

    void resolve() {
        if (!pending_) in_.fail("the message has no class record");
        if (pending_->id != rootId_) in_.fail("the root object is not the class record");
        // Members without a reference keep what memberValues gave them: a primitive, or null.
        for (std::size_t i = 0; i < pending_->members.size(); ++i)
            if (auto reference = pending_->references[i])
                pending_->members[i].value = resolved(pending_->members[i], reference->id);
    }

    MemberValue resolved(const PendingMember& member, std::int32_t id) {
        // The declared type decides which records are searched, so a string member that names an
        // array's id fails as if the id did not exist.
        switch (member.type.kind) {
        case MemberType::Kind::String:
            return copiedString(id);
        case MemberType::Kind::PrimitiveArray:
            return takenArray(member, id);
        case MemberType::Kind::StringArray:
            return builtStringArray(id);
        case MemberType::Kind::Primitive:
            break;
        }
        in_.fail("a reference stands for the primitive member " + std::string(member.name));
    }

    [[noreturn]] void wrongReference(std::int32_t id, const char* expected) {
        in_.fail("the reference to " + std::to_string(id) + " does not name " + expected);
    }

    std::string copiedString(std::int32_t id) {
        const std::string_view* found = strings_.find(id);
        if (!found) wrongReference(id, "a string");
        // Charged for each copy, as many references may name one string: 50 references to 1000
        // bytes cost 50000.
        charge(found->size());
        return std::string(*found);
    }

    // The first member to name an array gets it free (its bytes were in the input);
    // any later one is charged for its copy.
    MemberValue takenArray(const PendingMember& member, std::int32_t id) {
        PrimitiveArrayRecord* found = primitiveArrays_.find(id);
        // The element type must match too, or the value would not be one that the member's type
        // allows.
        if (!found || found->type != member.type.primitive)
            wrongReference(id, "an array of the member's type");
        PrimitiveArrayRecord& array = *found;
        if (!array.taken) {
            array.taken = true;
            // The values are copied, not moved, so that a later member naming the same array still
            // finds them.
            return array.values;
        }
        charge(std::visit(
            [](const auto& v) -> std::size_t {
                // Only vectors are stored here, but visit has to compile for every alternative,
                // including null and plain numbers, which have no size.
                if constexpr (requires { v.size(); })
                    return v.size();
                else
                    return 0;
            },
            array.values));
        return array.values;
    }

    StringArray builtStringArray(std::int32_t id) {
        StringArrayRecord* found = stringArrays_.find(id);
        if (!found) wrongReference(id, "a string array");
        // Only the slots are meant here; copiedString charges the text of each string, on the
        // first build as well.
        if (found->built) charge(found->items.size());
        found->built = true;
        StringArray strings;
        strings.reserve(found->items.size());
        // An empty slot becomes nullopt, which stays distinct from an empty string.
        for (const Slot& slot : found->items)
            strings.push_back(slot ? std::optional<std::string>(copiedString(slot->id)) : std::nullopt);
        return strings;
    }

    // Room for the bookkeeping of a small message, so that reading one allocates
    // little more than its result; a larger one takes the rest from the heap.
    std::array<std::byte, 2048> scratch_;
    // Declared after its buffer and before the containers that use it, so that it is built before
    // them and destroyed after them.
    pmr::monotonic_buffer_resource memory_{scratch_.data(), scratch_.size()};
    NrbfInput in_;
    // Elements that may still be asked for, shared by array lengths and by the copies made in
    // resolve.
    std::size_t budget_;
    std::int32_t rootId_ = 0;
    pmr::vector<std::int32_t> libraries_{&memory_};
    // Every object id in reading order, whatever its kind, for the check on repeats.
    pmr::vector<std::int32_t> ids_{&memory_};
    // Views into the message, copied out only where a member takes them.
    RecordsById<std::string_view> strings_{&memory_};
    RecordsById<PrimitiveArrayRecord> primitiveArrays_{&memory_};
    RecordsById<StringArrayRecord> stringArrays_{&memory_};
    // Empty until a class record has been read, which is how a second one, or none at all, is
    // noticed.
    std::optional<PendingClass> pending_;
};

} // namespace

ClassRecord NrbfReader::read(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    RecordBuilder builder;
    reader.run(builder, nullptr);
    // A member of a local object is not moved on return by itself; without the move the whole
    // record would be copied.
    return std::move(builder.record);
}

void NrbfReader::read(std::span<const std::uint8_t> bytes, ClassReceiver& receiver,
                      const ClassLayout* known) {
    // A null layout is allowed and means that the opening is read in full. The names given to the
    // receiver point into the bytes or the layout.
    Reader(bytes).run(receiver, known);
}

} // namespace perico
