// The help-text lookup: one table read by entry and UI language.
#include "text/settings_help.h"
#include "text/catalog.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <array>
#include <cstddef>

namespace ui_text {
namespace {

using namespace help;

// By HelpText.
constinit const std::array<const Texts*, kHelpTextCount> kHelpTexts = {
    &kNoteEdr,
    &kNoteApply,
    &kPlc,
    &kBitpoolRate,
    &kMicrophoneBoost,
    &kSidetone,
    &kAdvancedNoiseControl,
    &kAutoGainControl,
    &kAutoOnOff,
    &kAudioBoost,
    &kAutoStartRecording,
    &kRtg,
    &kEdr43,
    &kAct,
    &kMessageAct,
    &kMotionSensorSensitivity,
    &kNavigationAppOverlay,
    &kAudioMultitasking,
    &kIntercomAudioOverlaySensitivity,
    &kIntercomAudioOverlaySensitivityWemblor,
    &kVoxPhone,
    &kVoxIntercom,
    &kHdIntercom,
    &kEightWayIntercom,
    &kVoicePrompt,
    &kFmStationGuide,
    &kHdVoice,
    &kUiLayer,
    &kAudioSourcePriority,
    &kBluetoothIntercomAudioMultitasking,
    &kAudioMultitaskingOneModuleForBrevisk,
    &kAudioMultitaskingOneModule,
    &kAudioOverlay,
    &kAudioOverlayCavrel,
    &kSmartNaviSystem,
    &kSmartVolumeControl,
    &kHdSpeakerAccessory,
    &kHdSpeakerAccessorySelect,
    &kMicAccessorySelect,
    &kVoxSensitivity,
    &kVoxSensitivityForBrevisk,
    &kVoxSensitivityForQuindrel,
    &kPhotoMode,
    &kVideoMode,
    &kVideoModeFrom2_0,
    &kVideoResolution,
    &kTimelapseInterval,
    &kVideoTaggingInterval,
    &kLoopRecordingInterval,
    &kVideoMicrophoneGain,
    &kDateCaption,
    &kSpeakerSoundRecording,
    &kAutoCameraSleep,
    &kMeshGuestMode,
    &kAudioOverlayVolumeManagement,
    &kLedControl,
    &kVoiceCommand,
    &kChannelSetting,
    &kHeadsetLanguage,
    &kHeadsetUnitLanguage,
    &kUnitLanguage,
    &kAudioEqualizer,
    &kAudioEqualizerDalmirt,
    &kAudioEqualizerRf,
    &kEssStatus,
    &kEssSensitivity,
};

}  // namespace

// Position i of kHelpTexts must hold the table for HelpText value i. The std::array has
// kHelpTextCount elements, so a pointer missing at the end of its initializer would be
// value-initialized to null and dereferenced here.
std::string_view helpText(HelpText entry, int language) {
  const int index = static_cast<int>(entry);
  // A value outside 0..kHelpTextCount-1, such as one cast from a wider integer, returns an empty
  // view instead of indexing past the array.
  if (index < 0 || index >= kHelpTextCount) return {};
  return pick(*kHelpTexts[static_cast<std::size_t>(index)], language);
}

std::string_view stringInformationVideoMode(bool mainFirmwareFrom2_0, int language) {
  // Chooses between two entries by the main-firmware flag. Both go through helpText, so the same
  // range check and language fallback apply.
  return helpText(mainFirmwareFrom2_0 ? HelpText::stringInformationVideoModeFrom2_0
                                      : HelpText::stringInformationVideoMode,
                  language);
}

std::string stringACTUnit(int language) {
  // Only the seconds word depends on the language; "(3 ~ 60)" is the same in every language. For
  // example, a seconds word "s" gives "s (3 ~ 60)".
  return formatText("%@ (3 ~ 60)", {vexa_string_seconds_in(language)});
}

}  // namespace ui_text
