// The rows of the all-settings sheet: the kinds of setting row (keyed by their English title) and
// which rows, in which order, a model shows for its firmware version and recognition flags.
#pragma once

#include "device_data/device_data.h"

#include <cstdint>
#include <span>

namespace settings {

using Record = device_data::ORVABluetoothDeviceData;

// A kind of row of the sheet, named after its English title.
enum class RowKind : std::uint8_t {
  kAdvancedNoiseControl,  // "Advanced Noise Control™"
  kAdvancedFeatures,
  kAudioBoost,
  kAudioEqualizer,
  kAudioMultitasking,    // "Audio Multitasking"
  kAudioMultitaskingTm,  // "Audio Multitasking™"
  kAudioOverlayVolumeManagement,
  kAudioOverlayTm,  // "Audio Overlay™"
  kAudioSourcePriority,
  kAutoCameraSleep,
  kAutoOnOff,
  kAutoStartRecording,
  kBluetoothIntercomAudioMultitasking,  // "Bluetooth Intercom Audio Multitasking™"
  kChannel,
  kChannelSetting,
  kMicAccessory,  // "Dallowen Mirtesk Mic"
  kDateCaption,
  kEssConfiguration,
  kEssSensitivity,
  kEightWayIntercom,
  kFmStationGuide,
  kGuestMode,
  kHdIntercom,
  kHdSpeakerAccessory,
  kHdVoice,
  kHeadsetLanguage,
  kHighQualityA2dp,
  kIntercomAudioOverlaySensitivity,  // "Intercom-audio Overlay Sensi..."
  kLoopRecordingInterval,
  kMotionSensorSensitivity,
  kNavigationAppSupport,
  kPhotoMode,
  kSidetone,
  kSmartNaviSystem,
  kSmartVolumeControl,
  kSpeakerSoundRecording,
  kSpeakers,
  kTimelapseInterval,
  kUnitLanguage,
  kVoxIntercom,
  kVoxPhone,
  kVoxSensitivity,
  kVideoMicrophoneGain,
  kVideoMode,
  kVideoResolution,
  kVideoTaggingInterval,
  kVoiceCommand,
  kVoicePrompt,
  kVolume,
  kWhiteLedAlwaysOn,
  kRecordMusic,     // "▶ Music"
  kRecordFmRadio,   // "▶ FM Radio"
  kRecordIntercom,  // "▶ Intercom"
  kRecordPhone,     // "▶ Phone"
};
inline constexpr int kRowKindCount = static_cast<int>(RowKind::kRecordPhone) + 1;

// What the choice of a model's rows reads: the selected model, the recognized unit's firmware and
// the flags recognition recorded.
struct SheetInputs {
  int model = 0;
  Record reference;                 // what recognition read (its main firmware decides)
  int fmRadioShowAndHide = 3;       // 4: the FM radio rows are left out
  int motionSensorShowAndHide = 5;  // 5: the motion-sensor row is shown
  int deviceInfoStatus = 0;
  int device50SpeakerType = 0;  // the speaker accessory read at recognition, plus 8
};

// The numbered row list a model shows for the inputs (1 to 103), or 0 when the model has none.
int rowListNumber(const SheetInputs& inputs);

// The rows of list `number` (empty for 0 or an unknown number).
std::span<const RowKind> rowList(int number);

// The rows the sheet shows for the inputs, first row first.
inline std::span<const RowKind> sheetRows(const SheetInputs& inputs) {
  return rowList(rowListNumber(inputs));
}

// Every model id that has rows.
std::span<const std::uint16_t> sheetModels();

}  // namespace settings
