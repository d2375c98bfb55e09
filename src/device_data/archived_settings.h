// The settings a record keeps in a settings backup, with their archive keys and the values the
// settings pages give each: one table that the settings pages (their limits), the backup reader
// (its keys, and the values it lets an older backup restore) and the write-backs share.
//
// A range says what the settings pages give, or, for a value they only carry along (the raw
// words, the FM block's marker, current frequency and current preset), what the value can mean.
// Zero is a value like any other, or an empty entry (an FM preset, no current frequency: always
// in range). The radio transmit gain and the audio channel timeout are 0 for every model but the
// one that has them; a restore never writes them for another model.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device_data/device_data.h"
#include "device_data/fm_region.h"
#include "device_data/setting_value.h"
#include "device_data/speed_dial.h"

namespace device_data {

enum class ZeroMeans : std::uint8_t {
  kValue,  // 0 must lie in the range like any other value
  kEmpty,  // an empty entry: always in range
};

struct SettingRange {
  int minimum = 0;
  int maximum = 0;
  ZeroMeans zero = ZeroMeans::kValue;
  std::span<const int> only{};    // not empty: the values of the range the pages offer
  std::string_view characters{};  // texts: the characters the pages take (the range counts bytes)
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
// The radio transmit gains the settings offer: low, medium and high.
inline constexpr std::array<int, 3> kRadioTransmitGains{12, 15, 17};
// The characters the speed-dial page takes.
inline constexpr std::string_view kSpeedDialCharacters = "0123456789+*#";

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
  ArchivedSettingRow{ArchivedSetting::kRadioTransmitGain, "keyRadioTransmitGain", 1, {12, 17, ZeroMeans::kValue, kRadioTransmitGains}, &Record::radioTransmitGain, &Record::setRadioTransmitGain},
  // Seconds; the unit keeps milliseconds.
  ArchivedSettingRow{ArchivedSetting::kAudioChannelTimeout, "keyAudioChannelTimeout", 1, {3, 60}, &Record::audioChannelTimeout, &Record::setAudioChannelTimeout},
  ArchivedSettingRow{ArchivedSetting::kSettingWords, "keyBasicSettingTOVASK", kBasicSettingWordCount, kWord, nullptr, nullptr, &Record::basicSettingTOVASK, &Record::setBasicSetting20At},
  ArchivedSettingRow{ArchivedSetting::kVoxSensitivityWords, "keyBasicSettingDOVRINVOXSensitivity", kVoxSensitivityWordCount, kWord, nullptr, nullptr, &Record::basicSettingDOVRINVOXSensitivityAt, &Record::setBasicSettingDOVRINVOXSensitivity},
  ArchivedSettingRow{ArchivedSetting::kSmartVolumeWords, "keyBasicSettingHURROWSmartVolumeControl", kSmartVolumeWordCount, kWord, nullptr, nullptr, &Record::basicSettingHURROWSmartVolumeControlAt, &Record::setBasicSettingHURROWSmartVolumeControl},
  ArchivedSettingRow{ArchivedSetting::kCameraWords, "keyBasicSettingHALMUNCamera", kCameraWordCount, kWord, nullptr, nullptr, &Record::basicSettingHALMUNCameraAt, &Record::setBasicSettingHALMUNCamera},
  // Set through the record's 0..5 limit; the reader checks the stored value.
  ArchivedSettingRow{ArchivedSetting::kFmRegion, "keyFMRadioRegion", 1, {0, kFmRegionCount - 1}, &Record::fmRadioRegion, &Record::setFmRadioRegion},
  ArchivedSettingRow{ArchivedSetting::kFmMarker, "keyFMRadioMagicCode", 1, kWord, &Record::fmRadioMagicCode, &Record::setFmRadioMagicCode},
  // A region change keeps the current frequency: it may lie outside the region, never the band.
  ArchivedSettingRow{ArchivedSetting::kFmCurrentFrequency, "keyFMRadioCurrentFrequency", 1, kFrequency, &Record::fmRadioCurrentFrequency, &Record::setFmRadioCurrentFrequency},
  // The number of a preset, counted from 0 or from 1.
  ArchivedSettingRow{ArchivedSetting::kFmCurrentPreset, "keyFMRadioCurrentPreset", 1, {0, kFmPresetCount}, &Record::fmRadioCurrentPreset, &Record::setFmRadioCurrentPreset},
  // All ten, also for six-preset models. The FM page keeps a preset its region does not take
  // (and saves it with it): only the band bounds a preset.
  ArchivedSettingRow{ArchivedSetting::kFmPresets, "keyFMRadioPreset", kFmPresetCount, kFrequency, nullptr, nullptr, &Record::fmRadioPresetsAt, &Record::setFmRadioPresetsAt},
  ArchivedSettingRow{ArchivedSetting::kFmRds, "keyFMRadioRDS", 1, kOnOff, &Record::fmRadioRDS, &Record::setFmRadioRDS},
  // The speed-dial page takes at most 20 characters, all of one byte; a unit keeps 20 bytes.
  ArchivedSettingRow{ArchivedSetting::kSpeedDial, "keySpeedDial", kSpeedDialCount, {0, static_cast<int>(kSpeedDialWords), ZeroMeans::kValue, {}, kSpeedDialCharacters}},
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

// "keyFMRadioPreset03" for preset 2.
std::string archiveKey(SettingValue value);

// Every value of the table, in archive order.
std::vector<SettingValue> everySettingValue();

// The value as the record holds it; a speed-dial entry gives the bytes of its text.
int settingValueOf(const ORVABluetoothDeviceData& record, SettingValue value);

// Whether the settings pages give `number` for the value (an int of the table), or `text` for a
// speed-dial entry.
bool settingNumberFits(SettingValue value, int number);
bool speedDialTextFits(std::string_view text);

// Whether a restore of the record writes the value (see valuesNotToRestore).
bool restoresValue(const ORVABluetoothDeviceData& record, SettingValue value);

// The values the packed settings word of the record's model carries (`getSettings40`), and the
// second word (`getSettings40Second`).
std::vector<SettingValue> settingsWordValues(const ORVABluetoothDeviceData& record);
std::vector<SettingValue> secondSettingsWordValues(const ORVABluetoothDeviceData& record);

// The values of an FM block with `presets` presets; `withMarker` when the block's marker is the
// record's own rather than a fixed one.
std::vector<SettingValue> fmBlockValues(int presets, bool withMarker);

}  // namespace device_data
