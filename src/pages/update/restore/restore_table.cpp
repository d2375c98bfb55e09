/*
 * Builds the name and value rows of the restore page's settings table for a backup. kModelRows
 * picks a row list for the target model and the backup's firmware version; that list is a string
 * of codes separated by blanks. Each code names a RowKind in kRowKinds, which gives the row title,
 * a getter that reads one number from the backup, and a Rule. valueText and textOf use that Rule
 * to turn the number into localized text. A code ending in * is dropped when FM radio is hidden,
 * and R00 or a code with no row kind yields an empty row. Without a backup, values come from a
 * default-constructed record.
 */
#include "pages/update/restore/restore_table.h"

#include "device_data/setting_labels.h"
#include "device_data/setting_words.h"
#include "text/controller_texts.h"
#include "text/settings_texts.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string_view>

namespace app::restore {

namespace {

using device_data::ORVABluetoothDeviceData;
using ui_text::LocalizedTitle;
using Data = ORVABluetoothDeviceData;

// A value's getter; `model` is the target model, which some getters need.
using Getter = int (*)(const Data& data, int model);

// Where a listed text comes from.
enum class Source {
  kTitle,           // a localized title
  kLevel,           // the level texts Low, Medium, High (index 0..2)
  kDisable,         // "Disable"
  kPromptLanguage,  // a unit-language name
};

// A text chosen by value. source says which lookup textOf uses, and index is its key: a
// LocalizedTitle stored as int, a level 0..2, unused for kDisable, or a prompt-language code.
struct Text {
  Source source = Source::kTitle;
  int index = 0;
};

// textOf casts index back to LocalizedTitle before looking up the title.
constexpr Text title(LocalizedTitle t) {
  return {Source::kTitle, static_cast<int>(t)};
}
// Only 0, 1 and 2 are valid, since textOf uses the index into a three-entry gain table.
constexpr Text level(int index) {
  return {Source::kLevel, index};
}
// Its index is unused; textOf returns the fixed Disable string in the UI language.
constexpr Text kDisable{Source::kDisable, 0};
// Wraps a ui_text prompt-language code; textOf asks voicePromptLanguageName for that language's
// name in the UI language.
constexpr Text language(int promptLanguage) {
  return {Source::kPromptLanguage, promptLanguage};
}

// One value of a kList row and the text that value reads as.
struct Entry {
  int value;
  Text text;
};

// How the value reads.
enum class Rule {
  kZeroOff,      // 0 "Disabled", else "Enabled"
  kOneOff,       // 1 "Disabled", else "Enabled" (the unit stores the inverse)
  kZeroOn,       // 0 "Enabled", else "Disabled"
  kList,         // the entry of the value, else `otherwise`
  kNumber,       // the value plus `offset`
  kElevenMinus,  // 11 minus the value
  kChannel,      // public channel 1..9 as its channel item; any other value as a number
};

// One row kind, found by code through rowKind. title is the row name, getter reads the number from
// the backup, and rule turns it into text. entries and otherwise are read only by kList, and
// offset only by kNumber.
struct RowKind {
  // Matched against the number in an R-code, so "R05" selects code 5.
  int code;
  LocalizedTitle title;
  // Called with the record and the target model; its int result is what rule reads.
  Getter getter;
  Rule rule;
  // Searched in order; the first entry whose value matches wins.
  std::initializer_list<Entry> entries = {};
  // The text for any value that no entry lists.
  Text otherwise = {};
  // Added to the value by kNumber. For example, code 84 uses -7 and code 28 uses 1.
  int offset = 0;
};

// Each macro makes a captureless lambda, which converts to the Getter function pointer. MEMBER
// calls a member of the record, and MEMBER_AT_0 does the same with argument 0. FIELD calls a
// device_data function of the record, and FIELD_OF_MODEL one that also takes the target model. All
// four are undefined again after kRowKinds.
#define MEMBER(name) [](const Data& d, int) { return d.name(); }
#define MEMBER_AT_0(name) [](const Data& d, int) { return d.name(0); }
#define FIELD(name) [](const Data& d, int) { return device_data::name(d); }
#define FIELD_OF_MODEL(name) [](const Data& d, int model) { return device_data::name(d, model); }

// Equalizer values 1 to 4. The rows using this list give kEqualizerOff as otherwise, so 0 or any
// other value reads Off.
constexpr std::initializer_list<Entry> kEqualizer = {{1, title(LocalizedTitle::kBalance)},
                                                     {2, title(LocalizedTitle::kBassBoost)},
                                                     {3, title(LocalizedTitle::kMidBoost)},
                                                     {4, title(LocalizedTitle::kTrebleBoost)}};
constexpr Text kEqualizerOff = title(LocalizedTitle::kOff);
// Used only by code 9, whose unlisted values read Music Balance instead of Off.
constexpr std::initializer_list<Entry> kSpeakerEqualizer = {
    {1, title(LocalizedTitle::kMusicEnhanced)},
    {2, title(LocalizedTitle::kVoice)},
    {3, title(LocalizedTitle::kSpeakerBassBoost)},
    {4, title(LocalizedTitle::kSpeakerTrebleBoost)}};
// Unit languages 1..10 in the units' own order.
constexpr std::initializer_list<Entry> kUnitLanguages = {
    {1, language(ui_text::kPromptFrench)},   {2, language(ui_text::kPromptSpanish)},
    {3, language(ui_text::kPromptItalian)},  {4, language(ui_text::kPromptGerman)},
    {5, language(ui_text::kPromptDutch)},    {6, language(ui_text::kPromptRussian)},
    {7, language(ui_text::kPromptChinese)},  {8, language(ui_text::kPromptKorean)},
    {9, language(ui_text::kPromptJapanese)}, {10, language(ui_text::kPromptFinnish)}};
// The languages of units without Russian, with Czech.
constexpr std::initializer_list<Entry> kUnitLanguagesWithCzech = {
    {1, language(ui_text::kPromptFrench)},  {2, language(ui_text::kPromptSpanish)},
    {3, language(ui_text::kPromptItalian)}, {4, language(ui_text::kPromptGerman)},
    {5, language(ui_text::kPromptDutch)},   {6, language(ui_text::kPromptChinese)},
    {7, language(ui_text::kPromptKorean)},  {8, language(ui_text::kPromptJapanese)},
    {9, language(ui_text::kPromptFinnish)}, {10, language(ui_text::kPromptCzech)}};
// The same as kUnitLanguages up to 8, then Czech at 9 and Brazilian Portuguese at 10; read by code
// 68.
constexpr std::initializer_list<Entry> kIvlonLanguages = {
    {1, language(ui_text::kPromptFrench)},  {2, language(ui_text::kPromptSpanish)},
    {3, language(ui_text::kPromptItalian)}, {4, language(ui_text::kPromptGerman)},
    {5, language(ui_text::kPromptDutch)},   {6, language(ui_text::kPromptRussian)},
    {7, language(ui_text::kPromptChinese)}, {8, language(ui_text::kPromptKorean)},
    {9, language(ui_text::kPromptCzech)},   {10, language(ui_text::kPromptBrazilianPortuguese)}};
// The otherwise text of the unit-language rows, so 0 and any value outside 1 to 10 read as
// English.
constexpr Text kEnglishName = language(ui_text::kPromptEnglish);
// 0 is Disable, 1 Low and 2 Medium. Rows 62 to 64 give High as otherwise, so a stored 3 reads
// High.
constexpr std::initializer_list<Entry> kSmartVolume = {{0, kDisable}, {1, level(0)}, {2, level(1)}};
// 0 is one minute and 1 three minutes; codes 54 and 77 read every other value as five minutes.
constexpr std::initializer_list<Entry> kCameraInterval = {{0, title(LocalizedTitle::k1Min)},
                                                          {1, title(LocalizedTitle::k3Mins)}};

// clang-format off
const RowKind kRowKinds[] = {
    {1, LocalizedTitle::kAdvancedFeatures, FIELD(GetBasicSettingUILayer), Rule::kZeroOff},
    {2, LocalizedTitle::kAdvancedNoiseControl, MEMBER(advancedNoiseControl), Rule::kOneOff},
    {3, LocalizedTitle::kAdvancedNoiseControl, FIELD(getBasicSettingTOVASKAdvancedNoiseControl), Rule::kZeroOff},
    {4, LocalizedTitle::kAdvancedNoiseControl, FIELD(GetBasicSettingWEMBLORAdvancedNoiseControl), Rule::kOneOff},
    {5, LocalizedTitle::kAudioBoost, MEMBER(audioBoost), Rule::kOneOff},
    {6, LocalizedTitle::kAudioBoost, FIELD(getBasicSettingTOVASKAudioBoost), Rule::kZeroOff},
    {7, LocalizedTitle::kAudioBoost, FIELD(GetBasicSettingWEMBLORAudioBoost), Rule::kOneOff},
    {8, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSetting30Equalizer), Rule::kList, kEqualizer, kEqualizerOff},
    {9, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSetting50Equalizer), Rule::kList, kSpeakerEqualizer,
     title(LocalizedTitle::kMusicBalance)},
    {10, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSetting50Equalizer), Rule::kList, kEqualizer, kEqualizerOff},
    {11, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSettingAirohaAudioEqualizer), Rule::kList, kEqualizer,
     kEqualizerOff},
    {12, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSettingLUNVIKEqualizer), Rule::kList, kEqualizer, kEqualizerOff},
    {13, LocalizedTitle::kAudioEqualizer, FIELD(GetBasicSettingQCCAudioEqualizer), Rule::kList, kEqualizer, kEqualizerOff},
    {14, LocalizedTitle::kAudioMultitasking, MEMBER(audioOverlay), Rule::kZeroOff},
    {15, LocalizedTitle::kAudioMultitaskingTm, MEMBER(audioOverlay), Rule::kZeroOff},
    {16, LocalizedTitle::kAudioMultitaskingTm, FIELD(getBasicSettingTOVASKAudioMultitasking), Rule::kZeroOff},
    {17, LocalizedTitle::kAudioOverlayVolumeManagement, FIELD(GetBasicSettingAirohaAudioOverlayVolumeManagement),
     Rule::kZeroOff},
    {18, LocalizedTitle::kAudioOverlayVolumeManagement, FIELD(GetBasicSettingQCCAudioOverlayVolumeManagement),
     Rule::kZeroOff},
    {19, LocalizedTitle::kAudioOverlayVolumeManagement, FIELD(getBasicSettingTOVASKNavigationAppOverlay),
     Rule::kZeroOff},
    {20, LocalizedTitle::kAudioOverlayVolumeManagement, FIELD(GetBasicSettingWEMBLORAudioOverlayVolumeManagement),
     Rule::kZeroOff},
    {21, LocalizedTitle::kAudioOverlayVolumeManagement, FIELD(GetBasicSettingWEMBLORAudioOverlayVolumeManagement),
     Rule::kZeroOn},
    {22, LocalizedTitle::kAudioOverlay, MEMBER(audioOverlay), Rule::kZeroOff},
    {23, LocalizedTitle::kAudioSourcePriority, MEMBER(audioSourcePriority), Rule::kList,
     {{1, title(LocalizedTitle::kMusic)}}, title(LocalizedTitle::kIntercom)},
    {24, LocalizedTitle::kAutoCameraSleep, FIELD(getBasicSettingHALMUNCameraAutoCameraSleep), Rule::kZeroOff},
    {25, LocalizedTitle::kAutoOnOff, MEMBER(autoOnOff), Rule::kOneOff},
    {26, LocalizedTitle::kAutoStartRecording, MEMBER(autoStartRecording), Rule::kOneOff},
    {27, LocalizedTitle::kBluetoothIntercomAudioMultitasking, FIELD(GetBasicSettingWEMBLORAudioOverlay),
     Rule::kZeroOff},
    {28, LocalizedTitle::kChannel, MEMBER_AT_0(basicSettingPlovaneChannelAt), Rule::kNumber, {}, {}, 1},
    {29, LocalizedTitle::kChannelSetting, FIELD(GetBasicSettingOBREVANPirrowMeshPublicChannel), Rule::kChannel},
    {30, LocalizedTitle::kDateCaption, FIELD(getBasicSettingHALMUNCameraDateCaption), Rule::kZeroOff},
    {31, LocalizedTitle::kEightWayIntercom, FIELD(getBasicSettingTOVASKEightWayIntercom), Rule::kZeroOff},
    {32, LocalizedTitle::kEssConfiguration, FIELD(getEssStatus), Rule::kList,
     {{1, title(LocalizedTitle::kHeadlightEss)}, {2, title(LocalizedTitle::kFlashingLightEss)},
      {3, title(LocalizedTitle::kDisabledFunction)}},
     title(LocalizedTitle::kEssLight)},
    {33, LocalizedTitle::kEssSensitivity, FIELD(getEssSensitivity), Rule::kList,
     {{1, level(0)}, {2, level(1)}, {3, level(2)}}, level(1)},
    {34, LocalizedTitle::kFmStationGuide, MEMBER(fmStationGuide), Rule::kZeroOff},
    {35, LocalizedTitle::kFmStationGuide, FIELD(getBasicSettingTOVASKFMStationGuide), Rule::kZeroOff},
    {36, LocalizedTitle::kFmStationGuide, FIELD(GetBasicSettingWEMBLORFMStationGuide), Rule::kZeroOff},
    {37, LocalizedTitle::kGuestMode, FIELD(GetBasicSettingWEMBLORMeshGuestMode), Rule::kZeroOff},
    {38, LocalizedTitle::kHdIntercom, FIELD(getBasicSettingTOVASKHDIntercom), Rule::kZeroOff},
    {39, LocalizedTitle::kHdIntercom, FIELD(GetBasicSettingWEMBLORHDIntercom), Rule::kZeroOff},
    {40, LocalizedTitle::kHdIntercom, MEMBER(hdIntercom), Rule::kZeroOff},
    {41, LocalizedTitle::kHdSpeakerAccessory, FIELD(getBasicSettingHIDOneModuleHDSpeakerAccessory), Rule::kZeroOff},
    {42, LocalizedTitle::kHdSpeakerAccessory, FIELD(GetBasicSettingWEMBLORHDSpeakerAccessory), Rule::kZeroOff},
    {43, LocalizedTitle::kHdVoice, FIELD(GetBasicSettingOSKELTHDVoice), Rule::kZeroOff},
    {44, LocalizedTitle::kHdVoice, MEMBER(hdVoice), Rule::kZeroOff},
    {45, LocalizedTitle::kHeadsetLanguage, FIELD(GetBasicSettingAirohaUnitLanguage), Rule::kList, kUnitLanguages,
     kEnglishName},
    {46, LocalizedTitle::kHeadsetLanguage, FIELD_OF_MODEL(GetBasicSettinglunvikUnitLanguage), Rule::kList,
     kUnitLanguages, kEnglishName},
    {47, LocalizedTitle::kHeadsetLanguage, FIELD(GetBasicSettingWEMBLORUnitLanguage), Rule::kList, kUnitLanguages,
     kEnglishName},
    {48, LocalizedTitle::kHighQualityA2dp, MEMBER(bitpoolRate), Rule::kZeroOff},
    {49, LocalizedTitle::kHighQualityA2dp, FIELD(GetBasicSettingWEMBLORHighQulityA2DP), Rule::kZeroOff},
    {50, LocalizedTitle::kIntercomAudioOverlaySensitivity, FIELD(GetBasicSettingAirohaIntercomAudioOverlaySensitivity),
     Rule::kNumber, {}, {}, 1},
    {51, LocalizedTitle::kIntercomAudioOverlaySensitivity, FIELD(GetBasicSettingQCCAudioOverlaySensitivity),
     Rule::kNumber},
    {52, LocalizedTitle::kIntercomAudioOverlaySensitivity, FIELD(getBasicSettingTOVASKAudioMultitaskingSensitivity),
     Rule::kElevenMinus},
    {53, LocalizedTitle::kIntercomAudioOverlaySensitivity, FIELD(GetBasicSettingWEMBLORAudioOverlaySensitivity),
     Rule::kNumber},
    {54, LocalizedTitle::kLoopRecordingMode, FIELD(getBasicSettingHALMUNCameraLoopRecordingInterval), Rule::kList,
     kCameraInterval, title(LocalizedTitle::k5Mins)},
    {55, LocalizedTitle::kMotionSensorSensitivity, FIELD(getBasicSettingTOVASKMotionSensorSensitivity), Rule::kList,
     {{1, kDisable}, {2, level(0)}}, level(2)},
    {56, LocalizedTitle::kNavigationAppSupport, FIELD(getBasicSettingTOVASKNavigationAppOverlay), Rule::kZeroOff},
    {57, LocalizedTitle::kPhotoMode, FIELD(getBasicSettingHALMUNCameraPhotoMode), Rule::kList,
     {{0, title(LocalizedTitle::kSingleShot)}}, title(LocalizedTitle::kBurstShot)},
    {58, LocalizedTitle::kSidetone, FIELD(getBasicSettingTOVASKSidetone), Rule::kZeroOff},
    {59, LocalizedTitle::kSidetone, FIELD(GetBasicSettingWEMBLORSidetone), Rule::kZeroOff},
    {60, LocalizedTitle::kSidetone, MEMBER(sidetone), Rule::kZeroOff},
    {61, LocalizedTitle::kSmartNaviSystem, MEMBER(smartNaviSystem), Rule::kZeroOff},
    {62, LocalizedTitle::kSmartVolumeControl, MEMBER_AT_0(basicSettingHURROWSmartVolumeControlAt), Rule::kList,
     kSmartVolume, level(2)},
    {63, LocalizedTitle::kSmartVolumeControl, FIELD(getBasicSettingTOVASKSmartVolumeControl), Rule::kList,
     kSmartVolume, level(2)},
    {64, LocalizedTitle::kSmartVolumeControl, FIELD(GetBasicSettingWEMBLORAGCSensitivity), Rule::kList,
     kSmartVolume, level(2)},
    {65, LocalizedTitle::kSpeakerSoundRecording, FIELD(getBasicSettingHALMUNCameraSpeakerSoundRecording),
     Rule::kZeroOff},
    {66, LocalizedTitle::kTimelapseInterval, FIELD(getBasicSettingHALMUNCameraTimelapseInterval), Rule::kList,
     {{0, title(LocalizedTitle::k1Sec)}}, title(LocalizedTitle::k10Secs)},
    {67, LocalizedTitle::kUnitLanguage, FIELD_OF_MODEL(GetBasicSettingBelvorskUnitLanguage), Rule::kList,
     kUnitLanguagesWithCzech, kEnglishName},
    {68, LocalizedTitle::kUnitLanguage, FIELD(GetBasicSettingIVLONUnitLanguage), Rule::kList, kIvlonLanguages,
     kEnglishName},
    {69, LocalizedTitle::kUnitLanguage, FIELD_OF_MODEL(GetBasicSettinglunvikUnitLanguage), Rule::kList,
     kUnitLanguages, kEnglishName},
    {70, LocalizedTitle::kUnitLanguage, FIELD_OF_MODEL(GetBasicSettinglunvikUnitLanguage), Rule::kList,
     kUnitLanguagesWithCzech, kEnglishName},
    {72, LocalizedTitle::kUnitLanguage, FIELD(GetBasicSettingPONTRELXUnitLanguage), Rule::kList, kUnitLanguages,
     kEnglishName},
    {73, LocalizedTitle::kUnitLanguage, FIELD(GetBasicSettingWEMBLORUnitLanguage), Rule::kList, kUnitLanguages,
     kEnglishName},
    {74, LocalizedTitle::kVideoMicrophoneGain, FIELD(getBasicSettingHALMUNCameraVideoMicrophoneGain), Rule::kList,
     {{0, level(0)}, {1, level(1)}}, level(2)},
    {75, LocalizedTitle::kVideoMode, FIELD(getBasicSettingHALMUNCameraVideoMode), Rule::kList,
     {{0, title(LocalizedTitle::kVideoMode)}}, title(LocalizedTitle::kTimelapseMode)},
    {76, LocalizedTitle::kVideoResolution, FIELD(getBasicSettingHALMUNCameraVideoResolution), Rule::kList,
     {{0, title(LocalizedTitle::k1080p30fps)}, {1, title(LocalizedTitle::k720p60fps)}},
     title(LocalizedTitle::k720p30fps)},
    {77, LocalizedTitle::kVideoTaggingInterval, FIELD(getBasicSettingHALMUNCameraVideoTaggingInterval), Rule::kList,
     kCameraInterval, title(LocalizedTitle::k5Mins)},
    {78, LocalizedTitle::kVoiceCommand, FIELD(GetBasicSettingTOVASKVoiceCommand), Rule::kZeroOff},
    {79, LocalizedTitle::kVoiceCommand, FIELD(GetBasicSettingWEMBLORVoiceCommand), Rule::kZeroOff},
    {80, LocalizedTitle::kVoicePrompt, FIELD(GetBasicSettingAirohaVoicePrompt), Rule::kZeroOff},
    {81, LocalizedTitle::kVoicePrompt, FIELD(getBasicSettingTOVASKVoicePrompt), Rule::kZeroOff},
    {82, LocalizedTitle::kVoicePrompt, FIELD(GetBasicSettingWEMBLORVoicePrompt), Rule::kOneOff},
    {83, LocalizedTitle::kVoicePrompt, MEMBER(voicePrompt), Rule::kOneOff},
    {84, LocalizedTitle::kVolume, MEMBER_AT_0(basicSettingPlovaneVolumeAt), Rule::kNumber, {}, {}, -7},
    {85, LocalizedTitle::kVoxIntercom, FIELD(GetBasicSettingWEMBLORVOXIntercom), Rule::kZeroOff},
    {86, LocalizedTitle::kVoxIntercom, MEMBER(intercomVOX), Rule::kZeroOff},
    {87, LocalizedTitle::kVoxPhone, FIELD(GetBasicSettingAirohaVOXPhone), Rule::kZeroOff},
    {88, LocalizedTitle::kHdSpeakerAccessory, FIELD(GetBasicSettingBelvorskHDSpeakerAccessory), Rule::kZeroOff},
    {89, LocalizedTitle::kVoxPhone, FIELD(getBasicSettingTOVASKVOXPhone), Rule::kZeroOff},
    {90, LocalizedTitle::kVoxPhone, FIELD(GetBasicSettingWEMBLORVOXPhone), Rule::kZeroOff},
    {91, LocalizedTitle::kVoxPhone, MEMBER(handsfreeVOX), Rule::kZeroOff},
    {92, LocalizedTitle::kVoxSensitivity, MEMBER_AT_0(basicSettingDOVRINVOXSensitivityAt), Rule::kNumber},
    {93, LocalizedTitle::kVoxSensitivity, FIELD(GetBasicSettingAirohaVoxSensitivity), Rule::kNumber, {}, {}, 1},
    {94, LocalizedTitle::kVoxSensitivity, FIELD(GetBasicSettingQCCVOXSensitivity), Rule::kNumber, {}, {}, 1},
    {95, LocalizedTitle::kVoxSensitivity, FIELD(GetBasicSettingWEMBLORVoxSensitivity), Rule::kNumber},
    {96, LocalizedTitle::kWhiteLedAlwaysOn, FIELD(getBasicSettingTOVASKLEDControl), Rule::kZeroOff},
    {97, LocalizedTitle::kRecordFmRadio, FIELD(getBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio),
     Rule::kZeroOff},
    {98, LocalizedTitle::kRecordIntercom, FIELD(getBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom),
     Rule::kZeroOff},
    {99, LocalizedTitle::kRecordMusic, FIELD(getBasicSettingHALMUNCameraSpeakerSoundRecordingMusic), Rule::kZeroOff},
    {100, LocalizedTitle::kRecordPhone, FIELD(getBasicSettingHALMUNCameraSpeakerSoundRecordingPhone),
     Rule::kZeroOff},
};
// clang-format on

