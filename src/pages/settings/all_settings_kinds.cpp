/*
 * Describes every kind of settings-sheet row and how a given model shows and edits it. kVariants
 * lists, per row kind and per set of models, how a stored value maps to the cell's selection,
 * which pop-up items appear, the getter, an optional availability test, a firmware range, and the
 * rows that condition the variant; findVariant picks one variant for a model in a given list.
 * kKinds is indexed by RowKind, which a compile-time check enforces, and gives each kind its
 * title, cell kind, the SettingAction it sends, its follow-on edits, whether the sheet reloads,
 * and its help clauses. sheetRow combines both tables to build a displayed row, and rowAction
 * decides whether the row can be edited. applyAddedSteps runs the follow-on edits and reports the
 * reload decision, and rowHelp picks the help text.
 */
#include "pages/settings/all_settings_kinds.h"

#include "device_data/setting_labels.h"
#include "device_data/setting_words.h"
#include "pages/settings/firmware_range.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_texts.h"

#include <algorithm>
#include <array>

namespace settings {
namespace {

using namespace device_data;
using ui_text::HelpText;
using ui_text::LocalizedTitle;

// A list of model ids written inline; unused places are 0 (no model has id 0).
using Models = std::array<std::uint16_t, 72>;

// ---- Variants
// ------------------------------------------------------------------------------------

// How the stored value selects the cell or item.
enum class Shown : std::uint8_t {
  // On/off cells select column 0 when the stored value is non-zero, and column 1 otherwise.
  kOnWhenNonZero,
  kOnWhenZero,  // the stored bit is a disable flag
  // A stored 8 selects column 1; any other value selects column 0.
  kOnUnlessEight,
  // The stored value is the item index, so 2 selects the third item.
  kItemIsValue,
  // A stored 1 selects item 0, and a stored 0 selects nothing.
  kItemIsValueMinusOne,
  // With the ten-digit items, a stored 10 selects item 0 ("1") and a stored 1 selects item 9
  // ("10").
  kItemIsTenMinusValue,
  // A stored 8 selects item 0 and a stored 9 selects item 1; values below 8 select nothing.
  kItemIsValueMinusEight,
  kItemIsValueOrFirst,    // values outside the items select the first
  kItemByEssSensitivity,  // 1, 2, 3 select items 0, 1, 2; any other value the middle one
};

// The items of a pop-up.
enum class Items : std::uint8_t {
  // No items; used by on/off cells.
  kNone,
  // The texts "1" to "5".
  kDigitsToFive,
  // The texts "1" to "10".
  kDigitsToTen,
  kChannels,         // "Channel 1" ... "Channel 9"
  kChannelSettings,  // "CH 1 (Common)" ... "CH 9"
  // Three items: the disable text, then the labels for gains 12 and 17.
  kDisableLowHigh,
  // Four items: the disable text, then the labels for gains 12, 15 and 17.
  kDisableLowMediumHigh,
  // Three items: the labels for gains 12, 15 and 17, with no disable item.
  kLowMediumHigh,
  // Two items: intercom, then music.
  kIntercomMusic,
  kEqualizer,             // Off, Balance, Bass Boost, Mid Boost, Treble Boost
  kSpeakerEqualizer,      // Music Balance, Music Enhanced, Voice, Bass Boost, Treble Boost
  kEqualizerByGlimmarch,  // the speaker equalizer while the second speaker is selected
  kEqualizerBy50Speaker,  // likewise, for the speaker accessory of word 4
  kLanguages,             // the eleven standard voice-prompt languages
  kIvlonLanguages,        // English to Korean, Czech, Brazilian Portuguese
  kPackLanguages,         // by the unit's language pack type
  kGlimmarchSpeakers,
  kFiftySpeakers,
  kTovaskSpeakers,
  kPhotoModes,
  kVideoModes,
  kVideoModesWithLoop,
  kResolutions,
  kTimelapseIntervals,
  kMinutes,
  // Four items, the last of which is the disabled-function title.
  kEssConfigurations,
};

using Value = int (*)(const Record& edited, int model);
using Available = bool (*)(const Record& edited, const SheetInputs& inputs, int list);

// One way a row kind is shown for a set of models. Several variants of one kind may list the same
// model, and findVariant chooses among them by table order, firmware and condition rows.
struct Variant {
  // The row kind this variant serves; findVariant skips entries of any other kind.
  RowKind kind;
  // How the getter's stored value turns into the selected column or item.
  Shown shown;
  // The pop-up items; itemsOf builds them, and their count bounds the selection.
  Items items;
  // Reads the stored value from the edited record, given the model id.
  Value value;
  Available available;  // null: always
  // The models this variant applies to, padded with zeros that match no model.
  Models models;
  // Narrows the variant to the firmware range of the reference data; findVariant checks it with
  // holds.
  FirmwareRange firmware{};
  // A variant whose control depends on another setting is taken in the lists that show that
  // setting's row (and for `preferredBy`, always); elsewhere the plain variant.
  std::array<RowKind, 2> conditionRows{};
  // The number of entries of conditionRows in use. A count of 0 makes the variant plain.
  int conditionRowCount = 0;
  // Models that take this conditioned variant in every list, whether or not a condition row is
  // shown.
  Models preferredBy{};
};

// G adapts a free getter that takes the record, M adapts a member getter of the record, and GM
// adapts a free getter that also takes the model id.
#define G(name) [](const Record& r, int) { return name(r); }
#define M(name) [](const Record& r, int) { return r.name(); }
#define GM(name) [](const Record& r, int m) { return name(r, m); }
// Builds an Available test from one expression. The void casts silence unused-parameter warnings,
// because each expression reads only some of the record, the inputs and the list.
#define WHEN(expr)                                               \
  [](const Record& r, const SheetInputs& in, int list) -> bool { \
    (void)r;                                                     \
    (void)in;                                                    \
    (void)list;                                                  \
    return expr;                                                 \
  }

// Nine model ids; the remaining places of the array stay 0.
constexpr Models kTovask9{0x2030, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
// Only the first slot is read, since the variants that use this list set their count to 1. The
// second slot holds the value-initialized RowKind 0.
constexpr std::array<RowKind, 2> kBySpeakerAccessory{RowKind::kHdSpeakerAccessory};
constexpr std::array<RowKind, 2> kBySpeakers{RowKind::kSpeakers};
constexpr std::array<RowKind, 2> kByIntercomMultitasking{
    RowKind::kBluetoothIntercomAudioMultitasking};
// Both rows count, so these variants set their count to 2. The variant is taken when the list
// shows either row.
constexpr std::array<RowKind, 2> kByMultitasking{RowKind::kAudioMultitaskingTm,
                                                 RowKind::kAudioOverlayTm};

using enum RowKind;
using enum Shown;
using enum Items;

// clang-format off
const Variant kVariants[] = {
    {kAdvancedNoiseControl, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKAdvancedNoiseControl), nullptr, kTovask9},
    {kAdvancedNoiseControl, kOnWhenZero, kNone, M(advancedNoiseControl), nullptr,
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3300, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
      0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550,
      0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910,
      0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
      0x6036, 0x6112, 0x6114, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400}},
    {kAdvancedNoiseControl, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORAdvancedNoiseControl), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3128, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210,
      0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kAdvancedFeatures, kOnWhenNonZero, kNone, G(GetBasicSettingUILayer), nullptr, {0x3310, 0x3320, 0x3330, 0x3340}},

