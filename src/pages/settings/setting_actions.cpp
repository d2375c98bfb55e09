/*
 * Turns a settings-page choice into a write to the record field that a given model stores it in.
 * Each action has an ordered table of SetterClause entries. An entry holds up to three model
 * lists, a setter that writes a value into the record, and a Mapping that turns the choice index
 * into the stored value. setterClause returns the first clause whose lists hold the model, and a
 * clause with empty lists matches any model. The clause order therefore decides which setter a
 * model gets when it appears in several lists. applySettingAction chains setterClause, mappedValue
 * and the setter, then adjusts audio boost after an HD speaker accessory change.
 */
#include "pages/settings/setting_actions.h"

#include "device_data/archived_settings.h"
#include "device_data/debug_log.h"
#include "device_data/setting_words.h"

#include <algorithm>
#include <array>
#include <optional>

namespace settings {

namespace {

using namespace device_data;

// A model may appear in several lists, such as 0x3128 in kWemblor and k3128; the clause order of
// each action decides which list wins.
constexpr std::uint16_t kTovask[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                     0x4430, 0x4510, 0x4530, 0x4610};
constexpr std::uint16_t kWemblor[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134,
    0x3140, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212,
    0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330};
constexpr std::uint16_t kOskelt[] = {0x3132, 0x3134, 0x3148, 0x3156, 0x3170, 0x3210,
                                     0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240,
                                     0x3260, 0x3264, 0x3310, 0x3320, 0x3330};
constexpr std::uint16_t kQcc[] = {0x6500, 0x6510};
constexpr std::uint16_t kFourD[] = {0x4D06, 0x4D16, 0x4D86};
constexpr std::uint16_t kAiroha[] = {0x6800, 0x6801, 0x6802, 0x6803};

// One-model lists, used where a single model needs its own clause ahead of its family's.
constexpr std::uint16_t k3142[] = {0x3142};
constexpr std::uint16_t k3150[] = {0x3150};
constexpr std::uint16_t k3128[] = {0x3128};
constexpr std::uint16_t k3112[] = {0x3112};
constexpr std::uint16_t k3170[] = {0x3170};
constexpr std::uint16_t k4210[] = {0x4210};
constexpr std::uint16_t k4610[] = {0x4610};
constexpr std::uint16_t k6800[] = {0x6800};
// In kSidetone this list lets 0x6800 fall through to setSidetone, while 0x6801 to 0x6803 take the
// Airoha setter.
constexpr std::uint16_t kAirohaWithoutFirst[] = {0x6801, 0x6802, 0x6803};
constexpr std::uint16_t k3142And6800[] = {0x3142, 0x6800};
constexpr std::uint16_t kWemblorAccessory[] = {0x3110, 0x3112, 0x3146};
constexpr std::uint16_t kOneModuleAccessory[] = {0x5570, 0x5580};
constexpr std::uint16_t kWemblorLanguage[] = {0x3110, 0x3132, 0x3134, 0x3142, 0x3146, 0x3148,
                                              0x3156, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216,
                                              0x3232, 0x3240, 0x3260, 0x3264};
constexpr std::uint16_t kBelvorskLanguage[] = {0x3310, 0x3320, 0x3330};
constexpr std::uint16_t kLunvikLanguage[] = {0x3070, 0x3080, 0x3300, 0x3340, 0x4023, 0x4050,
                                             0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5534,
                                             0x5564, 0x5590, 0x6310, 0x6320, 0x6330, 0x6335};
// 0x4023 shows the equalizer of this setter's field.
constexpr std::uint16_t kLunvikEqualizer[] = {0x3300, 0x4023, 0x5534, 0x5570, 0x5580, 0x5590};
// The models whose smart volume control is the first smart-volume word (the word their row shows
// and their save writes).
constexpr std::uint16_t kSmartVolumeWord[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418,
                                              0x5420, 0x5424, 0x5426, 0x5428, 0x5430,
                                              0x5432, 0x5434, 0x5622, 0x5624};

// Lists not passed stay empty.
constexpr std::array<ModelList, 3> only(ModelList a, ModelList b = {}, ModelList c = {}) {
  return {a, b, c};
}
// All three lists are empty, so appliesTo returns true for every model. Every action table ends
// with such a clause as its catch-all.
constexpr std::array<ModelList, 3> kEveryOther{};

using Mapping::kEnableOne;
using Mapping::kEnableZero;
using Mapping::kGainColumn;
using Mapping::kIndex;
using Mapping::kIndexPlusEight;
using Mapping::kIndexPlusOne;
using Mapping::kTenMinusIndex;

// Each setter takes (record, value, model). FIELD calls a free function on the record and MEMBER a
// member of Record. WITH_MODEL also passes the model, for setters that need it.
#define FIELD(name) [](Record& r, int v, int) { name(r, v); }
#define MEMBER(name) [](Record& r, int v, int) { r.name(v); }
#define WITH_MODEL(name) [](Record& r, int v, int m) { name(r, v, m); }

// Specific clauses come first and the catch-all last. A clause that names no Mapping takes
// SetterClause's default.
constexpr SetterClause kIntercomVox[] = {{only(kWemblor), FIELD(SetBasicSettingWEMBLORVOXIntercom)},
                                         {kEveryOther, MEMBER(setIntercomVOX)}};
// 0x6800 is in kAiroha, but only the k6800 clause names it. 0x6801 to 0x6803 therefore reach
// setHandsfreeVOX.
constexpr SetterClause kHandsfreeVox[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKVOXPhone)},
    {only(kWemblor, kQcc, kFourD), FIELD(SetBasicSettingWEMBLORVOXPhone)},
    {only(k6800), FIELD(SetBasicSettingAirohaVOXPhone)},
    {kEveryOther, MEMBER(setHandsfreeVOX)}};
