/*
 * Holds the per-model tables behind the basic settings rules and the three functions that read
 * them. A model is found by searching each row's list in order, and the first row that lists it
 * decides. A row with a firmware threshold switches to its second set once the recognized record's
 * firmware reaches it. basicSavedValues picks SavedValue bits, basicSettingsChanged tests each set
 * bit through differs, and adjustBasicDefaults copies kept raw words from the recognized record
 * before applying forced setters.
 */
#include "pages/settings/basic_settings_rules.h"

#include "device_data/setting_words.h"
#include "pages/settings/firmware_range.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace settings {
namespace {

// A firmware threshold (major, minor); {0, 0} means none.
struct Threshold {
  int major = 0;
  int minor = 0;

  // Only the all-zero pair counts as no threshold, so reachedBy is false for every row that leaves
  // it out, and such rows always use their first set.
  bool none() const { return major == 0 && minor == 0; }
  // The recorded main firmware is this version or later.
  bool reachedBy(const Record& record) const {
    return !none() && record.compareVersionUpToMinorWithMajor(major, minor) >= 0;
  }
};

// ---- What a save writes ------------------------------------------------------------------------

constexpr std::uint16_t kCsrVoxKeys[] = {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020,
                                         0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
constexpr std::uint16_t kCsrSettingsWord[] = {
    0x6000, 0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020,
    0x4021, 0x4030, 0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D15,
    0x4D21, 0x4D35, 0x4D45, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5011, 0x6110, 0x6111,
    0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
constexpr std::uint16_t kCsrGainTimeout[] = {0x5210};

constexpr std::uint16_t kRawWordModels[] = {
    0x2030, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x3150, 0x4D06,
    0x4D16, 0x4D86, 0x6500, 0x6510, 0x6800, 0x6801, 0x6802, 0x6803, 0x3500, 0x3540, 0x3560,
    0x3570, 0x3310, 0x3330, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128,
    0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156, 0x3170, 0x3210,
    0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320};
constexpr std::uint16_t kSettings40Models[] = {
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5530, 0x5532, 0x5550, 0x5710, 0x5522, 0x5524,
    0x5536, 0x5560, 0x5562, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x6210, 0x5910, 0x5920};
constexpr std::uint16_t kSettings40RawModels[] = {0x3070, 0x3080, 0x3300, 0x3340, 0x4023,
                                                  0x4050, 0x5534, 0x5564, 0x5570, 0x5580,
                                                  0x5590, 0x6310, 0x6320, 0x6330, 0x6335};
constexpr std::uint16_t kSmartVoxRawModels[] = {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434};
constexpr std::uint16_t kVoxRawModels[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                           0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
constexpr std::uint16_t kVoxModels[] = {0x5520, 0x5526, 0x5720, 0x6112, 0x6114,
                                        0x6400, 0x6020, 0x6022, 0x6024};
constexpr std::uint16_t kVoxSmartModels[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420};
constexpr std::uint16_t kCameraModels[] = {0x5510};
constexpr std::uint16_t kSecondWordModels[] = {0x5576};
constexpr std::uint16_t kLaterVoxModels[] = {0x5623};
constexpr std::uint16_t kLaterVoxSmartModels[] = {0x5622, 0x5624};

// One row of kSavedValues; valuesFromThreshold replaces values once the recognized firmware
// reaches threshold.
struct SavedValuesRow {
  std::span<const std::uint16_t> models;
  unsigned values;  // below the threshold, or always without one
  Threshold threshold{};
  unsigned valuesFromThreshold = 0;
};

constexpr unsigned kS40 = kSavedSettings40;
constexpr unsigned kRaw = kSavedRawWords;
constexpr unsigned kVox = kSavedVoxSensitivity;
constexpr unsigned kSmart = kSavedSmartVolume;

// Searched in order, so a model put into two lists takes the earlier row. Example: 0x5622 below
// firmware 1.1 yields kS40 | kSmart (0b1001), and from 1.1 it also gets kVox (0b1101); a CSR
// VOX-key model drops the VOX/EDR bit for the settings word alone at 4.0.
constexpr SavedValuesRow kSavedValues[] = {
    {kCsrVoxKeys, kSavedVoxAndEdr, {4, 0}, kS40},
    {kCsrSettingsWord, kS40},
    {kCsrGainTimeout, kSavedGainAndTimeout},
    {kRawWordModels, kRaw},
    {kSettings40Models, kS40},
    {kSettings40RawModels, kS40 | kRaw},
    {kSmartVoxRawModels, kS40 | kRaw | kVox | kSmart},
    {kVoxRawModels, kS40 | kRaw | kVox},
    {kVoxModels, kS40 | kVox},
    {kVoxSmartModels, kS40 | kVox | kSmart},
    {kCameraModels, kS40 | kSavedCameraWords},
    {kSecondWordModels, kS40 | kSavedSettings40Second},
    {kLaterVoxModels, kS40, {1, 1}, kS40 | kVox},
    {kLaterVoxSmartModels, kS40 | kSmart, {1, 1}, kS40 | kSmart | kVox},
};

// Compares the one value named by a single SavedValue bit; a combined or unknown bit falls to
// default and counts as unchanged, so callers pass bits one at a time.
bool differs(unsigned value, const Record& current, const Record& reference) {
  switch (value) {
    case kSavedSettings40:
      // Only the low 16 bits are compared, so higher bits of getSettings40 never count as a
      // change.
      return (device_data::getSettings40(current) & 0xFFFF) !=
             (device_data::getSettings40(reference) & 0xFFFF);
    case kSavedRawWords:
      return current.compareBasicSettingTOVASKWith(reference) != 0;
    case kSavedVoxSensitivity:
      return current.compareBasicSettingDOVRINVOXSensitivityWith(reference) != 0;
    case kSavedSmartVolume:
      return current.compareBasicSettingHURROWSmartVolumeControlWith(reference) != 0;
    case kSavedCameraWords:
      return current.compareBasicSettingHALMUNCameraWith(reference) != 0;
    case kSavedSettings40Second:
      return device_data::getSettings40Second(current) !=
             device_data::getSettings40Second(reference);
    case kSavedVoxAndEdr:
      return current.intercomVOX() != reference.intercomVOX() ||
             current.handsfreeVOX() != reference.handsfreeVOX() || current.edr() != reference.edr();
    case kSavedGainAndTimeout:
      return current.radioTransmitGain() != reference.radioTransmitGain() ||
             current.audioChannelTimeout() != reference.audioChannelTimeout();
    default:
      return false;
  }
}

// ---- Defaults adjusted to the unit -------------------------------------------------------------

using Setter = void (*)(Record&, int);

// A default-constructed entry has a null setter and marks the end of a ForcedValues list.
struct Forced {
  Setter setter = nullptr;
  int value = 0;
};

// The kFourD row fills all four entries, so its list has no null end and the loop stops at the
// array's end.
constexpr std::size_t kMaxForced = 4;
using ForcedValues = std::array<Forced, kMaxForced>;  // ends at the first empty setter

// Raw words as a set: bit n for word n.
constexpr unsigned words(std::initializer_list<int> list) {
  unsigned set = 0;
  for (int word : list) set |= 1u << word;
  return set;
}

// As with SavedValuesRow, the FromThreshold fields replace the first pair once the recognized
// firmware reaches threshold.
struct DefaultsRow {
  std::span<const std::uint16_t> models;
  // Below the threshold (or always, without one): the raw words kept and the values forced.
  unsigned keptWords = 0;
  ForcedValues forced{};
  Threshold threshold{};
  unsigned keptWordsFromThreshold = 0;
  ForcedValues forcedFromThreshold{};
};

constexpr std::uint16_t kMeshChannel[] = {0x3128};
constexpr std::uint16_t kVoiceEqualizerTwoWords[] = {0x3132, 0x3134, 0x3210, 0x3211, 0x3212,
                                                     0x3216, 0x3232, 0x3260, 0x3264};
constexpr std::uint16_t kVoiceEqualizer[] = {0x3148, 0x3156, 0x3170, 0x3213,
                                             0x3240, 0x3310, 0x3320, 0x3330};
constexpr std::uint16_t kLaterEqualizer[] = {0x3110};
constexpr std::uint16_t kAccessoryEqualizer[] = {0x3146};
constexpr std::uint16_t kWordThree[] = {0x3116, 0x3118, 0x3124, 0x3126,
                                        0x3140, 0x3142, 0x3144, 0x3152};
constexpr std::uint16_t kLaterAccessoryEqualizer[] = {0x3112, 0x3114};
constexpr std::uint16_t kFourD[] = {0x4D06, 0x4D16, 0x4D86};
constexpr std::uint16_t kWordOneEqualizer[] = {0x3070, 0x3080, 0x3300, 0x3340, 0x4023,
                                               0x5424, 0x5428, 0x5430, 0x5432, 0x5434,
                                               0x5534, 0x5570, 0x5580, 0x5590, 0x6310};
constexpr std::uint16_t kWordOne[] = {0x3150, 0x6320, 0x6330, 0x6335};
constexpr std::uint16_t kWordFour[] = {0x4210};
constexpr std::uint16_t kWordTwo[] = {0x6800, 0x6801, 0x6802, 0x6803};

using namespace device_data;

// Two entries each; the two left empty end the list.
constexpr ForcedValues kVoiceAndEqualizer{
    {{&SetBasicSettingOSKELTHDVoice, 1}, {&SetBasicSetting50Equalizer, 0}}};
constexpr ForcedValues kAccessoryAndEqualizer{
    {{&SetBasicSettingWEMBLORHDSpeakerAccessory, 0}, {&SetBasicSetting30Equalizer, 0}}};

// Example: 0x3110 below firmware 3.1 keeps raw word 3 and forces nothing, and from 3.1 it also
// sets the 30 equalizer to 0. 0x3112 below 3.0 keeps no word and forces nothing, leaving the
// defaults as they came.
constexpr DefaultsRow kDefaultsRows[] = {
    {kMeshChannel, words({3}), {{{&SetBasicSettingOBREVANPirrowMeshPublicChannel, 1}}}},
    {kVoiceEqualizerTwoWords, words({3, 4}), kVoiceAndEqualizer},
    {kVoiceEqualizer, words({3}), kVoiceAndEqualizer},
    {kLaterEqualizer, words({3}), {}, {3, 1}, words({3}), {{{&SetBasicSetting30Equalizer, 0}}}},
    {kAccessoryEqualizer, words({3}), kAccessoryAndEqualizer},
    {kWordThree, words({3})},
    {kLaterAccessoryEqualizer, 0, {}, {3, 0}, words({3}), kAccessoryAndEqualizer},
    {kFourD,
     words({0, 1}),
     {{{&SetBasicSettingWEMBLORVOXPhone, 1},
       {&SetBasicSettingEDR, 0},
       {&SetBasicSettingWEMBLORHighQulityA2DP, 1},
       {&SetBasicSettingWEMBLORSidetone, 0}}}},
    {kWordOneEqualizer, words({1}), {{{&SetBasicSettingLUNVIKEqualizer, 0}}}},
    {kWordOne, words({1})},
    {kWordFour, words({4})},
    {kWordTwo, words({2})},
};

}  // namespace

// These are the same arrays that head kSavedValues, so editing one also changes what the save
// compares and writes for those models.
const ModelList kCsrVoxKeyModels = kCsrVoxKeys;
const ModelList kCsrSettingsWordModels = kCsrSettingsWord;
const ModelList kCsrGainTimeoutModels = kCsrGainTimeout;

// An unlisted model gets 0, which means nothing is compared.
unsigned basicSavedValues(int model, const Record& reference) {
  for (const SavedValuesRow& row : kSavedValues) {
    if (!inList(row.models, model)) continue;
    return row.threshold.reachedBy(reference) ? row.valuesFromThreshold : row.values;
  }
  return 0;
}

bool basicSettingsChanged(int model, const Record& current, const Record& reference) {
  const unsigned values = basicSavedValues(model, reference);
  // Walks single bits from the lowest up to the highest one in values; e.g. values 5 tests 1 and
  // 4, skips 2 and stops at 8. The value != 0 test ends the loop if the shift runs out of bits.
  for (unsigned value = 1; value != 0 && value <= values; value <<= 1) {
    if ((values & value) != 0 && differs(value, current, reference)) return true;
  }
  return false;
}

// Only the first row listing the model is applied; an unlisted model leaves defaults untouched.
void adjustBasicDefaults(int model, const Record& reference, Record& defaults) {
  for (const DefaultsRow& row : kDefaultsRows) {
    if (!inList(row.models, model)) continue;
    const bool later = row.threshold.reachedBy(reference);
    const unsigned kept = later ? row.keptWordsFromThreshold : row.keptWords;
    // Bits at or above kBasicSettingWordCount are never read.
    for (int word = 0; word < device_data::kBasicSettingWordCount; ++word) {
      if ((kept & (1u << word)) != 0) {
        defaults.setBasicSetting20At(word, reference.basicSettingTOVASK(word));
      }
    }
    // Forced values are set after the copy, so a setter that touches a kept word has the last say.
    for (const Forced& forced : later ? row.forcedFromThreshold : row.forced) {
      if (forced.setter == nullptr) break;
      forced.setter(defaults, forced.value);
    }
    return;
  }
}

}  // namespace settings
