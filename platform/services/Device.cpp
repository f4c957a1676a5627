/*
 * Settles which identity a data folder goes by. Two files each hold the identity line and a
 * "check" line with its hash: fileText builds that text and readCopy takes it apart again.
 * Device::kept chooses between what the two hold, and keepBoth then brings both files to the
 * chosen identity. When neither gives one, holdsData decides whether a new name may be made, since
 * values already stored are bound to the old one.
 */
#include "platform/services/Device.h"

#include "platform/files/AtomicFile.h"
#include "platform/services/Log.h"
#include "platform/text/EscapedText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <unistd.h>

namespace perico {

namespace {

std::string trimmed(std::string text) {
    // The parameter is unsigned because isspace is undefined for negative values, which a plain
    // char above 0x7F can be.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse search points just past the last character that is not a space, so the
    // erase takes the trailing blanks alone.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string hostName() {
    char buffer[256] = {};
    // One byte is held back from gethostname, so the text stays terminated even when a long name
    // fills the buffer.
    if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return "localhost";
    return buffer;
}

std::string productName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    // A file that is missing, unreadable or blank falls through to "Desktop", so the model is not
    // empty.
    if (in && std::getline(in, line) && !trimmed(line).empty()) return trimmed(line);
    return "Desktop";
}

// A well-formed identity line: printable, with a name and a model around its last "_".
bool wellFormed(const std::string& line) {
    // Bytes above 0x7F pass, so a UTF-8 name is accepted.
    bool printable =
        std::all_of(line.begin(), line.end(), [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
    // "a_b_c" splits into "a_b" and "c"; "_c" and "a_" are refused because one side would be
    // empty.
    auto split = line.rfind('_');
    return printable && split != std::string::npos && split != 0 && split + 1 != line.size();
}

// FNV-1a: enough to tell a damaged copy, and the same on every machine.
std::string checksum(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    char digits[17];
    // Zero padding keeps the hash at 16 digits, which with the terminator fill the 17 bytes.
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string fileText(const std::string& identity) {
    return identity + "\ncheck " + checksum(identity) + "\n";
}

struct KeptCopy {
    std::string identity;
    bool checked = false; // false: a file of the older layout, one line without a checksum
};

// What one identity file holds, when it is whole.
std::optional<KeptCopy> readCopy(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line, check, rest;
    if (!in || !std::getline(in, line)) return std::nullopt;
    // Trimming comes before the hash is compared, so a carriage return at the line's end does no
    // harm.
    line = trimmed(line);
    if (!wellFormed(line)) return std::nullopt;
    // In a file of one line this read fails and leaves `check` empty, which is how the older
    // layout is told apart below.
    std::getline(in, check);
    // Reading up to a zero byte takes in the remaining lines at once; text after the check line
    // makes the file count as damaged.
    std::getline(in, rest, '\0');
    if (trimmed(check) == "check " + checksum(line) && trimmed(rest).empty()) return KeptCopy{line, true};
    if (trimmed(check).empty() && trimmed(rest).empty()) return KeptCopy{line, false};
    return std::nullopt;
}

// A folder that does not exist sets `error` and counts as holding no data. The prefix test also
// covers the second identity file, whose name begins with the first one's.
bool holdsData(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        bool bookkeeping = name.starts_with(Device::fileName) || name.starts_with(".") ||
                           name.ends_with(".log") || name.ends_with(".lock");
        if (!bookkeeping) return true;
    }
    return false;
}

std::string newName() {
    std::random_device entropy;
    char text[32];
    // The name holds no "_", so the one put before the model stays the last and the split finds
    // it.
    std::snprintf(text, sizeof text, "Perico-%08x%08x", entropy(), entropy());
    return text;
}

// Writes each copy that does not already hold `identity` with its checksum.
void keepBoth(const std::filesystem::path& folder, const std::string& identity) {
    for (const char* name : {Device::fileName, Device::copyName}) {
        auto now = readCopy(folder / name);
        // A file of the older layout is rewritten here even when its identity is right, and so
        // gains its checksum.
        if (!now || !now->checked || now->identity != identity)
            AtomicFile::write(folder / name, fileText(identity));
    }
}

} // namespace

Device::Device() : name_(hostName()), model_(productName()) {}

Device Device::kept(const std::filesystem::path& folder, const Device& machine, Log& log) {
    std::optional<KeptCopy> primary = readCopy(folder / fileName), copy = readCopy(folder / copyName);
    // A copy with its checksum is trusted before a file of the older layout, which a cut could have
    // shortened.
    std::optional<KeptCopy> whole = primary && primary->checked ? primary
                                    : copy && copy->checked     ? copy
                                                                : primary;
    // A line without a checksum counts only when it comes from the primary file; one in the second
    // file alone leaves `whole` empty.
    if (whole) {
        keepBoth(folder, whole->identity);
        // Moving an older file to the new layout keeps its identity and so gives no warning.
        if (!primary || primary->identity != whole->identity)
            log.warning("the device identity in " + EscapedText::of((folder / fileName).string()) +
                        " was damaged or missing; it is restored from its copy");
        return Device(whole->identity);
    }
    std::error_code error;
    bool damagedFiles = std::filesystem::exists(folder / fileName, error) ||
                        std::filesystem::exists(folder / copyName, error);
    // Without stored data nothing depends on the lost identity, and the damaged files may be
    // replaced further down.
    if (damagedFiles && holdsData(folder)) {
        log.error(
            "the device identity in " + EscapedText::of((folder / fileName).string()) +
            " is damaged and has no whole copy: the values stored under it cannot be read until that file "
            "is restored from a backup. The stored files are left where they are and the "
            "damaged identity is not replaced; this run uses the identity \"" +
            EscapedText::of(machine.identity()) + "\"");
        return machine;
    }
    // Model names may hold "_"; the kept line is split at its last one, as --device is.
    std::string model = machine.model();
    std::replace(model.begin(), model.end(), '_', '-');
    // The machine's identity is taken unaltered, even with "_" in its model, because the existing
    // data was written under exactly that text.
    std::string identity =
        holdsData(folder) ? machine.identity() : newName() + "_" + (model.empty() ? "Desktop" : model);
    std::filesystem::create_directories(folder);
    keepBoth(folder, identity);
    if (damagedFiles) log.warning("the damaged device identity of an empty data folder was made again");
    // "host_My_PC" comes back as name "host_My" and model "PC", but identity() joins them into the
    // same text again.
    return Device(identity);
}

Device::Device(const std::string& identity) {
    auto split = identity.rfind('_');
    if (split == std::string::npos) {
        name_ = identity;
        return;
    }
    name_ = identity.substr(0, split);
    model_ = identity.substr(split + 1);
}

} // namespace perico
