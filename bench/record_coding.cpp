// A stored record's encode and decode in memory (Data{_in = 42} to its message
// bytes and back, as the store does it) beside its floor, copying the same bytes, and beside the .NET
// binary formatter doing the same under Mono (bench/mono/RecordCoding.cs, built
// and run here when mcs and mono are installed; it is no build dependency).
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using perico::test::AppRun;

constexpr int monoRepeats = 30000;
constexpr int batch = 64;

std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::ostringstream out;
    out << std::uppercase << std::hex << std::setfill('0');
    for (std::uint8_t b : bytes)
        out << std::setw(2) << int(b);
    return out.str();
}

// The value after `label ` in the program's output.
std::optional<std::string> field(const std::string& output, const std::string& label) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(label + ' ')) return line.substr(label.size() + 1);
    return std::nullopt;
}

// The formatter's program, compiled once per run; nothing when Mono is missing or fails.
const std::optional<std::filesystem::path>& monoProgram() {
    static perico::test::TemporaryFolder folder;
    static const std::optional<std::filesystem::path> program = []() -> std::optional<std::filesystem::path> {
        // Named Perico 0.1.0.0 so that its library record is ours, byte for byte.
        std::filesystem::path exe = folder.path() / "Perico.exe";
        AppRun built =
            AppRun::run("mcs", {"-nologo", "-optimize+", "-out:" + exe.string(), MONO_RECORD_PROGRAM});
        if (built.exitCode == -1 || AppRun::run("mono", {"--version"}).exitCode == -1) {
            std::puts("record_coding: the Mono comparison was skipped: no mcs or mono on PATH "
                      "(apt-get install -y mono-mcs mono-runtime)");
            return std::nullopt;
        }
        if (built.exitCode != 0) {
            std::printf("record_coding: the Mono comparison was skipped: mcs failed: %s%s\n",
                        built.output.c_str(), built.errors.c_str());
            return std::nullopt;
        }
        return exe;
    }();
    return program;
}

// Mean seconds of one formatter round trip, and whether its bytes are ours.
struct MonoFigure {
    double seconds;
    bool sameBytes;
};

std::optional<MonoFigure> monoRoundTrip(const std::vector<std::uint8_t>& ours, benchmark::State& state) {
    if (!monoProgram()) return std::nullopt;
    AppRun run = AppRun::run("mono", {monoProgram()->string(), std::to_string(monoRepeats)});
    std::optional<std::string> ns = field(run.output, "roundtrip_ns");
    if (run.exitCode != 0 || !ns) {
        state.SkipWithError(("mono: " + run.output + run.errors).c_str());
        return std::nullopt;
    }
    return MonoFigure{std::stod(*ns) * 1e-9, field(run.output, "bytes") == hex(ours)};
}

void BM_RecordEncodeDecode(benchmark::State& state) {
    Data data;
    data._in = 42;
    const std::vector<std::uint8_t> message = data.toMessage();
    double coding = 0, copying = 0;
    for (auto _ : state) {
        // Timed in batches, as the formatter's loop is, so that reading the clock weighs nothing.
        Clock::time_point start = Clock::now();
        for (int i = 0; i < batch; ++i) {
            std::vector<std::uint8_t> bytes = data.toMessage();
            Data back = Data::fromMessage(bytes);
            benchmark::DoNotOptimize(back._in);
        }
        Clock::time_point coded = Clock::now();
        for (int i = 0; i < batch; ++i) {
            std::vector<std::uint8_t> copy = message;
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        Clock::time_point copied = Clock::now();
        coding += std::chrono::duration<double>(coded - start).count() / batch;
        copying += std::chrono::duration<double>(copied - coded).count() / batch;
        state.SetIterationTime(std::chrono::duration<double>(coded - start).count() / batch);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(message.size());
    state.counters["floor_us"] = copying / n * 1e6;
    state.counters["ratio"] = copying > 0 ? coding / copying : 0;
    if (auto mono = monoRoundTrip(message, state)) {
        state.counters["mono_us"] = mono->seconds * 1e6;
        // How many times faster than the formatter: the goal is 50 or more.
        state.counters["mono_over_ours"] = coding > 0 ? mono->seconds / (coding / n) : 0;
        state.counters["mono_same_bytes"] = mono->sameBytes ? 1 : 0;
    }
}
// A fixed count: each iteration is a batch, about a second in all.
BENCHMARK(BM_RecordEncodeDecode)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
