// A range of main firmware versions, compared up to the minor number, as the settings rules give
// them ("from 1.1", "below 2.0", "1.2 up to below 2.0").
#pragma once

#include "device_data/device_data.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace settings {

// From (fromMajor, fromMinor) and below (belowMajor, belowMinor); {0, 0} leaves that end open.
struct FirmwareRange {
  std::uint8_t fromMajor = 0;
  std::uint8_t fromMinor = 0;
  std::uint8_t belowMajor = 0;
  std::uint8_t belowMinor = 0;

  // Whether the record's main firmware lies in the range.
  bool holds(const device_data::ORVABluetoothDeviceData& record) const {
    if ((fromMajor != 0 || fromMinor != 0) &&
        record.compareVersionUpToMinorWithMajor(fromMajor, fromMinor) < 0) {
      return false;
    }
    return (belowMajor == 0 && belowMinor == 0) ||
           record.compareVersionUpToMinorWithMajor(belowMajor, belowMinor) < 0;
  }
};

inline constexpr FirmwareRange kAnyFirmware{};
constexpr FirmwareRange below(std::uint8_t major, std::uint8_t minor) {
  return {0, 0, major, minor};
}
constexpr FirmwareRange from(std::uint8_t major, std::uint8_t minor) {
  return {major, minor, 0, 0};
}
constexpr FirmwareRange between(std::uint8_t fromMajor, std::uint8_t fromMinor,
                                std::uint8_t belowMajor, std::uint8_t belowMinor) {
  return {fromMajor, fromMinor, belowMajor, belowMinor};
}

using ModelList = std::span<const std::uint16_t>;

inline bool inList(ModelList models, int model) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

// The CSR models by what a basic save writes besides EDR: the VOX keys below firmware 4.0 (the
// packed settings word from 4.0), the packed settings word, the radio transmit gain and timeout.
extern const ModelList kCsrVoxKeyModels;
extern const ModelList kCsrSettingsWordModels;
extern const ModelList kCsrGainTimeoutModels;

}  // namespace settings
