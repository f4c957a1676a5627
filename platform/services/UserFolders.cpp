/*
 * Finds the documents folder by reading the desktop's settings file as text: documents() locates
 * the file, named() picks the line and pathValue() decodes its quoted value. A missing file, a
 * missing line and a value in another form all end as no answer, which documents() turns into the
 * default under the home folder.
 */
#include "platform/services/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace perico {

namespace fs = std::filesystem;

namespace {

// A relative value counts as unset, the same as a missing or empty one.
fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? fs::path(value) : fs::path();
}

// A file that cannot be opened gives an empty text, in which named() finds no line.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quoted value: "$HOME/..." or "/...", with \" and \\ unescaped.
std::optional<fs::path> pathValue(std::string_view quoted, const fs::path& home) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        // The bound keeps the closing quote from being taken as an escaped character: in "a\" the
        // backslash stays as text.
        if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;
        value += quoted[i];
    }
    constexpr std::string_view homeWord = "$HOME";
    // The next character must be a slash or the end, so $HOMER/x is not taken for the home folder.
    // The slash is dropped before joining because an absolute right side would replace home: with
    // home /home/u, $HOME/Docs gives /home/u/Docs.
    if (value.starts_with(homeWord) && (value.size() == homeWord.size() || value[homeWord.size()] == '/'))
        return value.size() == homeWord.size() ? home : home / fs::path(value.substr(homeWord.size() + 1));
    if (value.starts_with('/')) return fs::path(value);
    return std::nullopt;
}

} // namespace

std::optional<fs::path> UserFolders::named(const std::string& dirsFile, const std::string& name,
                                           const fs::path& home) {
    // Set just by values that decode, so a malformed later line leaves an earlier good one
    // standing.
    std::optional<fs::path> found;
    std::istringstream lines(dirsFile);
    const std::string key = "XDG_" + name + "_DIR=";
    for (std::string line; std::getline(lines, line);) {
        std::string_view text(line);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
            text.remove_suffix(1);
        if (!text.starts_with(key)) continue;
        // The last line that says it wins, as the shell that reads the file would have it.
        if (auto path = pathValue(text.substr(key.size()), home)) found = path;
    }
    return found;
}

fs::path UserFolders::documents() {
    fs::path home = environmentPath("HOME");
    fs::path config = environmentPath("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    if (auto documents = named(fileText(config / "user-dirs.dirs"), "DOCUMENTS", home)) return *documents;
    return home / "Documents";
}

} // namespace perico
