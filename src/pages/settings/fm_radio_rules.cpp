/*
 * Applies the FM page rules to the edited record through the device_data FM helpers. A preset's
 * validity is always judged against the region stored in the record. The preset loops stop at the
 * model's preset count, so presets beyond it are never compared, cleared or searched.
 * takeFmSettings reuses the same block encoding that the save writes.
 */
#include "pages/settings/fm_radio_rules.h"

#include "device_data/fm_block.h"
#include "device_data/fm_region.h"
#include "pages/settings/fm_save_worker.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace settings {

namespace {

using device_data::checkFmPresetValid;
using device_data::kFmPresetValid;

constexpr int kModelWithoutRegion = 0x3128;
// Entries above this many MHz are no frequency at all (the highest band ends at 108 MHz).
constexpr double kLargestEntryMhz = 1000.0;
// The binary form of a typed decimal can lie a hair below it (87.55 is stored as 87.549999...):
// hundredths closer than this to the next whole hundredth are taken as that hundredth.
constexpr double kHundredthTolerance = 1e-6;

// A preset counts as valid only when checkFmPresetValid returns kFmPresetValid for the record's
// current region; any other result counts as invalid.
bool validIn(const FmRecord& record, int preset) {
  return checkFmPresetValid(record.fmRadioRegion(), preset) == kFmPresetValid;
}

}  // namespace

int fmPresetsOf(int model) {
  return device_data::isSixPresetModel(model) ? device_data::kSixPresetCount
                                              : device_data::kFmPresetCount;
}

bool hidesFmRegion(int model) {
  return model == kModelWithoutRegion;
}

bool fmSettingsChanged(int model, const FmRecord& current, const FmRecord& reference) {
  if (!isFmModel(model)) return false;
  if (current.fmRadioRegion() != reference.fmRadioRegion() ||
      current.fmRadioMagicCode() != reference.fmRadioMagicCode() ||
      current.fmRadioCurrentFrequency() != reference.fmRadioCurrentFrequency() ||
      current.fmRadioCurrentPreset() != reference.fmRadioCurrentPreset() ||
      current.fmRadioRDS() != reference.fmRadioRDS()) {
    return true;
  }
  // Only the model's presets are compared, so on a six-preset model a difference in presets 6 to 9
  // is no change.
  for (int i = 0; i < fmPresetsOf(model); ++i) {
    if (current.fmRadioPresetsAt(i) != reference.fmRadioPresetsAt(i)) return true;
  }
  return false;
}

void takeFmSettings(FmRecord& record, const FmRecord& source) {
  // The copy is a round trip: source is encoded as block words with all ten presets and its own
  // marker value, then decoded into record. Exactly what the block carries is taken, and every
  // other field of record stays as it was.
  device_data::readFmBlockWords(
      record,
      device_data::fmBlockWords(source, device_data::kFmPresetCount,
                                static_cast<std::uint16_t>(source.fmRadioMagicCode())),
      device_data::kFmPresetCount);
}

void changeFmRegion(FmRecord& record, int model, int region) {
  record.setFmRadioRegion(device_data::limitFmRegion(region));
  // This loop runs after the region is set, so validity is judged in the new region; a preset
  // valid only in the old region becomes 0.
  for (int i = 0; i < fmPresetsOf(model); ++i) {
    if (!validIn(record, record.fmRadioPresetsAt(i))) record.setFmRadioPresetsAt(i, 0);
  }
}

int presetForCheckedBox(const FmRecord& record, int model, int index) {
  // For index 0 this loop does not run, and the search starts with the later presets.
  for (int i = index - 1; i >= 0; --i) {
    if (validIn(record, record.fmRadioPresetsAt(i))) return record.fmRadioPresetsAt(i);
  }
  for (int i = index + 1; i < fmPresetsOf(model); ++i) {
    if (validIn(record, record.fmRadioPresetsAt(i))) return record.fmRadioPresetsAt(i);
  }
  // Reached when no other preset of the model is valid, for example when all of them are empty.
  return device_data::fmRegionLimits(record.fmRadioRegion()).minimum;
}

std::optional<int> presetFromEntry(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  double mhz = 0;
  // from_chars neither skips whitespace nor accepts a leading '+', which is why the text is
  // trimmed above. Trailing text such as a unit leaves end short of the text's end, so the entry
  // is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mhz);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(mhz) || mhz < 0 || mhz > kLargestEntryMhz) return std::nullopt;
  // Worked example: 87.55 times 100 gives 8754.99999..., and the tolerance lifts it to 8755. Then
  // tenths is 8750, and the remainder 5 rounds up to 8760. For 87.54 the remainder is 4, so the
  // result stays 8750.
  const int hundredths = static_cast<int>(std::floor(mhz * 100.0 + kHundredthTolerance));
  const int tenths = hundredths / 10 * 10;
  return hundredths - tenths >= 5 ? tenths + 10 : tenths;
}

}  // namespace settings
