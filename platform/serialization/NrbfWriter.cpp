/*
 * Turns a class record, or a layout plus member views, into the bytes of one message. The opening
 * is either built from header and declaration or copied from the layout. Member values then follow
 * in declaration order. Strings are written in place, while an array leaves a reference there and
 * its record comes after the class record, so one counter has to number both in the order they are
 * met. The element count kept along the way is tested at the end, before the bytes are handed out.
 */
#include "platform/serialization/NrbfWriter.h"

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfOutput.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfRecordType.h"

#include <limits>
#include <type_traits>

namespace perico {

namespace {

constexpr std::int32_t rootId = ClassLayout::rootId;
constexpr std::int32_t libraryId = ClassLayout::libraryId;

void record(NrbfOutput& out, NrbfRecordType type) {
    out.byte(static_cast<std::uint8_t>(type));
}

// The format's counts are signed 32-bit, so a size above 2147483647 throws here instead of
// wrapping to a negative count.
std::int32_t lengthOf(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw NrbfError("an array is too long for the format");
    return static_cast<std::int32_t>(size);
}

template <typename T> struct IsPrimitiveArray : std::false_type {};
// Matches the variant alternatives that point to a vector of arithmetic values; a pointer to a
// string or to a StringArray falls to the false case.
template <typename T> struct IsPrimitiveArray<const std::vector<T>*> : std::is_arithmetic<T> {};

// Picks the encoding by the value's exact C++ type. A new primitive type needs its own overload,
// since the catch-all would match it exactly and write no bytes.
struct Primitive {
    NrbfOutput& out;
    void operator()(bool v) const { out.byte(v ? 1 : 0); }
    void operator()(std::uint8_t v) const { out.byte(v); }
    void operator()(double v) const { out.float64(v); }
    void operator()(float v) const { out.float32(v); }
    void operator()(std::int32_t v) const { out.int32(v); }
    // Strings, arrays and null are not written inline; the caller has checked the type.
    template <typename Other> void operator()(const Other&) const {}
};

using Member = ClassLayout::Member;

class Writer {
  public:
    Writer(std::string_view className, std::span<const Member> members, std::span<const MemberView> values,
           std::string_view libraryName)
        : className_(className), members_(members), values_(values), libraryName_(libraryName) {}

    std::vector<std::uint8_t> opening() {
        header();
        declaration();
        return out_.take();
    }

    // The whole message; its opening copied when the class's layout gives it.
    std::vector<std::uint8_t> run(std::span<const std::uint8_t> opening) {
        out_.reserve(classSize());
        if (opening.empty()) {
            header();
            declaration();
        } else {
            out_.bytes(opening);
        }
        for (std::size_t i = 0; i < members_.size(); ++i)
            memberValue(i);
        // Array records hold primitives or strings and add nothing to deferred_, so the list does
        // not change while it is walked.
        for (const Deferred& array : deferred_)
            arrayRecord(array);
        record(out_, NrbfRecordType::MessageEnd);
        // Runs of nulls are what can exceed this budget, as other elements take at least a byte
        // each. An array of 10000 nulls takes 14 bytes, but the whole message would need 1250 to
        // be accepted.
        if (elements_ > out_.size() * NrbfReader::elementsPerByte)
            throw NrbfError(
                "the arrays hold more elements than NrbfReader accepts in a message of this size");
        return out_.take();
    }

  private:
    // About the bytes of the message bar its arrays and strings, so that the
    // output grows once for a record of primitives.
    std::size_t classSize() const {
        std::size_t size = 64 + libraryName_.size() + className_.size();
        for (const Member& member : members_)
            size += member.name.size() + 16;
        return size;
    }

    // An array member, written after the class record under the id its reference gave.
    struct Deferred {
        std::int32_t id;
        std::size_t member;
    };

    void header() {
        // The stream header holds the root id, the header id, and the major and minor version, in
        // that order.
        record(out_, NrbfRecordType::SerializedStreamHeader);
        out_.int32(rootId);
        out_.int32(-1);
        out_.int32(1);
        out_.int32(0);
        // The library is defined ahead of the class record, which ends with this id.
        record(out_, NrbfRecordType::BinaryLibrary);
        out_.int32(libraryId);
        out_.string(libraryName_);
    }

    // The class record up to its members' values.
    void declaration() {
        record(out_, NrbfRecordType::ClassWithMembersAndTypes);
        out_.int32(rootId);
        out_.string(className_);
        out_.int32(lengthOf(members_.size()));
        for (const Member& member : members_)
            out_.string(member.name);
        // The names, the kinds and the primitive codes are three separate lists. The last skips
        // members without a primitive, so a reader has to walk the kinds to know whose code comes
        // next.
        for (const Member& member : members_)
            out_.byte(static_cast<std::uint8_t>(member.type.kind));
        for (const Member& member : members_)
            if (member.type.hasPrimitive()) out_.byte(static_cast<std::uint8_t>(member.type.primitive));
        out_.int32(libraryId);
    }

