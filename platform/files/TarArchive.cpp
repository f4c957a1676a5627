/*
 * Packs files in memory into a ustar archive and unpacks such an archive under strict checks. Each
 * entry is a header block followed by its bytes, padded with zeros to a whole block, and zero
 * blocks end the archive. Writing checks path and size before a header is made; reading checks the
 * header, path, size and padding before an entry is accepted. Both directions share the same path
 * rule and checksum, and reading stops at the first fault with an ArchiveError that names its
 * kind.
 */
#include "platform/files/TarArchive.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

namespace perico {

namespace {

using Block = std::span<const std::uint8_t, TarArchive::blockSize>;

// Byte offsets and widths of the header fields within one block.
constexpr std::size_t nameAt = 0, nameSize = 100, modeAt = 100, sizeAt = 124, sizeSize = 12, timeAt = 136,
                      checksumAt = 148, checksumSize = 8, typeAt = 156, magicAt = 257, prefixAt = 345,
                      prefixSize = 155;
// The literal is split because "\0" followed directly by "00" would be read as a single octal
// escape. The length is given since the text contains a NUL.
constexpr std::string_view magic{"ustar\0"
                                 "00",
                                 8};
// 11 octal digits: the largest size the field holds.
constexpr std::uint64_t largestSize = 077777777777ULL;

// The text must fit its field, as nothing is cut here; a name that fills its field has no NUL
// after it.
void putText(std::vector<std::uint8_t>& header, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), header.begin() + static_cast<std::ptrdiff_t>(at));
}

// `digits` octal digits and a NUL, as ustar writes numbers.
void putOctal(std::vector<std::uint8_t>& header, std::size_t at, std::size_t digits, std::uint64_t value) {
    // Fills from the last digit backwards: 0644 in 7 digits becomes "0000644".
    for (std::size_t i = digits; i-- > 0; value >>= 3)
        header[at + i] = static_cast<std::uint8_t>('0' + (value & 7));
    header[at + digits] = 0;
}

// The checksum's own bytes count as spaces, so the sum is the same before the field is filled in
// and when it is read back.
unsigned checksumOf(Block block) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < block.size(); ++i)
        sum += (i >= checksumAt && i < checksumAt + checksumSize) ? ' ' : block[i];
    return sum;
}

// Splits a long path at a "/" into ustar's prefix and name fields.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    if (path.size() <= nameSize) return {"", path};
    // Takes the first slash that leaves a name short enough. In a path of 150 characters with a
    // slash at index 60, the prefix gets 60 characters and the name 89; the slash itself is not
    // stored.
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (slash <= prefixSize && path.size() - slash - 1 <= nameSize)
            return {path.substr(0, slash), path.substr(slash + 1)};
    // Reached also by a path within the total length when no slash falls in a usable place, such
    // as a last part of over 100 characters.
    throw std::invalid_argument("the path is too long for the archive: " + path);
}

std::vector<std::uint8_t> headerOf(const TarArchive::Entry& entry) {
    if (!TarArchive::isSafePath(entry.path))
        throw std::invalid_argument("not a safe archive path: " + entry.path);
    if (entry.bytes.size() > largestSize)
        throw std::invalid_argument("too large for the archive: " + entry.path);
    auto [prefix, name] = splitPath(entry.path);
    std::vector<std::uint8_t> header(TarArchive::blockSize, 0);
    putText(header, nameAt, name);
    putOctal(header, modeAt, 7, 0644);
    putOctal(header, 108, 7, 0);
    putOctal(header, 116, 7, 0);
    putOctal(header, sizeAt, 11, entry.bytes.size());
    // No time: the same folder gives the same bytes.
    putOctal(header, timeAt, 11, 0);
    header[typeAt] = '0';
    putText(header, magicAt, magic);
    putText(header, prefixAt, prefix);
    // Comes last because it sums all other fields. It has 6 digits and a NUL, and the space after
    // them fills the field's eighth byte.
    putOctal(header, checksumAt, 6, checksumOf(Block(header.data(), TarArchive::blockSize)));
    header[checksumAt + 7] = ' ';
    return header;
}

[[noreturn]] void refuse(ArchiveFault fault, const std::string& what) {
    throw ArchiveError(fault, what);
}

// An octal field: digits, then NULs or spaces to its end.
std::uint64_t octalField(Block block, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    std::size_t i = at;
    while (i < at + size && block[i] == ' ')
        ++i;
    std::size_t digits = 0;
    // The widest field read has 12 digits, or 36 bits, so the value cannot overflow.
    for (; i < at + size && block[i] >= '0' && block[i] <= '7'; ++i, ++digits)
        value = value * 8 + (block[i] - '0');
    // "644" followed by a NUL passes, while "64 4" is refused for the digit after the space.
    for (; i < at + size; ++i)
        if (block[i] != 0 && block[i] != ' ')
            refuse(ArchiveFault::Damaged, "a number field of a header is damaged");
    // A blank field is refused rather than taken as zero.
    if (digits == 0) refuse(ArchiveFault::Damaged, "a number field of a header is empty");
    return value;
}

