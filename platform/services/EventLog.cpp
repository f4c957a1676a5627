/*
 * Writes events as lines of JSON once open has succeeded; until then emit returns at once.
 */
#include "platform/services/EventLog.h"

#include "platform/services/Clock.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace perico {

void EventLog::open(const std::filesystem::path& file) {
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) throw std::runtime_error("cannot write the events file " + file.string());
}

void EventLog::emit(std::string_view type, std::initializer_list<EventField> fields) {
    if (!out_.is_open()) return;
    nlohmann::json line = {{"type", type}, {"time", clock_.time()}, {"frame", clock_.frameCount()}};
    // A field named "type", "time" or "frame" would overwrite the stamp set above.
    for (const EventField& field : fields)
        std::visit([&](auto value) { line[std::string(field.name)] = value; }, field.value);
    // Invalid UTF-8 is written as replacement characters; by default dump would throw on it.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

} // namespace perico