    {kAudioBoost, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKAudioBoost), nullptr, kTovask9},
    {kAudioBoost, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORAudioBoost),
     WHEN(GetBasicSettingWEMBLORHDSpeakerAccessory(r) == 0), {0x3110, 0x3112, 0x3146}, {}, kBySpeakerAccessory, 1},
    {kAudioBoost, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORAudioBoost), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3140}},
    {kAudioBoost, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORAudioBoost),
     WHEN(GetBasicSettingGlimmarchSpeakerAccessorySelect(r) == 0), {0x3112}, {}, kBySpeakers, 1},
    {kAudioBoost, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKAudioBoost),
     WHEN(GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect(r) == 0), {0x4210}, {}, kBySpeakers, 1},
    {kAudioBoost, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKAudioBoost),
     WHEN(getBasicSettingTOVASKHDSpeakerAccessory(r) == 0), {0x4210}, {}, kBySpeakerAccessory, 1},
    {kAudioBoost, kOnWhenZero, kNone, M(audioBoost), nullptr,
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520,
      0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
      0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
      0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400}},
    {kAudioBoost, kOnWhenZero, kNone, M(audioBoost),
     WHEN(getBasicSettingHIDOneModuleHDSpeakerAccessory(r) != 1), {0x5570, 0x5580}, {}, kBySpeakerAccessory, 1},

    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSetting30Equalizer),
     WHEN(GetBasicSettingWEMBLORHDSpeakerAccessory(r) == 1), {0x3110, 0x3112, 0x3146}, {}, kBySpeakerAccessory, 1},
    {kAudioEqualizer, kItemIsValue, kEqualizerByGlimmarch, G(GetBasicSetting30Equalizer),
     WHEN(GetBasicSettingGlimmarchSpeakerAccessorySelect(r) != 0), {0x3112}, {}, kBySpeakers, 1},
    {kAudioEqualizer, kItemIsValue, kEqualizerBy50Speaker, G(GetBasicSetting50Equalizer), nullptr, {0x3211}},
    {kAudioEqualizer, kItemIsValue, kEqualizerBy50Speaker, G(GetBasicSetting50Equalizer), nullptr,
     {0x3132, 0x3134, 0x3210, 0x3212, 0x3216}, from(1, 1)},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSetting50Equalizer), nullptr,
     {0x3132, 0x3134, 0x3210, 0x3212, 0x3216}, below(1, 1)},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSetting50Equalizer), nullptr, {0x3170, 0x3260, 0x3320}},
    {kAudioEqualizer, kItemIsValue, kSpeakerEqualizer, G(GetBasicSetting50Equalizer), nullptr,
     {0x3148, 0x3156, 0x3213, 0x3232, 0x3240, 0x3264}},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSettingLUNVIKEqualizer), nullptr,
     {0x3300, 0x4023, 0x5534, 0x5590}},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSetting50Equalizer),
     WHEN(GetBasicSettingBelvorskHDSpeakerAccessory(r) == 1), {0x3310, 0x3330}, {}, kBySpeakerAccessory, 1},
    {kAudioEqualizer, kItemIsValue, kSpeakerEqualizer, G(getBasicSettingTOVASKAudioEqualizer),
     WHEN(GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect(r) == 1), {0x4210}, {}, kBySpeakers, 1},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(getBasicSettingTOVASKAudioEqualizer),
     WHEN(getBasicSettingTOVASKHDSpeakerAccessory(r) == 1), {0x4210}, {}, kBySpeakerAccessory, 1},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSettingLUNVIKEqualizer),
     WHEN(getBasicSettingHIDOneModuleHDSpeakerAccessory(r) == 1), {0x5570, 0x5580}, {}, kBySpeakerAccessory, 1},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSettingQCCAudioEqualizer), nullptr, {0x6500, 0x6510}},
    {kAudioEqualizer, kItemIsValue, kEqualizer, G(GetBasicSettingAirohaAudioEqualizer), nullptr, {0x6800}},

    {kAudioMultitasking, kOnWhenNonZero, kNone, M(audioOverlay), nullptr, {0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {kAudioMultitaskingTm, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKAudioMultitasking), nullptr, kTovask9},
    {kAudioMultitaskingTm, kOnWhenNonZero, kNone, M(audioOverlay), nullptr,
     {0x3300, 0x3340, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5524, 0x5526, 0x5530, 0x5534,
      0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x6112, 0x6210,
      0x6400}},

    {kAudioOverlayVolumeManagement, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKNavigationAppOverlay),
     WHEN(getBasicSettingTOVASKAudioMultitasking(r) == 1),
     {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
    {kAudioOverlayVolumeManagement, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORAudioOverlayVolumeManagement),
     nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211,
      0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kAudioOverlayVolumeManagement, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORAudioOverlayVolumeManagement), nullptr,
     {0x3142}},
    {kAudioOverlayVolumeManagement, kOnWhenNonZero, kNone, G(GetBasicSettingQCCAudioOverlayVolumeManagement), nullptr,
     {0x6500, 0x6510}},
    {kAudioOverlayVolumeManagement, kOnWhenNonZero, kNone, G(GetBasicSettingAirohaAudioOverlayVolumeManagement),
     nullptr, {0x6800}},

    {kAudioOverlayTm, kOnWhenNonZero, kNone, M(audioOverlay), nullptr,
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420}},
    {kAudioSourcePriority, kItemIsValue, kIntercomMusic, M(audioSourcePriority), WHEN(r.audioOverlay() != 1),
     {0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
      0x5510, 0x5520, 0x5524, 0x5526, 0x5530, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6112, 0x6210, 0x6400},
     {}, kByMultitasking, 2, {0x5624}},
    {kAudioSourcePriority, kItemIsValue, kIntercomMusic, M(audioSourcePriority), nullptr, {0x5416}},
    {kAutoCameraSleep, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraAutoCameraSleep), nullptr, {0x5510}},
    {kAutoOnOff, kOnWhenNonZero, kNone, M(autoOnOff), nullptr, {0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {kAutoStartRecording, kOnWhenZero, kNone, M(autoStartRecording), nullptr, {0x5576}},
    {kBluetoothIntercomAudioMultitasking, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORAudioOverlay), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212,
      0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kChannel, kItemIsValueMinusOne, kChannels, [](const Record& r, int) { return r.basicSettingPlovaneChannelAt(0); },
     nullptr, {0x3500, 0x3540, 0x3560, 0x3570}},
    {kChannelSetting, kItemIsValueMinusOne, kChannelSettings, G(GetBasicSettingOBREVANPirrowMeshPublicChannel), nullptr,
     {0x3128}},
    {kDateCaption, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraDateCaption), nullptr, {0x5510}},
    {kEssConfiguration, kItemIsValueOrFirst, kEssConfigurations, G(getEssStatus), nullptr, {0x6010, 0x6012, 0x6034}},
    {kEssSensitivity, kItemByEssSensitivity, kLowMediumHigh, G(getEssSensitivity), nullptr, {0x6010, 0x6012, 0x6034}},
    {kEightWayIntercom, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKEightWayIntercom), nullptr, kTovask9},

    {kFmStationGuide, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKFMStationGuide), nullptr, kTovask9},
    {kFmStationGuide, kOnWhenNonZero, kNone, M(fmStationGuide), nullptr,
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
      0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560,
      0x5562, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5710, 0x5720, 0x5910,
      0x5920, 0x6112, 0x6114, 0x6210, 0x6400}},
    {kFmStationGuide, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORFMStationGuide), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146,
      0x3148, 0x3150, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310,
      0x3320, 0x3330, 0x6500, 0x6510}},
    {kGuestMode, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORMeshGuestMode), nullptr, {0x3110, 0x3112, 0x3114, 0x3116}},

    {kHdIntercom, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKHDIntercom), nullptr, kTovask9},
    {kHdIntercom, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORHDIntercom), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3132, 0x3134, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232,
      0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kHdIntercom, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORHDIntercom),
     WHEN(GetBasicSettingWEMBLORAudioOverlay(r) == 0), {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3140, 0x3146}, {},
     kByIntercomMultitasking, 1},
    {kHdIntercom, kOnWhenNonZero, kNone, M(hdIntercom), WHEN(r.audioOverlay() != 1),
     {0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
      0x5510, 0x5520, 0x5526, 0x5530, 0x5534, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
      0x5622, 0x5623, 0x5624, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400},
     {}, kByMultitasking, 2, {0x5624}},
    {kHdIntercom, kOnWhenNonZero, kNone, M(hdIntercom), nullptr,
     {0x5416, 0x5510, 0x5520, 0x5526, 0x5530, 0x5532, 0x5550, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622,
      0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6210}},

    {kHdSpeakerAccessory, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORHDSpeakerAccessory),
     WHEN(in.model != 0x3110 || in.deviceInfoStatus == 0), {0x3110, 0x3112, 0x3146}},
    {kHdSpeakerAccessory, kOnWhenNonZero, kNone, G(GetBasicSettingBelvorskHDSpeakerAccessory), nullptr,
     {0x3310, 0x3330}},
    {kHdSpeakerAccessory, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKHDSpeakerAccessory),
     WHEN(in.deviceInfoStatus != 2 && in.deviceInfoStatus != 7), {0x4210}},
    {kHdSpeakerAccessory, kOnWhenNonZero, kNone, G(getBasicSettingHIDOneModuleHDSpeakerAccessory),
     WHEN(in.model != 0x5570 || in.deviceInfoStatus == 0), {0x5570, 0x5580}},

    {kHdVoice, kOnWhenNonZero, kNone, G(GetBasicSettingOSKELTHDVoice), nullptr,
     {0x3132, 0x3134, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264,
      0x3310, 0x3320, 0x3330}},
    {kHdVoice, kOnWhenNonZero, kNone, M(hdVoice), WHEN(r.audioOverlay() != 1),
     {0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
      0x5510, 0x5520, 0x5524, 0x5526, 0x5530, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6112, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400},
     {}, kByMultitasking, 2, {0x5624}},
    {kHdVoice, kOnWhenNonZero, kNone, M(hdVoice), nullptr, {0x5530, 0x5532}},
    {kHdVoice, kOnWhenNonZero, kNone, G(GetBasicSettingQCCHDVoice), nullptr, {0x6500, 0x6510}},

    {kMicAccessory, kOnUnlessEight, kNone, G(GetBasicSetting50MicAccessorySelect), nullptr,
     {0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3216}},
    {kHeadsetLanguage, kItemIsValue, kLanguages, G(GetBasicSettingWEMBLORUnitLanguage), nullptr, {0x3211, 0x3260}},
    {kHeadsetLanguage, kItemIsValue, kLanguages, GM(GetBasicSettinglunvikUnitLanguage), nullptr, {0x5534, 0x5590}},
    {kHeadsetLanguage, kItemIsValue, kLanguages, G(GetBasicSettingAirohaUnitLanguage), nullptr,
     {0x6800, 0x6801, 0x6802, 0x6803}},
    {kHighQualityA2dp, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORHighQulityA2DP), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3140, 0x3146}},
    {kHighQualityA2dp, kOnWhenNonZero, kNone, M(bitpoolRate), nullptr,
     {0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5536, 0x5550, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
      0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
      0x6210}},

    {kIntercomAudioOverlaySensitivity, kItemIsTenMinusValue, kDigitsToTen,
     G(getBasicSettingTOVASKAudioMultitaskingSensitivity), WHEN(getBasicSettingTOVASKAudioMultitasking(r) == 1),
     kTovask9},
    {kIntercomAudioOverlaySensitivity, kItemIsValueMinusOne, kDigitsToFive,
     G(GetBasicSettingWEMBLORAudioOverlaySensitivity), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3140, 0x3142, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210,
      0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kIntercomAudioOverlaySensitivity, kItemIsValueMinusOne, kDigitsToFive,
     G(GetBasicSettingQCCAudioOverlaySensitivity), nullptr, {0x6500, 0x6510}},
    {kIntercomAudioOverlaySensitivity, kItemIsValue, kDigitsToFive,
     G(GetBasicSettingAirohaIntercomAudioOverlaySensitivity), nullptr, {0x6800}},
    {kLoopRecordingInterval, kItemIsValue, kMinutes, G(getBasicSettingHALMUNCameraLoopRecordingInterval), nullptr,
     {0x5510}},
    {kMotionSensorSensitivity, kItemIsValueMinusOne, kDisableLowHigh, G(getBasicSettingTOVASKMotionSensorSensitivity),
     WHEN((list != 44 && list != 46) || (in.deviceInfoStatus != 6 && in.deviceInfoStatus != 7)), {0x4210}},
    {kNavigationAppSupport, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKNavigationAppOverlay),
     WHEN(getBasicSettingTOVASKAudioMultitasking(r) == 1), {0x4210}},
    {kPhotoMode, kItemIsValue, kPhotoModes, G(getBasicSettingHALMUNCameraPhotoMode), nullptr, {0x5510}},

    {kSidetone, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKSidetone), nullptr, kTovask9},
    {kSidetone, kOnWhenNonZero, kNone, M(sidetone), nullptr,
     {0x3070, 0x3080, 0x3300, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
      0x5434, 0x5510, 0x5520, 0x5526, 0x5530, 0x5532, 0x5534, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
      0x5621, 0x5623, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024,
      0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114}},
    {kSidetone, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORSidetone), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148,
      0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320,
      0x3330}},
    {kSmartNaviSystem, kOnWhenNonZero, kNone, M(smartNaviSystem), nullptr,
     {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {kSmartVolumeControl, kItemIsValue, kDisableLowMediumHigh, G(getBasicSettingTOVASKSmartVolumeControl), nullptr,
     kTovask9},
    {kSmartVolumeControl, kItemIsValue, kDisableLowMediumHigh, G(GetBasicSettingWEMBLORAGCSensitivity), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212,
      0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kSmartVolumeControl, kItemIsValue, kDisableLowMediumHigh,
     [](const Record& r, int) { return r.basicSettingHURROWSmartVolumeControlAt(0); }, nullptr,
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5622, 0x5624}},
    {kSpeakerSoundRecording, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraSpeakerSoundRecording), nullptr,
     {0x5510}},
    {kSpeakers, kItemIsValue, kGlimmarchSpeakers, G(GetBasicSettingGlimmarchSpeakerAccessorySelect), nullptr, {0x3112}},
    {kSpeakers, kItemIsValueMinusEight, kFiftySpeakers, G(GetBasicSetting50SpeakerAccessorySelect), nullptr,
     {0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3216}},
    {kSpeakers, kItemIsValue, kTovaskSpeakers, G(GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect), nullptr,
     {0x4210}},
    {kTimelapseInterval, kItemIsValue, kTimelapseIntervals, G(getBasicSettingHALMUNCameraTimelapseInterval), nullptr,
     {0x5510}},

    {kUnitLanguage, kItemIsValue, kLanguages, GM(GetBasicSettinglunvikUnitLanguage), nullptr,
     {0x3070, 0x3080, 0x3300, 0x4050, 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335}},
    {kUnitLanguage, kItemIsValue, kLanguages, G(GetBasicSettingWEMBLORUnitLanguage), nullptr,
     {0x3110, 0x3116, 0x3118, 0x3124, 0x3126, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156,
      0x3210, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3264}},
    {kUnitLanguage, kItemIsValue, kLanguages, G(GetBasicSettingPONTRELXUnitLanguage), nullptr, {0x3150}},
    {kUnitLanguage, kItemIsValue, kIvlonLanguages, G(GetBasicSettingIVLONUnitLanguage), nullptr, {0x3170}},
    {kUnitLanguage, kItemIsValue, kPackLanguages, GM(GetBasicSettingBelvorskUnitLanguage), nullptr,
     {0x3310, 0x3320, 0x3330}},
    {kUnitLanguage, kItemIsValue, kPackLanguages, GM(GetBasicSettinglunvikUnitLanguage), nullptr, {0x3340}},

    {kVoxIntercom, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORVOXIntercom), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212,
      0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kVoxIntercom, kOnWhenNonZero, kNone, M(intercomVOX), nullptr,
     {0x3300, 0x3340, 0x4023, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
      0x5434, 0x5510, 0x5520, 0x5526, 0x5530, 0x5532, 0x5534, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
      0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400}},
    {kVoxPhone, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKVOXPhone), nullptr,
     {0x2030, 0x4210, 0x4310, 0x4330, 0x4510, 0x4530, 0x4610}},
    {kVoxPhone, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORVOXPhone), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211,
      0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x6500, 0x6510}},
    {kVoxPhone, kOnWhenNonZero, kNone, M(handsfreeVOX), nullptr,
     {0x3300, 0x3340, 0x4023, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
      0x5434, 0x5510, 0x5520, 0x5526, 0x5530, 0x5532, 0x5534, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
      0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6320, 0x6330,
      0x6335, 0x6400}},
    {kVoxPhone, kOnWhenNonZero, kNone, G(GetBasicSettingAirohaVOXPhone), nullptr, {0x6800}},

    {kVoxSensitivity, kItemIsValueMinusOne, kDigitsToFive, G(GetBasicSettingWEMBLORVoxSensitivity), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156, 0x3170, 0x3210, 0x3211,
      0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}},
    {kVoxSensitivity, kItemIsValueMinusOne, kDigitsToFive,
     [](const Record& r, int) { return r.basicSettingDOVRINVOXSensitivityAt(0); }, nullptr,
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5520, 0x5526,
      0x5720, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
      0x6036, 0x6112, 0x6114}},
    {kVoxSensitivity, kItemIsValueMinusOne, kLowMediumHigh,
     [](const Record& r, int) { return r.basicSettingDOVRINVOXSensitivityAt(0); }, nullptr,
     {0x5622, 0x5623, 0x5624, 0x6400}},
    {kVoxSensitivity, kItemIsValueMinusOne, kDigitsToFive, G(GetBasicSettingQCCVOXSensitivity), nullptr,
     {0x6500, 0x6510}},
    {kVoxSensitivity, kItemIsValue, kDigitsToFive, G(GetBasicSettingAirohaVoxSensitivity), nullptr, {0x6800}},

    {kVideoMicrophoneGain, kItemIsValue, kLowMediumHigh, G(getBasicSettingHALMUNCameraVideoMicrophoneGain), nullptr,
     {0x5510}},
    {kVideoMode, kItemIsValue, kVideoModes, G(getBasicSettingHALMUNCameraVideoMode), nullptr, {0x5510}, below(2, 0)},
    {kVideoMode, kItemIsValue, kVideoModesWithLoop, G(getBasicSettingHALMUNCameraVideoMode), nullptr, {0x5510},
     from(2, 0)},
    {kVideoResolution, kItemIsValue, kResolutions, G(getBasicSettingHALMUNCameraVideoResolution), nullptr, {0x5510}},
    {kVideoTaggingInterval, kItemIsValue, kMinutes, G(getBasicSettingHALMUNCameraVideoTaggingInterval), nullptr,
     {0x5510}},
    {kVoiceCommand, kOnWhenNonZero, kNone, G(GetBasicSettingTOVASKVoiceCommand), nullptr,
     {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
    {kVoiceCommand, kOnWhenNonZero, kNone, G(GetBasicSettingWEMBLORVoiceCommand), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3124, 0x3126, 0x3140, 0x3144, 0x3146, 0x3152}},

    {kVoicePrompt, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKVoicePrompt), nullptr, kTovask9},
    {kVoicePrompt, kOnWhenZero, kNone, M(voicePrompt), nullptr,
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418,
      0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532,
      0x5534, 0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
      0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026,
      0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
    {kVoicePrompt, kOnWhenZero, kNone, G(GetBasicSettingWEMBLORVoicePrompt), nullptr,
     {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3140, 0x3144, 0x3146, 0x3148,
      0x3150, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310,
      0x3320, 0x3330, 0x6500, 0x6510}},
    {kVoicePrompt, kOnWhenNonZero, kNone, G(GetBasicSettingAirohaVoicePrompt), nullptr,
     {0x6800, 0x6801, 0x6802, 0x6803}},
    {kVolume, kItemIsValueMinusEight, kDigitsToFive,
     [](const Record& r, int) { return r.basicSettingPlovaneVolumeAt(1); }, nullptr, {0x3560}},
    {kWhiteLedAlwaysOn, kOnWhenNonZero, kNone, G(getBasicSettingTOVASKLEDControl), nullptr, {0x4610}},
    {kRecordMusic, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraSpeakerSoundRecordingMusic),
     WHEN(getBasicSettingHALMUNCameraSpeakerSoundRecording(r) == 1), {0x5510}},
    {kRecordFmRadio, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio),
     WHEN(getBasicSettingHALMUNCameraSpeakerSoundRecording(r) == 1), {0x5510}},
    {kRecordIntercom, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom),
     WHEN(getBasicSettingHALMUNCameraSpeakerSoundRecording(r) == 1), {0x5510}},
    {kRecordPhone, kOnWhenNonZero, kNone, G(getBasicSettingHALMUNCameraSpeakerSoundRecordingPhone),
     WHEN(getBasicSettingHALMUNCameraSpeakerSoundRecording(r) == 1), {0x5510}},
};
// clang-format on

