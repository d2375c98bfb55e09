// Units switched into their download mode by a HID command. The enter-download path sends a
// sectioned image's records to the unit's loader over HID and waits for the unit to come back;
// the start sequence switches the unit and hands it to the CSR DFU path, which finds it on USB.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include "device_link/device_link.h"
#include "device_link/hid_transport.h"

namespace update_worker {
namespace {

using device_link::HidReply;

constexpr std::uint8_t kEnterDownloadMode = 0x0E;
// Phase of the enter-download path while its sections go out and the unit writes them.
constexpr int kPhaseSending = 98;

void enterDownloadMode() {
  HidReply reply;
  const bool ok = exchangeCommand(0, kEnterDownloadMode, reply);
  workerLog(ok ? "COMMAND_ENTER_DNLD_MODE OK\n" : "COMMAND_ENTER_DNLD_MODE FAIL\n");
  device_link::DeviceHidCloseAll();
}

}  // namespace

void runEnterDownloadPath(UpdateRun& run) {
  if (!run.openHidUnit()) return;
  enterDownloadMode();
  run.sleepS(3);
  if (!run.openHidUnit()) return;
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kMain)) return run.failNotRecognized();

  if (!run.loadSectioned()) return;
  const auto sections = SectionReader(run.image()).all(SectionTable::kRecords);
  if (!sections) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;

  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseSending);
  run.sleepS(5);

  StartSet start{};
  if (sendSections(run, *sections, SlotRule::kSlotZero, start) != TransferStep::kNone) {
    return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  }
  run.beginPhase(kRestartPhaseMs);
  run.sleepS(5);
  run.showInstruction(BoxText::kFirstButton);
  if (!waitForLoader(run)) return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  if (start[0]) {
    if (!sendCommand(0, kRunCommand))
      return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
    run.closeBox();
  }

  run.setPhase(kPhaseDone);
  run.setTimerEstimate(0, 0, 0);
  run.sleepS(60);
  run.showInstruction(BoxText::kFirstButton);
  if (!waitForReconnect(run, 0)) return run.showFailure(ui_text::vexa_string_cannot_get_device_in);
  reportUnitBack(run);
}

void runStartSequence(UpdateRun& run) {
  if (run.usbStatus() >= 0x8000) {
    workerLog("+++DFU\n");
    return runCsrDfuPath(run);
  }
  if (!run.openHidUnit()) return;
  enterDownloadMode();
  run.context().startAnimation();
  const int marks[][2] = {{1, 4}, {2, 3}, {3, 3}};
  for (const auto& [percent, seconds] : marks) {
    run.setProcessed(percent);
    run.sleepS(seconds);
  }
  run.context().stopAnimation();
  runCsrDfuPath(run);
}

}  // namespace update_worker