// Both clauses store with kEnableZero: choice 0 stores 0, any other choice stores 1.
constexpr SetterClause kEdr[] = {{only(kFourD), FIELD(SetBasicSettingEDR), kEnableZero},
                                 {kEveryOther, MEMBER(setEdr), kEnableZero}};
constexpr SetterClause kPlc[] = {{kEveryOther, MEMBER(setPlc)}};
constexpr SetterClause kBitpoolRate[] = {
    {only(kWemblor, kFourD), FIELD(SetBasicSettingWEMBLORHighQulityA2DP)},
    {kEveryOther, MEMBER(setBitpoolRate)}};
constexpr SetterClause kMicrophoneBoost[] = {{kEveryOther, MEMBER(setMicrophoneBoost)}};
constexpr SetterClause kSidetone[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKSidetone)},
    {only(kWemblor, k3142, kFourD), FIELD(SetBasicSettingWEMBLORSidetone)},
    {only(kAirohaWithoutFirst), FIELD(SetBasicSettingAirohaSidetone)},
    {kEveryOther, MEMBER(setSidetone)}};
constexpr SetterClause kAdvancedNoiseControl[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKAdvancedNoiseControl)},
    {only(kWemblor), FIELD(SetBasicSettingWEMBLORAdvancedNoiseControl), kEnableZero},
    {kEveryOther, MEMBER(setAdvancedNoiseControl), kEnableZero}};
constexpr SetterClause kAutoStartRecording[] = {
    {kEveryOther, MEMBER(setAutoStartRecording), kEnableZero}};
// The null setter means only 0x4610 has this field. applySettingAction returns false for every
// other model without touching the record.
constexpr SetterClause kLedControl[] = {{only(k4610), FIELD(setBasicSettingTOVASKLEDControl)},
                                        {kEveryOther, nullptr}};
constexpr SetterClause kAutoGainControl[] = {
    {kEveryOther, MEMBER(setAutoGainControl), kEnableZero}};
constexpr SetterClause kAutoOnOff[] = {{kEveryOther, MEMBER(setAutoOnOff)}};
// Tovask models store the choice with the default mapping; Wemblor and the catch-all use
// kEnableZero. applyAccessoryAudioBoostRule later writes the stored off values directly.
constexpr SetterClause kAudioBoost[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKAudioBoost)},
    {only(kWemblor), FIELD(SetBasicSettingWEMBLORAudioBoost), kEnableZero},
    {kEveryOther, MEMBER(setAudioBoost), kEnableZero}};
