// Loading and checking 64 MiB firmware files from the page cache: a sectioned image (MD5 per
// section) and a DFU-suffixed file (CRC-32), beside MD5 over a buffer already in memory.
// `md5sum` runs on the same files for comparison (its time includes starting the process, about a
// millisecond).
#include "device_link/firmware_image.h"

#include "sim/firmware_builders.h"
#include "sim/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr std::size_t kFileSize = std::size_t{64} << 20;
constexpr std::size_t kSections = 4;
constexpr std::uint32_t kProduct = 0x5010;

struct Files {
  Files() {
    const std::size_t header =
        device_link::kSectionedTableOffset + device_link::kSectionEntrySize * kSections;
    const std::size_t sectionSize = (kFileSize - header) / kSections;
    sim::SectionedImageSpec plan{.productId = kProduct};
    for (std::size_t i = 0; i < kSections; ++i) {
      const std::size_t size =
          i + 1 < kSections ? sectionSize : kFileSize - header - sectionSize * i;
      plan.sections.push_back({.target = static_cast<std::uint32_t>(i),
                               .bytes = sim::patternBytes(size, static_cast<std::uint8_t>(i))});
    }
    sectioned = dir.write("sectioned.img", sim::buildSectionedImage(plan));
    const std::size_t name = 16 + 8;  // header and "BENCH-1" with its terminator
    dfu = dir.write("firmware.dfu",
                    sim::buildDfuFile({.productName = "BENCH-1",
                                       .body = sim::patternBytes(kFileSize - name - 16, 7)}));
  }
  sim::TempDir dir;
  std::filesystem::path sectioned;
  std::filesystem::path dfu;
};

Files& files() {
  static Files instance;
  return instance;
}

void BM_LoadSectioned(benchmark::State& state) {
  const auto& path = files().sectioned;
  for (auto _ : state) {
    device_link::FirmwareBuffer buffer;
    std::string message;
    const std::size_t size = device_link::FirmwareLoadSectioned(path, buffer, message, kProduct);
    if (size != kFileSize) state.SkipWithError("image refused");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_LoadSectioned)->Unit(benchmark::kMillisecond);

void BM_LoadDfuFile(benchmark::State& state) {
  const auto& path = files().dfu;
  for (auto _ : state) {
    device_link::FirmwareBuffer buffer;
    std::string message;
    const std::size_t size = device_link::FirmwareLoadDfuFile(path, buffer, message, "BENCH-1");
    if (size != kFileSize - 16) state.SkipWithError("file refused");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_LoadDfuFile)->Unit(benchmark::kMillisecond);

// The hashing alone, over a buffer already in memory: the bound of the sectioned load.
void BM_Md5InMemory(benchmark::State& state) {
  const sim::Bytes bytes = sim::patternBytes(kFileSize);
  for (auto _ : state) benchmark::DoNotOptimize(device_link::md5Of(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_Md5InMemory)->Unit(benchmark::kMillisecond);

// The md5sum tool on the same files, for comparison.
void md5sumOf(benchmark::State& state, const std::filesystem::path& path) {
  const std::string command = "md5sum '" + path.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("md5sum failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void BM_Md5sumToolSectioned(benchmark::State& state) {
  md5sumOf(state, files().sectioned);
}
BENCHMARK(BM_Md5sumToolSectioned)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Md5sumToolDfuFile(benchmark::State& state) {
  md5sumOf(state, files().dfu);
}
BENCHMARK(BM_Md5sumToolDfuFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
