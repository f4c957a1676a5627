// A stored record's encode and decode in memory (Data{_in = 42} to its message
// bytes and back) beside its floor: copying the same bytes.
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void BM_RecordEncodeDecode(benchmark::State& state) {
    Data data;
    data._in = 42;
    const std::vector<std::uint8_t> message = perico::NrbfWriter::write(data.toRecord(), Data::libraryName);
    double coding = 0, copying = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        std::vector<std::uint8_t> bytes = perico::NrbfWriter::write(data.toRecord(), Data::libraryName);
        Data back = Data::fromRecord(perico::NrbfReader::read(bytes));
        benchmark::DoNotOptimize(back._in);
        Clock::time_point coded = Clock::now();
        std::vector<std::uint8_t> copy = message;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        Clock::time_point copied = Clock::now();
        coding += std::chrono::duration<double>(coded - start).count();
        copying += std::chrono::duration<double>(copied - coded).count();
        state.SetIterationTime(std::chrono::duration<double>(coded - start).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(message.size());
    state.counters["floor_us"] = copying / n * 1e6;
    state.counters["ratio"] = copying > 0 ? coding / copying : 0;
}
BENCHMARK(BM_RecordEncodeDecode)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