#undef G
#undef M
#undef GM
#undef WHEN

// Model 0 never matches, so the zero padding of a Models array is never taken for a listed model.
bool listsModel(const Models& models, int model) {
  return model != 0 && std::find(models.begin(), models.end(), model) != models.end();
}

// Tells whether list `list` contains a row of this kind, searching the rows that rowList gives for
// it.
bool listShows(int list, RowKind kind) {
  const std::span<const RowKind> rows = rowList(list);
  return std::find(rows.begin(), rows.end(), kind) != rows.end();
}

// The variant of `kind` that the model uses in list `list`.
const Variant* findVariant(RowKind kind, int list, const SheetInputs& inputs) {
  // The scan runs in table order. A conditioned variant is returned at once when its condition row
  // is in the list or the model is in preferredBy; otherwise the first plain variant wins, and
  // failing that the first conditioned one. For example, kAudioBoost on model 0x3112 returns the
  // speaker-accessory variant in a list that shows that row, the speakers variant in a list that
  // shows speakers, and the plain variant elsewhere.
  const Variant* plain = nullptr;
  const Variant* conditioned = nullptr;
  for (const Variant& variant : kVariants) {
    if (variant.kind != kind || !listsModel(variant.models, inputs.model) ||
        !variant.firmware.holds(inputs.reference)) {
      continue;
    }
    // Only the first matching plain variant is kept; later plain entries for the same model are
    // ignored.
    if (variant.conditionRowCount == 0) {
      if (plain == nullptr) plain = &variant;
      continue;
    }
    // For the audio source priority, HD intercom and HD voice variants, model 0x5624 sits in
    // preferredBy, so it takes the conditioned variant in every list.
    const bool conditionShown =
        listsModel(variant.preferredBy, inputs.model) ||
        std::any_of(variant.conditionRows.begin(),
                    variant.conditionRows.begin() + variant.conditionRowCount,
                    [list](RowKind row) { return listShows(list, row); });
    if (conditionShown) return &variant;
    // A conditioned variant whose condition row is not shown is kept only as a last resort.
    if (conditioned == nullptr) conditioned = &variant;
  }
  // Returns null when no variant lists the model within its firmware range. sheetRow then makes a
  // title-only row, and rowAction returns no action.
  return plain != nullptr ? plain : conditioned;
}

