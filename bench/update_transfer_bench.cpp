// Host time of the update worker's two transfer paths per MiB sent, against units that answer at
// once: the CSR DFU path (1023-byte DNLOAD blocks, their status polls, the progress) and the HID
// section transfer (1019-byte chunks in 1023-byte reports, each with its status reply). Each is set
// beside the time the link itself needs for that MiB: full-speed USB at its raw 12 Mbit/s for the
// DFU blocks, and 64-byte HID reports at one per millisecond for the section chunks (16 reports a
// request, 2 a reply). The host's share must stay under 1 % of the link's time; a run above it is
// reported as an error. The DFU figure is the whole path, loading and checking the file included;
// the simulated unit only counts the bytes it receives. Measure a Release build (the sanitizers
// multiply the host's time).
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"

#include "pages/fake_worker_context.h"
#include "pages/worker_test_support.h"
#include "sim/csr_dfu_unit.h"
#include "sim/firmware_builders.h"
#include "sim/hid_rig.h"
#include "sim/usb_rig.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace update_worker;
using namespace update_worker::testing;

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr double kHostShareLimit = 0.01;

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void report(benchmark::State& state, double hostSeconds, double linkSecondsPerMiB) {
  const double hostMsPerMiB = hostSeconds * 1e3 / static_cast<double>(state.iterations());
  const double share = hostMsPerMiB / (linkSecondsPerMiB * 1e3);
  state.counters["host_ms_per_MiB"] = hostMsPerMiB;
  state.counters["link_ms_per_MiB"] = linkSecondsPerMiB * 1e3;
  state.counters["host_share_pct"] = share * 100;
  if (share >= kHostShareLimit) state.SkipWithError("host time is 1 % of the link's time or more");
}

// The CSR DFU path from the open to the unit back in normal mode, with 1 MiB of firmware.
void BM_CsrDfuPathPerMiB(benchmark::State& state) {
  sim::TempDir dir;
  const sim::Bytes file = sim::buildDfuFile(
      {.productName = "TAZUMS#5020", .body = sim::patternBytes(kMiB - 16 - 12, 5)});
  const auto path = dir.write("bench.dfu", file);
  double host = 0;
  for (auto _ : state) {
    sim::UsbRig rig;
    sim::UsbDevice& device = rig.unit(0x5020);
    sim::CsrDfuUnit unit(device, 0x5020, 0xD020, rig.timing);
    unit.dfu.keepsBytes = false;
    unit.dfu.busyPollMs = 0;
    unit.dfu.manifestPollMs = 0;
    unit.csr.store[0x02A3] = {0x5020};
    unit.csr.store[0x02A4] = {41, 0};
    RunSetup setup = setupFor(0x5020, 0x5020, path, dir, kModeRestore);
    setup.record = recordOf(0x5020, 4, 1);
    FakeWorkerContext context(rig.timing, setup);
    const double start = threadCpuSeconds();
    runUpdateWorker(context);
    host += threadCpuSeconds() - start;
    if (unit.dfu.imageBytes != kMiB) state.SkipWithError("the unit did not receive the MiB");
  }
  report(state, host, static_cast<double>(kMiB) * 8 / 12e6);
}
BENCHMARK(BM_CsrDfuPathPerMiB)->Unit(benchmark::kMillisecond)->Iterations(5);

// One 1 MiB section to a unit's loader over HID.
void BM_HidSectionTransferPerMiB(benchmark::State& state) {
  const sim::Bytes section = sim::patternBytes(kMiB, 6);
  double host = 0;
  for (auto _ : state) {
    sim::HidRig rig;
    rig.hid.addUnit(0x5410).setReplyDelayMs(0);
    int pid = 0;
    std::string message;
    device_link::DeviceHidOpenProducts(hidUpdateProducts(), pid, message);
    FakeWorkerContext context(rig.timing, RunSetup{});
    UpdateRun run(context);
    const double start = threadCpuSeconds();
    const TransferStep failed = sendSection(run, 0, 1, section);
    host += threadCpuSeconds() - start;
    if (failed != TransferStep::kNone) state.SkipWithError("the transfer failed");
  }
  const double chunks = static_cast<double>((kMiB + kChunkBytes - 1) / kChunkBytes);
  report(state, host, chunks * (16 + 2) * 1e-3);
}
BENCHMARK(BM_HidSectionTransferPerMiB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