#undef MEMBER
#undef MEMBER_AT_0
#undef FIELD
#undef FIELD_OF_MODEL

// A bound no version reaches, so a band carrying it applies whether or not a backup is given.
constexpr int kNoBound = INT_MAX;

// The rows of backups below firmware `belowMajor`.`belowMinor` (the last band has no bound), as
// row-kind codes: "R34*" is left out when the unit has no FM radio, "R00" is a row without a cell.
struct Band {
  // The band applies when compareVersionUpToMinorWithMajor(belowMajor, belowMinor) on the backup
  // is below zero; restoreTableRows takes the first band that applies.
  int belowMajor;
  int belowMinor;
  // Row codes separated by single blanks. An empty string, as for 0x3500 below 2.2, gives a table
  // with no rows.
  std::string_view rows;
};

// One line of kModelRows: the models that share a row list, and its bands, listed from the lowest
// bound up.
struct ModelRows {
  std::initializer_list<int> models;
  std::initializer_list<Band> bands;
};

// The newest row list of 0x3110, also used as the only list of 0x3146.
constexpr std::string_view kWemblorAfter31 =
    "R73 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79 R07 R42 R08";

// clang-format off
const ModelRows kModelRows[] = {
    {{0x2030, 0x4310, 0x4330, 0x4510, 0x4530},
     {{kNoBound, 0, "R16 R52 R19 R06 R63 R89 R38 R31 R81 R35 R58 R03 R78"}}},
    {{0x3030, 0x3040, 0x3060}, {{kNoBound, 0, "R83 R34 R02"}}},
    {{0x3032}, {{kNoBound, 0, "R83 R34* R02"}}},
    {{0x3050}, {{1, 4, "R83 R34* R02"}, {kNoBound, 0, "R83 R34*"}}},
    {{0x3070}, {{kNoBound, 0, "R69 R83 R34* R60"}}},
    {{0x3080}, {{kNoBound, 0, "R69 R83 R60"}}},
    {{0x3110},
     {{1, 1, "R07 R90 R85 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {2, 1, "R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {3, 0, "R73 R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {3, 1, "R73 R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79"},
      {kNoBound, 0, kWemblorAfter31}}},
    {{0x3112},
     {{1, 1, "R07 R90 R85 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {3, 0, "R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {3, 1, "R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79"},
      {kNoBound, 0, "R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79 R07 R42 R08"}}},
    {{0x3114},
     {{1, 1, "R07 R90 R85 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {3, 0, "R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {kNoBound, 0, "R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79"}}},
    {{0x3116},
     {{2, 0, "R73 R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R37 R95 R64 R20 R53 R79"},
      {kNoBound, 0, "R73 R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79"}}},
    {{0x3118}, {{kNoBound, 0, "R73 R07 R90 R39 R82 R04 R36 R95 R20 R53"}}},
    {{0x3124, 0x3126, 0x3144}, {{kNoBound, 0, "R73 R82 R59 R36* R79"}}},
    {{0x3128}, {{kNoBound, 0, "R29 R82 R59 R04 R36*"}}},
    {{0x3132, 0x3134, 0x3148, 0x3210, 0x3212, 0x3213, 0x3216, 0x3232, 0x3264},
     {{kNoBound, 0, "R47 R09 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53"}}},
    {{0x3140}, {{kNoBound, 0, "R73 R07 R90 R85 R27 R39 R82 R49 R59 R04 R36 R95 R64 R20 R53 R79"}}},
    {{0x3142}, {{kNoBound, 0, "R73 R59 R36 R21 R53"}}},
    {{0x3146}, {{kNoBound, 0, kWemblorAfter31}}},
    {{0x3150}, {{kNoBound, 0, "R72 R82 R36"}}},
    {{0x3152}, {{kNoBound, 0, "R73 R82 R59 R79"}}},
    {{0x3156, 0x3240}, {{kNoBound, 0, "R73 R09 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53"}}},
    {{0x3170}, {{kNoBound, 0, "R68 R10 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53"}}},
    {{0x3211}, {{kNoBound, 0, "R47 R09 R90 R85 R27 R39 R43 R82 R59 R04 R95 R64 R20 R53"}}},
    {{0x3260}, {{kNoBound, 0, "R47 R10 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53"}}},
    {{0x3300}, {{kNoBound, 0, "R69 R12 R91 R86 R15 R23 R44 R40 R83 R60 R02"}}},
    {{0x3310, 0x3330}, {{kNoBound, 0, "R67 R88 R10 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53 R01"}}},
    {{0x3320}, {{kNoBound, 0, "R67 R10 R90 R85 R27 R39 R43 R82 R59 R04 R36 R95 R64 R20 R53 R01"}}},
    {{0x3340}, {{kNoBound, 0, "R91 R86 R15 R23 R44 R40 R70 R83 R01"}}},
    {{0x3500}, {{2, 2, ""}, {kNoBound, 0, "R28"}}},
    {{0x3540}, {{kNoBound, 0, "R28"}}},
    {{0x3560}, {{1, 1, ""}, {kNoBound, 0, "R28 R84"}}},
    {{0x3570}, {{1, 1, ""}, {kNoBound, 0, "R28"}}},
    {{0x4023, 0x5590}, {{kNoBound, 0, "R12 R91 R86 R15 R23 R44 R40 R46 R83"}}},
    {{0x4050, 0x5564}, {{kNoBound, 0, "R69"}}},
    {{0x4210},
     {{1, 1, "R89 R58 R16 R52"},
      {1, 2, "R89 R58 R55 R16 R52 R56"},
      {1, 5, "R16 R52 R56 R06 R55 R89 R38 R31 R81 R58 R03"},
      {kNoBound, 0, "R16 R52 R56 R06 R63 R55 R89 R38 R31 R81 R35 R58 R03"}}},
    {{0x4410, 0x4430}, {{kNoBound, 0, "R16 R52 R19 R06 R63 R38 R31 R81 R35 R58 R03 R78"}}},
    {{0x4610}, {{kNoBound, 0, "R16 R52 R19 R06 R63 R89 R38 R31 R81 R35 R58 R03 R78 R96"}}},
    {{0x4D06, 0x4D16, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6600, 0x6700}, {{kNoBound, 0, "R00 R00 R00 R00"}}},
    {{0x5410},
     {{1, 1, "R05 R62 R91 R22 R92 R83 R60"},
      {2, 0, "R05 R62 R91 R22 R44 R92 R83 R60"},
      {kNoBound, 0, "R05 R62 R91 R86 R22 R23 R44 R40 R92 R83 R60 R02"}}},
    {{0x5412, 0x5414},
     {{1, 1, "R05 R62 R91 R86 R22 R23 R40 R92 R83 R34 R60 R02"},
      {kNoBound, 0, "R05 R62 R91 R86 R22 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x5416},
     {{1, 1, "R05 R62 R91 R86 R23 R40 R92 R83 R34 R60 R02"},
      {1, 2, "R05 R62 R91 R86 R22 R23 R40 R92 R83 R34 R60 R02"},
      {kNoBound, 0, "R05 R62 R91 R86 R22 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x5418, 0x5420}, {{kNoBound, 0, "R05 R62 R91 R86 R22 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434},
     {{kNoBound, 0, "R69 R05 R91 R86 R15 R23 R44 R40 R92 R62 R83 R34 R60 R02"}}},
    {{0x5426}, {{kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R62 R83 R34 R60 R02"}}},
    {{0x5510},
     {{1, 1, "R05 R91 R86 R83 R48 R60 R02 R57 R75 R76 R66 R30 R65 R99 R97 R98 R100 R24"},
      {2, 0, "R05 R91 R86 R40 R83 R48 R60 R02 R57 R75 R76 R66 R77 R54 R74 R30 R65 R99"},
      {2, 2, "R05 R91 R86 R40 R83 R48 R60 R02 R57 R75 R76 R66 R77 R54 R74 R30 R65 R99 R97 R98 R100 R24"},
      {3, 0, "R05 R91 R86 R40 R83 R34 R48 R60 R02 R57 R75 R76 R66 R77 R54 R74 R30 R65 R99 R97 R98 R100 R24"},
      {kNoBound, 0,
       "R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02 R57 R75 R76 R66 R77 R54 R74 R30 R65 R99 R97 R98 R100 R24"}}},
    {{0x5520},
     {{1, 1, "R05 R91 R86 R92 R83 R48 R60 R02"},
      {1, 3, "R05 R91 R86 R40 R92 R83 R48 R60 R02"},
      {2, 0, "R05 R91 R86 R40 R92 R83 R34 R48 R60 R02"},
      {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x5522, 0x5536}, {{kNoBound, 0, "R05 R83 R34 R48 R02"}}},
    {{0x5524},
     {{1, 1, "R05 R83 R48 R02"},
      {2, 0, "R05 R83 R34 R48 R02"},
      {kNoBound, 0, "R05 R15 R23 R44 R83 R34 R02"}}},
    {{0x5526},
     {{2, 0, "R05 R91 R86 R40 R92 R83 R34 R48 R60 R02"},
      {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x5530},
     {{1, 4, "R05 R91 R86 R40 R83 R48 R60 R02"},
      {2, 0, "R05 R91 R86 R44 R40 R83 R34 R48 R60 R02"},
      {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02"}}},
    {{0x5532}, {{kNoBound, 0, "R05 R91 R86 R44 R40 R83 R34 R48 R60 R02"}}},
    {{0x5534}, {{kNoBound, 0, "R12 R91 R86 R15 R23 R44 R40 R46 R83 R34 R60 R02"}}},
    {{0x5550},
     {{1, 2, "R05 R40 R83 R34 R48 R02"},
      {2, 0, "R05 R83 R34 R48 R02"},
      {kNoBound, 0, "R05 R15 R23 R44 R83 R34 R02"}}},
    {{0x5560, 0x5562}, {{kNoBound, 0, "R34"}}},
    {{0x5570},
     {{1, 4, "R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02"},
      {kNoBound, 0, "R91 R86 R15 R23 R44 R40 R83 R34 R60 R02 R05 R41 R12"}}},
    {{0x5576}, {{kNoBound, 0, "R26 R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02"}}},
    {{0x5580},
     {{2, 0, "R05 R91 R86 R40 R83 R34 R48 R60 R02"},
      {2, 6, "R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02"},
      {kNoBound, 0, "R91 R86 R15 R23 R44 R40 R83 R34 R60 R02 R05 R41 R12"}}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
     {{1, 1, "R05 R91 R86 R83 R48 R60 R02"},
      {2, 0, "R05 R91 R86 R40 R83 R48 R60 R02"},
      {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R83 R34 R60 R02"}}},
    {{0x5622},
     {{1, 1, "R05 R62 R91 R86 R40 R83 R48 R02"},
      {2, 0, "R05 R62 R91 R86 R40 R92 R83 R48 R02"},
      {kNoBound, 0, "R05 R62 R91 R86 R15 R23 R44 R40 R92 R83 R34 R02"}}},
    {{0x5623},
     {{1, 1, "R05 R91 R86 R40 R83 R48 R60 R02"},
      {2, 0, "R05 R91 R86 R40 R92 R83 R48 R60 R02"},
      {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R83 R60 R02"}}},
    {{0x5624},
     {{1, 1, "R05 R62 R91 R86 R40 R83 R48 R02"},
      {2, 0, "R05 R62 R91 R86 R40 R92 R83 R48 R02"},
      {kNoBound, 0, "R05 R62 R91 R86 R23 R44 R40 R92 R83 R02"}}},
    {{0x5710}, {{1, 2, "R05 R91 R86 R40 R83 R48 R60 R02"}, {kNoBound, 0, "R05 R91 R86 R40 R83 R34 R48 R60 R02"}}},
    {{0x5720}, {{kNoBound, 0, "R05 R91 R86 R40 R92 R83 R34 R48 R60 R02"}}},
    {{0x5910, 0x5920},
     {{1, 1, "R05 R91 R86 R40 R83 R48 R60 R02"}, {kNoBound, 0, "R05 R91 R86 R40 R83 R34 R48 R60 R02"}}},
    {{0x6010, 0x6012},
     {{1, 2, "R05 R91 R86 R40 R92 R83 R48 R60 R02 R32 R33"},
      {kNoBound, 0, "R61 R05 R91 R86 R40 R92 R83 R48 R60 R02 R32 R33"}}},
    {{0x6014, 0x6016},
     {{1, 2, "R05 R91 R86 R40 R92 R83 R48 R60 R02"}, {kNoBound, 0, "R61 R05 R91 R86 R40 R92 R83 R48 R60 R02"}}},
    {{0x6018},
     {{1, 1, "R05 R91 R86 R40 R92 R83 R48 R60 R02"}, {kNoBound, 0, "R61 R05 R91 R86 R40 R92 R83 R48 R60 R02"}}},
    {{0x6020, 0x6022, 0x6024}, {{kNoBound, 0, "R61 R91 R92 R83 R60 R02"}}},
    {{0x6026}, {{kNoBound, 0, "R61 R05 R91 R86 R40 R92 R83 R48 R60 R02"}}},
    {{0x6028, 0x6030, 0x6032, 0x6036}, {{kNoBound, 0, "R14 R61 R25 R05 R91 R86 R40 R92 R83 R60 R02"}}},
    {{0x6034}, {{kNoBound, 0, "R14 R61 R25 R05 R91 R86 R40 R92 R83 R60 R02 R32 R33"}}},
    {{0x6112}, {{kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R83 R34 R60 R02"}}},
    {{0x6114}, {{kNoBound, 0, "R05 R91 R86 R92 R83 R34 R60 R02"}}},
    {{0x6210},
     {{2, 0, "R05 R91 R86 R40 R83 R34 R48 R02"}, {kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R83 R34 R02"}}},
    {{0x6310}, {{kNoBound, 0, "R69 R83"}}},
    {{0x6320, 0x6330, 0x6335}, {{kNoBound, 0, "R69 R91 R44 R40 R83 R02"}}},
    {{0x6400}, {{kNoBound, 0, "R05 R91 R86 R15 R23 R44 R40 R92 R83 R34 R02"}}},
    {{0x6500, 0x6510}, {{kNoBound, 0, "R13 R90 R43 R82 R36 R94 R18 R51"}}},
    {{0x6800}, {{kNoBound, 0, "R45 R11 R87 R80 R93 R17 R50"}}},
    {{0x6801, 0x6802, 0x6803}, {{kNoBound, 0, "R45 R80"}}},
};
// clang-format on

constexpr int kFmRadioHidden = 4;
// "R00" parses to this code. rowKind is then not consulted, and the row stays empty; the 0x4D06
// group lists four such rows.
constexpr int kNoCell = 0;

// A linear search by code. A code with no row kind, such as 71, gives nullptr.
const RowKind* rowKind(int code) {
  const auto found = std::find_if(std::begin(kRowKinds), std::end(kRowKinds),
                                  [code](const RowKind& kind) { return kind.code == code; });
  return found == std::end(kRowKinds) ? nullptr : found;
}

// Resolves a Text to its string in the UI language `language`.
std::string textOf(const Text& text, int language) {
  switch (text.source) {
    case Source::kTitle:
      return std::string(
          ui_text::localizedTitle(static_cast<LocalizedTitle>(text.index), language));
    case Source::kLevel: {
      // The level texts are the gain labels of 12 (low), 15 (medium) and 17 (high).
      constexpr int kGains[] = {12, 15, 17};
      // text.index must stay within 0..2, as each level() call in this file passes, to stay inside
      // kGains.
      return std::string(device_data::getRTGStringFromRTG(kGains[text.index], language));
    }
    case Source::kDisable:
      return std::string(ui_text::vexa_string_disable_in(language));
    case Source::kPromptLanguage:
      return std::string(ui_text::voicePromptLanguageName(text.index, language));
  }
  // Reached only for a source outside the four enumerators; it gives an empty text.
  return std::string();
}

// Turns one stored number into the row's value text by the rule of `kind`.
std::string valueText(const RowKind& kind, int value, int language) {
  auto onOff = [language](bool enabled) {
    return std::string(enabled ? ui_text::vexa_string_enabled_in(language)
                               : ui_text::vexa_string_disabled_in(language));
  };
  switch (kind.rule) {
    case Rule::kZeroOff:
      // Example: 0 reads Disabled, while 1 or 2 read Enabled.
      return onOff(value != 0);
    case Rule::kOneOff:
      // Example: 1 reads Disabled, while 0 or 2 read Enabled.
      return onOff(value != 1);
    case Rule::kZeroOn:
      // The reverse of kZeroOff: 0 reads Enabled, any other value Disabled.
      return onOff(value == 0);
    case Rule::kList: {
      // First match in list order; if no entry matches, the loop ends and otherwise is used.
      for (const Entry& entry : kind.entries) {
        if (entry.value == value) {
          return textOf(entry.text, language);
        }
      }
      return textOf(kind.otherwise, language);
    }
    case Rule::kNumber:
      // Example: code 84 with offset -7 turns a stored 10 into "3"; code 28 with offset 1 turns 0
      // into "1".
      return std::to_string(value + kind.offset);
    case Rule::kElevenMinus:
      // Example: a stored 3 reads "8" and 10 reads "1".
      return std::to_string(11 - value);
    case Rule::kChannel: {
      constexpr int kFirstChannel = 1;
      constexpr int kLastChannel = 9;
      // Channels 1 to 9 map to channel items 0 to 8, so a stored 4 reads item 3; 0, 10 or a
      // negative value reads as its plain number.
      if (value >= kFirstChannel && value <= kLastChannel) {
        return std::string(ui_text::channelItemFromOne(value - kFirstChannel, language));
      }
      return std::to_string(value);
    }
  }
  // Reached only for a rule outside the enumerators; it gives an empty text.
  return std::string();
}

}  // namespace

// Builds the rows for `targetModel`. It takes the model's first line in kModelRows and the first
// band that the backup is below. Each code of that band then becomes a name and a value in UI
// language `language`. `fmRadioShowAndHide` decides only whether starred codes are kept.
std::vector<TableRow> restoreTableRows(int targetModel, const Data* backup, int fmRadioShowAndHide,
                                       int language) {
  std::vector<TableRow> rows;
  // The first line listing the target model wins.
  const auto line = std::find_if(
      std::begin(kModelRows), std::end(kModelRows), [targetModel](const ModelRows& model) {
        return std::find(model.models.begin(), model.models.end(), targetModel) !=
               model.models.end();
      });
  // An unlisted model gets an empty vector, and the table gets no rows.
  if (line == std::end(kModelRows)) {
    return rows;
  }
  // Without a backup, the getters read this default-constructed record, so the values come from
  // its defaults.
  const Data none;
  const Data& data = backup != nullptr ? *backup : none;
  // Stays empty if no band applies, which yields no rows.
  std::string_view codes;
  // With a null backup, only a kNoBound band applies. Example: 0x3050 with a backup below 1.4 gets
  // "R83 R34* R02"; a backup of 1.4 or later gets "R83 R34*".
  for (const Band& band : line->bands) {
    if (band.belowMajor == kNoBound ||
        (backup != nullptr &&
         backup->compareVersionUpToMinorWithMajor(band.belowMajor, band.belowMinor) < 0)) {
      codes = band.rows;
      break;
    }
  }
  while (!codes.empty()) {
    // find returns npos when no blank is left; min clamps it, so the last code runs to the end of
    // the view.
    const std::size_t end = std::min(codes.find(' '), codes.size());
    std::string_view code = codes.substr(0, end);
    // end + 1 skips the blank, and min keeps the last step inside the view. Example: "R83 R34*"
    // yields "R83", then "R34*", then an empty view that ends the loop.
    codes.remove_prefix(std::min(end + 1, codes.size()));
    // A trailing * marks a row that is shown only for units with FM radio.
    const bool needsFmRadio = code.ends_with('*');
    if (needsFmRadio) {
      code.remove_suffix(1);
      // Only the value 4 drops the row; any other setting keeps it, with the star removed.
      if (fmRadioShowAndHide == kFmRadioHidden) {
        continue;
      }
    }
    // Reads the digits after the leading R as a decimal number: "R07" is 7 and "R100" is 100.
    int number = 0;
    for (char digit : code.substr(1)) {
      number = number * 10 + (digit - '0');
    }
    // R00 and codes with no row kind both give nullptr.
    const RowKind* kind = number == kNoCell ? nullptr : rowKind(number);
    if (kind == nullptr) {
      // The empty TableRow keeps its place in the order; reloadRestoreTable leaves both cells of a
      // row with an empty name blank.
      rows.push_back({});
      continue;
    }
    // The getter also gets the target model, which the FIELD_OF_MODEL getters pass on to
    // device_data.
    rows.push_back({std::string(ui_text::localizedTitle(kind->title, language)),
                    valueText(*kind, kind->getter(data, targetModel), language)});
  }
  return rows;
}

}  // namespace app::restore
