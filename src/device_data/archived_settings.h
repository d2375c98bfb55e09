// The settings a record keeps in a settings backup, with their archive keys and the values each may
// hold: one table that the settings pages (their limits), the backup reader (its keys and checks)
// and the write-backs of a restore (their checks before a unit is written) share.
//
// A range says what a unit takes. Zero has one of three readings: a value like any other, an empty
// entry (an FM preset, no current frequency: always allowed), or a setting the record's model never
// had (the radio transmit gain and the audio channel timeout of every model but one: allowed in a
// backup, never written into a unit).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "device_data/device_data.h"
#include "device_data/fm_region.h"
#include "device_data/speed_dial.h"

namespace device_data {

enum class ArchivedSetting : std::uint8_t {
  kIntercomVOX,
  kHandsfreeVOX,
  kEdr,
  kVoicePrompt,
  kPlc,
  kBitpoolRate,
  kMicrophoneBoost,
  kSidetone,
  kAdvancedNoiseControl,
  kAutoGainControl,
  kAudioBoost,
  kHdIntercom,
  kFmStationGuide,
  kHdVoice,
  kAudioSourcePriority,
  kAudioOverlay,
  kAutoOnOff,
  kAutoStartRecording,
  kSmartNaviSystem,
  kRadioTransmitGain,
  kAudioChannelTimeout,
  kSettingWords,         // basicSettingTOVASK 0..9
  kVoxSensitivityWords,  // basicSettingDOVRINVOXSensitivity 0..1
  kSmartVolumeWords,     // basicSettingHURROWSmartVolumeControl 0..1
  kCameraWords,          // basicSettingHALMUNCamera 0..3
  kFmRegion,
  kFmMarker,
  kFmCurrentFrequency,
  kFmCurrentPreset,
  kFmPresets,  // 0..9; written into a unit, a preset must lie in the record's region
  kFmRds,
  kSpeedDial,  // texts 0..2; the range counts the bytes of the UTF-8 text
};

enum class ZeroMeans : std::uint8_t {
  kValue,  // 0 must lie in the range like any other value
  kEmpty,  // an empty entry: always allowed
  kUnset,  // a setting the model never had: allowed in a backup, never written into a unit
};

struct SettingRange {
  int minimum = 0;
  int maximum = 0;
  ZeroMeans zero = ZeroMeans::kValue;
};

struct ArchivedSettingRow {
  ArchivedSetting setting;
  const char* key;  // arrays: each element adds its index plus 1 as two digits ("...01")
  int count;        // 1, or the elements of an array
  SettingRange range;
  // Ints: get/set for a single value, getAt/setAt for an array. The speed dial has none.
  int (ORVABluetoothDeviceData::*get)() const = nullptr;
  void (ORVABluetoothDeviceData::*set)(int) = nullptr;
  int (ORVABluetoothDeviceData::*getAt)(int) const = nullptr;
  void (ORVABluetoothDeviceData::*setAt)(int, int) = nullptr;
};

inline constexpr SettingRange kOnOff{0, 1};
inline constexpr SettingRange kWord{0, 0xFFFF};
inline constexpr SettingRange kFrequency{fmBandLimits().minimum, fmBandLimits().maximum,
                                         ZeroMeans::kEmpty};

// In archive order, one row per setting in the order of ArchivedSetting.
// clang-format off
inline constexpr std::array kArchivedSettings = [] {
  using Record = ORVABluetoothDeviceData;
  return std::array{
  ArchivedSettingRow{ArchivedSetting::kIntercomVOX, "keyIntercomVOX", 1, kOnOff, &Record::intercomVOX, &Record::setIntercomVOX},
  ArchivedSettingRow{ArchivedSetting::kHandsfreeVOX, "keyHandsfreeVOX", 1, kOnOff, &Record::handsfreeVOX, &Record::setHandsfreeVOX},
  ArchivedSettingRow{ArchivedSetting::kEdr, "keyEDR", 1, kOnOff, &Record::edr, &Record::setEdr},
  ArchivedSettingRow{ArchivedSetting::kVoicePrompt, "keyVoicePrompt", 1, kOnOff, &Record::voicePrompt, &Record::setVoicePrompt},
  ArchivedSettingRow{ArchivedSetting::kPlc, "keyPLC", 1, kOnOff, &Record::plc, &Record::setPlc},
  ArchivedSettingRow{ArchivedSetting::kBitpoolRate, "keyBitpoolRate", 1, kOnOff, &Record::bitpoolRate, &Record::setBitpoolRate},
  ArchivedSettingRow{ArchivedSetting::kMicrophoneBoost, "keyMicrophoneBoost", 1, kOnOff, &Record::microphoneBoost, &Record::setMicrophoneBoost},
  ArchivedSettingRow{ArchivedSetting::kSidetone, "keySidetone", 1, kOnOff, &Record::sidetone, &Record::setSidetone},
  ArchivedSettingRow{ArchivedSetting::kAdvancedNoiseControl, "keyAdvancedNoiseControl", 1, kOnOff, &Record::advancedNoiseControl, &Record::setAdvancedNoiseControl},
  ArchivedSettingRow{ArchivedSetting::kAutoGainControl, "keyAutoGainControl", 1, kOnOff, &Record::autoGainControl, &Record::setAutoGainControl},
  ArchivedSettingRow{ArchivedSetting::kAudioBoost, "keyAudioBoost", 1, kOnOff, &Record::audioBoost, &Record::setAudioBoost},
  ArchivedSettingRow{ArchivedSetting::kHdIntercom, "keyHDIntercom", 1, kOnOff, &Record::hdIntercom, &Record::setHdIntercom},
  ArchivedSettingRow{ArchivedSetting::kFmStationGuide, "keyFMStationGuide", 1, kOnOff, &Record::fmStationGuide, &Record::setFmStationGuide},
  ArchivedSettingRow{ArchivedSetting::kHdVoice, "keyHDVoice", 1, kOnOff, &Record::hdVoice, &Record::setHdVoice},
  ArchivedSettingRow{ArchivedSetting::kAudioSourcePriority, "keyAudioSourcePriority", 1, kOnOff, &Record::audioSourcePriority, &Record::setAudioSourcePriority},
  ArchivedSettingRow{ArchivedSetting::kAudioOverlay, "keyAudioOverlay", 1, kOnOff, &Record::audioOverlay, &Record::setAudioOverlay},
  ArchivedSettingRow{ArchivedSetting::kAutoOnOff, "keyAutoOnOff", 1, kOnOff, &Record::autoOnOff, &Record::setAutoOnOff},
  // After auto on-off, not in field order.
  ArchivedSettingRow{ArchivedSetting::kAutoStartRecording, "keyAutoStartRecording", 1, kOnOff, &Record::autoStartRecording, &Record::setAutoStartRecording},
  ArchivedSettingRow{ArchivedSetting::kSmartNaviSystem, "keySmartNaviSystem", 1, kOnOff, &Record::smartNaviSystem, &Record::setSmartNaviSystem},
  // The settings offer 12 (low), 15 (medium) and 17 (high).
  ArchivedSettingRow{ArchivedSetting::kRadioTransmitGain, "keyRadioTransmitGain", 1, {12, 17, ZeroMeans::kUnset}, &Record::radioTransmitGain, &Record::setRadioTransmitGain},
  // Seconds; the unit keeps milliseconds.
  ArchivedSettingRow{ArchivedSetting::kAudioChannelTimeout, "keyAudioChannelTimeout", 1, {3, 60, ZeroMeans::kUnset}, &Record::audioChannelTimeout, &Record::setAudioChannelTimeout},
  ArchivedSettingRow{ArchivedSetting::kSettingWords, "keyBasicSettingTOVASK", kBasicSettingWordCount, kWord, nullptr, nullptr, &Record::basicSettingTOVASK, &Record::setBasicSetting20At},
  ArchivedSettingRow{ArchivedSetting::kVoxSensitivityWords, "keyBasicSettingDOVRINVOXSensitivity", kVoxSensitivityWordCount, kWord, nullptr, nullptr, &Record::basicSettingDOVRINVOXSensitivityAt, &Record::setBasicSettingDOVRINVOXSensitivity},
  ArchivedSettingRow{ArchivedSetting::kSmartVolumeWords, "keyBasicSettingHURROWSmartVolumeControl", kSmartVolumeWordCount, kWord, nullptr, nullptr, &Record::basicSettingHURROWSmartVolumeControlAt, &Record::setBasicSettingHURROWSmartVolumeControl},
  ArchivedSettingRow{ArchivedSetting::kCameraWords, "keyBasicSettingHALMUNCamera", kCameraWordCount, kWord, nullptr, nullptr, &Record::basicSettingHALMUNCameraAt, &Record::setBasicSettingHALMUNCamera},
  // Set through the record's 0..5 limit; the reader checks the stored value.
  ArchivedSettingRow{ArchivedSetting::kFmRegion, "keyFMRadioRegion", 1, {0, kFmRegionCount - 1}, &Record::fmRadioRegion, &Record::setFmRadioRegion},
  ArchivedSettingRow{ArchivedSetting::kFmMarker, "keyFMRadioMagicCode", 1, kWord, &Record::fmRadioMagicCode, &Record::setFmRadioMagicCode},
  // A region change keeps the current frequency: it may lie outside the region, never the band.
  ArchivedSettingRow{ArchivedSetting::kFmCurrentFrequency, "keyFMRadioCurrentFrequency", 1, kFrequency, &Record::fmRadioCurrentFrequency, &Record::setFmRadioCurrentFrequency},
  ArchivedSettingRow{ArchivedSetting::kFmCurrentPreset, "keyFMRadioCurrentPreset", 1, kWord, &Record::fmRadioCurrentPreset, &Record::setFmRadioCurrentPreset},
  // All ten, also for six-preset models.
  ArchivedSettingRow{ArchivedSetting::kFmPresets, "keyFMRadioPreset", kFmPresetCount, kFrequency, nullptr, nullptr, &Record::fmRadioPresetsAt, &Record::setFmRadioPresetsAt},
  ArchivedSettingRow{ArchivedSetting::kFmRds, "keyFMRadioRDS", 1, kOnOff, &Record::fmRadioRDS, &Record::setFmRadioRDS},
  // The speed-dial page takes at most 20 characters, all of one byte; a unit keeps 20 bytes.
  ArchivedSettingRow{ArchivedSetting::kSpeedDial, "keySpeedDial", kSpeedDialCount, {0, static_cast<int>(kSpeedDialWords)}},
  };
}();
// clang-format on

static_assert([] {
  for (std::size_t i = 0; i < kArchivedSettings.size(); ++i) {
    if (static_cast<std::size_t>(kArchivedSettings[i].setting) != i) return false;
  }
  return true;
}());

constexpr const ArchivedSettingRow& archivedSetting(ArchivedSetting setting) {
  return kArchivedSettings[static_cast<std::size_t>(setting)];
}
constexpr const SettingRange& settingRange(ArchivedSetting setting) {
  return archivedSetting(setting).range;
}

// One value of a backup: a setting and, for an array, the element.
struct SettingValue {
  ArchivedSetting setting;
  int index = 0;

  friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

// "keyFMRadioPreset03" for preset 2.
std::string archiveKey(SettingValue value);

// Every value of the table, in archive order.
std::vector<SettingValue> everySettingValue();

// The value as the record holds it; a speed-dial entry gives the bytes of its text.
int settingValueOf(const ORVABluetoothDeviceData& record, SettingValue value);

// Whether `number` may stand for the value: as a backup may hold it, or, when `written`, as a unit
// may be given it (0 as a setting the model never had is then refused, and an FM preset must lie
// in `region`).
bool settingValueFits(SettingValue value, int number, int region, bool written);

// Whether the record's value may be written into a unit.
bool fitsForWriting(const ORVABluetoothDeviceData& record, SettingValue value);

// The values the packed settings word of the record's model carries (`getSettings40`), and the
// second word (`getSettings40Second`).
std::vector<SettingValue> settingsWordValues(const ORVABluetoothDeviceData& record);
std::vector<SettingValue> secondSettingsWordValues(const ORVABluetoothDeviceData& record);

// The values of an FM block with `presets` presets; `withMarker` when the block's marker is the
// record's own rather than a fixed one.
std::vector<SettingValue> fmBlockValues(int presets, bool withMarker);

}  // namespace device_data
