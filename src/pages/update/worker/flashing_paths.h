// The update worker: its thread body, and the flashing path of each model, chosen by one table.
// Each path lives in a file of its own under paths/ and plugs into the run of update_run.h.
#pragma once

#include "pages/update/worker/worker_context.h"

namespace update_worker {

class UpdateRun;

enum class FlashingPath {
  kTwoSlotFirstForm,  // two-slot HID path with the variant check
  kTwoSlot,
  kQcc,
  kAiroha,
  kQccMesh,
  kMeshV2,           // mesh module on an Airoha chip, then the main unit's sections
  kCameraMeshIm501,  // camera, mesh and voice-processor parts
  kWemblorMesh,
  kSectionedHid,  // sectioned HID path with camera card support
  kEnterDownload,
  kStartSequence,  // download mode over HID, then the CSR DFU path
  kCsrDfu,
};

// The path of a model: its row in the dispatch table, the CSR DFU path for any other model.
FlashingPath flashingPathFor(int model);

// A path's entry: it runs from the opening of the unit to its end state (progress 100 on
// success, or a result and failure status), leaving the common end to the worker.
using PathEntry = void (*)(UpdateRun& run);
// The entry of a path; null while the path is not part of this build.
PathEntry pathEntry(FlashingPath path);

// The worker's thread body: the prologue, the model's path and the end.
void runUpdateWorker(WorkerContext& context);

// Whether a run of `setup` takes its firmware file: the loader check that the model's path runs on
// it (a sectioned image of the model: its product id, table and every section's MD5; a DFU file:
// its CRC-32 and product text under one of the unit's name codes; the camera headset's sectioned
// image with both its parts). A file downloaded without a length is kept only when this holds.
bool firmwareFileLoads(const RunSetup& setup);

// Progress phases (addUpdateProcessed) the paths write.
inline constexpr int kPhaseDevice = 4;  // the long device-side phase
inline constexpr int kPhaseDone = 99;   // device-side work done; the timer shows 99
inline constexpr int kPhaseFinished = 100;

}  // namespace update_worker
