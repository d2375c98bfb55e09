/*
 * Reads and writes the packed setting fields of an ORVABluetoothDeviceData record, and packs and
 * unpacks its 16-bit settings word. getField and setField take a BitField description: wordOf and
 * storeWord pick a word of basicSettingTOVASK or of the camera words, patternOf and storePattern
 * cut the field's bits out under its mask or splice them in, and readField applies the kNumber
 * read range. The unit-language, microphone-gain and video-mode accessors use the same pattern
 * helpers with their own value rules. The second half maps each bit of the settings word to a
 * SettingsWordField through the model sets; getSettings40 and setSettings40 reach every field
 * through the archived-setting table's getter and setter pointers.
 */
#include "device_data/setting_words.h"

#include <algorithm>
#include <array>

#include "device_data/debug_log.h"

namespace device_data {
namespace {

unsigned wordOf(const ORVABluetoothDeviceData& record, WordGroup group, int word) {
  // The signed word is turned into unsigned so that masking and shifting work on its bit pattern;
  // a stored -1, for example, reads as 0xFFFFFFFF.
  const int value = group == WordGroup::kSetting ? record.basicSettingTOVASK(word)
                                                 : record.basicSettingHALMUNCameraAt(word);
  return static_cast<unsigned>(value);
}

void storeWord(ORVABluetoothDeviceData& record, WordGroup group, int word, unsigned value) {
  if (group == WordGroup::kSetting) {
    // Only the word named by `word` is replaced; the caller has already merged the bits it keeps.
    record.setBasicSetting20At(word, static_cast<int>(value));
  } else {
    record.setBasicSettingHALMUNCamera(word, static_cast<int>(value));
  }
}

// The field's bits, shifted down.
int patternOf(const ORVABluetoothDeviceData& record, const BitField& field) {
  // Example with kMicGain (word 2, shift 5, width 3): the mask is 0xE0, so a word of 0xA0 gives
  // (0xA0 & 0xE0) >> 5 = 5.
  return static_cast<int>((wordOf(record, field.group, field.word) & field.mask()) >> field.shift);
}

// Writes `pattern` (its low `width` bits) into the field; the word's other bits stay.
void storePattern(ORVABluetoothDeviceData& record, const BitField& field, int pattern) {
  const unsigned word = wordOf(record, field.group, field.word);
  // Masking after the shift drops the pattern's bits above `width`: writing 17 into a 4-bit field
  // at shift 0 stores 1.
  const unsigned bits = (static_cast<unsigned>(pattern) << field.shift) & field.mask();
  // The field's old bits are cleared before the new ones are ORed in, so a 1 that is no longer
  // wanted cannot survive.
  storeWord(record, field.group, field.word, (word & ~field.mask()) | bits);
}

int readField(const ORVABluetoothDeviceData& record, const BitField& field) {
  const int pattern = patternOf(record, field);
  if (field.kind != FieldKind::kNumber) return pattern;
  // Only kNumber fields are range-checked on reading. With cameraNumber (readLow 0, readHigh 2,
  // readOther 0), pattern 3 reads as 0.
  return pattern >= field.readLow && pattern <= field.readHigh ? pattern : field.readOther;
}

// Language pack type 0 of these models leaves out one language: unit-language values of 6 and
// above are stored one higher.
bool shiftsUnitLanguage(const ORVABluetoothDeviceData& record, int model,
                        std::initializer_list<int> models) {
  // Both conditions are needed: a listed model with another language pack type, or an unlisted
  // model with type 0, keeps the plain numbering.
  return record.devicelanguagePackType() == 0 &&
         std::find(models.begin(), models.end(), model) != models.end();
}

// The LUNVIK unit language sits in w1 bits 0-3; the Belvorsk and IVLON languages share w3 bits 0-3
// and differ only in how values are mapped.
constexpr BitField kLunvikUnitLanguage = fields::raw(1, 0, 4);
constexpr BitField kBelvorskUnitLanguage = fields::raw(3, 0, 4);
constexpr BitField kIvlonUnitLanguage = fields::raw(3, 0, 4);
// w2 bits 5-7, read and written only as whole three-bit patterns by getMicGain and setMicGain.
constexpr BitField kMicGain = fields::raw(2, 5, 3);
// The camera bit is widened to four bits so that one read covers cam0 bits 8 to 11, all four
// sound-recording sources at once.
constexpr BitField kSoundRecordingSources = [] {
  BitField f = fields::cameraBit(0, 8);
  f.width = 4;
  return f;
}();

}  // namespace

int getField(const ORVABluetoothDeviceData& record, const BitField& field) {
  const int value = readField(record, field);
  // The log is written after reading and shows the value returned, so the readOther substitution
  // is visible.
  if (field.getLog != nullptr) debugLog(field.getLog, value);
  return value;
}

void setField(ORVABluetoothDeviceData& record, const BitField& field, int value) {
  switch (field.kind) {
    case FieldKind::kBit:
      // Any non-zero value counts as on, so 2 or -1 store the same 1 as 1 does.
      storePattern(record, field, value != 0 ? 1 : 0);
      break;
    case FieldKind::kInverseBit:
      storePattern(record, field, value != 0 ? 0 : 1);
      break;
    case FieldKind::kRaw:
      storePattern(record, field, value);
      break;
    case FieldKind::kNumber:
      // The range is tested on the caller's value and the offset is added afterwards: for the 50
      // speaker accessory field, -8 stores 0 and 4 stores 12.
      if (value >= field.low && value <= field.high) {
        storePattern(record, field, value + field.offset);
      } else if (field.setOther != BitField::kLeave) {
        // Example: for getEssSensitivity (low 1, setOther 2), a value of 0 stores pattern 2.
        storePattern(record, field, field.setOther + field.offset);
      } else {
        // The return skips the set log as well, so a rejected value leaves neither a write nor a
        // log line.
        return;
      }
      break;
  }
  // The value is read back after the write, so the log shows what the field now reads as, not the
  // value passed in.
  if (field.setLog != nullptr) debugLog(field.setLog, readField(record, field));
}

int GetBasicSettinglunvikUnitLanguage(const ORVABluetoothDeviceData& record, int model) {
  debugLog("Getbelvorsklanguagepack=[%d]", record.devicelanguagePackType());
  const int stored = patternOf(record, kLunvikUnitLanguage);
  // Example for a shifted model: stored 7 reads as 6; stored 5 reads as 5.
  if (shiftsUnitLanguage(record, model, {0x3340}) && stored >= 6) return stored - 1;
  return stored;
}

void SetBasicSettingLUNVIKUnitLanguage(ORVABluetoothDeviceData& record, int value, int model) {
  debugLog("ui[%d]Setbelvorsklanguagepack=[%d]", value, record.devicelanguagePackType());
  // Stored values are 0 to 12; a shifted model has one value fewer. The range is tested before
  // the shift, so that no value overflows.
  const bool shift = shiftsUnitLanguage(record, model, {0x3340});
  if (value < 0 || value > (shift ? 11 : 12)) return;
  // Example: on a shifted model, 11 is stored as 12, which still fits the four bits, while 5 is
  // stored unchanged.
  if (shift && value >= 6) ++value;
  storePattern(record, kLunvikUnitLanguage, value);
}

int GetBasicSettingBelvorskUnitLanguage(const ORVABluetoothDeviceData& record, int model) {
  const bool shift = shiftsUnitLanguage(record, model, {0x3310, 0x3320, 0x3330});
  if (shift) debugLog("Getbelvorsklanguagepack=[%d]", record.devicelanguagePackType());
  int value = patternOf(record, kBelvorskUnitLanguage);
  // Patterns 12 to 15 are mapped to 0 before the shift, so on a shifted model stored 11 reads as
  // 10 and stored 12 reads as 0.
  if (value > 11) value = 0;
  if (shift && value >= 6) --value;
  debugLog("Getbelvorsklanguagepack=[%d] labguageValue[%d]", record.devicelanguagePackType(),
           value);
  return value;
}

void SetBasicSettingBelvorskUnitLanguage(ORVABluetoothDeviceData& record, int value, int model) {
  // Stored values are 0 to 11, tested before the shift as above.
  const bool shift = shiftsUnitLanguage(record, model, {0x3310, 0x3320, 0x3330});
  if (shift) debugLog("ui[%d]Setbelvorsklanguagepack=[%d]", value, record.devicelanguagePackType());
  if (value < 0 || value > (shift ? 10 : 11)) return;
  if (shift && value >= 6) ++value;
  storePattern(record, kBelvorskUnitLanguage, value);
}

int GetBasicSettingIVLONUnitLanguage(const ORVABluetoothDeviceData& record) {
  const int stored = patternOf(record, kIvlonUnitLanguage);
  // Stored 9 and 10 are returned unchanged, since nothing here maps them.
  if (stored == 11) return 9;
  if (stored == 12) return 10;
  return stored;
}

void SetBasicSettingIVLONUnitLanguage(ORVABluetoothDeviceData& record, int value) {
  if (value < 0 || value > 12) return;
  if (value == 9)
    value = 11;
  else if (value == 10)
    value = 12;
  // Values 11 and 12 pass the range test and are stored as they are, so they share stored patterns
  // with 9 and 10.
  storePattern(record, kIvlonUnitLanguage, value);
}

int getMicGain(const ORVABluetoothDeviceData& record) {
  // Only patterns 0b001 and 0b101 give 1 and 5; 0b011 and every other pattern read as 3.
  switch (patternOf(record, kMicGain)) {
    case 0b001:
      return 1;
    case 0b101:
      return 5;
    default:
      return 3;
  }
}

void setMicGain(ORVABluetoothDeviceData& record, int value) {
  switch (value) {
    case 1:
      storePattern(record, kMicGain, 0b001);
      break;
    case 5:
      storePattern(record, kMicGain, 0b101);
      break;
    default:
      // Any value other than 1 or 5 stores the pattern for 3, so the field never keeps an unknown
      // pattern.
      storePattern(record, kMicGain, 0b011);
      break;
  }
}

namespace {
bool videoModeInCam2(const ORVABluetoothDeviceData& record) {
  // A result of 0 or above means the firmware's major and minor version reach 2.0, which selects
  // cam2 bits 6-7 over cam0 bit 1.
  return record.compareVersionUpToMinorWithMajor(2, 0) >= 0;
}
}  // namespace

int getBasicSettingHALMUNCameraVideoMode(const ORVABluetoothDeviceData& record) {
  return getField(record, videoModeInCam2(record) ? kCameraVideoModeFrom20 : kCameraVideoModeBit);
}

void setBasicSettingHALMUNCameraVideoMode(ORVABluetoothDeviceData& record, int value) {
  setField(record, videoModeInCam2(record) ? kCameraVideoModeFrom20 : kCameraVideoModeBit, value);
}

bool emptyCheckSpeakerSoundRecording(const ORVABluetoothDeviceData& record) {
  // The result is true only when all four source bits are clear.
  return patternOf(record, kSoundRecordingSources) == 0;
}

// --- Settings word -----------------------------------------------------------------------------

namespace {

// The element type is deduced as int, so holds() can take each set as std::array<int, N>.
constexpr std::array kSet1{
    0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
    0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534,
    0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
    0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016,
    0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400};
constexpr std::array kSet2{
    0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430,
    0x5432, 0x5434, 0x5526, 0x5530, 0x5532, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5622,
    0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
    0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400};
constexpr std::array kSet3{0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
constexpr std::array kSet4{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x5410,
                           0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430,
                           0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532,
                           0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5570, 0x5576, 0x5580, 0x5590,
                           0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5710, 0x5720, 0x5910,
                           0x5920, 0x6112, 0x6114, 0x6210, 0x6400};
constexpr std::array kSet5{0x3300, 0x3340, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420,
                           0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520,
                           0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5550, 0x5570, 0x5576,
                           0x5580, 0x5590, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622,
                           0x5623, 0x5624, 0x6112, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400};
constexpr std::array kSet6{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
                           0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
// Set 7 is set 5 without these.
constexpr std::array kSet5Not7{0x5532, 0x6320, 0x6330, 0x6335};
constexpr std::array kSet8{0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

template <std::size_t N>
bool holds(const std::array<int, N>& set, int model) {
  // Each lookup is a linear search.
  return std::find(set.begin(), set.end(), model) != set.end();
}

}  // namespace

bool isInSettingsModelSet(int set, int model) {
  switch (set) {
    case 1:
      return holds(kSet1, model);
    case 2:
      return holds(kSet2, model);
    case 3:
      return holds(kSet3, model);
    case 4:
      return holds(kSet4, model);
    case 5:
      return holds(kSet5, model);
    case 6:
      return holds(kSet6, model);
    case 7:
      // Set 7 is derived as set 5 minus the models of kSet5Not7.
      return holds(kSet5, model) && !holds(kSet5Not7, model);
    case 8:
      return holds(kSet8, model);
    default:
      // Set numbers outside 1 to 8 match no model.
      return false;
  }
}

namespace {

using enum ArchivedSetting;

// The setting each field stands for, in the order of SettingsWordField.
constexpr std::array<ArchivedSetting, kSettingsWordFieldCount> kFieldSettings{
    kHandsfreeVOX,        kIntercomVOX, kEdr,
    kVoicePrompt,         kPlc,         kBitpoolRate,
    kMicrophoneBoost,     kSidetone,    kAdvancedNoiseControl,
    kAutoGainControl,     kAudioBoost,  kHdIntercom,
    kFmStationGuide,      kHdVoice,     kSmartNaviSystem,
    kAudioSourcePriority, kAutoOnOff,   kAudioOverlay,
};

}  // namespace

ArchivedSetting archivedSettingOf(SettingsWordField field) {
  // The enum value is used as the array index, so kFieldSettings must stay in the order of
  // SettingsWordField.
  return kFieldSettings[static_cast<std::size_t>(field)];
}

int settingsWordField(const ORVABluetoothDeviceData& record, SettingsWordField field) {
  // The getter is called through the member-function pointer of the archived-setting entry for
  // this field.
  return (record.*archivedSetting(archivedSettingOf(field)).get)();
}

void setSettingsWordField(ORVABluetoothDeviceData& record, SettingsWordField field, int value) {
  (record.*archivedSetting(archivedSettingOf(field)).set)(value);
}

std::optional<SettingsWordField> settingsWordFieldAt(int model, const ORVABluetoothDeviceData& r,
                                                     int bit) {
  using F = SettingsWordField;
  // Captures the model so that each case below can test a set by its number.
  const auto in = [model](int set) { return isInSettingsModelSet(set, model); };
  switch (bit) {
    case 0:
      return F::kHandsfreeVOX;
    case 1:
      return F::kIntercomVOX;
    case 2:
      return F::kEdr;
    case 3:
      return F::kVoicePrompt;
    case 4:
      return F::kPlc;
    case 5:
      return F::kBitpoolRate;
    case 6:
      return F::kMicrophoneBoost;
    case 8:
      return F::kSidetone;
    case 9:
      return F::kAdvancedNoiseControl;
    case 10:
      // Bit 10 carries one of two fields: models in set 1 use it for audio boost, all others for
      // auto gain control.
      return in(1) ? F::kAudioBoost : F::kAutoGainControl;
    case 11:
      // Set 3 models carry HD intercom only with firmware 1.1 or later; set 2 models carry it
      // regardless of version.
      if (in(2) || (in(3) && r.compareVersionUpToMinorWithMajor(1, 1) >= 0)) return F::kHdIntercom;
      return std::nullopt;
    case 12:
      if (in(4)) return F::kFmStationGuide;
      return std::nullopt;
    case 13:
      // Set 5 is tested before set 6, so a model in both gets HD voice.
      if (in(5)) return F::kHdVoice;
      if (in(6)) return F::kSmartNaviSystem;
      return std::nullopt;
    case 14:
      if (in(7)) return F::kAudioSourcePriority;
      if (in(8)) return F::kAutoOnOff;
      return std::nullopt;
    case 15:
      // Audio overlay is carried on bit 15 exactly where bit 14 carries either of its fields.
      if (in(7) || in(8)) return F::kAudioOverlay;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<SettingsWordField> settingsWordFieldAt(const ORVABluetoothDeviceData& record,
                                                     int bit) {
  // The model is the id the record recognised for its device.
  return settingsWordFieldAt(record.deviceRecognized(), record, bit);
}

unsigned getSettings40(const ORVABluetoothDeviceData& r) {
  unsigned word = 0;
  for (int bit = 0; bit < 16; ++bit) {
    const auto field = settingsWordFieldAt(r, bit);
    // Only a field value of exactly 1 sets the bit. Example: handsfree VOX 1 and sidetone 1 give
    // 0x0101; bit 7 has no field, so it stays 0.
    if (field && settingsWordField(r, *field) == 1) word |= 1u << bit;
  }
  return word;
}

void setSettings40(ORVABluetoothDeviceData& r, int model, unsigned word, unsigned bits) {
  // Zero-initialised, so fields not selected by `bits`, or not carried for this model, are written
  // as 0.
  std::array<int, kSettingsWordFieldCount> values{};
  for (int bit = 0; bit < 16; ++bit) {
    if ((bits >> bit & 1u) == 0) continue;
    if (const auto field = settingsWordFieldAt(model, r, bit)) {
      // Example: word 0x0005 with bits 0x0007 gives handsfree VOX 1, intercom VOX 0 and EDR 1.
      values[static_cast<std::size_t>(*field)] = static_cast<int>(word >> bit & 1u);
    }
  }
  for (int i = 0; i < kSettingsWordFieldCount; ++i) {
    // All 18 fields are written on every call, in enum order, through the archived-setting
    // setters.
    setSettingsWordField(r, static_cast<SettingsWordField>(i), values[static_cast<std::size_t>(i)]);
  }
}

bool carriesSecondSettingsWord(const ORVABluetoothDeviceData& record) {
  return record.deviceRecognized() == 0x5576;
}

unsigned getSettings40Second(const ORVABluetoothDeviceData& record) {
  // Only bit 0 is ever set; models other than 0x5576 always get 0.
  return carriesSecondSettingsWord(record) && record.autoStartRecording() == 1 ? 1u : 0u;
}

}  // namespace device_data
