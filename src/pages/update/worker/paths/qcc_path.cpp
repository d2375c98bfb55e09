// QCC units updated over HID alone. The unit is prepared (0x13) and restarts into its loader, which
// takes the image's first section with the last chunk marked; the new firmware is started (0x08),
// and the restarted unit confirms with 0x0A. The units that need a hand restart show a box while
// the worker waits for them, before and after.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_link/hid_transport.h"

#include <initializer_list>

namespace update_worker {
namespace {

using device_link::HidReply;

constexpr std::uint8_t kLastChunk = 0x0E;
constexpr std::uint8_t kLoaderReady = 0x0D;
constexpr std::uint8_t kPrepare = 0x13;
constexpr std::uint8_t kConfirm = 0x0A;
constexpr std::uint8_t kReady = 0x12;

// Units restarted by hand, guided by the restart boxes.
bool restartsByHand(int model) {
  for (int id : {0x4D06, 0x4D16, 0x4D86}) {
    if (id == model) return true;
  }
  return false;
}

bool fail(UpdateRun& run, const char* tag) {
  run.showFailure(ui_text::vexa_string_cannot_get_status_in, tag);
  return false;
}

// Before the update: the user restarts the unit until its loader reports ready (a refused query
// is asked again, one left unanswered ends the wait).
bool waitForLoaderReady(UpdateRun& run) {
  run.showInstruction(BoxText::kFirstButton);
  const Deadline deadline = run.waitFor(kUserRestartWaitMs);
  while (!deadline.passed()) {
    HidReply reply;
    const Answer answer = pollCommand(run, 0, kLoaderReady, reply);
    if (answer == Answer::kDone && reply[3] != 0) {
      run.closeBox();
      return true;
    }
    if (answer == Answer::kUnanswered) break;
    run.sleepS(1);
  }
  return fail(run, "");
}

// After the update: the user restarts the unit until it reports ready.
bool waitForReady(UpdateRun& run) {
  run.showInstruction(BoxText::kSecondButton);
  const Deadline deadline = run.waitFor(kUserRestartWaitMs);
  for (bool first = true; !deadline.passed(); first = false) {
    if (!first) run.sleepS(1);
    HidReply reply;
    if (!exchangeCommand(0, kReady, reply)) return fail(run, "[B][7]");
    workerLog("rV = [%d]\n", reply[3]);
    if (reply[3] != 0) {
      run.closeBox();
      return true;
    }
  }
  return fail(run, "[B][7]");
}

// Closes the unit, waits `firstWaitS` and for it to come back, and opens it again.
bool reopen(UpdateRun& run, int firstWaitS, const char* tag) {
  device_link::DeviceHidCloseAll();
  if (!waitForReconnect(run, firstWaitS)) return fail(run, tag);
  int pid = 0;
  std::string message;
  if (device_link::DeviceHidOpenProducts(hidUpdateProducts(), pid, message) != 0) {
    return fail(run, tag);
  }
  return true;
}

}  // namespace

bool sendQccMainSection(UpdateRun& run, std::span<const std::uint8_t> section) {
  switch (sendSection(run, 0, 0, section, kLastChunk)) {
    case TransferStep::kNone:
      break;
    case TransferStep::kBegin:
      return fail(run, "[B][0]");
    case TransferStep::kChunkWrite:
      return fail(run, "[B][1]");
    case TransferStep::kChunkStatus:
      return fail(run, "[B][2]");
    default:
      return fail(run, "[B][3]");
  }
  workerLog("QCC BT Runloader Start\n");
  if (!sendCommand(0, kRunCommand)) return fail(run, "[B][4]");
  if (!reopen(run, 6, "[B][5]")) return false;
  if (!sendCommand(0, kConfirm)) return fail(run, "[B][6]");
  return true;
}

void runQccPath(UpdateRun& run) {
  if (!run.openHidUnit() || !run.loadSectioned()) return;
  const auto first = SectionReader(run.image()).at(SectionTable::kEntries, {0});
  if (!first) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;
  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);
  workerLog("QCC only BT Update Start\n");

  const bool byHand = restartsByHand(run.model());
  if (byHand) {
    // The user's restart into the loader is a restart phase of its own.
    run.beginPhase(kRestartPhaseMs);
    if (!waitForLoaderReady(run)) return;
    run.beginPhase(kSendPhaseMs);
  }
  if (!sendCommand(0, kPrepare)) return void(fail(run, "[B][00]"));
  if (!reopen(run, 2, "[B][9]")) return;
  if (!sendQccMainSection(run, (*first)[0].bytes)) return;
  if (byHand) {
    run.beginPhase(kRestartPhaseMs);
    if (!waitForReady(run)) return;
  }

  reportPathDone(run, "--------QCC ALL_UPDATE END\n");
}

}  // namespace update_worker
