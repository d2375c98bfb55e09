// Mutated seeds through the page fuzz drivers: the recognition worker, the update paths and the
// save workers against spoiled answers, settings backups through the restore summary and the
// write-back, and camera card files through the camera card update. No crash, hang, leak or broken
// promise under the sanitizers; the libFuzzer targets in fuzz/ run the same drivers without a
// bound.
#include "sim/pages/fuzz_drivers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using sim::Bytes;

// Each seed as it is, then `mutations` changed copies: bytes changed, inserted and dropped, and
// cuts.
void runMutated(const std::vector<Bytes>& seeds, int mutations, unsigned seed,
                const std::function<void(std::span<const std::uint8_t>)>& driver) {
  std::mt19937 rng(seed);
  for (const Bytes& input : seeds) driver(input);
  for (int i = 0; i < mutations; ++i) {
    Bytes input = seeds[rng() % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = input.empty() ? 0 : rng() % (input.size() + 1);
      const auto byte = static_cast<std::uint8_t>(rng());
      switch (rng() % 4) {
        case 0:
          if (at < input.size()) input[at] = byte;
          break;
        case 1:
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), byte);
          break;
        case 2:
          if (at < input.size()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        default:
          input.resize(std::min(input.size(), at));
          break;
      }
    }
    driver(input);
  }
}

TEST(PageFuzz, RecognitionAgainstSpoiledAnswers) {
  runMutated(sim::recognitionSeeds(), 300, 11, sim::fuzzRecognitionReplies);
}

TEST(PageFuzz, UpdatePathsAgainstSpoiledAnswers) {
  runMutated(sim::updateSeeds(), 60, 12, sim::fuzzUpdateReplies);
}

TEST(PageFuzz, SavesAgainstSpoiledAnswers) {
  runMutated(sim::saveSeeds(), 300, 13, sim::fuzzSaveReplies);
}

TEST(PageFuzz, MutatedSettingsBackups) {
  runMutated(sim::settingsBackupSeeds(), 200, 14, sim::fuzzSettingsBackup);
}

TEST(PageFuzz, MutatedCameraCardFiles) {
  runMutated(sim::cameraCardSeeds(), 40, 15, sim::fuzzCameraCard);
}

}  // namespace