constexpr SetterClause kHdSpeakerAccessory[] = {
    {only(k4210), FIELD(setBasicSettingTOVASKHDSpeakerAccessory)},
    {only(kWemblorAccessory), FIELD(SetBasicSettingWEMBLORHDSpeakerAccessory)},
    {only(kOneModuleAccessory), FIELD(setBasicSettingHIDOneModuleHDSpeakerAccessory)},
    {kEveryOther, nullptr}};
constexpr SetterClause kMotionSensorSensitivity[] = {
    {kEveryOther, FIELD(setBasicSettingTOVASKMotionSensorSensitivity), kIndexPlusOne}};
constexpr SetterClause kAudioMultitasking[] = {
    {kEveryOther, FIELD(setBasicSettingTOVASKAudioMultitasking)}};
// The mappings differ by family. For choice 2, the Wemblor and QCC setters store 3, 0x6800 stores
// 2, and the catch-all stores 10 - 2 = 8.
constexpr SetterClause kAudioMultitaskingSensitivity[] = {
    {only(kWemblor, k3142), FIELD(SetBasicSettingWEMBLORAudioOverlaySensitivity), kIndexPlusOne},
    {only(kQcc), FIELD(SetBasicSettingQCCAudioOverlaySensitivity), kIndexPlusOne},
    {only(k6800), FIELD(SetBasicSettingAirohaIntercomAudioOverlaySensitivity), kIndex},
    {kEveryOther, FIELD(setBasicSettingTOVASKAudioMultitaskingSensitivity), kTenMinusIndex}};
// 0x3128 takes its own setter with index + 1; every other model stores the plain index through the
// Wemblor setter.
constexpr SetterClause kMeshPublicChannel[] = {
    {only(k3128), FIELD(SetBasicSettingOBREVANPirrowMeshPublicChannel), kIndexPlusOne},
    {kEveryOther, FIELD(SetBasicSettingWEMBLORMeshPublicChannel), kIndex}};
// 0x3142 is in kWemblorLanguage, so it takes the first clause. The Belvorsk and Lunvik setters
// also receive the model. Models in no list reach the null catch-all, and nothing is written.
constexpr SetterClause kUnitLanguage[] = {
    {only(kWemblorLanguage), FIELD(SetBasicSettingWEMBLORUnitLanguage), kIndex},
    {only(kBelvorskLanguage), WITH_MODEL(SetBasicSettingBelvorskUnitLanguage), kIndex},
    {only(k3170), FIELD(SetBasicSettingIVLONUnitLanguage), kIndex},
    {only(kLunvikLanguage), WITH_MODEL(SetBasicSettingLUNVIKUnitLanguage), kIndex},
    {only(kAiroha), FIELD(SetBasicSettingAirohaUnitLanguage), kIndex},
    {only(k3150), FIELD(SetBasicSettingPONTRELXUnitLanguage), kIndex},
    {kEveryOther, nullptr, kIndex}};
// 0x3170 and the 0x33xx models are matched through kOskelt first. 0x5570 and 0x5580 appear only in
// kLunvikEqualizer; unlisted models get no setter.
constexpr SetterClause kAudioEqualizer[] = {
    {only(kOskelt), FIELD(SetBasicSetting50Equalizer), kIndex},
    {only(kQcc), FIELD(SetBasicSettingQCCAudioEqualizer), kIndex},
    {only(k6800), FIELD(SetBasicSettingAirohaAudioEqualizer), kIndex},
    {only(kLunvikEqualizer), FIELD(SetBasicSettingLUNVIKEqualizer), kIndex},
    {only(kWemblorAccessory), FIELD(SetBasicSetting30Equalizer), kIndex},
    {only(k4210), FIELD(setBasicSettingTOVASKAudioEqualizer), kIndex},
    {kEveryOther, nullptr, kIndex}};
constexpr SetterClause kSpeakerSelect[] = {
    {only(k3112), FIELD(SetBasicSettingGlimmarchSpeakerAccessorySelect), kIndex},
    {only(k4210), FIELD(SetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect), kIndex},
    {kEveryOther, FIELD(SetBasicSetting50SpeakerAccessorySelect), kIndex}};
constexpr SetterClause kMicSelect[] = {{kEveryOther, FIELD(SetBasicSetting50MicAccessorySelect)}};
constexpr SetterClause kNavigationAppOverlay[] = {
    {kEveryOther, FIELD(setBasicSettingTOVASKNavigationAppOverlay)}};
