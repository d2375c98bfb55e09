/*
 * Converts the record's FM radio settings to and from the word block. fmBlockWords reads the
 * record's getters and readFmBlockWords writes its setters, both in one layout: three leading
 * words, the presets, then RDS AF and region.
 */
#include "device_data/fm_block.h"

namespace device_data {

namespace {

constexpr int kLeadingWords = 3;   // marker, current frequency, current preset
constexpr int kTrailingWords = 2;  // RDS AF, region

std::uint16_t low16(int value) {
  return static_cast<std::uint16_t>(value & 0xFFFF);
}

}  // namespace

std::vector<std::uint16_t> fmBlockWords(const ORVABluetoothDeviceData& record, int presets,
                                        std::uint16_t marker) {
  std::vector<std::uint16_t> words{marker, low16(record.fmRadioCurrentFrequency()),
                                   low16(record.fmRadioCurrentPreset())};
  for (int i = 0; i < presets; ++i) words.push_back(low16(record.fmRadioPresetsAt(i)));
  words.push_back(low16(record.fmRadioRDS()));
  words.push_back(low16(record.fmRadioRegion()));
  return words;
}

bool readFmBlockWords(ORVABluetoothDeviceData& record, std::span<const std::uint16_t> words,
                      int presets) {
  // Six presets need 3 + 6 + 2 = 11 words. A longer span is accepted and its extra words are
  // ignored. A failed check leaves the record untouched.
  if (presets < 0 || presets > kFmPresetCount ||
      words.size() < static_cast<std::size_t>(kLeadingWords + presets + kTrailingWords)) {
    return false;
  }
  const auto at = [&](int i) { return static_cast<int>(words[static_cast<std::size_t>(i)]); };
  record.setFmRadioMagicCode(at(0));
  record.setFmRadioCurrentFrequency(at(1));
  record.setFmRadioCurrentPreset(at(2));
  // Every preset slot is written, so reading a six-preset block sets presets 7 to 10 to 0.
  for (int i = 0; i < kFmPresetCount; ++i) {
    record.setFmRadioPresetsAt(i, i < presets ? at(kLeadingWords + i) : 0);
  }
  record.setFmRadioRDS(at(kLeadingWords + presets));
  record.setFmRadioRegion(at(kLeadingWords + presets + 1));
  return true;
}

}  // namespace device_data
