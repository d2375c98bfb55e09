// Mesh headsets of the OSKELT family, their editions and the camera mesh headsets: the camera card
// first where the model has a camera, then the mesh module, the voice processor behind it (whose
// failures are only logged), the main unit's sections and last the voice-prompt language the user
// chose.
#include "pages/update/worker/camera_card_update.h"
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/mesh_transfer.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/unit_language.h"
#include "pages/update/worker/update_run.h"
#include "pages/update/worker/worker_bounds.h"

#include "device_link/hid_transport.h"

#include <algorithm>
#include <array>

namespace update_worker {
namespace {

// Main-unit sections: the first two records (fewer when the image has fewer).
constexpr std::size_t kMainRecords = 2;
// Models without a voice-prompt language of their own, and the one with the twenty-language list.
constexpr std::array<std::uint16_t, 2> kWithoutLanguage{0x3170, 0x3260};
constexpr int kTwentyLanguageModel = 0x3320;
constexpr int kPhaseUnitBack = 89;

void setChosenLanguage(UpdateRun& run) {
  const std::string& language = run.setup().languageFirmware;
  if (run.model() == kTwentyLanguageModel) {
    runLanguageStep(run, [&] {
      bt_set_unit_language_belvorsk(0, UnitLanguageCodeFromStringForBelvorsk(language));
    });
  } else if (std::find(kWithoutLanguage.begin(), kWithoutLanguage.end(), run.model()) ==
             kWithoutLanguage.end()) {
    runLanguageStep(run, [&] { bt_set_unit_language(0, UnitLanguageCodeFromString(language)); });
  }
}

}  // namespace

void runCameraMeshPath(UpdateRun& run) {
  if (!run.openHidUnit()) return;
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kFirstModule)) {
    return run.failNotRecognized();
  }
  if (!run.loadSectioned()) return;
  // A camera headset's camera record comes before the mesh and voice-processor records.
  const bool camera = cameraCardFiles(run.model()).has_value();
  const std::size_t meshRecord = camera ? kCameraRecord + 1 : kCameraRecord;
  const SectionReader reader(run.image());
  const auto mainSections = reader.first(SectionTable::kRecords, kMainRecords);
  const auto parts =
      camera ? reader.at(SectionTable::kRecords, {meshRecord, meshRecord + 1, kCameraRecord})
             : reader.at(SectionTable::kRecords, {meshRecord, meshRecord + 1});
  if (!mainSections || !parts) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;

  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);
  if (camera) {
    run.beginPhase(kCameraCardPhaseMs);
    if (!updateCameraCardBeforeMesh(run, (*parts)[2])) return;
    run.beginPhase(kSendPhaseMs);
  }
  if (!runMeshHandOver(run, MeshFamily::kCameraMesh, (*parts)[0])) return;
  runIm501Update(run, (*parts)[1]);
  if (!sendMainUnitSections(run, MeshFamily::kCameraMesh, *mainSections)) return;
  setChosenLanguage(run);

  device_link::DeviceHidCloseAll();
  run.setPhase(kPhaseUnitBack);
  run.context().setUpdateTimerProcessed(0);
  workerLog("--------OSKELT ALL_UPDATE END\n");
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