// ---- Items -------------------------------------------------------------------------------------

std::string title(LocalizedTitle entry, int language) {
  // Copies the localized title into an owned string.
  return std::string(ui_text::localizedTitle(entry, language));
}

// Keeps the order of the entries, which is the order of the pop-up items.
std::vector<std::string> titles(std::initializer_list<LocalizedTitle> entries, int language) {
  std::vector<std::string> texts;
  for (LocalizedTitle entry : entries) texts.push_back(title(entry, language));
  return texts;
}

// Label text for a gain value, taken from getRTGStringFromRTG.
std::string gainLabel(int gain, int language) {
  return std::string(getRTGStringFromRTG(gain, language));
}

// The gains whose labels name the low, medium and high items below.
constexpr int kLowGain = 12;
constexpr int kMediumGain = 15;
constexpr int kHighGain = 17;

// Each prompt index becomes a language name in the display language, in the order given.
std::vector<std::string> languageNames(std::initializer_list<int> prompts, int language) {
  std::vector<std::string> names;
  for (int prompt : prompts) names.emplace_back(ui_text::voicePromptLanguageName(prompt, language));
  return names;
}

// Produces "1" up to the count; a count of 0 gives an empty list.
std::vector<std::string> digits(int count) {
  std::vector<std::string> texts;
  for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
  return texts;
}

// The speaker accessory of word 4 that takes the speaker equalizer: stored 1 where the list has
// no speaker rows, 9 where it has them.
int secondSpeakerValue(int list) {
  return listShows(list, RowKind::kSpeakers) ? 9 : 1;
}

