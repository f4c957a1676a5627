#pragma once

#include "platform/serialization/ClassLayout.h"
#include "platform/serialization/ClassRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The record that one stored key holds. Exactly one member is meaningful; the
// others keep their defaults. Written as the root of a binary message whose class
// is "Data" with these twelve members in this order and of these types, so that
// the files are the ones the .NET binary formatter reads and writes.
class Data {
  public:
    bool _bo = false;
    std::uint8_t _by = 0;
    double _do = 0;
    float _fl = 0;
    std::int32_t _in = 0;
    std::optional<std::string> _st;
    std::optional<std::vector<bool>> aBo;
    std::optional<std::vector<std::uint8_t>> aBy;
    std::optional<std::vector<double>> aDo;
    std::optional<std::vector<float>> aFl;
    std::optional<std::vector<std::int32_t>> aIn;
    std::optional<perico::StringArray> aSt;

    // The display name of the module that defines the class, written in the
    // library record; readers ignore it.
    static constexpr const char* libraryName =
        "Perico, Version=0.1.0.0, Culture=neutral, PublicKeyToken=null";

    perico::ClassRecord toRecord() const;
    // Members are matched by name; a missing one keeps its default, an unknown one
    // is ignored. Throws perico::NrbfError for another class or a member of the
    // wrong type.
    static Data fromRecord(const perico::ClassRecord& record);

    // The message bytes of the record and back, without a ClassRecord in between:
    // what the store writes and reads. fromMessage throws perico::NrbfError as
    // fromRecord does, and for a message that NrbfReader refuses.
    std::vector<std::uint8_t> toMessage() const;
    static Data fromMessage(std::span<const std::uint8_t> bytes);

  private:
    class Receiver;

    // How many members eachMember visits (checked when the layout is made), so
    // that coding a record needs no allocation for them.
    static constexpr std::size_t memberCount = 12;

    // The class as its messages declare it, made once.
    static const perico::ClassLayout& layout();

    template <typename Self, typename Visit> static void eachMember(Self& data, Visit&& visit);
};
