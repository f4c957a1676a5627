/*
 * Packs a data folder into one archive, verifies such an archive, and puts its contents back in a
 * folder. The archive opens with a manifest listing the size and SHA-256 of every file and closes
 * with the manifest's own digest, so checking goes from the digest to the manifest to the files.
 * Restoring works on contents already unpacked by the check. It first keeps the present files as
 * another such archive, then stages the new ones inside the folder, and last swaps them in by
 * top-level name.
 */
#include "platform/services/DataFolderCopy.h"

#include "platform/crypto/Sha256.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileSystem.h"
#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceStore.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace perico {

namespace fs = std::filesystem;

namespace {

constexpr const char* manifestName = "manifest.json";
constexpr const char* manifestDigestName = "manifest.sha256";
// The prefix keeps the folder's files apart from the archive's own entries: a data file called
// manifest.json is stored as data/manifest.json.
constexpr const char* dataPrefix = "data/";
constexpr const char* formatName = "perico-data-folder";

std::string hexOf(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string digestOf(std::span<const std::uint8_t> bytes) {
    return hexOf(Sha256::digest(bytes));
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// What a copy leaves behind: this device's log and lock, the copies kept aside,
// and what a writer has not finished.
bool staysBehind(const fs::path& relative) {
    // The log, the lock and the aside folder are matched at the top level alone, so a perico.log
    // in a subfolder is copied. The temporary prefix is looked for in every part of the path.
    std::string first = relative.begin()->string();
    if (first == DataFolder::logFileName || first == DataFolderCopy::asideFolder ||
        first == std::string(PreferenceStore::fileName) + PreferenceStore::lockSuffix)
        return true;
    return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) {
        return part.string().starts_with(AtomicFile::temporaryPrefix);
    });
}

std::vector<TarArchive::Entry> filesOf(const fs::path& folder) {
    std::vector<TarArchive::Entry> files;
    if (!fs::is_directory(folder)) return files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        fs::path relative = it->path().lexically_relative(folder);
        if (staysBehind(relative)) {
            // Without this the walk would go on into the skipped folder, and its files would be
            // tested one by one.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        // Links are not followed: a copy holds what is in the folder itself.
        if (!it->is_regular_file() || it->is_symlink()) continue;
        auto bytes = FileSystem::readBytes(it->path());
        if (bytes) files.push_back({relative.generic_string(), std::move(*bytes)});
    }
    // Directory order is unspecified; sorting makes the archive's order depend on the paths alone.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

[[noreturn]] void refuse(ArchiveFault fault, const std::string& what) {
    throw ArchiveError(fault, what);
}

nlohmann::json manifestOf(std::span<const std::uint8_t> bytes) {
    // Parsing is told not to throw: unreadable text gives a discarded value, which is not an
    // object and so is refused as foreign.
    nlohmann::json manifest = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!manifest.is_object() || manifest.value("format", "") != formatName)
        refuse(ArchiveFault::Foreign, "not a copy of a data folder");
    // Indexing this non-const object turns a missing key into null, so an absent version fails the
    // type test as well. The version is judged before the other fields, so a newer format that
    // changed them is reported as newer, not damaged.
    if (!manifest["version"].is_number_integer() ||
        manifest["version"].get<long long>() > DataFolderCopy::formatVersion)
        refuse(ArchiveFault::Newer, "a copy of a newer format");
    if (!manifest["files"].is_array() || !manifest["program"].is_string() || !manifest["created"].is_string())
        refuse(ArchiveFault::Damaged, "the manifest is incomplete");
    return manifest;
}

// Each file the manifest names is there once, with its size and digest, and no other.
void checkFiles(const nlohmann::json& listed, const std::map<std::string, const TarArchive::Entry*>& files) {
    std::set<std::string> named;
    for (const auto& item : listed) {
        if (!item.is_object() || !item["path"].is_string() || !item["sha256"].is_string() ||
            !item["bytes"].is_number())
            refuse(ArchiveFault::Damaged, "the manifest is damaged");
        std::string path = item["path"];
        auto found = files.find(path);
        if (found == files.end()) refuse(ArchiveFault::Truncated, "a file of the copy is missing: " + path);
        if (!named.insert(path).second)
            refuse(ArchiveFault::Damaged, "the manifest names a file twice: " + path);
        if (item["bytes"] != found->second->bytes.size() || item["sha256"] != digestOf(found->second->bytes))
            refuse(ArchiveFault::Damaged, "a file of the copy is damaged: " + path);
    }
    // Every name was found and none repeated, so equal counts mean equal sets. If the manifest
    // names a and b while the archive holds a, b and c, 2 differs from 3 and the copy is refused.
    if (named.size() != files.size())
        refuse(ArchiveFault::Damaged, "the copy holds a file its manifest does not name");
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    FileSystem::createFolders(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the stream is tested afterwards to catch a write that fails
    // at that point, as on a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> archiveOf(std::vector<TarArchive::Entry> files,
                                    const DataFolderCopy::Stamp& stamp) {
    // Sizes and digests are taken before the loop below moves the bytes out of the files; the two
    // loops cannot be swapped or merged carelessly.
    nlohmann::json listed = nlohmann::json::array();
    for (const auto& file : files)
        listed.push_back(
            {{"path", file.path}, {"bytes", file.bytes.size()}, {"sha256", digestOf(file.bytes)}});
    nlohmann::json manifest = {{"format", formatName},
                               {"version", DataFolderCopy::formatVersion},
                               {"program", stamp.version},
                               {"created", stamp.createdAt},
                               {"files", listed}};
    std::string manifestText = manifest.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::vector<TarArchive::Entry> entries;
    entries.push_back({manifestName, bytesOf(manifestText)});
    for (auto& file : files)
        entries.push_back({dataPrefix + file.path, std::move(file.bytes)});
    // The digest is the last entry, so an archive that ends early at an entry boundary lacks it,
    // and check reports a truncated copy.
    entries.push_back({manifestDigestName, bytesOf(digestOf(bytesOf(manifestText)) + "\n")});
    return TarArchive::write(entries);
}

} // namespace

std::vector<std::uint8_t> DataFolderCopy::make(const fs::path& folder, const Stamp& stamp) {
    return archiveOf(filesOf(folder), stamp);
}

DataFolderCopy::Contents DataFolderCopy::check(std::span<const std::uint8_t> copy) {
    std::vector<TarArchive::Entry> entries = TarArchive::read(copy);
    if (entries.empty() || entries.front().path != manifestName)
        refuse(ArchiveFault::Foreign, "an archive, but not a copy of a data folder");
    if (entries.size() < 2 || entries.back().path != manifestDigestName)
        refuse(ArchiveFault::Truncated, "the copy's last entry is missing");
    // The manifest's raw bytes are verified before they are parsed, and the newline belongs to the
    // compared text.
    if (entries.back().bytes != bytesOf(digestOf(entries.front().bytes) + "\n"))
        refuse(ArchiveFault::Damaged, "the manifest is damaged");
    nlohmann::json manifest = manifestOf(entries.front().bytes);

    Contents contents{{manifest["program"], manifest["created"]}, {}};
    std::map<std::string, const TarArchive::Entry*> files;
    // The first and last entries are the manifest and its digest, so with five entries this visits
    // 1, 2 and 3.
    for (std::size_t i = 1; i + 1 < entries.size(); ++i) {
        if (!entries[i].path.starts_with(dataPrefix))
            refuse(ArchiveFault::Damaged, "a stray entry: " + entries[i].path);
        std::string path = entries[i].path.substr(std::string_view(dataPrefix).size());
        if (staysBehind(path)) refuse(ArchiveFault::Unsafe, "the copy would replace " + path);
        // The map points into entries, which must stay unchanged until the bytes are copied out
        // below.
        files[path] = &entries[i];
    }
    checkFiles(manifest["files"], files);
    for (const auto& [path, entry] : files)
        contents.files.push_back({path, entry->bytes});
    return contents;
}

void DataFolderCopy::restore(const fs::path& folder, const Contents& contents, const fs::path& aside,
                             const Stamp& now) {
    FileSystem::createFolders(folder);
    // Taken before the files are read and held until the function returns, so a writer using the
    // same lock cannot change preferences between the kept copy and the swap.
    FileLock lock(folder / (std::string(PreferenceStore::fileName) + PreferenceStore::lockSuffix));
    std::vector<TarArchive::Entry> before = filesOf(folder);
    FileSystem::createFolders(aside.parent_path());
    const std::vector<std::uint8_t> kept = archiveOf(before, now);
    // The earlier files are saved before any of them is touched; if this throws, they are still in
    // place.
    AtomicFile::write(aside, std::as_bytes(std::span(kept)));

    // Staged under a temporary's name, which copies and listings pass over.
    const fs::path staging =
        folder / (std::string(AtomicFile::temporaryPrefix) + "restore-" + std::to_string(::getpid()));
    // A process with the same id may have left a staging folder behind, and its files would
    // otherwise mix with these.
    FileSystem::deleteTree(staging);
    try {
        for (const auto& file : contents.files)
            writeFile(staging / file.path, file.bytes);
    } catch (...) {
        // A failure while staging removes just the staged files; the folder's own data has not
        // been changed yet.
        FileSystem::deleteTree(staging);
        throw;
    }
    // The union of old and new top-level names. If the folder has a/x and b and the copy has a/y,
    // then a is replaced whole and b is removed. The log, the lock and the aside folder are
    // missing from the old list, so they stay.
    std::set<fs::path> tops;
    for (const auto& file : before)
        tops.insert(*fs::path(file.path).begin());
    for (const auto& file : contents.files)
        tops.insert(*fs::path(file.path).begin());
    for (const fs::path& top : tops) {
        // The old tree goes first because a rename cannot replace a non-empty directory. From the
        // first deletion on, the kept archive is what holds the earlier state.
        FileSystem::deleteTree(folder / top);
        if (FileSystem::exists(staging / top)) fs::rename(staging / top, folder / top);
    }
    FileSystem::deleteTree(staging);
}

} // namespace perico