// The Wemblor, QCC and 0x3150 clause stores with kEnableZero. The Tovask and Airoha clauses use
// the default mapping.
constexpr SetterClause kVoicePrompt[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKVoicePrompt)},
    {only(kWemblor, kQcc, k3150), FIELD(SetBasicSettingWEMBLORVoicePrompt), kEnableZero},
    {only(kAiroha), FIELD(SetBasicSettingAirohaVoicePrompt)},
    {kEveryOther, MEMBER(setVoicePrompt), kEnableZero}};
constexpr SetterClause kHdIntercom[] = {{only(kTovask), FIELD(setBasicSettingTOVASKHDIntercom)},
                                        {only(kWemblor), FIELD(SetBasicSettingWEMBLORHDIntercom)},
                                        {kEveryOther, MEMBER(setHdIntercom)}};
constexpr SetterClause kEightWayIntercom[] = {
    {kEveryOther, FIELD(setBasicSettingTOVASKEightWayIntercom)}};
// QCC has its own clause, but it calls the same setter as the Wemblor clause, so both write the
// same field.
constexpr SetterClause kFmStationGuide[] = {
    {only(kTovask), FIELD(setBasicSettingTOVASKFMStationGuide)},
    {only(kWemblor, k3142, k3150), FIELD(SetBasicSettingWEMBLORFMStationGuide)},
    {only(kQcc), FIELD(SetBasicSettingWEMBLORFMStationGuide)},
    {kEveryOther, MEMBER(setFmStationGuide)}};
constexpr SetterClause kHdVoice[] = {{only(kOskelt), FIELD(SetBasicSettingOSKELTHDVoice)},
                                     {only(kQcc), FIELD(SetBasicSettingQCCHDVoice)},
                                     {kEveryOther, MEMBER(setHdVoice)}};
constexpr SetterClause kAudioSourcePriority[] = {
    {kEveryOther, MEMBER(setAudioSourcePriority), kIndex}};
constexpr SetterClause kAudioOverlay[] = {
    {only(kWemblor, k3142), FIELD(SetBasicSettingWEMBLORAudioOverlay)},
    {kEveryOther, MEMBER(setAudioOverlay)}};
constexpr SetterClause kSmartNaviSystem[] = {{kEveryOther, MEMBER(setSmartNaviSystem)}};
// For the listed models the setter's first argument 0 selects the first smart-volume word. Both
// clauses store the plain index.
constexpr SetterClause kSmartVolumeControl[] = {
    {only(kSmartVolumeWord),
     [](Record& r, int v, int) { r.setBasicSettingHURROWSmartVolumeControl(0, v); }, kIndex},
    {kEveryOther, FIELD(setBasicSettingTOVASKSmartVolumeControl), kIndex}};
// Channel choice 0 stores 1 at position 0. The volume table below stores choice 0 as 8 at position
// 1.
constexpr SetterClause kChannel[] = {
    {kEveryOther, [](Record& r, int v, int) { r.setBasicSettingPlovaneChannel(0, v); },
     kIndexPlusOne}};
constexpr SetterClause kVolume[] = {
    {kEveryOther, [](Record& r, int v, int) { r.setBasicSettingPlovaneVolume(1, v); },
     kIndexPlusEight}};
// 0x6800 stores the plain index; all others store index + 1. The catch-all writes the DOVRIN field
// at position 0.
constexpr SetterClause kVoxSensitivity[] = {
    {only(kWemblor), FIELD(SetBasicSettingWEMBLORVoxSensitivity), kIndexPlusOne},
    {only(kQcc), FIELD(SetBasicSettingQCCVOXSensitivity), kIndexPlusOne},
    {only(k6800), FIELD(SetBasicSettingAirohaVoxSensitivity), kIndex},
    {kEveryOther, [](Record& r, int v, int) { r.setBasicSettingDOVRINVOXSensitivity(0, v); },
     kIndexPlusOne}};
constexpr SetterClause kMeshMode[] = {{kEveryOther, FIELD(SetBasicSettingWEMBLORMeshMode), kIndex}};
constexpr SetterClause kMeshGuestMode[] = {
    {kEveryOther, FIELD(SetBasicSettingWEMBLORMeshGuestMode)}};
