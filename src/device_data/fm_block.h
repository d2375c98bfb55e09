// The FM block: a unit's FM radio settings as the 16-bit words it keeps them in. The full form has
// 15 words (marker, current frequency, current preset, presets 1 to 10, RDS AF, region); the form
// of the six-preset models has 11 (presets 1 to 6 only). Recognition reads it, the FM page's save
// and the write-back of a settings backup send it.
#pragma once

#include "device_data/device_data.h"

#include <cstdint>
#include <span>
#include <vector>

namespace device_data {

inline constexpr int kFmBlockWords = 15;
inline constexpr int kSixPresetFmBlockWords = 11;
// The markers (word 0) the units know.
inline constexpr std::uint16_t kFmMarkerShort = 0x56E9;
inline constexpr std::uint16_t kFmMarkerFull = 0x66E9;

// The words of a block with `presets` presets (10, or 6 for the short form): `marker` first, then
// the record's values, each as its low 16 bits.
std::vector<std::uint16_t> fmBlockWords(const ORVABluetoothDeviceData& record, int presets,
                                        std::uint16_t marker);

// Takes a block of `presets` presets into the record (presets past it become 0). A block shorter
// than its form leaves the record as it was and gives false.
bool readFmBlockWords(ORVABluetoothDeviceData& record, std::span<const std::uint16_t> words,
                      int presets);

}  // namespace device_data
