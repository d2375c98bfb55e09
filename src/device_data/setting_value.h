// The settings a settings backup carries, by name, and one value of them: the names the archived
// settings table (archived_settings.h) is indexed by, kept apart from the table so that the device
// record can name values of its own backup.
#pragma once

#include <cstdint>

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
  kFmPresets,  // 0..9
  kFmRds,
  kSpeedDial,  // texts 0..2
};

// One value of a backup: a setting and, for an array, the element.
struct SettingValue {
  ArchivedSetting setting;
  int index = 0;

  friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

}  // namespace device_data
