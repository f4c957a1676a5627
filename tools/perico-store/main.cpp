// perico-store: reads and writes the app's stored keys, for support and tests.
//
//   perico-store [--data-dir DIR] [--device ID] get TYPE KEY
//   perico-store [--data-dir DIR] [--device ID] set TYPE KEY VALUE
//   perico-store [--data-dir DIR] [--device ID] path [--raw] KEY
//   perico-store [--data-dir DIR] [--device ID] report [--html FILE]
//
// Exit codes: 0 done; 1 nothing of that type is stored (the absent value is
// printed); 2 a bad command line, type or value (nothing is written); 3 the store
// failed (a file-system error).

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/services/Platform.h"
#include "tools/perico-store/ProgressReport.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string_view>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int exitAbsent = 1;
constexpr int exitUsage = 2;
constexpr int exitFailure = 3;

const char* usage =
    "usage: perico-store [--data-dir DIR] [--device NAME_MODEL] COMMAND\n"
    "  get TYPE KEY          print the stored value (exit 1 and the absent value when none)\n"
    "  set TYPE KEY VALUE    store a value\n"
    "  path KEY              the record file of KEY\n"
    "  path --raw KEY        the store path of KEY as it stands (a key without a dot is a folder)\n"
    "  report [--html FILE]  the child's progress: planets, lessons, coins, stars, records\n"
    "                        (with --html, also a page to open in a browser)\n"
    "  --version             print the version\n"
    "types: bool, byte, int, float, double, string, string-array (a JSON array of strings or\n"
    "null), color32 (\"r,g,b,a\" of 0..255), color (\"r,g,b,a\" of fractions), encrypted\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value that does not parse as its type; the command line itself was fine.
struct BadValue : UsageError {
    using UsageError::UsageError;
};

template <typename T> std::string number(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The whole text as one number of type T, or a usage error naming what was expected.
template <typename T> T parsed(std::string_view text, const char* expected) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw BadValue("\"" + std::string(text) + "\" is not " + expected);
    return value;
}

bool parsedBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw BadValue("\"" + text + "\" is not a boolean (true or false)");
}

std::uint8_t parsedByte(std::string_view text) {
    int value = parsed<int>(text, "a byte (0 to 255)");
    if (value < 0 || value > 255) throw BadValue("\"" + std::string(text) + "\" is not a byte (0 to 255)");
    return static_cast<std::uint8_t>(value);
}

std::vector<std::string> fourParts(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    if (parts.size() != 4 || text.back() == ',')
        throw BadValue("\"" + text + "\" is not a colour \"r,g,b,a\"");
    return parts;
}

perico::Color32 parsedColor32(const std::string& text) {
    auto p = fourParts(text);
    return {parsedByte(p[0]), parsedByte(p[1]), parsedByte(p[2]), parsedByte(p[3])};
}

perico::Color parsedColor(const std::string& text) {
    auto p = fourParts(text);
    auto f = [](const std::string& part) { return parsed<float>(part, "a fraction"); };
    return {f(p[0]), f(p[1]), f(p[2]), f(p[3])};
}

perico::StringArray parsedStrings(const std::string& text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_array()) throw BadValue("\"" + text + "\" is not a JSON array");
    perico::StringArray strings;
    for (const auto& item : document) {
        if (item.is_null())
            strings.emplace_back();
        else if (item.is_string())
            strings.emplace_back(item.get<std::string>());
        else
            throw BadValue("the items of a string array are strings or null");
    }
    return strings;
}

