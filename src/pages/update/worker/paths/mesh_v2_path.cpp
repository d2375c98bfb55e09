// Mesh headsets whose mesh module is built on an Airoha chip. The main unit brings its mesh module
// up (0x50); the module shows up as a HID device of its own and takes its block (record 2) with the
// Airoha queries; once it has restarted and reported its result, the main unit takes its own
// sections (records 0 and 1) over the HID section transfer, is started and awaited.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/mesh_transfer.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_link/hid_transport.h"
#include "text/controller_texts.h"

#include <cstdio>

namespace update_worker {
namespace {

using device_link::HidQueryFrame;

constexpr std::uint8_t kMeshUp = 0x50;
constexpr std::uint8_t kResult = 0x0A;

bool fail(UpdateRun& run, const std::string& tag) {
  run.showFailure(ui_text::vexa_string_cannot_get_status_in, tag);
  return false;
}

std::string blockTag(const char* format, std::uint32_t id) {
  char tag[32];
  std::snprintf(tag, sizeof tag, format, static_cast<int>(id));
  return tag;
}

bool openMesh() {
  int pid = 0;
  std::string message;
  return device_link::DeviceHidOpenMeshAiroha(pid, message) == 0;
}

// The mesh module's block, from its search to its result.
bool updateMeshModule(UpdateRun& run, const Section& block) {
  const std::uint32_t id = block.fields.target;
  workerLog("1. --------OSKELTV2 Airoha UPDATE START MESH HANDLE FIND\n\n");
  if (!sendCommand(0, kMeshUp)) return fail(run, "[7]");
  run.sleepS(2);
  if (!findDevice(run, openMesh, kMeshSearchMs)) {
    run.showSearchFailure("[8]");
    return false;
  }
  workerLog("--------------OSKELTV2 MESH AIROHA BLOCK %d UPDATE START\n", static_cast<int>(id));
  if (block.fields.idOrFlag == 1) {
    workerLog("--------------OSKELTV2 MESH AIROHA BLOCK %d VERSION CHECK\n\n",
              static_cast<int>(id));
    const std::optional<bool> current = airohaBlockIsCurrent(run, block);
    if (!current) return false;
    // The module was brought up for this update: its block is sent even when it is current.
    if (*current)
      workerLog("--------------OSKELTV2 MESH AIROHA BLOCK %d SAME VERSION\n", static_cast<int>(id));
  }
  if (!sendAirohaBlock(run, block, "--------------AIROHA MESH VERIFY")) return false;

  device_link::DeviceHidCloseAll();
  if (!waitForReconnect(run, 3, openMesh) || !openMesh()) {
    return fail(run, blockTag("[5][ai][%d]", id));
  }
  workerLog("--------------AIROHA COMMAND_GET_DFU_RESULT \n");
  HidQueryFrame request{};
  HidQueryFrame reply{};
  request[0] = 1;
  request[2] = kResult;
  if (device_link::DeviceHidReadQuery(0, request, reply) != 1) {
    return fail(run, blockTag("[6][ai][%d]", id));
  }
  workerLog("COMMAND_GET_DFU_RESULT [%d]\n", reply[4]);
  workerLog("--------------AIROHA BLOCK %d UPDATE OK\n", static_cast<int>(id));
  workerLog("BT_MODULE_FIND and UPDATE\n");
  return true;
}

}  // namespace

void runMeshV2Path(UpdateRun& run) {
  if (!run.openHidUnit()) return;
  // The main unit still runs the version recognition recorded for its first module.
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kFirstModule)) {
    return run.failNotRecognized();
  }
  if (!run.loadSectioned()) return;
  // Records 0 and 1 are the main unit's sections, record 2 the mesh module's block.
  const auto records = SectionReader(run.image()).at(SectionTable::kRecords, {0, 1, 2});
  if (!records) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;
  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);

  if (!updateMeshModule(run, (*records)[2])) return;

  if (!findDevice(run, openMainUnit, kMeshSearchMs)) return run.showSearchFailure("[27]");
  StartSet start{};
  switch (sendSections(run, std::span(*records).first(2), SlotRule::kSlotZero, start)) {
    case TransferStep::kNone:
      break;
    case TransferStep::kBegin:
      return void(fail(run, "[1][50]"));
    case TransferStep::kChunkWrite:
      return void(fail(run, "[2]"));
    case TransferStep::kChunkStatus:
      return void(fail(run, "[3]"));
    default:
      return void(fail(run, "[4]"));
  }
  if (runSlots(start) != TransferStep::kNone) return void(fail(run, "[5]"));

  workerLog("BT_RUN_LOADER\n\n");
  device_link::DeviceHidCloseAll();
  run.beginPhase(kRestartPhaseMs);
  if (!waitForReconnect(run, 10) || !openMainUnit()) return void(fail(run, "[6]"));
  device_link::DeviceHidCloseAll();
  workerLog("--------OSKELT ALL_UPDATE END\n\n");
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
