// perico-store: reads and writes the app's stored keys, for support and tests.
//
//   perico-store [--data-dir DIR] [--device ID] [--child N|NAME] get TYPE KEY
//   perico-store [--data-dir DIR] [--device ID] set TYPE KEY VALUE
//   perico-store [--data-dir DIR] [--device ID] path [--raw] KEY
//   perico-store [--data-dir DIR] [--device ID] list
//   perico-store [--data-dir DIR] [--device ID] report [--html FILE]
//   perico-store [--data-dir DIR] export FILE
//   perico-store [--data-dir DIR] import FILE
//   perico-store [--data-dir DIR] [--device ID] children
//
// Exit codes: 0 done; 1 nothing is stored under the key (the absent value is
// printed); 2 a bad command line, type or value (nothing is written); 3 the store
// failed (a file-system error); 4 the key holds a value of another type (named);
// 5 a copy was refused (damaged, cut, foreign): nothing was changed.

#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/ErrorDeContenido.h"
#include "Scripts/Padres/CopiaDeLaFamilia.h"
#include "Scripts/Padres/ProgressReport.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "platform/core/Platform.h"
#include "platform/text/EscapedText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int exitAbsent = 1;
constexpr int exitUsage = 2;
constexpr int exitFailure = 3;
constexpr int exitOtherType = 4;
constexpr int exitRefused = 5;

const char* usage =
    "usage: perico-store [--data-dir DIR] [--device NAME_MODEL] [--child N|NAME] COMMAND\n"
    "  get TYPE KEY          print the stored value (exit 1 and the absent value when none,\n"
    "                        exit 4 when the key holds another type)\n"
    "  set TYPE KEY VALUE    store a value\n"
    "  path KEY              the record file of KEY\n"
    "  path --raw KEY        the store path of KEY as it stands (a key without a dot is a folder)\n"
    "  list                  every key the app knows that is stored, with its type and value\n"
    "  report [--html FILE]  the child's progress: planets, lessons, coins, stars, records\n"
    "                        (with --html, also a page to open in a browser); without\n"
    "                        --child, every child's\n"
    "  export FILE           write the whole data folder to FILE, the copy the parents' area makes\n"
    "  import FILE           replace the data folder by the copy in FILE, checked whole first\n"
    "                        (exit 5 and nothing changed when it is refused); what it held is\n"
    "                        kept as a copy in the data folder's copias-anteriores\n"
    "  children              the family's children: number, animal, name, who plays\n"
    "--child N or NAME chooses whose values get, set, path, list and report use (the\n"
    "family's values are every child's); without it, the child who played last\n"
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

std::optional<std::string> recordType(const Data& data);

// A number of this type is stored: a record whose set member is this one, or
// that holds a 0 of no telling kind.
std::function<bool(const std::string&)> holdsNumber(std::string type) {
    return [type](const std::string& key) {
        auto data = SO::LeerRegistro(key);
        if (!data) return false;
        auto held = recordType(*data);
        return !held || *held == type;
    };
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
        {"bool", [](Key k) { return std::string(SO::GetBool(k) ? "true" : "false"); }, holdsNumber("bool"),
         [](Key k, Key v) { return [k, b = parsedBool(v)] { SO::SetBool(k, b); }; }},
        {"byte", [](Key k) { return number(+SO::GetByte(k)); }, holdsNumber("byte"),
         [](Key k, Key v) { return [k, b = parsedByte(v)] { SO::SetByte(k, b); }; }},
        {"int", [](Key k) { return number(SO::GetInt(k)); }, holdsNumber("int"),
         [](Key k, Key v) {
             return [k, n = parsed<std::int32_t>(v, "a 32-bit integer")] { SO::SetInt(k, n); };
         }},
        {"float", [](Key k) { return number(SO::GetFloat(k)); }, holdsNumber("float"),
         [](Key k, Key v) { return [k, f = parsed<float>(v, "a number")] { SO::SetFloat(k, f); }; }},
        {"double", [](Key k) { return number(SO::GetDouble(k)); }, holdsNumber("double"),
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

// The type of the value a record holds, by the member that is set. A record of a
// number holds no trace of which kind of number it is when the number is 0.
std::optional<std::string> recordType(const Data& data) {
    if (data._st) return "string";
    if (data.aSt) return "string-array";
    if (data.aBy) return data.aBy->size() >= 4 ? "color32" : "byte-array";
    if (data.aFl) return data.aFl->size() >= 4 ? "color" : "float-array";
    if (data.aBo) return "bool-array";
    if (data.aDo) return "double-array";
    if (data.aIn) return "int-array";
    if (data._bo) return "bool";
    if (data._by != 0) return "byte";
    if (data._do != 0) return "double";
    if (data._fl != 0) return "float";
    if (data._in != 0) return "int";
    return std::nullopt;
}

// What is stored under the key, as one of the types above: a record's type, or
// "encrypted" for an encrypted value.
std::optional<std::string> storedTypeOf(const std::string& key) {
    if (auto data = SO::LeerRegistro(key)) return recordType(*data).value_or("a number 0");
    if (!SO::GetDecryptedString(key, "").empty()) return "encrypted";
    return std::nullopt;
}

struct OtherType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    perico::PlatformOptions options;
    std::optional<std::string> child;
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
        else if (flag == "--child")
            line.child = argv[i + 1];
        else
            break;
    }
    line.command.assign(argv + i, argv + argc);
    return line;
}

