// Factory defaults per model and firmware version, as a table.
//
// One row per model group and firmware band. ORVABluetoothDeviceData::initializeObjectWithDevice
// clears the raw words, applies the one row that holds the model id at the given firmware, and
// empties the speed dial; every field a row does not name keeps its value.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "device_data/archived_settings.h"

namespace device_data {

class ORVABluetoothDeviceData;

// The raw words a row can name (every other raw word is 0).
enum class DefaultWord : std::uint8_t {
  kNone,  // unused slot
  kW0,
  kW1,
  kW2,
  kW3,
  kVox0,  // word 0 of the VOX-sensitivity words
  kCam0,  // camera word 0
};

// What a row does to the FM block.
enum class FmDefaults : std::uint8_t {
  kUnchanged,
  kStandard,         // region 0, marker, frequency 0, current preset 0, presets 0..9 = 0, RDS 0
  kStandardRegion1,  // the same with region 1
  kSixPresets,       // region 0, marker, frequency 0, current preset 0, presets 0..5 = 0, RDS 1
};

// A version in the table: major, minor and, for the bands that compare all four numbers of the
// record's stored main firmware, the secondary type and version.
struct BandVersion {
  int versionMajor = 0;
  int versionMinor = 0;
  int secondaryType = 0;
  int secondaryVersion = 0;
};

// The firmware band of a row: [from, below). A bound that is not set is open.
struct FirmwareBand {
  bool hasFrom = false;
  BandVersion from;
  bool hasBelow = false;
  BandVersion below;
  // Compare the record's stored main firmware (all four numbers) instead of the given
  // major/minor.
  bool fourPart = false;
};

// A setting of the table's first rows (on/off settings, gain, timeout) and its default.
struct SettingDefault {
  ArchivedSetting setting = ArchivedSetting::kIntercomVOX;
  int value = 0;
};

struct WordDefault {
  DefaultWord word = DefaultWord::kNone;
  int value = 0;
};

inline constexpr std::size_t kMaxModelsPerRow = 26;
inline constexpr std::size_t kMaxSettingsPerRow = 12;
inline constexpr std::size_t kMaxWordsPerRow = 4;

struct FactoryDefaultsRow {
  std::array<std::uint16_t, kMaxModelsPerRow> models{};  // 0 ends the list
  FirmwareBand band;
  std::array<SettingDefault, kMaxSettingsPerRow> settings{};
  std::size_t settingCount = 0;  // the settings in use
  std::array<WordDefault, kMaxWordsPerRow> words{};
  FmDefaults fm = FmDefaults::kUnchanged;

  bool holds(int modelId) const;
};

// The whole table.
std::span<const FactoryDefaultsRow> factoryDefaultsTable();

// The row for a model at a firmware version, or null. `stored` is the record's own main firmware,
// read by the four-part bands.
const FactoryDefaultsRow* findFactoryDefaultsRow(int modelId, int major_version, int minor_version,
                                                 const BandVersion& stored);

// Whether a band holds the version (major/minor against the given version; four-part bands
// against `stored`).
bool bandHolds(const FirmwareBand& band, int major_version, int minor_version,
               const BandVersion& stored);

}  // namespace device_data
