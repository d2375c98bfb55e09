// Factory defaults per model and firmware version.
#include "device_data/factory_defaults.h"

#include "device_data/device_data.h"
#include "device_data/versions.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace device_data {
namespace {

using Fm = FmDefaults;

// Short aliases keep each table row on one line. Each names the ArchivedSetting that applySetting
// turns into a setter through archivedSetting().
constexpr auto IV = ArchivedSetting::kIntercomVOX;
constexpr auto HV = ArchivedSetting::kHandsfreeVOX;
constexpr auto EDR = ArchivedSetting::kEdr;
constexpr auto VP = ArchivedSetting::kVoicePrompt;
constexpr auto PLC = ArchivedSetting::kPlc;
constexpr auto BR = ArchivedSetting::kBitpoolRate;
constexpr auto MB = ArchivedSetting::kMicrophoneBoost;
constexpr auto ST = ArchivedSetting::kSidetone;
constexpr auto ANC = ArchivedSetting::kAdvancedNoiseControl;
constexpr auto AGC = ArchivedSetting::kAutoGainControl;
constexpr auto AB = ArchivedSetting::kAudioBoost;
constexpr auto ASR = ArchivedSetting::kAutoStartRecording;
constexpr auto HDI = ArchivedSetting::kHdIntercom;
constexpr auto FSG = ArchivedSetting::kFmStationGuide;
constexpr auto HDV = ArchivedSetting::kHdVoice;
constexpr auto ASP = ArchivedSetting::kAudioSourcePriority;
constexpr auto AO = ArchivedSetting::kAudioOverlay;
constexpr auto AOO = ArchivedSetting::kAutoOnOff;
constexpr auto SNS = ArchivedSetting::kSmartNaviSystem;
constexpr auto RTG = ArchivedSetting::kRadioTransmitGain;
constexpr auto ACT = ArchivedSetting::kAudioChannelTimeout;

// Per applyWord, w0..w3 address basicSettingTOVASK words 0 to 3, vox0 the first VOX-sensitivity
// word and cam0 the first camera word. No row default reaches any other raw word, so those keep
// the 0 that initializeObjectWithDevice writes first.
constexpr auto w0 = DefaultWord::kW0;
constexpr auto w1 = DefaultWord::kW1;
constexpr auto w2 = DefaultWord::kW2;
constexpr auto w3 = DefaultWord::kW3;
constexpr auto vox0 = DefaultWord::kVox0;
constexpr auto cam0 = DefaultWord::kCam0;

// An empty band. With hasFrom and hasBelow both false, bandHolds accepts any version, so a kAny
// row matches on the model alone.
constexpr FirmwareBand kAny{};

// Builds a band field by field. fourPart defaults to false, so the bounds are compared with the
// major and minor passed to the lookup.
constexpr FirmwareBand band(bool has_from, BandVersion from, bool has_below, BandVersion below,
                            bool four_part = false) {
  FirmwareBand b;
  b.hasFrom = has_from;
  b.from = from;
  b.hasBelow = has_below;
  b.below = below;
  b.fourPart = four_part;
  return b;
}

constexpr FirmwareBand from(int major_version, int minor_version) {
  // An inclusive lower bound: from(1, 1) holds for 1.1 and every later version, since bandHolds
  // rejects only a negative comparison.
  return band(true, {major_version, minor_version}, false, {});
}

constexpr FirmwareBand below(int major_version, int minor_version) {
  // An exclusive upper bound: below(1, 1) holds for 1.0 but not for 1.1, since bandHolds requires
  // a negative comparison with the bound.
  return band(false, {}, true, {major_version, minor_version});
}

constexpr FirmwareBand between(int from_major, int from_minor, int below_major, int below_minor) {
  // Half-open: between(1, 2, 1, 5) holds from 1.2 up to but not including 1.5. The five rows of
  // 0x4210 chain such bands, so each of its versions falls into exactly one of them.
  return band(true, {from_major, from_minor}, true, {below_major, below_minor});
}

// Bands on the record's stored main firmware, all four numbers.
constexpr FirmwareBand fromStored(int major_version, int minor_version, int type, int secondary) {
  // Setting fourPart makes compareToBound ignore the major and minor passed to the lookup and
  // order the record's stored four numbers instead. 0x5510 and 0x5520 split their defaults this
  // way.
  return band(true, {major_version, minor_version, type, secondary}, false, {}, true);
}

constexpr FirmwareBand belowStored(int major_version, int minor_version, int type, int secondary) {
  // The exclusive counterpart. belowStored and fromStored with the same four numbers split a
  // model's versions into two rows with no gap and no overlap.
  return band(false, {}, true, {major_version, minor_version, type, secondary}, true);
}

// Copies the lists into the row's fixed slots; a list that does not fit stops the build.
constexpr FactoryDefaultsRow row(std::initializer_list<std::uint16_t> models, FirmwareBand band,
                                 std::initializer_list<SettingDefault> settings,
                                 std::initializer_list<WordDefault> words, FmDefaults fm) {
  // The models test equals models.size() > kMaxModelsPerRow. Inside kTable's constexpr initializer
  // a throw is not a constant expression, and that is what fails the build.
  if (models.size() >= kMaxModelsPerRow + 1 || settings.size() > kMaxSettingsPerRow ||
      words.size() > kMaxWordsPerRow) {
    throw std::length_error("factory defaults row too long");
  }
  FactoryDefaultsRow r;
  // The size checks above are what make these copies fit into the fixed slots.
  std::copy(models.begin(), models.end(), r.models.begin());
  r.band = band;
  std::copy(settings.begin(), settings.end(), r.settings.begin());
  // Only the settings need a count. holds() refuses model id 0 and applyWord does nothing for
  // kNone, which leaves unused model and word slots inert when they hold those values.
  r.settingCount = settings.size();
  std::copy(words.begin(), words.end(), r.words.begin());
  // A row carries one FM kind, which initializeObjectWithDevice applies after the row's settings
  // and words.
  r.fm = fm;
  return r;
}

// clang-format off
constexpr FactoryDefaultsRow kTable[] = {
    row({0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, kAny, {{HV, 1}, {EDR, 0}, {BR, 1}}, {}, Fm::kUnchanged),
    row({0x2020}, below(1, 1), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x2020}, from(1, 1), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}, {ANC, 0}}, {}, Fm::kUnchanged),
    row({0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, kAny, {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xED21}, {w3, 0x0002}}, Fm::kStandard),
    row({0x3030, 0x3032, 0x3040, 0x3050, 0x3060}, kAny, {{VP, 0}, {ANC, 0}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x3070}, kAny, {{VP, 0}, {ST, 0}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x3080}, kAny, {{VP, 0}, {ST, 0}}, {}, Fm::kStandard),
    row({0x3110, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330}, kAny, {}, {{w0, 0x1C21}, {w1, 0x0583}}, Fm::kStandard),
    row({0x3112, 0x3114}, kAny, {}, {{w0, 0x1C21}, {w1, 0x0583}, {w2, 0x0066}}, Fm::kStandard),
    row({0x3140}, kAny, {}, {{w0, 0x1821}, {w1, 0x0583}}, Fm::kStandard),
    row({0x3142}, kAny, {}, {{w0, 0x1D21}, {w1, 0x0183}}, Fm::kStandard),
    row({0x3150}, kAny, {}, {{w0, 0x1C21}}, Fm::kStandard),
    row({0x3300, 0x3340}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 1}, {ASP, 0}, {AO, 0}}, {}, Fm::kUnchanged),
    row({0x3500, 0x3540, 0x3570}, kAny, {}, {{w0, 0x0001}}, Fm::kUnchanged),
    row({0x3560}, kAny, {}, {{w0, 0x0001}, {w1, 0x000A}}, Fm::kUnchanged),
    row({0x4021, 0x6430}, kAny, {{HV, 1}}, {}, Fm::kUnchanged),
    row({0x4040}, kAny, {{ST, 0}}, {}, Fm::kUnchanged),
    row({0x4110, 0x4111, 0x4112, 0x4113}, kAny, {{EDR, 0}, {BR, 1}}, {}, Fm::kUnchanged),
    row({0x4120}, kAny, {{EDR, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AGC, 0}}, {}, Fm::kUnchanged),
    row({0x4210}, below(1, 1), {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xEC00}}, Fm::kStandard),
    row({0x4210}, between(1, 1, 1, 2), {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xEC00}, {w3, 0x0003}}, Fm::kStandardRegion1),
    row({0x4210}, between(1, 2, 1, 5), {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xED80}, {w3, 0x0003}}, Fm::kStandardRegion1),
    row({0x4210}, between(1, 5, 1, 6), {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xEDA0}, {w3, 0x0003}}, Fm::kStandardRegion1),
    row({0x4210}, from(1, 6), {}, {{w0, 0x0005}, {w1, 0x0003}, {w2, 0xED20}, {w3, 0x0002}}, Fm::kStandardRegion1),
    row({0x4D05, 0x4D35, 0x4D55}, below(1, 2), {{HV, 1}, {EDR, 0}, {PLC, 1}}, {}, Fm::kUnchanged),
    row({0x4D05, 0x4D35, 0x4D55}, between(1, 2, 2, 0), {{HV, 1}, {EDR, 0}, {BR, 1}}, {}, Fm::kUnchanged),
    row({0x4D05, 0x4D35, 0x4D55}, from(2, 0), {{HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x4D06, 0x4D16, 0x4D86}, kAny, {}, {}, Fm::kStandard),
    row({0x4D10, 0x4D30, 0x4D40}, below(4, 0), {{IV, 0}, {HV, 0}, {EDR, 0}}, {}, Fm::kUnchanged),
    row({0x4D10, 0x4D30, 0x4D40}, between(4, 0, 4, 1), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}}, {}, Fm::kUnchanged),
    row({0x4D10, 0x4D30, 0x4D40}, between(4, 1, 4, 2), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}, {BR, 1}, {MB, 1}}, {}, Fm::kUnchanged),
    row({0x4D10, 0x4D30, 0x4D40}, between(4, 2, 5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {MB, 1}}, {}, Fm::kUnchanged),
    row({0x4D10, 0x4D30, 0x4D40}, from(5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {MB, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x4D15, 0x4D45, 0x4D65}, below(1, 2), {{HV, 1}, {EDR, 0}, {PLC, 1}}, {}, Fm::kStandard),
    row({0x4D15, 0x4D45, 0x4D65}, between(1, 2, 2, 0), {{HV, 1}, {EDR, 0}, {BR, 1}}, {}, Fm::kStandard),
    row({0x4D15, 0x4D45, 0x4D65}, from(2, 0), {{HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kStandard),
    row({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}, below(4, 0), {{IV, 0}, {HV, 0}, {EDR, 0}}, {}, Fm::kUnchanged),
    row({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}, between(4, 0, 4, 1), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}}, {}, Fm::kUnchanged),
    row({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}, between(4, 1, 4, 2), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}, {BR, 1}}, {}, Fm::kUnchanged),
    row({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}, between(4, 2, 5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}}, {}, Fm::kUnchanged),
    row({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}, from(5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x4D21}, kAny, {{ST, 1}}, {}, Fm::kUnchanged),
    row({0x4D75, 0x5011}, kAny, {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x4D85}, kAny, {{HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kStandard),
    row({0x5040, 0x5050}, below(4, 0), {{IV, 0}, {HV, 0}, {EDR, 0}}, {}, Fm::kStandard),
    row({0x5040, 0x5050}, between(4, 0, 4, 1), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}}, {}, Fm::kStandard),
    row({0x5040, 0x5050}, between(4, 1, 4, 2), {{IV, 0}, {HV, 1}, {EDR, 0}, {PLC, 1}, {BR, 1}}, {}, Fm::kStandard),
    row({0x5040, 0x5050}, between(4, 2, 5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}}, {}, Fm::kStandard),
    row({0x5040, 0x5050}, from(5, 0), {{IV, 0}, {HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kStandard),
    row({0x5210}, kAny, {{RTG, 15}, {ACT, 5}}, {}, Fm::kUnchanged),
    row({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 1}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5510}, belowStored(1, 0, 2, 3), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 0}}, {{cam0, 0x07C0}}, Fm::kStandard),
    row({0x5510}, fromStored(1, 0, 2, 3), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}}, {{cam0, 0x07C0}}, Fm::kStandard),
    row({0x5520}, belowStored(1, 0, 2, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 0}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5520}, fromStored(1, 0, 2, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5522, 0x5536}, kAny, {{VP, 0}, {BR, 1}, {ANC, 0}, {AB, 0}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x5524}, below(2, 0), {{VP, 0}, {BR, 1}, {ANC, 0}, {AB, 0}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x5524}, from(2, 0), {{VP, 0}, {ANC, 0}, {AB, 0}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5526}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5530}, below(1, 4), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x5530}, between(1, 4, 2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}}, {}, Fm::kStandard),
    row({0x5530}, from(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5532}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}}, {}, Fm::kStandard),
    row({0x5534, 0x5590}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 1}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5550}, below(2, 0), {{VP, 0}, {BR, 1}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x5550}, from(2, 0), {{VP, 0}, {ANC, 0}, {AB, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5560, 0x5562}, kAny, {{FSG, 1}}, {}, Fm::kStandard),
    row({0x5570}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5576}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 0}, {ASR, 0}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5580}, below(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x5580}, from(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, below(1, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 0}}, {}, Fm::kStandard),
    row({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, between(1, 1, 2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, from(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x5622, 0x5624}, below(1, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x5622, 0x5624}, between(1, 1, 2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {{vox0, 0x0002}}, Fm::kStandard),
    row({0x5622, 0x5624}, from(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0002}}, Fm::kStandard),
    row({0x5623}, below(1, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x5623}, from(1, 1), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0002}}, Fm::kStandard),
    row({0x5710}, below(1, 2), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x5710}, from(1, 2), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x5720}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x5910, 0x5920}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}}, {}, Fm::kStandard),
    row({0x6000}, kAny, {{HV, 1}, {EDR, 0}, {BR, 1}, {ST, 0}}, {}, Fm::kUnchanged),
    row({0x6010, 0x6012}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {SNS, 0}}, {{w2, 0x0068}, {vox0, 0x0002}}, Fm::kSixPresets),
    row({0x6014, 0x6016, 0x6018, 0x6026}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {SNS, 0}}, {{w2, 0x006B}, {vox0, 0x0002}}, Fm::kSixPresets),
    row({0x6020, 0x6022, 0x6024}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {SNS, 0}}, {{vox0, 0x0002}}, Fm::kUnchanged),
    row({0x6028, 0x6030, 0x6032}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {AO, 0}, {AOO, 1}, {SNS, 0}}, {{w2, 0x006B}, {vox0, 0x0002}}, Fm::kSixPresets),
    row({0x6034}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {AO, 0}, {AOO, 1}, {SNS, 0}}, {{w2, 0x0068}, {vox0, 0x0002}}, Fm::kSixPresets),
    row({0x6036}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {AO, 0}, {AOO, 1}, {SNS, 0}}, {{w2, 0x0063}, {vox0, 0x0002}}, Fm::kSixPresets),
    row({0x6110, 0x6111, 0x6120, 0x6121}, kAny, {{EDR, 0}, {BR, 1}, {ST, 0}, {ANC, 0}}, {}, Fm::kUnchanged),
    row({0x6112}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x6114}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ST, 0}, {ANC, 0}, {AB, 1}, {FSG, 1}}, {{vox0, 0x0003}}, Fm::kStandard),
    row({0x6210}, below(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {BR, 1}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}}, {}, Fm::kStandard),
    row({0x6210}, from(2, 0), {{IV, 0}, {HV, 1}, {VP, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {}, Fm::kStandard),
    row({0x6310}, kAny, {{VP, 0}}, {}, Fm::kUnchanged),
    row({0x6320, 0x6330, 0x6335}, kAny, {{HV, 1}, {VP, 0}, {ANC, 0}, {HDI, 1}, {HDV, 1}}, {}, Fm::kUnchanged),
    row({0x6400}, kAny, {{IV, 0}, {HV, 1}, {VP, 0}, {ANC, 0}, {AB, 1}, {HDI, 1}, {FSG, 1}, {HDV, 0}, {ASP, 0}, {AO, 0}}, {{vox0, 0x0002}}, Fm::kStandard),
    row({0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, kAny, {{HV, 1}, {EDR, 0}}, {}, Fm::kUnchanged),
    row({0x6500, 0x6510}, kAny, {}, {{w0, 0x1C21}, {w1, 0x1980}}, Fm::kStandard),
    row({0x6800, 0x6801, 0x6802, 0x6803}, kAny, {}, {{w0, 0x0003}, {w1, 0x2200}}, Fm::kUnchanged),
};
// clang-format on

void applySetting(ORVABluetoothDeviceData& data, const SettingDefault& d) {
  (data.*archivedSetting(d.setting).set)(d.value);
}

// Each tag writes exactly one word through the bounds-checked setters. kNone writes nothing, so a
// row's unused word slots have no effect.
void applyWord(ORVABluetoothDeviceData& data, const WordDefault& d) {
  switch (d.word) {
    case DefaultWord::kNone:
      break;
    case DefaultWord::kW0:
      data.setBasicSetting20At(0, d.value);
      break;
    case DefaultWord::kW1:
      data.setBasicSetting20At(1, d.value);
      break;
    case DefaultWord::kW2:
      data.setBasicSetting20At(2, d.value);
      break;
    case DefaultWord::kW3:
      data.setBasicSetting20At(3, d.value);
      break;
    case DefaultWord::kVox0:
      data.setBasicSettingDOVRINVOXSensitivity(0, d.value);
      break;
    case DefaultWord::kCam0:
      data.setBasicSettingHALMUNCamera(0, d.value);
      break;
  }
}

void applyFm(ORVABluetoothDeviceData& data, FmDefaults fm) {
  // kUnchanged leaves the whole FM block as it was before the row was applied, magic code
  // included.
  if (fm == FmDefaults::kUnchanged) return;
  // Region 1 is set only for kStandardRegion1, which only 0x4210 from 1.1 uses; this matches the
  // rule in initializeSecondObjectWithDevice. The other FM kinds set region 0.
  data.setFmRadioRegion(fm == FmDefaults::kStandardRegion1 ? 1 : 0);
  // Every FM kind except kUnchanged writes the marker word. initializeSecondObjectWithDevice does
  // not.
  data.setFmRadioMagicCode(kFmMagicCode);
  data.setFmRadioCurrentFrequency(0);
  data.setFmRadioCurrentPreset(0);
  // The preset count comes from the row, not from the record's model. Example: kSixPresets clears
  // presets 0..5, leaves 6..9 untouched and turns RDS on; every other kind clears all ten and
  // turns RDS off.
  const int presets = fm == FmDefaults::kSixPresets ? kSixPresetCount : kFmPresetCount;
  for (int i = 0; i < presets; ++i) data.setFmRadioPresetsAt(i, 0);
  data.setFmRadioRDS(fm == FmDefaults::kSixPresets ? 1 : 0);
}

// Order of a version against a band bound: negative when older than the bound.
int compareToBound(const FirmwareBand& band, const BandVersion& bound, int major_version,
                   int minor_version, const BandVersion& stored) {
  // With fourPart, the lookup's major and minor are ignored and the record's stored four numbers
  // are ordered against all four of the bound's.
  if (band.fourPart) {
    return compareVersionMajor(stored.versionMajor, stored.versionMinor, stored.secondaryType,
                               stored.secondaryVersion, bound.versionMajor, bound.versionMinor,
                               bound.secondaryType, bound.secondaryVersion);
  }
  // Example: with the two-part band from(2, 0), a lookup for 1.9 orders negative and fails the
  // lower bound, whatever the stored secondary numbers are.
  return compareVersionUpToMinorMajor(major_version, minor_version, bound.versionMajor,
                                      bound.versionMinor);
}

}  // namespace

bool FactoryDefaultsRow::holds(int modelId) const {
  // Model id 0, the id of a new record, never matches any row, even if a row's unused slots hold
  // 0.
  if (modelId == 0) return false;
  return std::find(models.begin(), models.end(), modelId) != models.end();
}

std::span<const FactoryDefaultsRow> factoryDefaultsTable() {
  // A view over the constant table. It stays valid for the whole program because kTable has static
  // storage.
  return kTable;
}

bool bandHolds(const FirmwareBand& band, int major_version, int minor_version,
               const BandVersion& stored) {
  // Worked example for between(4, 1, 4, 2): version 4.1 compares 0 with the lower bound and
  // passes, then negative with the upper bound, so it holds. Version 4.2 compares 0 with the upper
  // bound and fails.
  if (band.hasFrom && compareToBound(band, band.from, major_version, minor_version, stored) < 0) {
    return false;
  }
  // An absent upper bound passes at once; an absent lower bound was skipped above.
  return !band.hasBelow ||
         compareToBound(band, band.below, major_version, minor_version, stored) < 0;
}

const FactoryDefaultsRow* findFactoryDefaultsRow(int modelId, int major_version, int minor_version,
                                                 const BandVersion& stored) {
  // Returns the first matching row in table order, so when rows of one model overlap, the earlier
  // row wins. Example: 0x4210 at 1.3 fails below(1, 1) and between(1, 1, 1, 2), then matches
  // between(1, 2, 1, 5), which gives word 2 the value 0xED80 and FM region 1.
  for (const FactoryDefaultsRow& r : kTable) {
    // holds() is tested first, so the band comparison runs only for rows of the right model.
    if (r.holds(modelId) && bandHolds(r.band, major_version, minor_version, stored)) return &r;
  }
  // No row covers this model and version; the caller then applies nothing.
  return nullptr;
}

void ORVABluetoothDeviceData::initializeObjectWithDevice(int modelId, int major_version,
                                                         int minor_version) {
  // The 18 raw words are cleared before the lookup, so a model without a row, or a row that names
  // fewer words, leaves zeros in them.
  basicSettingTOVASK_.fill(0);
  basicSettingDOVRINVOXSensitivity_.fill(0);
  basicSettingHURROWSmartVolumeControl_.fill(0);
  basicSettingHALMUNCamera_.fill(0);
  // Four-part bands look at this record's stored main version, while two-part bands use the
  // arguments. defaultsOf copies the source first, so both come from the same record.
  const BandVersion stored{deviceVersionMajor_, deviceVersionMinor_, deviceSecondaryVersionType_,
                           deviceSecondaryVersion_};
  if (const FactoryDefaultsRow* r =
          findFactoryDefaultsRow(modelId, major_version, minor_version, stored)) {
    // Settings are applied in row order through the setters of archivedSetting. Only the first
    // settingCount slots are used, unlike the word loop below, which walks every slot.
    for (const SettingDefault& s : std::span(r->settings).first(r->settingCount)) {
      applySetting(*this, s);
    }
    for (const WordDefault& w : r->words) applyWord(*this, w);
    // Only a matched row touches the FM block. initializeSecondObjectWithDevice is the separate
    // path that resets the FM block alone.
    applyFm(*this, r->fm);
  }
  // Runs whether or not a row was found, so even an unknown model ends with three empty speed-dial
  // entries.
  initializeSpeedDialObjectWithDevice(modelId, major_version, minor_version);
}

void ORVABluetoothDeviceData::initializeSecondObjectWithDevice(int modelId, int major_version,
                                                               int minor_version) {
  // 0x4210 is the only model whose FM region default here depends on its firmware.
  constexpr int kRegion1Model = 0x4210;
  // Example: 0x4210 at 1.0 compares negative with 1.1 and gets region 0, while at 1.1 or 1.6 it
  // gets region 1. Any other model gets 0 at every version.
  const bool region1 = modelId == kRegion1Model &&
                       compareVersionUpToMinorMajor(major_version, minor_version, 1, 1) >= 0;
  setFmRadioRegion(region1 ? 1 : 0);
  // The count follows the record's stored model, not the modelId argument, so for a six-preset
  // model presets 6..9 keep their values. Unlike applyFm, this leaves the magic code, frequency
  // and current preset untouched.
  for (int i = 0; i < fmRadioPresetCount(); ++i) setFmRadioPresetsAt(i, 0);
  setFmRadioRDS(0);
}

void ORVABluetoothDeviceData::initializeSpeedDialObjectWithDevice(int /*modelId*/,
                                                                  int /*major_version*/,
                                                                  int /*minor_version*/) {
  // The arguments are unused. std::string() converts to a present but empty Text, so the entries
  // become empty rather than absent.
  for (int i = 0; i < kSpeedDialCount; ++i) setSpeedDialAt(i, std::string());
}

}  // namespace device_data