void expectArguments(const std::vector<std::string>& command, std::size_t count) {
    if (command.size() != count) throw UsageError("wrong number of arguments for \"" + command[0] + "\"");
}

// A key, never an option: "path --raw" without a key is a usage error, not a key "--raw".
const std::string& keyArgument(const std::string& argument) {
    if (argument.empty() || argument.starts_with("--"))
        throw UsageError("a key was expected, not \"" + argument + "\"");
    return argument;
}

int commandGet(const std::vector<std::string>& command) {
    expectArguments(command, 3);
    const StoredType& type = storedType(command[1]);
    const std::string& key = keyArgument(command[2]);
    if (!type.isStored(key))
        if (auto stored = storedTypeOf(key))
            throw OtherType("\"" + key + "\" holds a value of another type (" + *stored + "), not " +
                            type.name);
    bool stored = type.isStored(key);
    std::cout << type.read(key) << '\n';
    return stored ? 0 : exitAbsent;
}

int commandSet(const std::vector<std::string>& command) {
    expectArguments(command, 4);
    auto write = storedType(command[1]).prepare(keyArgument(command[2]), command[3]);
    write();
    return 0;
}

int commandPath(const std::vector<std::string>& command) {
    if (command.size() == 3 && command[1] == "--raw") {
        std::cout << SO::GetFilePath(keyArgument(command[2])) << '\n';
        return 0;
    }
    expectArguments(command, 2);
    std::cout << SO::GetFilePathInfo(keyArgument(command[1]) + ".dat") << '\n';
    return 0;
}

// Every key the app knows: the fixed ones and the progress of each test of each lesson.
std::vector<TablaDeClaves::Entrada> knownKeys(std::vector<std::string>& texts) {
    std::vector<TablaDeClaves::Entrada> keys = TablaDeClaves::Fijas();
    try {
        for (const Planeta& planet : SceneCatalog::course().planetas())
            for (const Leccion& lesson : planet.lecciones())
                for (auto test : {ClavesGuardado::pruebaEscuchar, ClavesGuardado::pruebaOrdenar,
                                  ClavesGuardado::pruebaEscribir})
                    texts.push_back(ClavesGuardado::Progreso(lesson.clave(), test));
    } catch (const ErrorDeContenido& error) {
        std::cerr << "perico-store: the lessons' progress keys are left out: " << error.what() << '\n';
    }
    for (const std::string& text : texts)
        keys.push_back({text, "int", SO::AlcanceDe(text)});
    return keys;
}

int commandList(const std::vector<std::string>& command) {
    expectArguments(command, 1);
    std::vector<std::string> texts;
    for (const auto& entry : knownKeys(texts)) {
        std::string key(entry.nombre);
        auto stored = storedTypeOf(key);
        if (!stored) continue;
        // A key shows what it holds, also when that is not its usual type (the colour key's 1010).
        std::string type = *stored == "a number 0" ? std::string(entry.tipo) : *stored;
        auto known = std::find_if(storedTypes().begin(), storedTypes().end(),
                                  [&](const StoredType& t) { return t.name == type; });
        std::string value = known != storedTypes().end() ? known->read(key) : "(not shown)";
        // A listing is read by people: a damaged text cannot garble the terminal or add lines.
        std::cout << key << '\t' << type << '\t' << perico::EscapedText::of(value) << '\n';
    }
    return 0;
}