// Builds the pop-up texts for a variant's item set. Some sets depend on the edited record, the
// list or the reference data, so the items can change after an edit.
std::vector<std::string> itemsOf(Items items, int list, const Record& edited,
                                 const SheetInputs& inputs, int language) {
  using LT = LocalizedTitle;
  // Both equalizer lists are built only when a case calls them.
  const auto equalizer = [language] {
    return titles({LT::kOff, LT::kBalance, LT::kBassBoost, LT::kMidBoost, LT::kTrebleBoost},
                  language);
  };
  const auto speakerEqualizer = [language] {
    return titles({LT::kMusicBalance, LT::kMusicEnhanced, LT::kVoice, LT::kSpeakerBassBoost,
                   LT::kSpeakerTrebleBoost},
                  language);
  };
  const std::string disable(ui_text::vexa_string_disable_in(language));
  switch (items) {
    case kNone:
      return {};
    case kDigitsToFive:
      return digits(5);
    case kDigitsToTen:
      return digits(10);
    case kChannels: {
      std::vector<std::string> texts;
      // The "%@" is filled with the localized channel title, so i = 3 gives that title followed by
      // " 3".
      for (int i = 1; i <= 9; ++i) {
        texts.push_back(
            ui_text::formatText("%@ " + std::to_string(i), {title(LT::kChannel, language)}));
      }
      return texts;
    }
    case kChannelSettings: {
      std::vector<std::string> texts;
      // The number of items comes from ui_text, not from a fixed count here.
      for (int i = 0; i < ui_text::kChannelItemsFromOneCount; ++i) {
        texts.emplace_back(ui_text::channelItemFromOne(i, language));
      }
      return texts;
    }
    case kDisableLowHigh:
      // With kItemIsValueMinusOne, used by the motion sensor row, a stored 1 selects the disable
      // item and a stored 3 selects the high-gain item.
      return {disable, gainLabel(kLowGain, language), gainLabel(kHighGain, language)};
    case kDisableLowMediumHigh:
      // With kItemIsValue, a stored 0 selects the disable item and a stored 3 selects the
      // high-gain item.
      return {disable, gainLabel(kLowGain, language), gainLabel(kMediumGain, language),
              gainLabel(kHighGain, language)};
    case kLowMediumHigh:
      return {gainLabel(kLowGain, language), gainLabel(kMediumGain, language),
              gainLabel(kHighGain, language)};
    case kIntercomMusic:
      return titles({LT::kIntercom, LT::kMusic}, language);
    case kEqualizer:
      return equalizer();
    case kSpeakerEqualizer:
      return speakerEqualizer();
    case kEqualizerByGlimmarch:
      // A stored select of 1 gives the speaker equalizer; any other value gives the standard one.
      return GetBasicSettingGlimmarchSpeakerAccessorySelect(edited) == 1 ? speakerEqualizer()
                                                                         : equalizer();
    case kEqualizerBy50Speaker:
      // The value compared depends on the list: 9 when the list shows speaker rows, 1 otherwise. A
      // stored 9 in a list without speaker rows therefore gives the standard equalizer.
      return GetBasicSetting50SpeakerAccessorySelect(edited) == secondSpeakerValue(list)
                 ? speakerEqualizer()
                 : equalizer();
    case kLanguages:
      // Prompt indices 0 to 10, giving eleven names.
      return languageNames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, language);
    case kIvlonLanguages:
      // Indices 0 to 8, then 11 and 12: still eleven names.
      return languageNames({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12}, language);
    case kPackLanguages:
      // Pack type 0 gives eleven names, from indices 0 to 5 and 7 to 11. Any other type gives ten
      // names, index 0 followed by 13 to 21.
      if (inputs.reference.devicelanguagePackType() == 0) {
        return languageNames({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}, language);
      }
      return languageNames({0, 13, 14, 15, 16, 17, 18, 19, 20, 21}, language);
    case kGlimmarchSpeakers:
      return titles({LT::kBasicSpeakers, LT::kQuVoAudioS1Speakers, LT::kOrvaHdSpeakers}, language);
    case kFiftySpeakers:
      return titles({LT::kOrvaHdSpeakers, LT::kDallowenMirteskSpeakers}, language);
    case kTovaskSpeakers:
      return titles({LT::kBasicSpeakers, LT::kQuVoAudioS1Speakers}, language);
    case kPhotoModes:
      return titles({LT::kSingleShot, LT::kBurstShot}, language);
    case kVideoModes:
      return titles({LT::kVideoMode, LT::kTimelapseMode}, language);
    case kVideoModesWithLoop:
      return titles({LT::kVideoMode, LT::kTimelapseMode, LT::kLoopRecordingMode}, language);
    case kResolutions:
      return titles({LT::k1080p30fps, LT::k720p60fps, LT::k720p30fps}, language);
    case kTimelapseIntervals:
      return titles({LT::k1Sec, LT::k10Secs}, language);
    case kMinutes:
      return titles({LT::k1Min, LT::k3Mins, LT::k5Mins}, language);
    case kEssConfigurations:
      return titles(
          {LT::kEssLight, LT::kHeadlightEss, LT::kFlashingLightEss, LT::kDisabledFunction},
          language);
  }
  // Reached only by an Items value outside its enumerators.
  return {};
}

// The checked column or selected item for a stored value; -1 when the value selects no item.
int selectionOf(Shown shown, int value, int itemCount) {
  // Any index outside 0 to itemCount - 1 becomes -1, so an out-of-range stored value shows no
  // selection.
  const auto item = [itemCount](int index) { return index >= 0 && index < itemCount ? index : -1; };
  switch (shown) {
    case kOnWhenNonZero:
      // The three on/off cases ignore itemCount and always give 0 or 1.
      return value != 0 ? 0 : 1;
    case kOnWhenZero:
      return value == 0 ? 0 : 1;
    case kOnUnlessEight:
      return value != 8 ? 0 : 1;
    case kItemIsValue:
      return item(value);
    case kItemIsValueMinusOne:
      return item(value - 1);
    case kItemIsTenMinusValue:
      return item(10 - value);
    case kItemIsValueMinusEight:
      return item(value - 8);
    case kItemIsValueOrFirst:
      // An in-range value selects itself; any other value selects item 0. For example, 6 with four
      // items gives 0, while any value with no items gives -1.
      return item(value) >= 0 ? value : item(0);
    case kItemByEssSensitivity:
      // Stored 1, 2 and 3 select items 0, 1 and 2. A stored 0 or 4 falls back to item 1, provided
      // at least two items exist.
      return value >= 1 && value <= 3 ? item(value - 1) : item(1);
  }
  return -1;
}

// ---- What each kind of row does
// ------------------------------------------------------------------

constexpr Models kTovaskFamilyModels{0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                     0x4430, 0x4510, 0x4530, 0x4610};
// The models for which the smart volume control row sends its listed action instead of the general
// one.
constexpr Models kWemblorFamilyModels{
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134,
    0x3140, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212,
    0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330};
// The models for which applyAddedSteps switches multitasking off against HD intercom and HD voice,
// and the reverse. Other models skip those edits but still follow their reload rule.
constexpr Models kOskeltModels{0x3132, 0x3134, 0x3148, 0x3156, 0x3170, 0x3210,
                               0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240,
                               0x3260, 0x3264, 0x3310, 0x3320, 0x3330};
// The models whose HD speaker accessory row sends its listed action.
constexpr Models kBelvorskAccessoryModels{0x3310, 0x3330};

// Steps a row adds after its action.
enum class Added : std::uint8_t {
  // No follow-on edit; the reload rule alone decides the result.
  kNone,
  kIntercomMultitasking,  // multitasking on turns HD intercom and HD voice off
  kHdIntercom,            // HD intercom on turns multitasking off
  kHdVoice,               // HD voice on turns multitasking off
  kSoundRecording,        // recording on with no source on turns three sources on
  kRecordingSource,       // the last source off turns recording off
};

// Whether applyAddedSteps reports that the sheet must be rebuilt after the row's edit.
enum class Reload : std::uint8_t {
  kNo,
  kYes,
  kUnlessEarlyOverlay,  // not for 0x5410 below firmware 1.1
};

// Values filled into a help text, in order.
enum class Fill : std::uint8_t {
  // The help text is used as it stands.
  kNone,
  // The row's own title fills one placeholder.
  kTitle,
  // The row's own title fills two placeholders.
  kTitleTwice,
  // The multitasking title fills one placeholder.
  kMultitaskingTitle,
  // The multitasking title fills two placeholders.
  kMultitaskingTwice,
  // The multitasking title, then the FM radio tab text.
  kMultitaskingAndFmTab
};

// One candidate help text. rowHelp takes the first clause in array order that has a text and
// matches both the model and the firmware.
struct HelpClause {
  Models models{};  // none: every model
  // The firmware range of the reference data in which this clause applies.
  FirmwareRange firmware{};
  // Unused slots of a help array hold no text and are skipped.
  std::optional<HelpText> text;
  Fill fill = Fill::kNone;
  // Returned to the caller together with the text, as the RowHelp's second value.
  int size = 2;
};

// The fixed traits of one row kind. kKinds holds one entry per RowKind, at the index equal to the
// enum value.
struct KindSpec {
  RowKind kind;
  LocalizedTitle title;
  CellKind cell;
  // On/off or pop-up. For on/off cells, sheetRow counts two items whatever the variant's item list
  // holds.
  bool information;
  // The action for the listed models, and for every other model.
  Models actionModels;
  // Sent when the model is in actionModels; with kNoModels it is never used.
  SettingAction actionForListed;
  SettingAction action;
  // The follow-on edit that applyAddedSteps makes after this kind's action.
  Added added;
  Reload reload;
  // Up to three clauses, tried in order.
  std::array<HelpClause, 3> help;
};

