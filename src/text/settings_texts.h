// Texts of the settings pages (basic page, all-settings sheet, FM radio and speed-dial pages) and
// of the displays that show the same setting titles (the restore page's backup listing, the
// recognition page): the localized title tables, the voice-prompt language names, the channel
// items, the FM region names, the help texts and the page texts.
//
// Every lookup takes the UI language index as its last argument and answers in English for any
// index outside 1..12 (see catalog.h). Constant texts come back as std::string_view into static
// storage; filled-in texts as std::string.
#pragma once

#include <string>
#include <string_view>

namespace ui_text {

// ---- Localized title tables ---------------------------------------------------------------------

// One title table per setting title, pop-up item or page label, named after its English text and
// kept in the order in which the tables are stored.
enum class LocalizedTitle : int {
  kVoxIntercom,
  kVoxPhone,
  kEdrEnhancedDataRate,  // "EDR (Enhanced Data Rate)"
  kEdr,                  // "EDR"
  kVoicePrompt,
  kPlc,  // "PLC (Packet Loss Concealment)"
  kHighQualityA2dp,
  kMicrophoneBoosting,
  kSidetone,
  kAdvancedNoiseControl,  // "Advanced Noise Control™"
  kWhiteLedAlwaysOn,
  kAutoGainControl,
  kAudioBoost,
  kHdSpeakerAccessory,
  kAutoOnOff,
  kAutoStartRecording,
  kRadioTransmitGain,
  kAudioChannelTimeout,
  kRadioRegion,
  kRegion,
  kFmRadioPresets,
  kFmRadio,  // also the FM radio tab label
  kPresets,
  kBasic,      // also the basic settings tab label
  kSpeedDial,  // also the speed-dial tab label and the word of the speed-dial entry labels
  kMore,       // "More..."
  kEmpty,      // an empty FM preset or speed-dial entry
  kRdsAf,      // "RDS AF (Alternative Frequencies)"
  kMotionSensorSensitivity,
  kAudioMultitaskingTm,              // "Audio Multitasking™"
  kAudioMultitasking,                // "Audio Multitasking"
  kIntercomAudioOverlaySensitivity,  // "Intercom-audio Overlay Sensi..." (stored shortened)
  kChannel,
  kVolume,
  kNavigationAppSupport,
  kAudioOverlayVolumeManagement,
  kDeviceSetting,
  kFmRadioSetting,
  kSpeedDialSetting,
  kHdIntercom,
  kEightWayIntercom,
  kFmStationGuide,
  kHdVoice,
  kAudioSourcePriority,
  kAudioOverlay,                        // "Audio Overlay™"
  kBluetoothIntercomAudioMultitasking,  // "Bluetooth Intercom Audio Multitasking™"
  kSmartNaviSystem,
  kSmartVolumeControl,
  kVoxSensitivity,
  kGuestMode,
  kVoiceCommand,
  kPhotoMode,
  kSingleShot,
  kBurstShot,
  kVideoMode,
  kTimelapseMode,
  kVideoResolution,
  kTimelapseInterval,
  k1080p30fps,
  k720p60fps,
  k720p30fps,
  k1Sec,
  k10Secs,
  k1Min,
  k3Mins,
  k5Mins,
  kLoopRecordingMode,
  kVideoTaggingInterval,
  kLoopRecordingInterval,
  kVideoMicrophoneGain,
  kDateCaption,
  kSpeakerSoundRecording,
  kRecordMusic,     // "▶ Music"
  kRecordFmRadio,   // "▶ FM Radio"
  kRecordIntercom,  // "▶ Intercom"
  kRecordPhone,     // "▶ Phone"
  kAutoCameraSleep,
  kMusic,
  kIntercom,
  kEssConfiguration,
  kEssLight,  // "ESS LIGHT"
  kDisabledFunction,
  kHeadlightEss,      // "Headlight + ESS"
  kFlashingLightEss,  // "Flashing light + ESS"
  kEssSensitivity,
  kMicGain,
  kChannelSelect,
  kChannelSetting,
  kAudioEqualizer,
  kOff,
  kBalance,
  kBassBoost,
  kMidBoost,
  kTrebleBoost,
  kDallowenMirteskMic,
  kSpeakers,
  kBasicSpeakers,
  kQuVoAudioS1Speakers,  // "QU-VO Audio S1 Spkrs"
  kOrvaHdSpeakers,
  kDallowenMirteskSpeakers,
  kMusicBalance,
  kMusicEnhanced,
  kVoice,
  kSpeakerBassBoost,    // "Bass Boost" of the speaker equalizer items
  kSpeakerTrebleBoost,  // "Treble Boost" of the speaker equalizer items
  kHeadsetLanguage,
  kUnitLanguage,
  kAdvancedFeatures,
};
inline constexpr int kLocalizedTitleCount = 108;

// The title in UI language `language`. A value outside the enumeration gives an empty text.
std::string_view localizedTitle(LocalizedTitle title, int language);

// Sentences that name a setting by its title ("Cannot save %@", "Cannot restore %@"). A sentence
// may need the title in another case (the accusative after the Russian verb, the genitive after
// the negated Polish one), with another gender (German "der %@") or as the first part of a
// compound (German "%@-Zurücksetzung"), so a title has one form per sentence and language.
enum class TitleSentence : int {
  kCannotSave,
  kCannotRestore,
};

// The title in the form that `sentence` needs in `language`; the title as it stands where that
// reads right.
std::string_view titleInSentence(LocalizedTitle title, TitleSentence sentence, int language);

// ---- Voice-prompt language names --------------------------------------------------------------

// The languages of the units' voice prompts, in the order of their name table (and of the units'
// language codes).
enum VoicePromptLanguage : int {
  kPromptEnglish = 0,
  kPromptFrench = 1,
  kPromptSpanish = 2,
  kPromptItalian = 3,
  kPromptGerman = 4,
  kPromptDutch = 5,
  kPromptRussian = 6,
  kPromptChinese = 7,
  kPromptKorean = 8,
  kPromptJapanese = 9,
  kPromptFinnish = 10,
  kPromptCzech = 11,
  kPromptBrazilianPortuguese = 12,
  kPromptDanish = 13,
  kPromptNorwegian = 14,
  kPromptSwedish = 15,
  kPromptPolish = 16,
  kPromptTurkish = 17,
  kPromptHungarian = 18,
  kPromptEuropeanPortuguese = 19,
  kPromptHebrew = 20,
  kPromptGreek = 21,
};
inline constexpr int kVoicePromptLanguageCount = 22;

// The name of voice-prompt language `promptLanguage` (0..21) in UI language `language`; an index
// outside 0..21 gives an empty text.
std::string_view voicePromptLanguageName(int promptLanguage, int language);

// ---- Channel items ----------------------------------------------------------------------------

// Items "CH 0 (Common)", "CH 1" ... "CH 5" (item 0..5).
inline constexpr int kChannelItemsFromZeroCount = 6;
std::string_view channelItemFromZero(int item, int language);

// Items "CH 1 (Common)", "CH 2" ... "CH 9" (item 0..8), the all-settings sheet's Channel Setting
// pop-up.
inline constexpr int kChannelItemsFromOneCount = 9;
std::string_view channelItemFromOne(int item, int language);

// An item index outside its table gives an empty text.

// ---- FM radio page ----------------------------------------------------------------------------

inline constexpr int kFmRegionNameCount = 6;

// Name of FM region 0..5 ("Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"); any
// other region is named as region 0, as the device record keeps it.
std::string_view fmRegionName(int region, int language);

// Warning of the preset edit sheet: the range of the region, `minimum` and `maximum` in units of
// 10 kHz (8750 = 87.5 MHz), shown in MHz with one decimal.
std::string stringMessageFMRadioPreset(int minimum, int maximum, int language);

// Range label of the preset edit sheet, "(87.5 MHz ~ 108.0 MHz)"; the same in every language.
std::string fmRadioPresetRange(int minimum, int maximum);

// Message of the RDS AF information box.
std::string_view stringInformationRDS(int language);

// Keyboard-shortcut hint shown as the presets label, filled with the "FM Radio Setting" title.
std::string stringShortCutFMRadioPreset(int language);

// ---- Speed-dial page --------------------------------------------------------------------------

// Label of speed-dial entry `entry` (0..2): the speed-dial label word and the entry number,
// "Speed Dial 1" in English.
std::string speedDialEntryLabel(int entry, int language);

// ---- Help texts -------------------------------------------------------------------------------

// The help texts, notes and warnings of the basic settings page and the all-settings sheet, one
// per page operation (named as those operations).
//
// A text may hold "%@" placeholders that the caller fills with formatText(); a caller passes the
// same values in every language, and a language's text may use fewer of them than another
// (values left over are ignored). Some languages show an English text for an entry: every entry
// still answers with a text in every language.
enum class HelpText : int {
  stringNoteEDR,
  stringNoteApply,
  stringInformationPLC,
  stringInformationBitpoolRate,
  stringInformationMicrophoneBoost,
  stringInformationSidetone,
  stringInformationAdvancedNoiseControl,  // fill-in: the title (used by some languages)
  stringInformationAutoGainControl,
  stringInformationAutoOnOff,
  stringInformationAudioBoost,
  stringInformationAutoStartRecording,
  stringInformationRTG,    // fill-ins: product name, product name
  stringInformationEDR43,  // fill-in: support address
  stringInformationACT,    // fill-ins: product name, product name
  stringMessageACT,
  stringInformationMotionSensorSensitivity,
  stringInformationNavigationAppOverlay,  // fill-ins: title of Audio Multitasking™, twice
  stringInformationAudioMultitasking,     // fill-ins: title of Audio Multitasking™, FM radio tab
  stringInformationIntercomAudioOverlaySesitivity,  // fill-in: title of Audio Multitasking™
  stringInformationIntercomAudioOverlaySesitivityWEMBLOR,
  stringInformationVOXPhone,
  stringInformationVOXIntercom,       // fill-ins: the title, twice (used by some languages)
  stringInformationHDIntercom,        // fill-in: the title (used by some languages)
  stringInformationEightwayIntercom,  // fill-ins: the title, twice
  stringInformationVoicePrompt,
  stringInformationFMStationGuide,
  stringInformationHDVoice,
  stringInformationUILayer,
  stringInformationAudioSourcePriority,
  stringInformationBluetoothIntercomAudioMultitasking,
  stringInformationAudioMultitaskingOneModuleForBrevisk,
  stringInformationAudioMultitaskingOneModule,
  stringInformationAudioOverlay,
  stringInformationAudioOverlayCAVREL,
  stringInformationSmartNaviSystem,
  stringInformationSmartVolumeControl,
  stringInformationHDSpeakerAccessory,
  stringInformationHDSpeakerAccessorySelect,
  stringInformationMicAccessorySelect,
  stringInformationVOXSensitivity,
  stringInformationVOXSensitivityForBrevisk,
  stringInformationVOXSensitivityForQuindrel,
  stringInformationPhotoMode,
  stringInformationVideoMode,         // main firmware below 2.0
  stringInformationVideoModeFrom2_0,  // main firmware 2.0 or later
  stringInformationVideoResolution,
  stringInformationTimelapseInterval,
  stringInformationVideoTaggingInterval,
  stringInformationLoopRecordingInterval,
  stringInformationVideoMicrophoneGain,
  stringInformationDateCaption,
  stringInformationSpeakerSoundRecording,  // fill-ins: the title, twice
  stringInformationAutoCameraSleep,        // fill-ins: the title, twice
  stringInformationMeshGuestMode,
  stringInformationAudioOverlayVolumeManagement,
  stringInformationLEDControl,
  stringInformationVoiceCommand,
  stringInformationChannelSetting,
  stringInformationHeadsetLanguage,
  stringInformationHeadsetUnitLanguage,
  stringInformationUnitLanguage,
  stringInformationAudioEqualizer,
  stringInformationAudioEqualizerDalmirt,
  stringInformationAudioEqualizerRF,
  stringInformationESSStatus,
  stringInformationESSSensitivity,
};
inline constexpr int kHelpTextCount = 66;

// The help text in UI language `language`. A value outside the enumeration gives an empty text.
std::string_view helpText(HelpText entry, int language);

// The video-mode help: the two-mode text below main firmware 2.0, the three-mode text from 2.0.
std::string_view stringInformationVideoMode(bool mainFirmwareFrom2_0, int language);

// Unit label of the audio channel timeout field: the seconds word and " (3 ~ 60)".
std::string stringACTUnit(int language);

}  // namespace ui_text
