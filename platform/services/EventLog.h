#pragma once

#include "platform/services/EventField.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace perico {

class Clock;

// The events file: one JSON object a line ("scene", "sound", "store", "error", ...),
// each stamped with the clock's time and frame. Lines are flushed as written so
// that a crash still leaves everything before it. Without a file it only counts.
class EventLog {
  public:
    explicit EventLog(const Clock& clock) : clock_(clock) {}

    void open(const std::filesystem::path& file);
    bool isOpen() const { return out_.is_open(); }

    void emit(std::string_view type, std::initializer_list<EventField> fields = {});

  private:
    const Clock& clock_;
    std::ofstream out_;
};

} // namespace perico
