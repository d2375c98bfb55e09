// The progress estimate of a running update, tick by tick, by model group.
#include "pages/update/worker/progress_estimate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace update_worker {
namespace {

using ::testing::ElementsAreArray;

// One row of the table below: a model id, the fields the estimate starts from, how many times
// estimateProgress is called, whether a box is open during those calls, the percents expected and
// the phase expected at the end.
struct Case {
  const char* name;
  int model;
  ProgressFields start;
  int ticks;
  bool boxOpen;
  std::vector<int> shown;  // the percent after each tick
  // Compared with fields.phase after the last tick; PhasedDoneShows99AndRetiresThePhase expects it
  // to move from 99 to 100, while most rows expect the start phase unchanged.
  int phaseAfter;
};

class ProgressEstimate : public ::testing::TestWithParam<Case> {};

TEST_P(ProgressEstimate, MovesTheBarByGroup) {
  const Case& c = GetParam();
  // The fields are copied and the latches built fresh for each row, so nothing estimated in one
  // row carries into the next.
  ProgressFields fields = c.start;
  CreepLatches latches;
  std::vector<int> shown;
  for (int tick = 0; tick < c.ticks; ++tick) {
    // One call per tick, so shown[i] is the percent after tick i + 1.
    estimateProgress(c.model, c.boxOpen, fields, latches);
    shown.push_back(fields.processed);
  }
  // A full list is compared element by element and a shorter one only by its last value, so
  // BlockFinalNeverReaches100 can run 5,000 ticks and list just {99}.
  if (c.shown.size() == shown.size()) {
    EXPECT_THAT(shown, ElementsAreArray(c.shown));
  } else {
    // Every row runs at least one tick, so shown is not empty here.
    EXPECT_EQ(shown.back(), c.shown.back()) << "after " << c.ticks << " ticks";
  }
  EXPECT_EQ(fields.phase, c.phaseAfter);
}

// Start fields: processed, phase, timerProcessed, timerProcessTime, timerPercentToProcess.
INSTANTIATE_TEST_SUITE_P(
    Groups, ProgressEstimate,
    ::testing::Values(
        Case{"PhasedShowsLowPhases", 0x4310, {0, 2}, 1, false, {2}, 2},
        Case{"PhasedDeviceSideCapsAt85", 0x4310, {4, 4}, 245, false, {85}, 4},
        Case{"PhasedDeviceSideBeforeTheCap", 0x4310, {4, 4}, 243, false, {85}, 4},
        Case{"PhasedDeviceSideEarly", 0x4310, {4, 4}, 5, false, {4, 4, 4, 4, 5}, 4},
        Case{"PhasedFinalCapsAt99", 0x4310, {86, 86}, 40, false, {99}, 86},
        Case{"PhasedDoneShows99AndRetiresThePhase", 0x4310, {90, 99}, 2, false, {99, 99}, 100},
        Case{"BlockDeviceSideCapsAt88", 0x6800, {4, 4}, 600, false, {88}, 4},
        Case{"BlockDeviceSideFirstSteps", 0x6800, {4, 4}, 6, false, {4, 4, 4, 4, 4, 4}, 4},
        Case{"BlockFinalNeverReaches100", 0x6800, {89, 89}, 5'000, false, {99}, 89},
        Case{"BlockHoldsWhileItsBoxIsOpen", 0x4D16, {4, 4, 100}, 3, true, {4, 4, 4}, 4},
        Case{"OtherBlockModelsGoOnWithABox", 0x6700, {4, 4, 100}, 1, true, {21}, 4},
        Case{"SteppedFromZero", 0x5410, {0, 98}, 1, false, {1}, 98},
        Case{"SteppedEveryThirdTick", 0x5410, {2, 98}, 6, false, {2, 2, 3, 3, 3, 4}, 98},
        Case{"SteppedOddEarly", 0x5410, {5, 98}, 2, false, {5, 6}, 98},
        Case{"SteppedHoldsAtTheTarget", 0x5410, {40, 40}, 9, false, {40}, 40},
        Case{"SteppedHoldsWithABox", 0x5410, {2, 98}, 6, true, {2, 2, 2, 2, 2, 2}, 98},
        Case{"CameraEveryFourthTick", 0x5510, {2, 50}, 8, false, {2, 2, 2, 3, 3, 3, 3, 4}, 50},
        Case{"SteadyStopsAt95", 0x5345, {90, 0}, 10, false, {95}, 0},
        Case{"TimedTowardThePhase", 0x5020, {1, 3}, 4, false, {2, 3, 3, 3}, 3},
        Case{"TimedAcrossTheSpan", 0x5020, {16, 0, 16, 0, 83}, 62, false, {99}, 0},
        Case{"TimedSpanHalfway", 0x5020, {16, 0, 16, 0, 83}, 31, false, {57}, 0},
        Case{"TimedHoldsWithABox", 0x5020, {16, 0, 16, 0, 83}, 3, true, {16, 16, 16}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks one model id per group through progressGroupFor, and statusNeverWarns for one id it holds
// for and for 0x4D16, the block model whose open box holds the bar in the rows above.
TEST(ProgressGroups, FirstRowWins) {
  EXPECT_EQ(progressGroupFor(0x4210), ProgressGroup::kPhased);
  EXPECT_EQ(progressGroupFor(0x4D16), ProgressGroup::kBlock);
  EXPECT_EQ(progressGroupFor(0x3340), ProgressGroup::kStepped);
  EXPECT_EQ(progressGroupFor(0x3060), ProgressGroup::kCamera);
  EXPECT_EQ(progressGroupFor(0x5345), ProgressGroup::kSteady);
  EXPECT_EQ(progressGroupFor(0x5310), ProgressGroup::kTimed);
  EXPECT_TRUE(statusNeverWarns(0x3210));
  EXPECT_FALSE(statusNeverWarns(0x4D16));
}

}  // namespace
}  // namespace update_worker