constexpr SetterClause kAgcSensitivity[] = {
    {kEveryOther, FIELD(SetBasicSettingWEMBLORAGCSensitivity), kIndex}};
constexpr SetterClause kUiLayer[] = {{kEveryOther, FIELD(SetBasicSettingUILayer)}};
constexpr SetterClause kBelvorskHdSpeakerAccessory[] = {
    {kEveryOther, FIELD(SetBasicSettingBelvorskHDSpeakerAccessory)}};
// 0x3142 calls the catch-all's setter but with the default mapping instead of kEnableZero. Its
// clause must stay ahead of the catch-all.
constexpr SetterClause kAudioOverlayVolumeManagement[] = {
    {only(kQcc), FIELD(SetBasicSettingQCCAudioOverlayVolumeManagement), kEnableZero},
    {only(k6800), FIELD(SetBasicSettingAirohaAudioOverlayVolumeManagement)},
    {only(k3142), FIELD(SetBasicSettingWEMBLORAudioOverlayVolumeManagement)},
    {kEveryOther, FIELD(SetBasicSettingWEMBLORAudioOverlayVolumeManagement), kEnableZero}};
constexpr SetterClause kVoiceCommand[] = {{only(kTovask), FIELD(SetBasicSettingTOVASKVoiceCommand)},
                                          {kEveryOther, FIELD(SetBasicSettingWEMBLORVoiceCommand)}};
constexpr SetterClause kPhotoMode[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraPhotoMode), kIndex}};
constexpr SetterClause kVideoMode[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraVideoMode), kIndex}};
constexpr SetterClause kVideoResolution[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraVideoResolution), kIndex}};
constexpr SetterClause kTimelapseInterval[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraTimelapseInterval), kIndex}};
constexpr SetterClause kDateCaption[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraDateCaption)}};
constexpr SetterClause kSpeakerSoundRecording[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraSpeakerSoundRecording)}};
constexpr SetterClause kSpeakerSoundRecordingMusic[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraSpeakerSoundRecordingMusic)}};
constexpr SetterClause kSpeakerSoundRecordingFmRadio[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio)}};
constexpr SetterClause kSpeakerSoundRecordingIntercom[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom)}};
constexpr SetterClause kSpeakerSoundRecordingPhone[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraSpeakerSoundRecordingPhone)}};
constexpr SetterClause kAutoCameraSleep[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraAutoCameraSleep)}};
constexpr SetterClause kVideoTaggingInterval[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraVideoTaggingInterval), kIndex}};
constexpr SetterClause kLoopRecordingInterval[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraLoopRecordingInterval), kIndex}};
constexpr SetterClause kVideoMicrophoneGain[] = {
    {kEveryOther, FIELD(setBasicSettingHALMUNCameraVideoMicrophoneGain), kIndex}};
constexpr SetterClause kEssStatus[] = {{kEveryOther, FIELD(setEssStatus), kIndex}};
constexpr SetterClause kEssSensitivity[] = {{kEveryOther, FIELD(setEssSensitivity), kIndexPlusOne}};
constexpr SetterClause kMicGainClauses[] = {{kEveryOther, FIELD(setMicGain), Mapping::kMicGain}};
// The choice is a column of the gain control, which mappedValue looks up in kRadioTransmitGains.
constexpr SetterClause kRadioTransmitGain[] = {
    {kEveryOther, MEMBER(setRadioTransmitGain), kGainColumn}};

#undef FIELD
#undef MEMBER
#undef WITH_MODEL

// By SettingAction.
constexpr std::array<std::span<const SetterClause>, kSettingActionCount> kActions = {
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
    kMicGainClauses,
    kRadioTransmitGain,
};

// The gain of each column of the gain control: the gains the archived settings offer.
constexpr const auto& kGainByColumn = device_data::kRadioTransmitGains;
// Mic gain has three choices stored as 2 * choice + 1: 0, 1 and 2 become 1, 3 and 5.
constexpr int kMicGainIndexes = 3;

