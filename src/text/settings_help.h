// The help-text tables of the settings pages, one table of 13 texts per help text (internal to
// the text layer; read through helpText()).
//
// An entry that some languages show in English holds that English text in their slots.
#pragma once

#include "text/catalog.h"

namespace ui_text::help {

// Notes under the basic page's controls and the audio channel timeout warning.
extern const Texts kNoteEdr, kNoteApply, kMessageAct;

// The basic page's information buttons (some of them also on the all-settings sheet).
extern const Texts kPlc, kBitpoolRate, kMicrophoneBoost, kSidetone, kAdvancedNoiseControl,
    kAutoGainControl, kAutoOnOff, kAudioBoost, kAutoStartRecording, kRtg, kEdr43, kAct;

// Intercom and audio mixing.
extern const Texts kMotionSensorSensitivity, kNavigationAppOverlay, kAudioMultitasking,
    kIntercomAudioOverlaySensitivity, kIntercomAudioOverlaySensitivityWemblor, kVoxPhone,
    kVoxIntercom, kHdIntercom, kEightWayIntercom, kVoicePrompt, kFmStationGuide, kHdVoice, kUiLayer,
    kAudioSourcePriority, kBluetoothIntercomAudioMultitasking,
    kAudioMultitaskingOneModuleForBrevisk, kAudioMultitaskingOneModule, kAudioOverlay,
    kAudioOverlayCavrel, kSmartNaviSystem, kSmartVolumeControl;

// Speakers, microphone and VOX sensitivity.
extern const Texts kHdSpeakerAccessory, kHdSpeakerAccessorySelect, kMicAccessorySelect,
    kVoxSensitivity, kVoxSensitivityForBrevisk, kVoxSensitivityForQuindrel;

// Camera.
extern const Texts kPhotoMode, kVideoMode, kVideoModeFrom2_0, kVideoResolution, kTimelapseInterval,
    kVideoTaggingInterval, kLoopRecordingInterval, kVideoMicrophoneGain, kDateCaption,
    kSpeakerSoundRecording, kAutoCameraSleep;

// Mesh intercom, lights, languages, equalizer and brake light.
extern const Texts kMeshGuestMode, kAudioOverlayVolumeManagement, kLedControl, kVoiceCommand,
    kChannelSetting, kHeadsetLanguage, kHeadsetUnitLanguage, kUnitLanguage, kAudioEqualizer,
    kAudioEqualizerDalmirt, kAudioEqualizerRf, kEssStatus, kEssSensitivity;

}  // namespace ui_text::help