// The report of one child, named in its heading when the family has several.
ProgressReport childReport(const Nino& child, bool named) {
    ValoresDelNino values(child.numero);
    ProgressReport progress = ProgressReport::read(SceneCatalog::course());
    if (named) progress.setChild(Familia::NombreDe(child));
    return progress;
}

// Prints the progress report (every child's, unless one was chosen) and, with
// --html, writes it as a page too.
int commandReport(const std::vector<std::string>& command, const std::optional<Nino>& chosen) {
    bool page = command.size() == 3 && command[1] == "--html";
    if (!page) expectArguments(command, 1);
    const std::vector<Nino> children = chosen ? std::vector<Nino>{*chosen} : Familia::Ninos();
    const bool named = Familia::Ninos().size() > 1;
    std::vector<ProgressReport> reports;
    for (const Nino& child : children)
        reports.push_back(childReport(child, named));
    for (std::size_t i = 0; i < reports.size(); ++i)
        std::cout << (i ? "\n" : "") << reports[i].text();
    if (page) {
        std::ofstream out(command[2], std::ios::binary | std::ios::trunc);
        out << ProgressReport::html(reports);
        out.close();
        if (!out) throw std::runtime_error("cannot write the page " + command[2]);
    }
    return 0;
}

int commandExport(const std::vector<std::string>& command) {
    expectArguments(command, 2);
    CopiaDeLaFamilia::Guarda(command[1]);
    std::cout << "the data folder is copied to " << command[1] << '\n';
    return 0;
}

int commandImport(const std::vector<std::string>& command) {
    expectArguments(command, 2);
    std::filesystem::path aside = CopiaDeLaFamilia::Recupera(command[1]);
    std::cout << "the copy " << command[1] << " is restored; what the data folder held is kept in "
              << aside.string() << '\n';
    return 0;
}

int commandChildren(const std::vector<std::string>& command) {
    expectArguments(command, 1);
    const int playing = Familia::QuienJuega();
    for (const Nino& child : Familia::Ninos())
        std::cout << child.numero << '\t'
                  << Familia::Animales()[static_cast<std::size_t>(child.animal)].archivo << '\t'
                  << perico::EscapedText::of(child.nombre) << (child.numero == playing ? "\t(juega)" : "")
                  << '\n';
    return 0;
}

// The child a command's values are of: the one asked for, or the one who played last.
std::optional<Nino> chosenChild(const std::optional<std::string>& asked) {
    if (!asked) {
        Familia::UsaElGuardado();
        return std::nullopt;
    }
    auto child = Familia::Busca(*asked);
    if (!child) throw BadValue("no child \"" + *asked + "\" in this family (\"children\" lists them)");
    perico::Platform::current().dataFolder().setPersonPath(Familia::Carpeta(child->numero));
    return child;
}

int run(const std::vector<std::string>& command, const std::optional<std::string>& asked) {
    if (command.empty()) throw UsageError("no command");
    std::optional<Nino> child = chosenChild(asked);
    if (command[0] == "report") return commandReport(command, child);
    static const std::vector<std::pair<std::string_view, int (*)(const std::vector<std::string>&)>> commands =
        {{"get", commandGet},      {"set", commandSet},           {"path", commandPath},
         {"list", commandList},    {"children", commandChildren}, {"export", commandExport},
         {"import", commandImport}};
    for (const auto& [name, function] : commands)
        if (command[0] == name) return function(command);
    throw UsageError("unknown command \"" + command[0] + "\"");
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
        return run(line.command, line.child);
    } catch (const perico::ArchiveError& error) {
        std::cerr << "perico-store: the copy is refused, nothing was changed: " << error.what() << '\n';
        return exitRefused;
    } catch (const OtherType& error) {
        std::cerr << "perico-store: " << error.what() << '\n';
        return exitOtherType;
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