// Turning the HD speaker accessory on switches audio boost off (for these models the stored
// audio-boost value of "off" is 0 on 0x4210 and 1 on the others).
void applyAccessoryAudioBoostRule(Record& record, int model) {
  // Runs only after the accessory setter has written. Models in none of the three branches are
  // left unchanged.
  if (model == 0x4210) {
    if (getBasicSettingTOVASKHDSpeakerAccessory(record) == 1 &&
        getBasicSettingTOVASKAudioBoost(record) == 1) {
      setBasicSettingTOVASKAudioBoost(record, 0);
    }
  } else if (inList(kWemblorAccessory, model)) {
    if (GetBasicSettingWEMBLORHDSpeakerAccessory(record) == 1 &&
        GetBasicSettingWEMBLORAudioBoost(record) == 0) {
      SetBasicSettingWEMBLORAudioBoost(record, 1);
    }
  } else if (inList(kOneModuleAccessory, model)) {
    if (getBasicSettingHIDOneModuleHDSpeakerAccessory(record) == 1 && record.audioBoost() == 0) {
      record.setAudioBoost(1);
    }
  }
}

}  // namespace

// The family tables are exported under ModelList for use outside this file.
const ModelList kTovaskFamily = kTovask;
const ModelList kWemblorFamily = kWemblor;
const ModelList kOskeltGroup = kOskelt;
const ModelList kQccPair = kQcc;
const ModelList kFourDTrio = kFourD;
const ModelList kAirohaQuartet = kAiroha;

// An empty first list marks the catch-all. Otherwise the model matches when any of the three lists
// holds it.
bool SetterClause::appliesTo(int model) const {
  if (models[0].empty()) return true;
  return std::any_of(models.begin(), models.end(),
                     [model](ModelList list) { return inList(list, model); });
}

const SetterClause& setterClause(SettingAction action, int model) {
  // kActions is indexed by the enum's value, so its entries must stay in SettingAction's order.
  const std::span<const SetterClause> clauses = kActions[static_cast<std::size_t>(action)];
  for (const SetterClause& clause : clauses) {
    if (clause.appliesTo(model)) return clause;
  }
  // Each table above ends in a catch-all, so the loop returns before this line. It gives a result
  // for a table in which every clause misses.
  return clauses.back();
}

bool isOnOff(Mapping mapping) {
  return mapping == Mapping::kEnableOne || mapping == Mapping::kEnableZero;
}

std::optional<int> mappedValue(Mapping mapping, int choice) {
  switch (mapping) {
    // The on/off mappings come before the negative check, so choice -1 counts as "not 0":
    // kEnableOne stores 0 and kEnableZero stores 1.
    case kEnableOne:
      return choice == 0 ? 1 : 0;
    case kEnableZero:
      return choice == 0 ? 0 : 1;
    // Column 2 stores kRadioTransmitGains[2]; a column outside the table yields nothing.
    case kGainColumn:
      if (choice < 0 || choice >= static_cast<int>(kGainByColumn.size())) return std::nullopt;
      return kGainByColumn[static_cast<std::size_t>(choice)];
    case Mapping::kMicGain:
      if (choice < 0 || choice >= kMicGainIndexes) return std::nullopt;
      return 2 * choice + 1;
    default:
      break;
  }
  // Only the index mappings reach this point. A choice of -1 yields nothing, so nothing is
  // written.
  if (choice < 0) return std::nullopt;  // a pop-up without a selection
  switch (mapping) {
    case kIndexPlusOne:
      return choice + 1;
    case kTenMinusIndex:
      // Choice 0 stores 10; choice 3 stores 7.
      return 10 - choice;
    case kIndexPlusEight:
      return choice + 8;
    default:
      // kIndex, and any mapping not named above, stores the choice unchanged.
      return choice;
  }
}

// True only when the model has a setter for this action and the choice maps to a value. The record
// is untouched on false.
bool applySettingAction(SettingAction action, Record& record, int model, int choice) {
  const SetterClause& clause = setterClause(action, model);
  // Logs the raw choice, before mapping.
  if (action == SettingAction::kMicGain) debugLog("send Num[%ld]", static_cast<long>(choice));
  const std::optional<int> value = mappedValue(clause.mapping, choice);
  if (clause.setter == nullptr || !value) return false;
  clause.setter(record, *value, model);
  // Runs only after the accessory setter has written, so the audio boost rule reads the new
  // accessory value.
  if (action == SettingAction::kHdSpeakerAccessory) applyAccessoryAudioBoostRule(record, model);
  return true;
}

}  // namespace settings
