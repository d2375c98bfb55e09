// Mesh headsets of the WEMBLOR family and the models built on it: the mesh module is updated
// first (the hand-over with its block transfer), then the main unit's sections, the records before
// the mesh section. At the end the unit is told the language of the image (command 0x59, from the
// image file's name) and, for some models, the voice-prompt language the user chose.
#include "pages/update/worker/flashing_paths.h"
#include "pages/update/worker/mesh_transfer.h"
#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/section_reader.h"
#include "pages/update/worker/section_transfer.h"
#include "pages/update/worker/unit_language.h"
#include "pages/update/worker/update_run.h"

#include "device_link/hid_transport.h"

#include <algorithm>
#include <array>

namespace update_worker {
namespace {

constexpr std::uint8_t kImageLanguage = 0x59;

// Models whose mesh section is record 1 (one main-unit section); the others have it at record 2.
constexpr std::array<std::uint16_t, 5> kMeshAtRecordOne{0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
// The model that takes the user's language from main firmware 2.1 on.
constexpr int kVersionedLanguageModel = 0x3110;
// Models that always take the user's language.
constexpr std::array<std::uint16_t, 7> kLanguageModels{0x3116, 0x3118, 0x3124, 0x3126,
                                                       0x3140, 0x3144, 0x3152};
// Phase once the main unit is back.
constexpr int kPhaseUnitBack = 89;

template <std::size_t N>
bool isListed(const std::array<std::uint16_t, N>& models, int model) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

// The name the image's language is read from: in a restore, the server's name of the image (the
// downloaded file is saved under the model's name), else the file flashed.
std::string imageName(const UpdateRun& run) {
  const RunSetup& setup = run.setup();
  if (!run.updating() && !setup.serverFileName.empty()) return setup.serverFileName;
  return setup.firmwareFile.string();
}

// A refused code is replaced by the default. False when the unit left it unanswered: the unit is
// not asked again.
bool setImageLanguage(UpdateRun& run) {
  const int code = LanguageCodeFromString(imageLanguageIndex(imageName(run)));
  device_link::HidReply reply;
  Answer answer = pollCommand(run, 0, kImageLanguage, reply, static_cast<std::uint8_t>(code));
  if (answer == Answer::kRefused) answer = pollCommand(run, 0, kImageLanguage, reply, 0);
  return answer != Answer::kUnanswered;
}

void setChosenLanguage(UpdateRun& run) {
  const std::string& language = run.setup().languageFirmware;
  const bool versioned = run.model() == kVersionedLanguageModel;
  if (!versioned && !isListed(kLanguageModels, run.model())) return;
  runLanguageStep(run, [&] {
    bool write = !versioned;
    if (versioned) {
      workerLog("WEMBLOR lang?[%s]\n", language.c_str());
      device_link::HidReply reply;
      if (!exchangeCommand(0, 0x01, reply)) {
        workerLog("FAIL_GET_VER\n");
      } else {
        write = reply[3] > 2 || (reply[3] == 2 && reply[4] >= 1);
        workerLog(write ? "2.1 or later\n" : "2.1 under\n");
      }
    }
    if (write) bt_set_unit_language(0, UnitLanguageCodeFromString(language));
  });
}

}  // namespace

void runWemblorMeshPath(UpdateRun& run) {
  if (!run.openHidUnit()) return;
  if (!unitRunsRecordedVersion(run, 0, RecordedVersion::kFirstModule)) {
    return run.failNotRecognized();
  }
  if (!run.loadSectioned()) return;
  const std::size_t meshRecord = isListed(kMeshAtRecordOne, run.model()) ? 1 : 2;
  const SectionReader reader(run.image());
  const auto mainSections = reader.first(SectionTable::kRecords, meshRecord);
  const auto mesh = reader.at(SectionTable::kRecords, {meshRecord});
  if (!mainSections || !mesh) return run.failCorrupted();
  if (run.updating() && !run.backupSettings()) return;

  run.setPhase(2);
  run.showProcessing();
  run.beginDevicePhase(kPhaseDevice);
  if (!runMeshHandOver(run, MeshFamily::kWemblor, mesh->front())) return;
  if (!sendMainUnitSections(run, MeshFamily::kWemblor, *mainSections)) return;

  run.setPhase(kPhaseUnitBack);
  run.context().setUpdateTimerProcessed(0);
  // A unit that left the image's language unanswered has stopped: its chosen language is not asked.
  if (setImageLanguage(run)) setChosenLanguage(run);

  device_link::DeviceHidCloseAll();
  workerLog("--------ALL_UPDATE END\n");
  run.setResult(kResultNone);
  run.setPhase(kPhaseDone);
  run.sleepS(1);
  run.setProcessed(100);
}

}  // namespace update_worker
