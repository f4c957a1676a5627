// The store's set+get of one key against the bare file work underneath it: the
// same message bytes written to a temporary file, flushed, renamed over the
// target and read back. The difference is the store's own cost (the key walk,
// the digest, the folder check, encoding and decoding the record).

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "platform/serialization/NrbfWriter.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

// A platform over a fresh temporary data folder, installed while it lives.
class BenchPlatform {
  public:
    BenchPlatform() : platform_(options()), scope_(platform_) {}
    ~BenchPlatform() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    perico::PlatformOptions options() {
        std::string pattern = (std::filesystem::temp_directory_path() / "perico-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        perico::PlatformOptions options;
        options.dataDir = folder_;
        options.deviceIdentity = "Bench_Machine";
        options.echoLog = false;
        return options;
    }

    std::filesystem::path folder_;
    perico::Platform platform_;
    perico::PlatformScope scope_;
};

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// Temporary file, write, fsync, rename: what AtomicFile does, written plainly.
void bareWrite(const std::string& target, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = target + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
    check(::rename(temporary.c_str(), target.c_str()) == 0, "rename");
}

std::vector<std::uint8_t> bareRead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "open");
    std::vector<std::uint8_t> bytes(4096);
    ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    check(got > 0, "read");
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

std::vector<std::uint8_t> messageOf(const Data& data) {
    return perico::NrbfWriter::write(data.toRecord(), Data::libraryName);
}

const std::string key = "MayusculaOminuscula";
const std::string text = "Minuscula";

void StoreSetGetInt(benchmark::State& state) {
    BenchPlatform platform;
    std::int32_t value = 0;
    for (auto _ : state) {
        SaveOpenPlayerData::SetInt(key, ++value);
        benchmark::DoNotOptimize(SaveOpenPlayerData::GetInt(key));
    }
}

void StoreSetGetString(benchmark::State& state) {
    BenchPlatform platform;
    for (auto _ : state) {
        SaveOpenPlayerData::SetString(key, text);
        benchmark::DoNotOptimize(SaveOpenPlayerData::GetString(key, ""));
    }
}

void bareSetGet(benchmark::State& state, const Data& data) {
    BenchPlatform platform;
    std::string target = (platform.folder() / "record").string();
    std::vector<std::uint8_t> message = messageOf(data);
    for (auto _ : state) {
        bareWrite(target, message);
        benchmark::DoNotOptimize(bareRead(target));
    }
}

void BareSetGetInt(benchmark::State& state) {
    Data data;
    data._in = 1;
    bareSetGet(state, data);
}

void BareSetGetString(benchmark::State& state) {
    Data data;
    data._st = text;
    bareSetGet(state, data);
}

} // namespace

BENCHMARK(StoreSetGetInt)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BareSetGetInt)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(StoreSetGetString)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BareSetGetString)->Repetitions(10)->ReportAggregatesOnly(true);
