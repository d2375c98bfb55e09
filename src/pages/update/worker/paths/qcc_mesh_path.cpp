// QCC units with a mesh module. The main unit switches the mesh module into its loader, which shows
// up as a HID device of its own and takes its section (entry 1) in 65-byte reports; once it has
// restarted and shown up again, the main unit takes its own section (entry 0) as the QCC path
// sends it.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/mesh_transfer.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_link/hid_transport.h"

#include <algorithm>

namespace update_worker {
namespace {

using device_link::HidReply;
using device_link::HidReport65;

constexpr std::uint8_t kReady = 0x12;
constexpr std::uint8_t kMeshLoader = 0x0F;
constexpr std::uint8_t kMeshDone = 0x10;
constexpr std::uint8_t kNop = 0x00;
constexpr std::uint8_t kBegin = 0x05;
constexpr std::uint8_t kChunk = 0x06;
constexpr std::uint8_t kEnd = 0x07;
// Data bytes of a mesh chunk: the 65-byte report less report id, command and length.
constexpr std::size_t kMeshChunkBytes = 61;

bool fail(UpdateRun& run, const char* tag) {
  run.showFailure(ui_text::vexa_string_cannot_get_status_in, tag);
  return false;
}

void build(HidReport65& request, std::uint8_t command) {
  request.fill(0);
  request[0] = 1;
  request[1] = command;
}

bool meshCommand(std::uint8_t command) {
  HidReport65 request;
  HidReport65 reply{};
  build(request, command);
  return device_link::DeviceHidCommand65(0, request, reply) == 1;
}

bool openMesh() {
  int pid = 0;
  std::string message;
  return device_link::DeviceHidOpenMeshQcc(pid, message) == 0;
}

// The mesh module's section in its loader: begin, 61-byte chunks, end, run.
bool sendMeshSection(UpdateRun& run, std::span<const std::uint8_t> bytes) {
  if (!meshCommand(kNop)) workerLog("QCC COMMAND_NOP Fail\n");
  if (!meshCommand(kBegin)) return fail(run, "[M][0]");
  HidReport65 request;
  for (std::size_t sent = 0; sent < bytes.size();) {
    if (run.phaseOver()) return fail(run, "[M][2]");
    const std::size_t n = std::min(bytes.size() - sent, kMeshChunkBytes);
    build(request, kChunk);
    request[3] = static_cast<std::uint8_t>(n);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(sent), n, request.begin() + 4);
    if (device_link::DeviceHidWrite65(0, request) != 1) return fail(run, "[M][1]");
    if (device_link::DeviceHidReadStatus65(0) != 1) return fail(run, "[M][2]");
    sent += n;
  }
  if (!meshCommand(kEnd)) return fail(run, "[M][3]");
  workerLog("QCC Runloader Start\n");
  if (!meshCommand(kRunCommand)) return fail(run, "[M][4]");
  return true;
}

}  // namespace

void runQccMeshPath(UpdateRun& run) {
  if (!run.openHidUnit() || !run.loadSectioned()) return;
  const auto sections = SectionReader(run.image()).at(SectionTable::kEntries, {0, 1});
  if (!sections) return run.failCorrupted();
  const Section& main = (*sections)[0];
  const Section& mesh = (*sections)[1];
  if (run.updating() && !run.backupSettings()) return;
  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);

  if (run.model() == 0x6500 || run.model() == 0x6510) {
    HidReply reply;
    const bool answered = exchangeCommand(0, kReady, reply);
    workerLog("rV = [%d]\n", reply[3]);
    if (!answered) return void(fail(run, "[01][qm]"));
    if (reply[3] != 0) return void(fail(run, "[02][qm]"));
  }
  workerLog("Qcc Mesh Update start\n");
  if (!sendCommand(0, kMeshLoader)) return void(fail(run, "[1][50]"));

  // The mesh module shows up in its loader.
  device_link::DeviceHidCloseAll();
  run.sleepS(2);
  if (!findDevice(run, openMesh, kMeshSearchMs)) return void(fail(run, "[4]"));
  if (!sendMeshSection(run, mesh.bytes)) return;

  // It restarts and shows up again.
  device_link::DeviceHidCloseAll();
  run.sleepS(5);
  workerLog("Find Mesh\n");
  const bool found = findDevice(run, openMesh, kMeshSearchMs);
  device_link::DeviceHidCloseAll();
  if (!found) return void(fail(run, "[M][5]"));

  int pid = 0;
  std::string message;
  if (device_link::DeviceHidOpenProducts(hidUpdateProducts(), pid, message) != 0) {
    return run.failNotRecognized("[M][6]");
  }
  if (!sendCommand(0, kMeshDone)) return void(fail(run, "[M][7]"));
  workerLog("QCC Mesh EDN BT Update Start\n");
  if (!sendQccMainSection(run, main.bytes)) return;

  reportPathDone(run, "--------QCC ALL_UPDATE END\n");
}

}  // namespace update_worker
