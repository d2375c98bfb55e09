// Writing and verifying a 1 MiB image through the simulated bootloader with no link latency: the
// host's share of a flash write. At 115200 baud (8E1) the bytes of that exchange take about 100 s
// on the wire; the host side should stay below 1% of it. "host_per_wire_second" is that ratio.
#include "flasher/stm32.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/rig.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr std::size_t kImageSize = std::size_t{1} << 20;
constexpr double kWireSecondsPerByte = 11.0 / 115200.0;

void BM_WriteAndVerify1MiB(benchmark::State& state) {
  const std::vector<std::uint8_t> image = sim::pattern(kImageSize);
  sim::BootloaderSetup setup;
  setup.productId = 0x430;  // 1 MiB of flash in 2 KiB pages
  double wireBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sim::BootloaderRig rig(setup);
    rig.port.byteTimeUs = 0;
    auto h = rig.open();
    if (!h) state.SkipWithError("no connection");
    state.ResumeTiming();
    if (flasher::stm32_erase_memory(*h, 0, flasher::STM32_MASS_ERASE) != flasher::STM32_ERR_OK) {
      state.SkipWithError("erase failed");
    }
    std::uint8_t back[flasher::STM32_MAX_FRAME];
    for (std::size_t offset = 0; offset < kImageSize; offset += flasher::STM32_MAX_FRAME) {
      const auto address = static_cast<std::uint32_t>(0x08000000 + offset);
      if (flasher::stm32_write_memory(*h, address, image.data() + offset,
                                      flasher::STM32_MAX_FRAME) != flasher::STM32_ERR_OK ||
          flasher::stm32_read_memory(*h, address, back, sizeof back) != flasher::STM32_ERR_OK ||
          std::memcmp(back, image.data() + offset, sizeof back) != 0) {
        state.SkipWithError("write or verify failed");
        break;
      }
    }
    state.PauseTiming();
    std::size_t written = 0;
    for (const auto& frame : rig.port.written) written += frame.size();
    wireBytes = static_cast<double>(written + rig.port.bytesRead);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageSize));
  state.counters["wire_seconds"] = wireBytes * kWireSecondsPerByte;
  state.counters["host_per_wire_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * wireBytes * kWireSecondsPerByte,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteAndVerify1MiB)->Unit(benchmark::kMillisecond);

}  // namespace