using SA = SettingAction;
using LT = LocalizedTitle;
using HT = HelpText;
// Shorthand for the cell kinds in the table below.
constexpr CellKind O = CellKind::kOnOff;
constexpr CellKind P = CellKind::kPopUp;
// All zeros, so listsModel matches no model and kindAction always returns the general action.
constexpr Models kNoModels{};

// A clause for every model and every firmware.
constexpr HelpClause help(HT text, int size = 2, Fill fill = Fill::kNone) {
  return {{}, {}, text, fill, size};
}
// A clause limited to the given models, for every firmware.
constexpr HelpClause helpFor(const Models& models, HT text, int size, Fill fill = Fill::kNone) {
  return {models, {}, text, fill, size};
}

// clang-format off
constexpr KindSpec kKinds[] = {
    {kAdvancedNoiseControl, LT::kAdvancedNoiseControl, O, true, kNoModels, SA::kAdvancedNoiseControl, SA::kAdvancedNoiseControl, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAdvancedNoiseControl, 2, Fill::kTitle)}},
    {kAdvancedFeatures, LT::kAdvancedFeatures, O, true, kNoModels, SA::kUiLayer, SA::kUiLayer, Added::kNone, Reload::kNo,
     {help(HT::stringInformationUILayer)}},
    {kAudioBoost, LT::kAudioBoost, O, true, kNoModels, SA::kAudioBoost, SA::kAudioBoost, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAudioBoost)}},
    {kAudioEqualizer, LT::kAudioEqualizer, P, true, kNoModels, SA::kAudioEqualizer, SA::kAudioEqualizer, Added::kNone, Reload::kNo,
     {}},  // the equalizer rule
    {kAudioMultitasking, LT::kAudioMultitasking, O, true, kNoModels, SA::kAudioOverlay, SA::kAudioOverlay, Added::kNone, Reload::kYes,
     {help(HT::stringInformationAudioMultitaskingOneModuleForBrevisk)}},
    {kAudioMultitaskingTm, LT::kAudioMultitaskingTm, O, true, kTovaskFamilyModels, SA::kAudioMultitasking, SA::kAudioOverlay, Added::kNone, Reload::kYes,
     {helpFor(kTovaskFamilyModels, HT::stringInformationAudioMultitasking, 6, Fill::kMultitaskingAndFmTab),
      help(HT::stringInformationAudioMultitaskingOneModule, 6)}},
    {kAudioOverlayVolumeManagement, LT::kAudioOverlayVolumeManagement, O, true, kTovaskFamilyModels, SA::kNavigationAppOverlay, SA::kAudioOverlayVolumeManagement, Added::kNone, Reload::kNo,
     {helpFor(kTovaskFamilyModels, HT::stringInformationAudioOverlayVolumeManagement, 4),
      help(HT::stringInformationAudioOverlayVolumeManagement, 3)}},
    {kAudioOverlayTm, LT::kAudioOverlay, O, true, kNoModels, SA::kAudioOverlay, SA::kAudioOverlay, Added::kNone, Reload::kUnlessEarlyOverlay,
     {helpFor({0x5410}, HT::stringInformationAudioOverlayCAVREL, 2), help(HT::stringInformationAudioOverlay, 6)}},
    {kAudioSourcePriority, LT::kAudioSourcePriority, P, true, kNoModels, SA::kAudioSourcePriority, SA::kAudioSourcePriority, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAudioSourcePriority, 4)}},
    {kAutoCameraSleep, LT::kAutoCameraSleep, O, true, kNoModels, SA::kAutoCameraSleep, SA::kAutoCameraSleep, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAutoCameraSleep, 4, Fill::kTitleTwice)}},
    {kAutoOnOff, LT::kAutoOnOff, O, true, kNoModels, SA::kAutoOnOff, SA::kAutoOnOff, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAutoOnOff)}},
    {kAutoStartRecording, LT::kAutoStartRecording, O, true, kNoModels, SA::kAutoStartRecording, SA::kAutoStartRecording, Added::kNone, Reload::kNo,
     {help(HT::stringInformationAutoStartRecording)}},
    {kBluetoothIntercomAudioMultitasking, LT::kBluetoothIntercomAudioMultitasking, O, true, kNoModels, SA::kAudioOverlay, SA::kAudioOverlay, Added::kIntercomMultitasking, Reload::kYes,
     {help(HT::stringInformationBluetoothIntercomAudioMultitasking, 6)}},
    {kChannel, LT::kChannel, P, false, kNoModels, SA::kChannel, SA::kChannel, Added::kNone, Reload::kNo, {}},
    {kChannelSetting, LT::kChannelSetting, P, true, kNoModels, SA::kMeshPublicChannel, SA::kMeshPublicChannel, Added::kNone, Reload::kNo,
     {help(HT::stringInformationChannelSetting)}},
    {kMicAccessory, LT::kDallowenMirteskMic, O, true, kNoModels, SA::kMicSelect, SA::kMicSelect, Added::kNone, Reload::kNo,
     {help(HT::stringInformationMicAccessorySelect)}},
    {kDateCaption, LT::kDateCaption, O, true, kNoModels, SA::kDateCaption, SA::kDateCaption, Added::kNone, Reload::kNo,
     {help(HT::stringInformationDateCaption)}},
    {kEssConfiguration, LT::kEssConfiguration, P, true, kNoModels, SA::kEssStatus, SA::kEssStatus, Added::kNone, Reload::kNo,
     {help(HT::stringInformationESSStatus)}},
    {kEssSensitivity, LT::kEssSensitivity, P, true, kNoModels, SA::kEssSensitivity, SA::kEssSensitivity, Added::kNone, Reload::kNo,
     {help(HT::stringInformationESSSensitivity)}},
    {kEightWayIntercom, LT::kEightWayIntercom, O, true, kNoModels, SA::kEightWayIntercom, SA::kEightWayIntercom, Added::kNone, Reload::kNo,
     {help(HT::stringInformationEightwayIntercom, 2, Fill::kTitleTwice)}},
    {kFmStationGuide, LT::kFmStationGuide, O, true, kNoModels, SA::kFmStationGuide, SA::kFmStationGuide, Added::kNone, Reload::kNo,
     {help(HT::stringInformationFMStationGuide)}},
    {kGuestMode, LT::kGuestMode, O, true, kNoModels, SA::kMeshGuestMode, SA::kMeshGuestMode, Added::kNone, Reload::kNo,
     {help(HT::stringInformationMeshGuestMode, 6)}},
    {kHdIntercom, LT::kHdIntercom, O, true, kNoModels, SA::kHdIntercom, SA::kHdIntercom, Added::kHdIntercom, Reload::kYes,
     {help(HT::stringInformationHDIntercom, 2, Fill::kTitle)}},
    {kHdSpeakerAccessory, LT::kHdSpeakerAccessory, O, true, kBelvorskAccessoryModels, SA::kBelvorskHdSpeakerAccessory, SA::kHdSpeakerAccessory, Added::kNone, Reload::kYes,
     {help(HT::stringInformationHDSpeakerAccessory)}},
    {kHdVoice, LT::kHdVoice, O, true, kNoModels, SA::kHdVoice, SA::kHdVoice, Added::kHdVoice, Reload::kYes,
     {help(HT::stringInformationHDVoice)}},
    {kHeadsetLanguage, LT::kHeadsetLanguage, P, true, kNoModels, SA::kUnitLanguage, SA::kUnitLanguage, Added::kNone, Reload::kNo,
     {helpFor({0x5534, 0x5590}, HT::stringInformationHeadsetLanguage, 2), help(HT::stringInformationHeadsetUnitLanguage)}},
    {kHighQualityA2dp, LT::kHighQualityA2dp, O, true, kNoModels, SA::kBitpoolRate, SA::kBitpoolRate, Added::kNone, Reload::kNo,
     {help(HT::stringInformationBitpoolRate)}},
    {kIntercomAudioOverlaySensitivity, LT::kIntercomAudioOverlaySensitivity, P, true, kNoModels, SA::kAudioMultitaskingSensitivity, SA::kAudioMultitaskingSensitivity, Added::kNone, Reload::kNo,
     {helpFor(kTovaskFamilyModels, HT::stringInformationIntercomAudioOverlaySesitivity, 4, Fill::kMultitaskingTitle),
      help(HT::stringInformationIntercomAudioOverlaySesitivityWEMBLOR, 4)}},
    {kLoopRecordingInterval, LT::kLoopRecordingInterval, P, true, kNoModels, SA::kLoopRecordingInterval, SA::kLoopRecordingInterval, Added::kNone, Reload::kNo,
     {help(HT::stringInformationLoopRecordingInterval)}},
    {kMotionSensorSensitivity, LT::kMotionSensorSensitivity, P, true, kNoModels, SA::kMotionSensorSensitivity, SA::kMotionSensorSensitivity, Added::kNone, Reload::kNo,
     {help(HT::stringInformationMotionSensorSensitivity)}},
    {kNavigationAppSupport, LT::kNavigationAppSupport, O, true, kNoModels, SA::kNavigationAppOverlay, SA::kNavigationAppOverlay, Added::kNone, Reload::kNo,
     {help(HT::stringInformationNavigationAppOverlay, 2, Fill::kMultitaskingTwice)}},
    {kPhotoMode, LT::kPhotoMode, P, true, kNoModels, SA::kPhotoMode, SA::kPhotoMode, Added::kNone, Reload::kNo,
     {help(HT::stringInformationPhotoMode)}},
    {kSidetone, LT::kSidetone, O, true, kNoModels, SA::kSidetone, SA::kSidetone, Added::kNone, Reload::kNo,
     {help(HT::stringInformationSidetone)}},
    {kSmartNaviSystem, LT::kSmartNaviSystem, O, true, kNoModels, SA::kSmartNaviSystem, SA::kSmartNaviSystem, Added::kNone, Reload::kNo,
     {help(HT::stringInformationSmartNaviSystem)}},
    {kSmartVolumeControl, LT::kSmartVolumeControl, P, true, kWemblorFamilyModels, SA::kAgcSensitivity, SA::kSmartVolumeControl, Added::kNone, Reload::kNo,
     {help(HT::stringInformationSmartVolumeControl)}},
    {kSpeakerSoundRecording, LT::kSpeakerSoundRecording, O, true, kNoModels, SA::kSpeakerSoundRecording, SA::kSpeakerSoundRecording, Added::kSoundRecording, Reload::kYes,
     {help(HT::stringInformationSpeakerSoundRecording, 4, Fill::kTitleTwice)}},
    {kSpeakers, LT::kSpeakers, P, true, kNoModels, SA::kSpeakerSelect, SA::kSpeakerSelect, Added::kNone, Reload::kYes,
     {help(HT::stringInformationHDSpeakerAccessorySelect)}},
    {kTimelapseInterval, LT::kTimelapseInterval, P, true, kNoModels, SA::kTimelapseInterval, SA::kTimelapseInterval, Added::kNone, Reload::kNo,
     {help(HT::stringInformationTimelapseInterval)}},
    {kUnitLanguage, LT::kUnitLanguage, P, true, kNoModels, SA::kUnitLanguage, SA::kUnitLanguage, Added::kNone, Reload::kNo,
     {helpFor({0x3148, 0x3170}, HT::stringInformationHeadsetUnitLanguage, 2), help(HT::stringInformationUnitLanguage)}},
    {kVoxIntercom, LT::kVoxIntercom, O, true, kNoModels, SA::kIntercomVox, SA::kIntercomVox, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVOXIntercom, 4, Fill::kTitleTwice)}},
    {kVoxPhone, LT::kVoxPhone, O, true, kNoModels, SA::kHandsfreeVox, SA::kHandsfreeVox, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVOXPhone)}},
    {kVoxSensitivity, LT::kVoxSensitivity, P, true, kNoModels, SA::kVoxSensitivity, SA::kVoxSensitivity, Added::kNone, Reload::kNo,
     {helpFor({0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
              HT::stringInformationVOXSensitivityForBrevisk, 2),
      helpFor({0x5622, 0x5623, 0x5624, 0x6400}, HT::stringInformationVOXSensitivityForQuindrel, 2),
      help(HT::stringInformationVOXSensitivity)}},
    {kVideoMicrophoneGain, LT::kVideoMicrophoneGain, P, true, kNoModels, SA::kVideoMicrophoneGain, SA::kVideoMicrophoneGain, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVideoMicrophoneGain)}},
    {kVideoMode, LT::kVideoMode, P, true, kNoModels, SA::kVideoMode, SA::kVideoMode, Added::kNone, Reload::kNo,
     {HelpClause{{}, below(2, 0), HT::stringInformationVideoMode, Fill::kNone, 2},
      HelpClause{{}, from(2, 0), HT::stringInformationVideoModeFrom2_0, Fill::kNone, 4}}},
    {kVideoResolution, LT::kVideoResolution, P, true, kNoModels, SA::kVideoResolution, SA::kVideoResolution, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVideoResolution)}},
    {kVideoTaggingInterval, LT::kVideoTaggingInterval, P, true, kNoModels, SA::kVideoTaggingInterval, SA::kVideoTaggingInterval, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVideoTaggingInterval)}},
    {kVoiceCommand, LT::kVoiceCommand, O, true, kNoModels, SA::kVoiceCommand, SA::kVoiceCommand, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVoiceCommand)}},
    {kVoicePrompt, LT::kVoicePrompt, O, true, kNoModels, SA::kVoicePrompt, SA::kVoicePrompt, Added::kNone, Reload::kNo,
     {help(HT::stringInformationVoicePrompt)}},
    {kVolume, LT::kVolume, P, false, kNoModels, SA::kVolume, SA::kVolume, Added::kNone, Reload::kNo, {}},
    {kWhiteLedAlwaysOn, LT::kWhiteLedAlwaysOn, O, true, kNoModels, SA::kLedControl, SA::kLedControl, Added::kNone, Reload::kNo,
     {help(HT::stringInformationLEDControl)}},
    {kRecordMusic, LT::kRecordMusic, O, false, kNoModels, SA::kSpeakerSoundRecordingMusic, SA::kSpeakerSoundRecordingMusic, Added::kRecordingSource, Reload::kNo, {}},
    {kRecordFmRadio, LT::kRecordFmRadio, O, false, kNoModels, SA::kSpeakerSoundRecordingFmRadio, SA::kSpeakerSoundRecordingFmRadio, Added::kRecordingSource, Reload::kNo, {}},
    {kRecordIntercom, LT::kRecordIntercom, O, false, kNoModels, SA::kSpeakerSoundRecordingIntercom, SA::kSpeakerSoundRecordingIntercom, Added::kRecordingSource, Reload::kNo, {}},
    {kRecordPhone, LT::kRecordPhone, O, false, kNoModels, SA::kSpeakerSoundRecordingPhone, SA::kSpeakerSoundRecordingPhone, Added::kRecordingSource, Reload::kNo, {}},
};
// clang-format on

