// The edit actions of the basic settings page and its all-settings sheet: for each setting, the
// device-record setter that the unit's model family uses and how the control's choice becomes the
// stored value. One table serves the page's fixed controls and the sheet's rows.
#pragma once

#include "device_data/device_data.h"
#include "pages/settings/firmware_range.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace settings {

using Record = device_data::ORVABluetoothDeviceData;

enum class SettingAction : std::uint8_t {
  kIntercomVox,
  kHandsfreeVox,
  kEdr,
  kPlc,
  kBitpoolRate,
  kMicrophoneBoost,
  kSidetone,
  kAdvancedNoiseControl,
  kAutoStartRecording,
  kLedControl,
  kAutoGainControl,
  kAutoOnOff,
  kAudioBoost,
  kHdSpeakerAccessory,
  kMotionSensorSensitivity,
  kAudioMultitasking,
  kAudioMultitaskingSensitivity,
  kMeshPublicChannel,
  kUnitLanguage,
  kAudioEqualizer,
  kSpeakerSelect,
  kMicSelect,
  kNavigationAppOverlay,
  kVoicePrompt,
  kHdIntercom,
  kEightWayIntercom,
  kFmStationGuide,
  kHdVoice,
  kAudioSourcePriority,
  kAudioOverlay,
  kSmartNaviSystem,
  kSmartVolumeControl,
  kChannel,
  kVolume,
  kVoxSensitivity,
  kMeshMode,
  kMeshGuestMode,
  kAgcSensitivity,
  kUiLayer,
  kBelvorskHdSpeakerAccessory,
  kAudioOverlayVolumeManagement,
  kVoiceCommand,
  kPhotoMode,
  kVideoMode,
  kVideoResolution,
  kTimelapseInterval,
  kDateCaption,
  kSpeakerSoundRecording,
  kSpeakerSoundRecordingMusic,
  kSpeakerSoundRecordingFmRadio,
  kSpeakerSoundRecordingIntercom,
  kSpeakerSoundRecordingPhone,
  kAutoCameraSleep,
  kVideoTaggingInterval,
  kLoopRecordingInterval,
  kVideoMicrophoneGain,
  kEssStatus,
  kEssSensitivity,
  kMicGain,
  kRadioTransmitGain,
};
inline constexpr int kSettingActionCount = static_cast<int>(SettingAction::kRadioTransmitGain) + 1;

// How a control's choice (an on/off column, a pop-up index, a radio column) becomes the value.
enum class Mapping : std::uint8_t {
  kEnableOne,      // on/off: column 0 stores 1, any other column 0
  kEnableZero,     // on/off: column 0 stores 0, any other column 1 (a disable flag)
  kIndex,          // pop-up: the index
  kIndexPlusOne,   // pop-up: index + 1
  kTenMinusIndex,  // pop-up: 10 - index
  kIndexPlusEight,
  kMicGain,     // pop-up: 1, 3 or 5 for the indexes 0 to 2; any other index stores nothing
  kGainColumn,  // three-choice radio: 12, 15 or 17 for the columns 0 to 2
};

using Setter = void (*)(Record& record, int value, int model);

// One clause of an action: the models it applies to (none listed: every model not taken by an
// earlier clause) and the setter (null: nothing is stored for them).
struct SetterClause {
  std::array<ModelList, 3> models{};
  Setter setter = nullptr;
  Mapping mapping = Mapping::kEnableOne;

  bool appliesTo(int model) const;
};

// The clause that applies to `model` for `action`.
const SetterClause& setterClause(SettingAction action, int model);

// Whether the choice comes from an on/off pair.
bool isOnOff(Mapping mapping);

// The value stored for `choice`, or nothing: a pop-up with no selection (a negative index) and
// mic gain indexes outside 0 to 2 store nothing.
std::optional<int> mappedValue(Mapping mapping, int choice);

// Applies a control's choice to the edited record: the setter of the model's clause with the
// mapped value, then the audio-boost rule of the HD speaker accessory. False when nothing was
// stored.
bool applySettingAction(SettingAction action, Record& record, int model, int choice);

// ---- Model families of the dispatch -------------------------------------------------------------
extern const ModelList kTovaskFamily;
extern const ModelList kWemblorFamily;
extern const ModelList kOskeltGroup;
extern const ModelList kQccPair;
extern const ModelList kFourDTrio;
extern const ModelList kAirohaQuartet;

}  // namespace settings
