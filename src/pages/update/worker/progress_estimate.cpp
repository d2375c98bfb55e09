/*
 * Maps a model to its progress group and advances the shown percent by one tick of the page's
 * timer. Phased and block models go through phases(), stepped and camera models through
 * stepToward() with their own latch arrays, and timed models interpolate over 62 ticks.
 * estimateProgress changes the shared ProgressFields in place, so the worker's writes to phase and
 * the timer fields between ticks steer the next result.
 */
#include "pages/update/worker/progress_estimate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace update_worker {
namespace {

struct GroupRow {
  ProgressGroup group;
  std::initializer_list<int> models;
};

// The first row that holds a model decides; a model in none is timed.
const std::array<GroupRow, 5> kGroups{{
    {ProgressGroup::kPhased,
     {0x4210, 0x4310, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410}},
    {ProgressGroup::kBlock,
     {0x3110, 0x3146, 0x3140, 0x3132, 0x3260, 0x3210, 0x3212, 0x3216, 0x3211, 0x3264,
      0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3320, 0x3134, 0x3170, 0x6800, 0x6801,
      0x6802, 0x6803, 0x6510, 0x6500, 0x3150, 0x6461, 0x6481, 0x6700, 0x6491, 0x6600,
      0x3116, 0x3118, 0x3142, 0x3124, 0x3144, 0x3152, 0x3126, 0x3128, 0x3112, 0x3114,
      0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x4D16, 0x4D06, 0x4D86}},
    {ProgressGroup::kStepped,
     {0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5520, 0x6112, 0x6114, 0x5424, 0x5434,
      0x5430, 0x5432, 0x5428, 0x5426, 0x5534, 0x3340, 0x5590, 0x4023, 0x3300, 0x3070,
      0x3080, 0x3310, 0x3330, 0x6310, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050, 0x5530,
      0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5560, 0x5562, 0x5536,
      0x5522, 0x3030, 0x3032, 0x3050, 0x3040, 0x6210, 0x6400, 0x5526, 0x5720, 0x5320,
      0x5330, 0x5910, 0x5920, 0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028,
      0x6030, 0x6032, 0x6034, 0x6036, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416}},
    {ProgressGroup::kCamera, {0x5510, 0x5580, 0x5570, 0x5576, 0x3060}},
    {ProgressGroup::kSteady, {0x5345}},
}};

// Block-group models whose estimate freezes while a worker box is open; checked in
// estimateProgress before phases() runs.
constexpr std::initializer_list<int> kHoldWhileBoxOpen{0x4D16, 0x4D06, 0x4D86};

// Read only through statusNeverWarns.
constexpr std::initializer_list<int> kQuietStatus{
    0x3110, 0x3146, 0x3140, 0x3132, 0x3260, 0x3210, 0x3212, 0x3216, 0x3211, 0x3264, 0x3232, 0x3240,
    0x3156, 0x3213, 0x3148, 0x3320, 0x3134, 0x3170, 0x6800, 0x6801, 0x6802, 0x6803, 0x6510, 0x6500,
    0x3150, 0x3116, 0x3118, 0x3142, 0x3124, 0x3144, 0x3152, 0x3126, 0x3128, 0x3112, 0x3114};

bool contains(std::initializer_list<int> list, int model) {
  return std::find(list.begin(), list.end(), model) != list.end();
}

// kDone is the last value the phased and block groups show; phases() then moves the phase to
// kPastDone, which matches no branch, so the bar stays at 99.
constexpr int kDone = 99;
constexpr int kPastDone = 100;
// Number of ticks over which the timed group spreads its span.
constexpr int kTimedTicks = 62;

// A phase that creeps from `from` by `span` percent over `ticks` ticks (the tick count taken in
// whole percent steps), never past `cap`.
int creep(int from, std::int64_t tick, int ticks, int span, int cap) {
  // tick * 100 / ticks is truncated to whole percent before scaling by span: creep(86, 20, 40, 14,
  // 99) gives 86 + 50*14/100 = 93, and at tick 40 the value 100 is capped to 99.
  const std::int64_t value = from + (tick * 100 / ticks) * span / 100;
  return static_cast<int>(std::min<std::int64_t>(value, cap));
}

// Phased and block groups: phases below 4 shown as they are, 99 shown and retired, and the two
// creeping phases.
void phases(ProgressFields& f, int lastPhase, int firstCap, bool block) {
  // Phase 99 is tested before lastPhase and 4, and phases 0 to 3 are copied as they are without
  // touching the timer.
  if (f.phase < 4) {
    f.processed = f.phase;
  } else if (f.phase == kDone) {
    f.processed = kDone;
    f.phase = kPastDone;
  } else if (f.phase == lastPhase) {
    // Each tick in the last phase advances timerProcessed, which the paths reset to 0 when they
    // enter that phase.
    ++f.timerProcessed;
    f.processed = creep(lastPhase, f.timerProcessed, 40, 14, kDone);
  } else if (f.phase == 4) {
    ++f.timerProcessed;
    if (block) {
      // Block models gain 85 hundredths of a point per five ticks: tick 100 gives 4 + 20*85/100 =
      // 21, and the cap of 88 is first reached at tick 495.
      const std::int64_t value = 4 + (std::int64_t{f.timerProcessed} / 5) * 85 / 100;
      f.processed = static_cast<int>(std::min<std::int64_t>(value, firstCap));
    } else {
      // Phased models: tick 49 gives 4 + (4900/245)*82/100 = 20; tick 245 would give 86 and is
      // held at the cap of 85.
      f.processed = creep(4, f.timerProcessed, 245, 82, firstCap);
    }
  }
}

// True for 1, 5, 7, 11, 13 and so on; false for any even value and for 3, 9 or 15.
bool oddNotThird(int value) {
  return value % 2 == 1 && value % 3 != 0;
}

// One percent toward the target every `stages + 1` ticks; an odd percent that is not a multiple of
// three moves a tick or two early.
void stepToward(ProgressFields& f, bool boxOpen, bool* latch, int stages) {
  // A bar at 0 or below moves one percent each tick whatever the box or target, so the first tick
  // shows 1.
  if (f.processed < 1) {
    f.processed += 1;
    return;
  }
  // Holds while a box is open or once the target in phase is reached, so this group never passes
  // phase.
  if (boxOpen || f.processed >= f.phase) return;
  int armed = 0;
  while (armed < stages && latch[armed]) ++armed;
  // With 2 stages the shortcut fires once one latch is set: at 5 the bar steps on the second tick
  // instead of the third. With 3 stages it fires at two latches, on the third tick instead of the
  // fourth.
  const bool shortcut = armed >= stages - 1 && armed < stages && oddNotThird(f.processed);
  if (armed == stages || shortcut) {
    f.processed += 1;
    std::fill(latch, latch + stages, false);
  } else {
    latch[armed] = true;
  }
}

}  // namespace