consteval bool kindsInOrder() {
  // Checks that each entry sits at the index of its own kind and that every kind has an entry.
  // Reordering the table, or adding a RowKind without a matching entry, fails to compile.
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return std::size(kKinds) == static_cast<std::size_t>(kRowKindCount);
}
static_assert(kindsInOrder());

// Direct indexing by the enum value, which the static_assert above makes valid.
const KindSpec& specOf(RowKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

// The action the kind sends for the model, whether or not it stores anything.
SettingAction kindAction(const KindSpec& spec, int model) {
  // For example, the smart volume control row on model 0x3110, a member of kWemblorFamilyModels,
  // sends kAgcSensitivity; any other model sends kSmartVolumeControl.
  return listsModel(spec.actionModels, model) ? spec.actionForListed : spec.action;
}

// Fills the placeholders of a help text with titles in the display language. Both titles are
// looked up on every call, even when the fill needs neither.
std::string fillIn(std::string_view text, Fill fill, LT own, int language) {
  const std::string ownTitle = title(own, language);
  const std::string multitasking = title(LT::kAudioMultitaskingTm, language);
  switch (fill) {
    case Fill::kNone:
      return std::string(text);
    case Fill::kTitle:
      return ui_text::formatText(text, {ownTitle});
    case Fill::kTitleTwice:
      return ui_text::formatText(text, {ownTitle, ownTitle});
    case Fill::kMultitaskingTitle:
      return ui_text::formatText(text, {multitasking});
    case Fill::kMultitaskingTwice:
      return ui_text::formatText(text, {multitasking, multitasking});
    // When getTabText gives no text, an empty string fills the second placeholder.
    case Fill::kMultitaskingAndFmTab:
      return ui_text::formatText(
          text, {multitasking, std::string(getTabText(kTabFmRadio, false, language).value_or(""))});
  }
  // Reached only by a Fill value outside its enumerators.
  return std::string(text);
}

// Models that always get the RF equalizer help.
constexpr Models kRfEqualizerModels{0x3156, 0x3213, 0x3240};
// Models that always get the Dalmirt equalizer help.
constexpr Models kDalmirtEqualizerModels{0x3232, 0x3264};
// Models whose equalizer help depends on the selected speaker from firmware 1.1 on.
constexpr Models kSpeakerEqualizerModels{0x3132, 0x3134, 0x3210, 0x3212, 0x3216};

// The equalizer's help depends on the model, its firmware and the selected speakers.
RowHelp equalizerHelp(const Record& edited, const SheetInputs& in, int language) {
  const auto text = [language](HT entry) {
    return std::string(ui_text::helpText(entry, language));
  };
  // The size returned with the model-specific texts; the generic fallback returns kPlain.
  constexpr int kTall = 6;
  constexpr int kPlain = 4;
  if (listsModel(kRfEqualizerModels, in.model)) {
    return {text(HT::stringInformationAudioEqualizerRF), kTall};
  }
  if (listsModel(kDalmirtEqualizerModels, in.model) ||
      (in.model == 0x4210 && in.deviceInfoStatus == 1)) {
    return {text(HT::stringInformationAudioEqualizerDalmirt), kTall};
  }
  if (in.model == 0x3112) {
    // A speaker select of 1 gives the Dalmirt text, and any other value the standard text, both
    // with the tall size.
    return {text(GetBasicSettingGlimmarchSpeakerAccessorySelect(edited) == 1
                     ? HT::stringInformationAudioEqualizerDalmirt
                     : HT::stringInformationAudioEqualizer),
            kTall};
  }
  if (in.model == 0x3211 || (listsModel(kSpeakerEqualizerModels, in.model) &&
                             in.reference.compareVersionUpToMinorWithMajor(1, 1) >= 0)) {
    // A speaker type from 0 to 7 makes 1 the value to compare with, and any other type makes it 9.
    // For example, type 3 with a stored select of 1 gives the Dalmirt text.
    const int second = in.device50SpeakerType >= 0 && in.device50SpeakerType <= 7 ? 1 : 9;
    return {text(GetBasicSetting50SpeakerAccessorySelect(edited) == second
                     ? HT::stringInformationAudioEqualizerDalmirt
                     : HT::stringInformationAudioEqualizer),
            kTall};
  }
  // Every other model gets the general text with the plain size.
  return {text(HT::stringInformationAudioEqualizer), kPlain};
}

}  // namespace