    void memberValue(std::size_t i) {
        const Member& member = members_[i];
        const MemberView& value = values_[i];
        // This must come before the branches below: they trust the declared kind, and a mismatched
        // value would make Primitive write nothing or std::get throw.
        if (!ClassMember::fitsType(member.type, value.index()))
            throw NrbfError("the member " + member.name + " holds a value of another type");
        // A null takes no id, and a null array is not deferred either.
        if (std::holds_alternative<std::monostate>(value)) {
            record(out_, NrbfRecordType::ObjectNull);
        } else if (member.type.kind == MemberType::Kind::Primitive) {
            std::visit(Primitive{out_}, value);
        } else if (member.type.kind == MemberType::Kind::String) {
            stringRecord(*std::get<const std::string*>(value));
        } else {
            // The id is taken now and the record written later. With a string, an array and a
            // string as members, they get the first, second and third free id, and strings inside
            // the array are numbered from the fourth.
            std::int32_t id = nextId_++;
            record(out_, NrbfRecordType::MemberReference);
            out_.int32(id);
            deferred_.push_back({id, i});
        }
    }

    void stringRecord(const std::string& text) {
        elements_ += text.size(); // the reader counts a string's bytes as it copies them out
        record(out_, NrbfRecordType::BinaryObjectString);
        // Equal texts are written in full each time, each under a new id.
        out_.int32(nextId_++);
        out_.string(text);
    }

    void arrayRecord(const Deferred& array) {
        const MemberView& value = values_[array.member];
        // String arrays leave early because their record has another type and carries no primitive
        // code.
        if (const auto* strings = std::get_if<const StringArray*>(&value)) {
            stringArray(array.id, **strings);
            return;
        }
        record(out_, NrbfRecordType::ArraySinglePrimitive);
        out_.int32(array.id);
        std::visit(
            [&](const auto& values) {
                // The lambda is compiled for every alternative of the variant, so the test must be
                // if constexpr: dereferencing and looping would not compile for the others.
                if constexpr (IsPrimitiveArray<std::decay_t<decltype(values)>>::value)
                    primitiveArray(members_[array.member].type.primitive, *values);
            },
            value);
    }

    // Two Int32 values give a count of 2, the code 8 and 8 bytes of values, 18 bytes with the
    // record type and id.
    template <typename T> void primitiveArray(PrimitiveType type, const std::vector<T>& values) {
        out_.int32(lengthOf(values.size()));
        out_.byte(static_cast<std::uint8_t>(type));
        for (T value : values)
            Primitive{out_}(value);
        elements_ += values.size();
    }

    // Runs of nulls are written as the formatter writes them: one null alone, a
    // short run with a one-byte count, a long one with a four-byte count.
    void stringArray(std::int32_t id, const StringArray& strings) {
        record(out_, NrbfRecordType::ArraySingleString);
        out_.int32(id);
        out_.int32(lengthOf(strings.size()));
        // Nulls count as elements too, and stringRecord adds the text on top: "ab" and a null make
        // 2 + 2 = 4.
        elements_ += strings.size();
        std::size_t nulls = 0;
        for (const auto& item : strings) {
            if (!item) {
                ++nulls;
                continue;
            }
            // The pending run must go out before the string to keep positions. Null, null, "a",
            // null becomes a run of 2, the string, and a single null from the call after the loop.
            nullRun(nulls);
            nulls = 0;
            stringRecord(*item);
        }
        nullRun(nulls);
    }

    void nullRun(std::size_t nulls) {
        if (nulls == 0) return;
        if (nulls == 1) {
            record(out_, NrbfRecordType::ObjectNull);
        } else if (nulls < 256) {
            // 255 is the longest run one byte can count; 256 would be cast to 0.
            record(out_, NrbfRecordType::ObjectNullMultiple256);
            out_.byte(static_cast<std::uint8_t>(nulls));
        } else {
            record(out_, NrbfRecordType::ObjectNullMultiple);
            out_.int32(lengthOf(nulls));
        }
    }

    // These are views, so what they refer to must outlive the writer; the functions below use it
    // within a single expression.
    std::string_view className_;
    std::span<const Member> members_;
    std::span<const MemberView> values_;
    std::string_view libraryName_;
    NrbfOutput out_;
    std::int32_t nextId_ = libraryId + 1;
    std::vector<Deferred> deferred_;
    std::size_t elements_ = 0;
};

} // namespace

std::vector<std::uint8_t> NrbfWriter::write(const ClassRecord& record, std::string_view libraryName) {
    std::vector<Member> members;
    std::vector<MemberView> values;
    members.reserve(record.members.size());
    values.reserve(record.members.size());
    for (const ClassMember& member : record.members) {
        members.push_back({member.name, member.type});
        values.push_back(viewOf(member.value));
    }
    return Writer(record.className, members, values, libraryName).run({});
}

// The count is checked first because the writer indexes the values by member position without a
// bounds check.
std::vector<std::uint8_t> NrbfWriter::write(const ClassLayout& layout, std::span<const MemberView> values) {
    if (values.size() != layout.members().size())
        throw NrbfError("the class " + layout.className() + " has " +
                        std::to_string(layout.members().size()) + " members, not " +
                        std::to_string(values.size()));
    // The library name is left out because the layout's opening already contains it.
    return Writer(layout.className(), layout.members(), values, {}).run(layout.opening());
}

std::vector<std::uint8_t> NrbfWriter::opening(std::string_view className,
                                              std::span<const ClassLayout::Member> members,
                                              std::string_view libraryName) {
    return Writer(className, members, {}, libraryName).opening();
}

} // namespace perico
