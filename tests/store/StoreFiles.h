/*
 * Declares whole-file byte access for tests; reading a file that cannot be opened throws.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace perico::test {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace perico::test
