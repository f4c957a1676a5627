/*
 * Passes each line to standard error and the file when these are in use, then to the history, and
 * error lines last to the listener.
 */
#include "platform/services/Log.h"

#include <iostream>

namespace perico {

namespace {
const char* prefix(Log::Level level) {
    switch (level) {
    case Log::Level::Info:
        return "info";
    case Log::Level::Warning:
        return "warning";
    case Log::Level::Error:
        return "error";
    }
    return "";
}
} // namespace

void Log::setFile(const std::filesystem::path& file) {
    std::error_code error;
    // For a missing file file_size returns the largest value, so `error` must be looked at too.
    bool tooLong = std::filesystem::file_size(file, error) > maxBytes && !error;
    // Opening a stream that is still open fails, hence the close.
    file_.close();
    file_.open(file, tooLong ? std::ios::trunc : std::ios::app);
}

void Log::write(Level level, std::string_view text, bool echo) {
    if (echo) std::cerr << "perico " << prefix(level) << ": " << text << '\n';
    if (file_.is_open()) file_ << prefix(level) << ": " << text << std::endl;
    history_.push_back({level, std::string(text)});
    // contains and count therefore see just the latest 2000 lines.
    if (history_.size() > historyLimit) history_.pop_front();
    if (level == Level::Error && errorListener_) errorListener_(text);
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

int Log::count(std::string_view fragment) const {
    int n = 0;
    for (const Entry& entry : history_)
        if (entry.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace perico
