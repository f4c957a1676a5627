/*
 * Finds a name and model for the machine and keeps them as one line of text, joined by "_". A kept
 * line that passes the checks wins; otherwise the identity depends on whether the folder already
 * holds other files, and is written down before it is returned. A caller must therefore ask for it
 * before putting files of its own into a new folder.
 */
#include "platform/services/Device.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

namespace perico {

namespace {

std::string trimmed(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() points just past the last non-space character, so only the tail is erased; text of
    // spaces alone is already empty here.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string hostName() {
    char buffer[256] = {};
    // Holding back one byte of the zeroed buffer keeps a cut-off name terminated.
    if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return "localhost";
    return buffer;
}

std::string productName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (in && std::getline(in, line) && !trimmed(line).empty()) return trimmed(line);
    return "Desktop";
}

// The kept identity, when the file holds one line with a name and a model.
std::string keptIdentity(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    line = trimmed(line);
    bool printable = std::all_of(line.begin(), line.end(), [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
    auto split = line.rfind('_');
    // Both halves must be non-empty: "_PC" and "PC_" count as no identity, and kept() then writes
    // a new line.
    if (!printable || split == std::string::npos || split == 0 || split + 1 == line.size()) return {};
    return line;
}

bool holdsData(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be listed sets the error and counts as holding nothing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() != Device::fileName) return true;
    return false;
}

std::string newName() {
    std::random_device entropy;
    char text[32];
    // 7 characters, 16 hex digits and the terminator take 24 of the 32 bytes.
    std::snprintf(text, sizeof text, "Perico-%08x%08x", entropy(), entropy());
    return text;
}

} // namespace

Device::Device() : name_(hostName()), model_(productName()) {}

Device Device::kept(const std::filesystem::path& folder, const Device& machine) {
    const std::filesystem::path file = folder / fileName;
    std::string identity = keptIdentity(file);
    if (!identity.empty()) return Device(identity);
    // Model names may hold "_"; the kept line is split at its last one, as --device is.
    std::string model = machine.model();
    // Otherwise a new name with the model "A_1" would read back as a name ending in "_A" and the
    // model "1".
    std::replace(model.begin(), model.end(), '_', '-');
    identity = holdsData(folder) ? machine.identity() : newName() + "_" + (model.empty() ? "Desktop" : model);
    std::filesystem::create_directories(folder);
    AtomicFile::write(file, identity + "\n");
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
