/*
 * Maps a model id to its flashing path and that path to an entry function, and runs the worker
 * thread's body around the chosen entry. flashingPathFor scans kDispatch row by row, so a model is
 * given the first row that lists it. runUpdateWorker resets result, progress and flags, then calls
 * the entry. hidUpdateProducts collects every dispatch model plus the start-sequence HID products
 * into one list, built once.
 */
#include "pages/update/worker/flashing_paths.h"

#include "pages/update/worker/paths/paths.h"
#include "pages/update/worker/update_run.h"
#include "text/update_texts.h"

#include "device_link/firmware_image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace update_worker {
namespace {

// One path and all the model ids that take it.
struct DispatchRow {
  FlashingPath path;
  std::initializer_list<std::uint16_t> models;
};

// Model id -> flashing path. A model in no row takes the CSR DFU path.
const std::array<DispatchRow, 11> kDispatch{{
    {FlashingPath::kTwoSlotFirstForm, {0x4210}},
    {FlashingPath::kTwoSlot, {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
    {FlashingPath::kQcc,
     {0x3340, 0x4023, 0x4D06, 0x4D16, 0x4D86, 0x5590, 0x6461, 0x6481, 0x6491, 0x6600, 0x6700}},
    {FlashingPath::kAiroha, {0x6800, 0x6801, 0x6802, 0x6803}},
    {FlashingPath::kQccMesh, {0x3150, 0x6500, 0x6510}},
    {FlashingPath::kMeshV2, {0x3210, 0x3211, 0x3212, 0x3213, 0x3216}},
    {FlashingPath::kCameraMeshIm501,
     {0x3132, 0x3134, 0x3148, 0x3156, 0x3170, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320}},
    {FlashingPath::kWemblorMesh,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3140, 0x3142, 0x3144,
      0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570}},
    {FlashingPath::kSectionedHid,
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x3310, 0x3330, 0x4050,
      0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522,
      0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570,
      0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710,
      0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
    {FlashingPath::kEnterDownload,
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
      0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {FlashingPath::kStartSequence, {0x6020, 0x6022, 0x6024}},
}};

// The HID product ids the start-sequence units show before they switch to download mode.
constexpr std::array<std::uint16_t, 3> kStartSequenceHidProducts{0x6021, 0x6023, 0x6025};

struct PathEntryRow {
  FlashingPath path;
  PathEntry entry;
};

// Both two-slot paths share runTwoSlotPath. kCsrDfu has an entry here although no dispatch row
// names it, because flashingPathFor returns it for any unlisted model.
constexpr std::array<PathEntryRow, 12> kEntries{{
    {FlashingPath::kSectionedHid, runSectionedHidPath},
    {FlashingPath::kWemblorMesh, runWemblorMeshPath},
    {FlashingPath::kCameraMeshIm501, runCameraMeshPath},
    {FlashingPath::kTwoSlotFirstForm, runTwoSlotPath},
    {FlashingPath::kTwoSlot, runTwoSlotPath},
    {FlashingPath::kQcc, runQccPath},
    {FlashingPath::kAiroha, runAirohaPath},
    {FlashingPath::kQccMesh, runQccMeshPath},
    {FlashingPath::kMeshV2, runMeshV2Path},
    {FlashingPath::kEnterDownload, runEnterDownloadPath},
    {FlashingPath::kStartSequence, runStartSequence},
    {FlashingPath::kCsrDfu, runCsrDfuPath},
}};

// Ids come in table row order, followed by the three start-sequence ids.
std::vector<std::uint16_t> makeHidProducts() {
  std::vector<std::uint16_t> products;
  for (const DispatchRow& row : kDispatch) {
    products.insert(products.end(), row.models.begin(), row.models.end());
  }
  products.insert(products.end(), kStartSequenceHidProducts.begin(),
                  kStartSequenceHidProducts.end());
  return products;
}

}  // namespace

// Each uint16_t id is promoted to int for the comparison. A model outside 0..0xFFFF therefore
// matches no row and takes kCsrDfu.
FlashingPath flashingPathFor(int model) {
  for (const DispatchRow& row : kDispatch) {
    if (std::find(row.models.begin(), row.models.end(), model) != row.models.end()) {
      return row.path;
    }
  }
  return FlashingPath::kCsrDfu;
}

// nullptr when no row names the path; runUpdateWorker then shows a failure instead of calling it.
PathEntry pathEntry(FlashingPath path) {
  for (const PathEntryRow& row : kEntries) {
    if (row.path == path) return row.entry;
  }
  return nullptr;
}

std::span<const std::uint16_t> hidUpdateProducts() {
  // The function-local static is built on the first call. The returned span points into it and
  // stays valid for the rest of the program.
  static const std::vector<std::uint16_t> products = makeHidProducts();
  return products;
}

bool firmwareFileLoads(const RunSetup& setup) {
  const FlashingPath path = flashingPathFor(setup.model);
  // The start-sequence path ends in the CSR DFU path, so its file is checked as a DFU file.
  if (path == FlashingPath::kCsrDfu || path == FlashingPath::kStartSequence) {
    return csrDfuFileLoads(setup);
  }
  // Every other path loads the file as the model's sectioned image (UpdateRun::loadSectioned).
  device_link::FirmwareBuffer image;
  std::string message;
  // A nonzero loader return counts as loadable. The decoded image and the message are discarded.
  return device_link::FirmwareLoadSectioned(setup.firmwareFile, image, message,
                                            static_cast<std::uint32_t>(setup.model)) != 0;
}

// The result is set to none, then to failed before the path runs. A path that returns without
// setting another result therefore ends failed. finish() runs after the path whether it returned,
// showed a failure or threw.
void runUpdateWorker(WorkerContext& context) {
  UpdateRun run(context);
  run.setResult(kResultNone);
  run.showProcessing(run.updating() ? ui_text::vexa_string_checking_firmware_in
                                    : ui_text::vexa_string_checking_backup_firmware_in);
  run.setProcessed(0);
  context.setUpdateFinished(false);
  context.setOpenedMessageBox(false);
  run.setPhase(0);
  run.setResult(kResultFailed);

  try {
    if (PathEntry entry = pathEntry(flashingPathFor(run.model())); entry != nullptr) {
      entry(run);
    } else {
      run.showFailure(ui_text::vexa_string_cannot_get_status_in);
    }
  } catch (...) {
    // Whatever ended the path (memory that could not be had, a file system error), the run ends
    // failed and finished, like any other failure.
    workerLog("update worker: path ended by an exception\n");
    // Marks the run failed for an exception, which gives it the same end as a path failure before
    // finish().
    run.failUnexpectedly();
  }
  run.finish();
}

}  // namespace update_worker