// Rows are tried in kGroups order.
ProgressGroup progressGroupFor(int model) {
  for (const GroupRow& row : kGroups) {
    if (contains(row.models, model)) return row.group;
  }
  return ProgressGroup::kTimed;
}

bool holdsWhileBoxOpen(int model) {
  return contains(kHoldWhileBoxOpen, model);
}

bool statusNeverWarns(int model) {
  return contains(kQuietStatus, model);
}

void estimateProgress(int model, bool boxOpen, ProgressFields& f, CreepLatches& latches) {
  switch (progressGroupFor(model)) {
    case ProgressGroup::kPhased:
      phases(f, 86, 85, false);
      break;
    case ProgressGroup::kBlock:
      // Holding skips phases() entirely, so timerProcessed does not advance and the creep resumes
      // where it stopped once the box closes.
      if (boxOpen && holdsWhileBoxOpen(model)) break;
      phases(f, 89, 88, true);
      break;
    case ProgressGroup::kStepped:
      stepToward(f, boxOpen, latches.stepped, 2);
      break;
    case ProgressGroup::kCamera:
      stepToward(f, boxOpen, latches.camera, 3);
      break;
    case ProgressGroup::kSteady:
      // This group ignores the phase and stops at 95.
      if (f.processed < 95) f.processed += 1;
      break;
    case ProgressGroup::kTimed:
      if (boxOpen) break;
      // With a phase set, the timed bar steps one percent per tick up to it; the span applies only
      // while phase is 0.
      if (f.phase > 0) {
        if (f.processed < f.phase) f.processed += 1;
      } else if (f.timerPercentToProcess > 0) {
        // timerProcessed is the span's base here: with base 40 and span 31, tick 10 shows 40 +
        // 10*31/62 = 45, and tick 62 and every later tick show 71.
        f.timerProcessTime = std::min(f.timerProcessTime + 1, kTimedTicks);
        f.processed = f.timerProcessed + f.timerProcessTime * f.timerPercentToProcess / kTimedTicks;
      }
      break;
  }
}

}  // namespace update_worker
