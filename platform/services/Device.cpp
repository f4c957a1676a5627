#include "platform/services/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <unistd.h>

namespace perico {

namespace {

std::string trimmed(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

std::string hostName() {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return "localhost";
    return buffer;
}

std::string productName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (in && std::getline(in, line) && !trimmed(line).empty()) return trimmed(line);
    return "Desktop";
}

} // namespace

Device::Device() : name_(hostName()), model_(productName()) {}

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