std::string textField(Block block, std::size_t at, std::size_t size) {
    const char* start = reinterpret_cast<const char*>(block.data() + at);
    // Bounded by the field's width, because a full field has no NUL to stop at.
    return std::string(start, strnlen(start, size));
}

// An empty span counts as zero, which suits an entry that needs no padding.
bool isZero(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::string pathOf(Block block) {
    std::string name = textField(block, nameAt, nameSize), prefix = textField(block, prefixAt, prefixSize);
    std::string path = prefix.empty() ? name : prefix + "/" + name;
    // Checked after prefix and name are joined, since the rule applies to the path as a whole.
    if (!TarArchive::isSafePath(path))
        refuse(ArchiveFault::Unsafe, "an entry's path leads outside: \"" + path + "\"");
    return path;
}

void checkHeader(Block block, bool first) {
    // A missing mark in the first header means some other kind of file; after a good entry it
    // means damage.
    if (std::string_view(reinterpret_cast<const char*>(block.data() + magicAt), magic.size()) != magic)
        refuse(first ? ArchiveFault::Foreign : ArchiveFault::Damaged, "not a ustar header");
    if (octalField(block, checksumAt, checksumSize) != checksumOf(block))
        refuse(ArchiveFault::Damaged, "a header's checksum does not match");
    std::uint8_t type = block[typeAt];
    // Plain files are marked '0' or NUL. Links, folders and other types are refused, so reading
    // yields nothing but file contents.
    if (type != '0' && type != 0)
        refuse(ArchiveFault::Unsafe,
               "an entry is not a plain file (type '" + std::string(1, char(type)) + "')");
}

} // namespace

// Accepts relative paths with "/" between non-empty parts. Backslashes, control characters, "."
// and ".." are refused, so "a/b.txt" passes but "a//b" and "a/../b" do not.
bool TarArchive::isSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (std::any_of(path.begin(), path.end(),
                    [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; }))
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash the part runs to the end of the path; the next start then lies
        // past the end and stops the loop.
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Entries keep the order given. Paths must be distinct for read to accept the result, as it
// refuses a repeated one.
std::vector<std::uint8_t> TarArchive::write(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> archive;
    for (const Entry& entry : entries) {
        std::vector<std::uint8_t> header = headerOf(entry);
        archive.insert(archive.end(), header.begin(), header.end());
        archive.insert(archive.end(), entry.bytes.begin(), entry.bytes.end());
        // Rounds up to a whole block: with blocks of 512, a header and 700 bytes make 1212, which
        // grows to 1536. An exact multiple gets no padding.
        archive.resize((archive.size() + blockSize - 1) / blockSize * blockSize, 0);
    }
    archive.resize(archive.size() + 2 * blockSize, 0);
    return archive;
}

std::vector<TarArchive::Entry> TarArchive::read(std::span<const std::uint8_t> archive) {
    // With this settled, later steps can move in whole blocks.
    if (archive.size() % blockSize != 0) refuse(ArchiveFault::Truncated, "the archive is cut short");
    std::vector<Entry> entries;
    std::set<std::string> seen;
    std::size_t at = 0;
    for (;;) {
        if (at + blockSize > archive.size())
            refuse(entries.empty() && archive.empty() ? ArchiveFault::Foreign : ArchiveFault::Truncated,
                   "the archive ends before its end blocks");
        Block block(archive.data() + at, blockSize);
        // The position stays on this zero block, so the end check below counts it as the first of
        // the two.
        if (isZero(block)) break;
        checkHeader(block, entries.empty());
        std::string path = pathOf(block);
        if (!seen.insert(path).second) refuse(ArchiveFault::Damaged, "an entry is there twice: " + path);
        std::uint64_t size = octalField(block, sizeAt, sizeSize);
        at += blockSize;
        // The size has at most 36 bits, so rounding it up cannot overflow.
        std::uint64_t padded = (size + blockSize - 1) / blockSize * blockSize;
        // Compared with what is left rather than by adding to the position, and done before the
        // slices below, which must stay within the archive.
        if (padded > archive.size() - at)
            refuse(ArchiveFault::Truncated, "the archive is cut short in " + path);
        auto data = archive.subspan(at, static_cast<std::size_t>(size));
        if (!isZero(archive.subspan(at + size, static_cast<std::size_t>(padded - size))))
            refuse(ArchiveFault::Damaged, "the padding after " + path + " is damaged");
        entries.push_back({std::move(path), {data.begin(), data.end()}});
        at += static_cast<std::size_t>(padded);
    }
    // Two zero blocks end it, and nothing but zeros may follow.
    if (archive.size() - at < 2 * blockSize)
        refuse(ArchiveFault::Truncated, "the archive's end blocks are cut short");
    // More than two zero blocks are accepted, so an archive padded further with zeros still reads.
    if (!isZero(archive.subspan(at))) refuse(ArchiveFault::Damaged, "bytes follow the archive's end");
    return entries;
}

} // namespace perico
