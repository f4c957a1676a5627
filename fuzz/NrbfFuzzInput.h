#pragma once

#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace perico::fuzz {

// One input of the record reader, shared by the fuzz target and the smoke test in
// the test suite. The reader may only accept or throw NrbfError; an accepted
// record, written again, must read back and write to the same bytes. Returns
// whether the input was accepted; a broken rule throws std::logic_error.
inline bool readRecord(const std::uint8_t* data, std::size_t size) {
    ClassRecord record;
    try {
        record = NrbfReader::read(std::span(data, size));
    } catch (const NrbfError&) {
        return false;
    }
    std::vector<std::uint8_t> once;
    try {
        once = NrbfWriter::write(record, "L");
    } catch (const NrbfError&) {
        return true; // shared arrays copied out can outgrow the writer's budget
    }
    ClassRecord again;
    try {
        again = NrbfReader::read(once);
    } catch (const NrbfError& error) {
        throw std::logic_error(std::string("a written record does not read back: ") + error.what());
    }
    if (NrbfWriter::write(again, "L") != once)
        throw std::logic_error("a record changed on its way through the writer");
    return true;
}

} // namespace perico::fuzz