CellKind cellKind(RowKind kind) {
  return specOf(kind).cell;
}

// False when no variant lists the model in its firmware range, whatever the list.
bool hasVariant(RowKind kind, int list, const SheetInputs& inputs) {
  return findVariant(kind, list, inputs) != nullptr;
}

// Returns no action when the model has no variant, or when setterClause finds no setter for the
// chosen action and model. sheetRow then shows the row as not enabled.
std::optional<SettingAction> rowAction(RowKind kind, int list, const SheetInputs& inputs) {
  if (!hasVariant(kind, list, inputs)) return std::nullopt;
  const SettingAction action = kindAction(specOf(kind), inputs.model);
  if (setterClause(action, inputs.model).setter == nullptr) return std::nullopt;
  return action;
}

SheetRow sheetRow(RowKind kind, int list, const Record& edited, const SheetInputs& inputs,
                  int language) {
  // Builds one displayed row. The title comes from kKinds, and the items, selection and
  // availability come from the variant chosen for this list.
  const KindSpec& spec = specOf(kind);
  SheetRow row;
  row.kind = kind;
  row.cell = spec.cell;
  row.title = title(spec.title, language);
  const Variant* variant = findVariant(kind, list, inputs);
  // With no variant the row shows only its title: information, items, selection and enabled are
  // not set here.
  if (variant == nullptr) {
    row.titleOnly = true;
    return row;
  }
  row.information = spec.information;
  row.items = itemsOf(variant->items, list, edited, inputs, language);
  // For pop-ups, the count of built items bounds the index, so a stored value beyond the list
  // selects nothing.
  const int itemCount = spec.cell == CellKind::kOnOff ? 2 : static_cast<int>(row.items.size());
  // The getter receives the model id, and only GM getters make use of it.
  row.selected = selectionOf(variant->shown, variant->value(edited, inputs.model), itemCount);
  // Both conditions must hold. For example, on a model whose audio source priority variant tests
  // audioOverlay, a stored overlay of 1 disables the row even though it has an action.
  row.enabled = rowAction(kind, list, inputs).has_value() &&
                (variant->available == nullptr || variant->available(edited, inputs, list));
  return row;
}

// Call this after the row's own value has been written into `edited`. It makes the kind's
// follow-on edits and returns whether the sheet should reload.
bool applyAddedSteps(RowKind kind, Record& edited, const SheetInputs& inputs) {
  const KindSpec& spec = specOf(kind);
  // The multitasking and HD follow-on edits apply only to kOskeltModels. A model such as 0x3110
  // still reloads after an HD intercom edit, but its multitasking value is left as is.
  const bool oskelt = listsModel(kOskeltModels, inputs.model);
  switch (spec.added) {
    case Added::kNone:
      break;
    case Added::kIntercomMultitasking:
      // Multitasking on clears both HD settings. The HD intercom and HD voice steps below clear
      // multitasking in turn, so at most one side stays on.
      if (oskelt && GetBasicSettingWEMBLORAudioOverlay(edited) == 1) {
        SetBasicSettingWEMBLORHDIntercom(edited, 0);
        SetBasicSettingOSKELTHDVoice(edited, 0);
      }
      break;
    case Added::kHdIntercom:
      if (oskelt && GetBasicSettingWEMBLORHDIntercom(edited) == 1) {
        SetBasicSettingWEMBLORAudioOverlay(edited, 0);
      }
      break;
    case Added::kHdVoice:
      if (oskelt && GetBasicSettingOSKELTHDVoice(edited) == 1) {
        SetBasicSettingWEMBLORAudioOverlay(edited, 0);
      }
      break;
    case Added::kSoundRecording:
      // The step runs when emptyCheckSpeakerSoundRecording reports true for the edited record. It
      // turns on music, FM radio and intercom; the phone source stays off.
      if (emptyCheckSpeakerSoundRecording(edited)) {
        setBasicSettingHALMUNCameraSpeakerSoundRecordingMusic(edited, 1);
        setBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio(edited, 1);
        setBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom(edited, 1);
      }
      break;
    case Added::kRecordingSource:
      // Returns directly and bypasses the reload rule: true only when recording was just turned
      // off because emptyCheckSpeakerSoundRecording reported true.
      if (emptyCheckSpeakerSoundRecording(edited)) {
        setBasicSettingHALMUNCameraSpeakerSoundRecording(edited, 0);
        return true;
      }
      return false;
  }
  switch (spec.reload) {
    case Reload::kNo:
      return false;
    case Reload::kYes:
      return true;
    case Reload::kUnlessEarlyOverlay:
      // Model 0x5410 with firmware below 1.1 does not reload; every other model, and 0x5410 from
      // 1.1 on, does.
      return !(inputs.model == 0x5410 &&
               inputs.reference.compareVersionUpToMinorWithMajor(1, 1) < 0);
  }
  // Reached only by a Reload value outside its enumerators.
  return false;
}

RowHelp rowHelp(RowKind kind, const Record& edited, const SheetInputs& inputs, int language) {
  const KindSpec& spec = specOf(kind);
  // The equalizer's empty help array would otherwise give no text.
  if (kind == kAudioEqualizer) return equalizerHelp(edited, inputs, language);
  for (const HelpClause& clause : spec.help) {
    if (!clause.text) continue;
    // A first entry of 0 means the clause lists no models and so matches every model.
    if (clause.models[0] != 0 && !listsModel(clause.models, inputs.model)) continue;
    // Clauses outside the reference data's firmware range are skipped. The video mode row picks
    // between its two texts this way.
    if (!clause.firmware.holds(inputs.reference)) continue;
    return {fillIn(ui_text::helpText(*clause.text, language), clause.fill, spec.title, language),
            clause.size};
  }
  // An empty RowHelp when no clause matches, as for the channel and volume rows, which have no
  // clauses.
  return {};
}

}  // namespace settings
