#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace perico {

// The platform log. Lines go to standard error; error lines also reach the
// listener (the events file) and every line is kept in a short history that
// tests read.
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
    void write(Level level, std::string_view text);

    void setEcho(bool echo) { echo_ = echo; }
    void setErrorListener(std::function<void(std::string_view)> listener) { errorListener_ = std::move(listener); }

    const std::deque<Entry>& history() const { return history_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;

private:
    static constexpr std::size_t historyLimit = 2000;
    std::deque<Entry> history_;
    std::function<void(std::string_view)> errorListener_;
    bool echo_ = true;
};

} // namespace perico
