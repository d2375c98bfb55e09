// Single-module HID units whose sectioned image goes to the unit's loader section by section. The
// camera headsets among them first get their camera card updated and send only their first two
// records to the unit. After the sections the path waits for the loader, starts the new firmware
// and waits until the restarted unit opens again; most models show the user an instruction box
// while they wait.
#include "pages/update/worker/camera_card_update.h"
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/unit_language.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"
#include "text/update_texts.h"

#include <algorithm>
#include <array>

namespace update_worker {
namespace {

// How a model waits at the end of the path.
enum class EndGroup {
  kWaitWithUser,  // loader wait and restart with the instruction box
  kLoaderWait,    // loader wait without a box
  kQuiet,         // neither
};

constexpr std::array<std::uint16_t, 28> kWaitWithUser{
    0x3030, 0x3032, 0x3040, 0x3300, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530,
    0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
    0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6210};
constexpr std::array<std::uint16_t, 2> kLoaderWait{0x5320, 0x5330};
// Models whose voice-prompt language is set from the user's choice after the sections.
constexpr std::array<std::uint16_t, 2> kLanguageModels{0x3310, 0x3330};

// Phase of the path from its sections to the loader's end (the timer creeps toward it).
constexpr int kPhaseSending = 98;

template <std::size_t N>
bool isListed(const std::array<std::uint16_t, N>& models, int model) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

EndGroup endGroupOf(int model) {
  if (isListed(kWaitWithUser, model)) return EndGroup::kWaitWithUser;
  if (isListed(kLoaderWait, model)) return EndGroup::kLoaderWait;
  return EndGroup::kQuiet;
}

}  // namespace

void runSectionedHidPath(UpdateRun& run) {
  if (!run.openHidUnit()) return;
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kMain)) return run.failNotRecognized();
  if (!run.loadSectioned()) return;

  // A camera headset sends its first two records to the unit; its third is the camera's.
  const bool camera = cameraCardFiles(run.model()).has_value();
  const SectionReader reader(run.image());
  const auto sections = camera ? reader.first(SectionTable::kRecords, kCameraRecord)
                               : reader.all(SectionTable::kRecords);
  const std::optional<std::vector<Section>> cameraSection =
      camera ? reader.at(SectionTable::kRecords, {kCameraRecord}) : std::vector<Section>{};
  if (!sections || !cameraSection) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;

  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseSending);
  if (camera) {
    run.beginPhase(kCameraCardPhaseMs);
    if (!updateCameraCard(run, cameraSection->front())) return;
    run.beginPhase(kSendPhaseMs);
  }

  run.sleepS(5);
  StartSet start{};
  if (sendSections(run, *sections, SlotRule::kSlotZero, start) != TransferStep::kNone) {
    return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  }
  run.beginPhase(kRestartPhaseMs);
  run.sleepS(5);
  if (isListed(kLanguageModels, run.model())) {
    const std::string& language = run.setup().languageFirmware;
    const bool answered = runLanguageStep(run, [&] {
      bt_set_unit_language_belvorsk(0, UnitLanguageCodeFromStringForBelvorsk(language));
    });
    // A unit that left the step unanswered has stopped: it is not asked again.
    if (!answered) return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  }

  const EndGroup group = endGroupOf(run.model());
  if (group == EndGroup::kWaitWithUser) run.showInstruction(BoxText::kFirstButton);
  if (group != EndGroup::kQuiet) {
    if (!waitForLoader(run)) return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
    if (start[0] && !sendCommand(0, kRunCommand)) {
      return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
    }
    run.closeBox();
  } else {
    if (start[0] && !sendCommand(0, kRunCommand)) {
      return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
    }
    run.sleepS(1);
  }

  run.setPhase(kPhaseDone);
  run.context().setUpdateTimerProcessed(0);
  run.sleepS(60);
  // Every group is marked as waiting on the user while the unit restarts; only group W shows it.
  if (group == EndGroup::kWaitWithUser) run.showInstruction(BoxText::kFirstButton);
  run.context().setOpenedMessageBox(true);
  if (!waitForReconnect(run, 0)) return run.showFailure(ui_text::vexa_string_cannot_get_status_in);
  reportUnitBack(run);
}

}  // namespace update_worker
