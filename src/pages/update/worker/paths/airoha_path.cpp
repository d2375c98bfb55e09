// Units on an Airoha Bluetooth chip. The image's records are blocks; each goes to the unit on its
// own in 58-byte chunks whose CRC-16 the unit echoes, is verified as a whole, started, and its
// result fetched from the restarted unit before the next block. A block that asks for it is
// skipped when the unit already runs its version. Every exchange is an Airoha query.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_link/hid_loader.h"
#include "device_link/hid_transport.h"

#include <algorithm>
#include <cstdio>

namespace update_worker {
namespace {

using device_link::HidQueryFrame;

constexpr std::uint8_t kVersion = 0x01;
constexpr std::uint8_t kBegin = 0x05;
constexpr std::uint8_t kChunk = 0x06;
constexpr std::uint8_t kVerify = 0x5B;
constexpr std::uint8_t kRun = 0x08;
constexpr std::uint8_t kResult = 0x0A;
// Data bytes of a chunk: the 62-byte report less report id, marker, command and length.
constexpr std::size_t kAirohaChunkBytes = 58;
constexpr std::uint8_t kVerifyWhole = 2;

using QueryFunction = int (*)(int, HidQueryFrame&, HidQueryFrame&);

// One query to slot 0 on a cleared request: command, argument (byte 3) and data from byte 4. One
// that only reads is asked again when its answer does not come whole (DeviceHidReadQuery).
bool query(std::uint8_t command, std::uint8_t argument, std::span<const std::uint8_t> data,
           HidQueryFrame& reply, QueryFunction send = device_link::DeviceHidQuery) {
  HidQueryFrame request{};
  request[0] = 1;
  request[2] = command;
  request[3] = argument;
  std::copy(data.begin(), data.end(), request.begin() + 4);
  return send(0, request, reply) == 1;
}

bool readQuery(std::uint8_t command, std::uint8_t argument, HidQueryFrame& reply) {
  return query(command, argument, {}, reply, device_link::DeviceHidReadQuery);
}

bool fail(UpdateRun& run, const char* format, std::uint32_t blockId) {
  char tag[64];
  std::snprintf(tag, sizeof tag, format, static_cast<int>(blockId));
  run.showFailure(ui_text::vexa_string_cannot_get_status_in, tag);
  return false;
}

}  // namespace

std::optional<bool> airohaBlockIsCurrent(UpdateRun& run, const Section& block) {
  HidQueryFrame reply{};
  const std::uint32_t id = block.fields.target;
  if (!readQuery(kVersion, static_cast<std::uint8_t>(id & 0xFF), reply)) {
    fail(run, "[20][ai][%d]", id);
    return std::nullopt;
  }
  for (std::size_t k = 0; k < block.fields.blockVersions.size(); ++k) {
    if (block.fields.blockVersions[k] != reply[4 + k]) return false;
  }
  return true;
}

bool sendAirohaBlock(UpdateRun& run, const Section& block, const char* verifyLine) {
  const std::uint32_t id = block.fields.target;
  HidQueryFrame reply{};
  if (!query(kBegin, 0, {}, reply)) return fail(run, "[0][ai][%d]", id);

  const std::span<const std::uint8_t> bytes = block.bytes;
  std::uint16_t runningCrc = 0;
  int loggedPercent = -1;
  for (std::size_t sent = 0; sent < bytes.size();) {
    const std::size_t n = std::min(bytes.size() - sent, kAirohaChunkBytes);
    const auto chunk = bytes.subspan(sent, n);
    if (run.phaseOver() || !query(kChunk, static_cast<std::uint8_t>(n), chunk, reply)) {
      return fail(run, "[1][ai][%d]", id);
    }
    const std::uint16_t crc = device_link::Crc16Ccitt(chunk);
    const std::uint16_t echoed = static_cast<std::uint16_t>(reply[4] | reply[5] << 8);
    if (crc != echoed) return fail(run, "[1][ai][%d]_Write CRC Check Fail", id);
    runningCrc = device_link::Crc16CcittUpdate(runningCrc, chunk);
    sent += n;
    const int percent = static_cast<int>(sent * 100 / bytes.size());
    if (percent != loggedPercent) {
      loggedPercent = percent;
      workerLog("NORMAL BLOCK len=[%zu] sent=[%zu/%zu] crc=[%04X/%04X] %d%%\n", n, sent,
                bytes.size(), crc, echoed, percent);
    }
  }
  workerLog("%s\n", verifyLine);
  const std::uint8_t whole[] = {kVerifyWhole, static_cast<std::uint8_t>(runningCrc & 0xFF),
                                static_cast<std::uint8_t>(runningCrc >> 8)};
  if (!query(kVerify, 0, whole, reply)) return fail(run, "[1][ai][%d]_Verify All Fail", id);
  if (!query(kRun, 0, {}, reply)) return fail(run, "[4][ai][%d]", id);
  return true;
}

void runAirohaPath(UpdateRun& run) {
  if (!run.openHidUnit() || !run.loadSectioned()) return;
  const auto blocks = SectionReader(run.image()).all(SectionTable::kRecords);
  if (!blocks) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;
  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);
  workerLog("Airoha BT Update Start\n");

  for (const Section& block : *blocks) {
    const std::uint32_t id = block.fields.target;
    // Each block is sent, and the unit restarts with it, in phases of its own.
    run.beginPhase(kSendPhaseMs);
    workerLog("--------------AIROHA BLOCK %d UPDATE START\n", static_cast<int>(id));
    if (block.fields.idOrFlag == 1) {
      const std::optional<bool> current = airohaBlockIsCurrent(run, block);
      if (!current) return;
      if (*current) {
        workerLog("--------------AIROHA BLOCK %d SAME VERSION\n", static_cast<int>(id));
        continue;
      }
    }
    if (!sendAirohaBlock(run, block, "--------------AIROHA BT VERIFY")) return;
    device_link::DeviceHidCloseAll();
    run.beginPhase(kRestartPhaseMs);
    if (!waitForReconnect(run, 6) || !openMainUnit()) return void(fail(run, "[5][ai][%d]", id));
    HidQueryFrame reply{};
    if (!readQuery(kResult, 0, reply)) return void(fail(run, "[6][ai][%d]", id));
    workerLog("COMMAND_GET_DFU_RESULT [%d]\n", reply[4]);
    workerLog("--------------AIROHA BLOCK %d UPDATE OK\n", static_cast<int>(id));
  }
  device_link::DeviceHidCloseAll();
  workerLog("--------Airoha ALL_UPDATE END\n");
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
