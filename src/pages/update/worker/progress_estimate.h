// The progress the page shows while an update or a restore runs. Most flashing paths report only
// coarse phases; once a second the page's timer turns the worker's fields into a percent by the
// model's group: phases that creep toward a cap, a target that the bar approaches one percent at a
// time, or a span the bar covers in 62 ticks. The estimate never reaches 100: only the worker's own
// 100 means success.
#pragma once

namespace update_worker {

enum class ProgressGroup {
  kPhased,   // phase 4 creeps to 85, phase 86 to 99
  kBlock,    // phase 4 creeps to 88, phase 89 to 99
  kStepped,  // one percent every third tick toward the target
  kCamera,   // one percent every fourth tick toward the target
  kSteady,   // one percent a tick up to 95, whatever the phase
  kTimed,    // toward the phase, or across the worker's span in 62 ticks
};

ProgressGroup progressGroupFor(int model);
// Models of the block group whose estimate holds while a box of the worker is open.
bool holdsWhileBoxOpen(int model);
// Models whose status line never shows a failure as a warning.
bool statusNeverWarns(int model);

// The fields the worker and the estimate share (the page's updateProcessed, addUpdateProcessed
// and the updateTimer trio).
struct ProgressFields {
  int processed = 0;              // the percent shown
  int phase = 0;                  // the worker's phase or target
  int timerProcessed = 0;         // ticks of the phase, or the base of the timed span
  int timerProcessTime = 0;       // ticks of the timed span (at most 62)
  int timerPercentToProcess = 0;  // the timed span in percent
};

// The latches that pace the creeping groups, shared by the update and the restore page.
struct CreepLatches {
  bool stepped[2] = {false, false};
  bool camera[3] = {false, false, false};
};

// One tick of the estimate for `model`; `boxOpen` is set while a box of the worker waits.
void estimateProgress(int model, bool boxOpen, ProgressFields& fields, CreepLatches& latches);

}  // namespace update_worker
