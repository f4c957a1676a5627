#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace perico {

// The platform log. Lines go to the log file of the data folder and to standard
// error (unless a line is written quietly); error lines also reach the listener
// (the events file) and every line is kept in a short history that tests read.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    struct Entry {
        Level level;
        std::string text;
    };

    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    void write(Level level, std::string_view text) { write(level, text, echo_); }
    // An outside service's expected answer (no advertising network on a desktop) is
    // kept in the log and the events file but is no message for the person at the
    // terminal.
    void quietly(Level level, std::string_view text) { write(level, text, false); }

    void setEcho(bool echo) { echo_ = echo; }
    // Appends every line to `file`; a file grown past `maxBytes` starts again.
    void setFile(const std::filesystem::path& file);
    static constexpr std::uintmax_t maxBytes = 256 * 1024;
    void setErrorListener(std::function<void(std::string_view)> listener) {
        errorListener_ = std::move(listener);
    }

    const std::deque<Entry>& history() const { return history_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;

  private:
    void write(Level level, std::string_view text, bool echo);

    static constexpr std::size_t historyLimit = 2000;
    std::ofstream file_;
    std::deque<Entry> history_;
    std::function<void(std::string_view)> errorListener_;
    bool echo_ = true;
};

} // namespace perico