std::string printedStrings(const perico::StringArray& strings) {
    nlohmann::json document = nlohmann::json::array();
    for (const auto& item : strings)
        document.push_back(item ? nlohmann::json(*item) : nlohmann::json());
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename Color> std::string printedColor(const Color& c) {
    auto text = [](auto channel) { return number(+channel); };
    return text(c.r) + "," + text(c.g) + "," + text(c.b) + "," + text(c.a);
}

using SO = SaveOpenPlayerData;

// One stored type: how to print it, when it counts as stored, and how to write it.
struct StoredType {
    std::string name;
    std::function<std::string(const std::string& key)> read;
    std::function<bool(const std::string& key)> isStored;
    // Parses the value first (throwing UsageError) and returns the write to do.
    std::function<std::function<void()>(const std::string& key, const std::string& value)> prepare;
};

bool hasRecord(const std::string& key) {
    return SO::LeerRegistro(key).has_value();
}

template <typename Member>
std::function<bool(const std::string&)> holds(Member member, std::size_t atLeast = 0) {
    return [member, atLeast](const std::string& key) {
        auto data = SO::LeerRegistro(key);
        return data && (*data).*member && ((*data).*member)->size() >= atLeast;
    };
}

const std::vector<StoredType>& storedTypes() {
    using Key = const std::string&;
    static const std::vector<StoredType> types = {
        {"bool", [](Key k) { return std::string(SO::GetBool(k) ? "true" : "false"); }, hasRecord,
         [](Key k, Key v) { return [k, b = parsedBool(v)] { SO::SetBool(k, b); }; }},
        {"byte", [](Key k) { return number(+SO::GetByte(k)); }, hasRecord,
         [](Key k, Key v) { return [k, b = parsedByte(v)] { SO::SetByte(k, b); }; }},
        {"int", [](Key k) { return number(SO::GetInt(k)); }, hasRecord,
         [](Key k, Key v) {
             return [k, n = parsed<std::int32_t>(v, "a 32-bit integer")] { SO::SetInt(k, n); };
         }},
        {"float", [](Key k) { return number(SO::GetFloat(k)); }, hasRecord,
         [](Key k, Key v) { return [k, f = parsed<float>(v, "a number")] { SO::SetFloat(k, f); }; }},
        {"double", [](Key k) { return number(SO::GetDouble(k)); }, hasRecord,
         [](Key k, Key v) { return [k, d = parsed<double>(v, "a number")] { SO::SetDouble(k, d); }; }},
        {"string", [](Key k) { return SO::GetString(k, ""); }, holds(&Data::_st),
         [](Key k, Key v) { return [k, v] { SO::SetString(k, v); }; }},
        {"string-array", [](Key k) { return printedStrings(SO::GetStringArray(k, {})); }, holds(&Data::aSt),
         [](Key k, Key v) { return [k, s = parsedStrings(v)] { SO::SetStringArray(k, s); }; }},
        {"color32", [](Key k) { return printedColor(SO::GetColor32(k, ClavesGuardado::colorAusente)); },
         holds(&Data::aBy, 4),
         [](Key k, Key v) { return [k, c = parsedColor32(v)] { SO::SetColor32(k, c); }; }},
        {"color",
         [](Key k) {
             return printedColor(SO::GetColor(k, {0, 0, 0, 0}));
         },
         holds(&Data::aFl, 4), [](Key k, Key v) { return [k, c = parsedColor(v)] { SO::SetColor(k, c); }; }},
        {"encrypted", [](Key k) { return SO::GetDecryptedString(k, ""); },
         [](Key k) { return !SO::GetDecryptedString(k, "").empty(); },
         [](Key k, Key v) { return [k, v] { SO::SetEncryptedString(k, v); }; }},
    };
    return types;
}

const StoredType& storedType(const std::string& name) {
    for (const StoredType& type : storedTypes())
        if (type.name == name) return type;
    throw UsageError("unknown type \"" + name + "\"");
}

struct CommandLine {
    perico::PlatformOptions options;
    std::vector<std::string> command;
};

CommandLine parsedCommandLine(int argc, char** argv) {
    CommandLine line;
    line.options.headless = true;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--data-dir")
            line.options.dataDir = argv[i + 1];
        else if (flag == "--device")
            line.options.deviceIdentity = argv[i + 1];
        else
            break;
    }
    line.command.assign(argv + i, argv + argc);
    return line;
}

void expectArguments(const std::vector<std::string>& command, std::size_t count) {
    if (command.size() != count) throw UsageError("wrong number of arguments for \"" + command[0] + "\"");
}

// Prints the progress report and, with --html, writes its page.
int report(const std::vector<std::string>& command) {
    bool page = command.size() == 3 && command[1] == "--html";
    if (!page) expectArguments(command, 1);
    ProgressReport progress = ProgressReport::read(BibliotecaDeContenido::cargarDeLaApp());
    std::cout << progress.text();
    if (page) {
        std::ofstream out(command[2], std::ios::binary | std::ios::trunc);
        out << progress.html();
        out.close();
        if (!out) throw std::runtime_error("cannot write the page " + command[2]);
    }
    return 0;
}

int run(const std::vector<std::string>& command) {
    if (command.empty()) throw UsageError("no command");
    const std::string& verb = command[0];
    if (verb == "get") {
        expectArguments(command, 3);
        const StoredType& type = storedType(command[1]);
        bool stored = type.isStored(command[2]);
        std::cout << type.read(command[2]) << '\n';
        return stored ? 0 : exitAbsent;
    }
    if (verb == "set") {
        expectArguments(command, 4);
        auto write = storedType(command[1]).prepare(command[2], command[3]);
        write();
        return 0;
    }
    if (verb == "path") {
        bool raw = command.size() == 3 && command[1] == "--raw";
        if (!raw) expectArguments(command, 2);
        std::cout << (raw ? SO::GetFilePath(command[2]) : SO::GetFilePathInfo(command[1] + ".dat")) << '\n';
        return 0;
    }
    if (verb == "report") return report(command);
    throw UsageError("unknown command \"" + verb + "\"");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "perico-store " << PERICO_VERSION << '\n';
        return 0;
    }
    try {
        CommandLine line = parsedCommandLine(argc, argv);
        perico::Platform platform(line.options);
        perico::PlatformScope scope(platform);
        return run(line.command);
    } catch (const BadValue& error) {
        std::cerr << "perico-store: " << error.what() << '\n';
        return exitUsage;
    } catch (const UsageError& error) {
        std::cerr << "perico-store: " << error.what() << "\n" << usage;
        return exitUsage;
    } catch (const std::exception& error) {
        std::cerr << "perico-store: " << error.what() << '\n';
        return exitFailure;
    }
}
