#pragma once

#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace perico::test {

// Whole-app runs of the flow tests: the app headless over an input script, one data
// folder, the test device and seed 7, its events written to a file.
inline constexpr const char* flowDevice = "Tableta_Prueba";

// The first run's privacy notice, accepted as soon as a tap reaches its button.
inline const std::string acceptNotice = "+0 wait \"ButtonAceptar\" tappable 15\n+0.5 tap \"ButtonAceptar\"\n";

// Writes `text` as the script `name` in `folder`.
std::filesystem::path writeScript(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& text);
std::filesystem::path writeScript(const TemporaryFolder& folder, const std::string& name,
                                  const std::string& text);

// Runs `frames` frames over `dataDir`, writing the events to `events` unless it is
// empty; `more` flags follow the usual ones (a flag given again there wins).
AppRun runApp(const std::filesystem::path& dataDir, const std::filesystem::path& script,
              const std::filesystem::path& events, int frames, const std::vector<std::string>& more = {});
AppRun runApp(const TemporaryFolder& folder, const std::filesystem::path& script,
              const std::filesystem::path& events, int frames, const std::vector<std::string>& more = {});

} // namespace perico::test
