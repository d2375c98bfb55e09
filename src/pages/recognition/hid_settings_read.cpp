/*
 * Reads a unit's settings over HID into the device record, in the fixed order readHidSettings
 * gives: address, key preparation, mesh keys, raw words or a settings word, word arrays, FM block
 * and speed dial. Static tables matched by model choose the keys, slots, bit masks and fallback
 * values. rowFor returns the first matching row or the catch-all, while findRow returns the first
 * row that lists the model, or null. Each failed read stores defaults instead, so the record is
 * filled whether or not the unit answered. readWordArrays depends on readSettingsWord's success
 * flag, and variantDefaults depends on the version the record holds.
 */
#include "pages/recognition/hid_settings_read.h"

#include "pages/recognition/hid_commands.h"
#include "pages/recognition/recognition_models.h"

#include "device_data/fm_block.h"
#include "device_data/setting_words.h"
#include "device_data/speed_dial.h"
#include "device_data/utf8.h"
#include "device_data/versions.h"
#include "device_link/device_link.h"
#include "device_link/hid_setting_keys.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace recognition {
namespace {

using device_data::ORVABluetoothDeviceData;
using device_data::SettingsWordField;
using device_link::HidKeyReply;
using device_link::logOut;
using F = SettingsWordField;

constexpr std::uint8_t kCommandAddress = 0x02;
constexpr std::uint8_t kCommandPrepareKey = 0x10;
constexpr std::uint8_t kQueryAddress = 0x02;
constexpr std::uint8_t kQueryReadItem = 0x03;
constexpr std::uint8_t kAirohaSettingsItem = 3;
constexpr std::uint8_t kKeyVariant = 0x05;
// readAddress writes this variant value to both modules only when needsExtraKey accepts the
// address tail and the unit reports a different value.
constexpr int kVariantWithExtraKey = 11;

// Produces upper-case hex, two characters per byte; the 3-byte buffer leaves room for snprintf's
// terminator. Example: {0x0A, 0xFF} gives "0AFF".
std::string hexBytes(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  char pair[3];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    text += pair;
  }
  return text;
}

// "AABBCC[DDEEFF]", the address as the record shows it.
std::string displayAddress(const std::uint8_t* bytes) {
  // Example: bytes 01 02 03 04 05 06 give "010203[040506]".
  return hexBytes(bytes, 3) + "[" + hexBytes(bytes + 3, 3) + "]";
}

// The command's result is ignored, so a failed preparation shows up only as a failure of the later
// read.
void prepareKey(std::uint8_t key) {
  hidCommand(kUnitSlot, kCommandPrepareKey, key);
}

// Example: 0x1234 gives 0x34.
int lowByte(std::uint16_t word) {
  return word & 0xFF;
}

// ---- Tables -----------------------------------------------------------------------------------

// Sets of settings-word bits.
constexpr unsigned bits(std::initializer_list<int> list) {
  // Example: bits({3, 5}) is 0x28.
  unsigned set = 0;
  for (int bit : list) set |= 1u << bit;
  return set;
}
// Both ends are included; for example, bitRange(8, 12) is 0x1F00.
constexpr unsigned bitRange(int first, int last) {
  unsigned set = 0;
  for (int bit = first; bit <= last; ++bit) set |= 1u << bit;
  return set;
}
constexpr device_data::SettingsWordFields fields(std::initializer_list<F> list) {
  device_data::SettingsWordFields set = 0;
  for (F field : list) set |= device_data::fieldBit(field);
  return set;
}

// Raw-word families: key 0x04 (or another key) into raw words 0 and up; defaults when it fails.
struct RawWordFamily {
  ModelList models;
  std::uint8_t key;
  int slot;
  // These are stored from word 0 onward only when the read fails; for kTwoModuleWithVariants,
  // readRawWords uses variantDefaults instead.
  std::vector<int> defaults;  // raw words 0 and up
  bool airoha = false;        // read by the Airoha query instead of a key
};

constexpr int kRawTwoModule[] = {0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030};
constexpr int kRawCommon[] = {0x3110, 0x3146, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128,
                              0x3144, 0x3152, 0x3112, 0x3114, 0x3320, 0x3310, 0x3330,
                              0x3156, 0x3213, 0x3240, 0x3148, 0x3170, 0x3132, 0x3260,
                              0x3210, 0x3212, 0x3216, 0x3211, 0x3264, 0x3232, 0x3134};
constexpr int kRaw3140[] = {0x3140};
constexpr int kRaw3142[] = {0x3142};
constexpr int kRawMeshQcc[] = {0x6510, 0x6500, 0x3150};
constexpr int kRawCard[] = {0x4D16, 0x4D06, 0x4D86};
constexpr int kRawAiroha[] = {0x6800, 0x6801, 0x6802, 0x6803};
constexpr int kRaw4210[] = {0x4210};

// findRow takes the first row that lists a model. For the row marked airoha, the key is unused
// because the values come from airohaQuery with kAirohaSettingsItem.
const std::vector<RawWordFamily>& rawWordFamilies() {
  static const std::vector<RawWordFamily> table = {
      {kRaw4210, 0x04, kSecondSlot, {}},  // defaults by firmware version: variantDefaults()
      {kRawTwoModule, 0x04, kSecondSlot, {5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0}},
      {kRawCommon, 0x04, kUnitSlot, {0x1C21, 0x0583}},
      {kRaw3140, 0x04, kUnitSlot, {0x1821, 0x0583}},
      {kRaw3142, 0x04, kUnitSlot, {0x1D21, 0x0183}},
      {kRawMeshQcc, 0x36, kUnitSlot, {0x1C21, 0x0583}},
      {kRawCard, 0x36, kUnitSlot, {0x1421, 0x0200}},
      {kRawAiroha, 0, kUnitSlot, {3, 0x2200}, true},
  };
  return table;
}

// Model 0x4210's defaults by the firmware version below which each applies.
struct VersionDefaults {
  int major;
  int minor;
  std::vector<int> words;
};
// Rows are in ascending version, and the first row whose version the unit falls below (a negative
// comparison) wins; a unit at or above every row gets `later`. Example: a unit at 1.3 is not below
// 1.1 or 1.2 but is below 1.5, so it gets the ten-word row with 0xED80.
const std::vector<int>& variantDefaults(const ORVABluetoothDeviceData& data) {
  static const std::vector<VersionDefaults> table = {
      {1, 1, {5, 3, 0xEC00}},
      {1, 2, {5, 3, 0xEC00, 3}},
      {1, 5, {5, 3, 0xED80, 3, 0, 0, 0, 0, 0, 0}},
      {1, 6, {5, 3, 0xEDA0, 3, 0, 0, 0, 0, 0, 0}},
  };
  static const std::vector<int> later = {5, 3, 0xED20, 2, 0, 0, 0, 0, 0, 0};
  for (const VersionDefaults& row : table) {
    if (data.compareVersionUpToMinorWithMajor(row.major, row.minor) < 0) return row.words;
  }
  return later;
}

// Extra defaults of single models of the common raw-word family: {model, word, value}.
constexpr std::array<std::array<int, 3>, 3> kRawExtraDefaults{{
    {0x3116, 2, 0},
    {0x3118, 2, 0xFFFF},
    {0x3118, 3, 0x0020},
}};

// Models whose raw words tell their speaker accessory.
constexpr int kSpeakerInRawWords[] = {0x3132, 0x3260, 0x3210, 0x3212, 0x3216,
                                      0x3211, 0x3264, 0x3232, 0x3134};

// Settings-word families: which bits of word 0 they take, which fields a failed read turns on.
struct SettingsWordFamily {
  ModelList models;  // empty: every model no other row lists
  unsigned bits;
  device_data::SettingsWordFields onAfterFailure;
};

// These fields are switched on when the settings-word read fails; rows below remove fields from
// this base or add to it.
constexpr auto kOnAfterFailure =
    fields({F::kHandsfreeVOX, F::kPlc, F::kBitpoolRate, F::kMicrophoneBoost, F::kAudioBoost,
            F::kHdIntercom, F::kFmStationGuide});
// Every bit of the 16-bit word except bit 7: 0x007F | 0xFF00 = 0xFF7F.
constexpr unsigned kAllBits = bitRange(0, 6) | bitRange(8, 15);

constexpr int kWords6210[] = {0x6210};
constexpr int kWords5532[] = {0x5532};
constexpr int kWords57[] = {0x5710, 0x5720, 0x5910, 0x5920};
constexpr int kWords30[] = {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x5522};
constexpr int kWords5550[] = {0x5550};
constexpr int kWords5536[] = {0x5536};
constexpr int kWords556[] = {0x5560, 0x5562};
constexpr int kWords5524[] = {0x5524};
constexpr int kWordsQ[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6020, 0x6022, 0x6024};
// Models that read no settings word at all.
constexpr int kNoSettingsWord[] = {0x5320, 0x5330, 0x5345, 0x3550};

// Order matters: rowFor returns the first row that lists the model, and the final row without
// models catches the rest. A row's bits are passed to setSettings40 as the mask for word 0.
const std::vector<SettingsWordFamily>& settingsWordFamilies() {
  static const std::vector<SettingsWordFamily> table = {
      {kWords6210, kAllBits & ~bits({8}), kOnAfterFailure},
      // Group S: bit 15 is its audio overlay, as the settings word places it for these models.
      {kGroupS, kAllBits, kOnAfterFailure},
      {kWords5532, bitRange(0, 6) | bitRange(8, 13), kOnAfterFailure},
      {kWords57, bitRange(0, 6) | bitRange(8, 12), kOnAfterFailure},
      {kWords30, bitRange(0, 6) | bitRange(8, 12), kOnAfterFailure & ~fields({F::kAudioBoost})},
      {kWords5550, bitRange(2, 6) | bitRange(9, 15), kOnAfterFailure & ~fields({F::kHandsfreeVOX})},
      {kWords5536, bits({3, 5, 9, 10, 12}), fields({F::kBitpoolRate, F::kFmStationGuide})},
      {kWords556, bits({12}), fields({F::kFmStationGuide})},
      {kGroupQAutoOnOff, bitRange(0, 6) | bitRange(8, 11) | bits({13, 14, 15}),
       (kOnAfterFailure & ~fields({F::kFmStationGuide})) | fields({F::kAutoOnOff})},
      {kWordsQ, bitRange(0, 6) | bitRange(8, 11) | bits({13}),
       kOnAfterFailure & ~fields({F::kFmStationGuide})},
      {kWords5524, kAllBits, kOnAfterFailure & ~fields({F::kAudioBoost})},
      {{}, kAllBits, kOnAfterFailure},
  };
  return table;
}

// Models whose raw word 1 also takes word 1 of the settings read: {models, value on failure}.
constexpr int kWord1Zero[] = {0x5570, 0x5580};
// readSettingsWord stores 0 in word 1 for kWord1Zero models and 0x20 for these models when the
// read fails; otherwise it copies the unit's word 1 when at least two words came back.
constexpr int kWord1Other[] = {0x5534, 0x3300, 0x3070, 0x3080, 0x6310, 0x6320, 0x6330,
                               0x6335, 0x5564, 0x4050, 0x5590, 0x3340, 0x4023, 0x5424,
                               0x5426, 0x5428, 0x5430, 0x5432, 0x5434};
// Only this model takes bit 0 of word 1 as its auto-start recording flag; every other model gets
// 0.
constexpr int kAutoStartRecordingModel = 0x5576;
// Models whose VOX read is skipped after their settings read failed.
constexpr int kSkipVoxAfterFailure[] = {0x5526, 0x5720};

// Word arrays of the record that step reads fill.
enum class WordArray { kVox, kSmartVolume, kCamera };

struct WordRead {
  std::uint8_t key;
  WordArray array;
  int first;                  // first element filled
  int elements;               // elements the read may fill
  std::vector<int> defaults;  // from `first`
  // With both fields 0 there is no version gate; otherwise the read is skipped for units below
  // that version.
  int fromMajor = 0;          // read only from this firmware major.minor on
  int fromMinor = 0;
};

struct WordReadFamily {
  ModelList models;
  std::vector<WordRead> reads;
};

constexpr int kVox3[] = {0x5526, 0x5720, 0x5520, 0x6112, 0x6114, 0x6400};
constexpr int kVox5623[] = {0x5623};
constexpr int kSmartThenVox[] = {0x5622, 0x5624};
constexpr int kCamera5510[] = {0x5510};
constexpr int kGroupSAndS2[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420,
                                0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434};

// findRow takes the first family that lists the model. For 0x5510, camera words 0 and 1 come from
// key 0x07, and words 2 and 3 come from key 0x1C only from version 2.0 on.
const std::vector<WordReadFamily>& wordReadFamilies() {
  const WordRead vox12{0x12, WordArray::kVox, 0, 2, {2, 0}};
  const WordRead vox14q{0x14, WordArray::kVox, 0, 2, {2, 0}};
  const WordRead vox14{0x14, WordArray::kVox, 0, 2, {3, 0}};
  const WordRead smart{0x03, WordArray::kSmartVolume, 0, 2, {0, 0}};
  static const std::vector<WordReadFamily> table = {
      {kGroupQ2, {vox12}},
      {kGroupQ, {vox14q}},
      {kVox3, {vox14}},
      {kVox5623, {{0x14, WordArray::kVox, 0, 2, {3, 0}, 1, 1}}},
      {kSmartThenVox, {smart, {0x14, WordArray::kVox, 0, 2, {3, 0}, 1, 1}}},
      {kGroupSAndS2, {vox14, smart}},
      {kCamera5510,
       {{0x07, WordArray::kCamera, 0, 2, {0x07C0, 0}},
        {0x1C, WordArray::kCamera, 2, 2, {20, 0}, 2, 0}}},
  };
  return table;
}

// Routes a word to the record's VOX, smart-volume or camera array at the given index.
void storeWord(ORVABluetoothDeviceData& data, WordArray array, int index, int value) {
  switch (array) {
    case WordArray::kVox:
      data.setBasicSettingDOVRINVOXSensitivity(index, value);
      break;
    case WordArray::kSmartVolume:
      data.setBasicSettingHURROWSmartVolumeControl(index, value);
      break;
    case WordArray::kCamera:
      data.setBasicSettingHALMUNCamera(index, value);
      break;
  }
}

// FM block reads.
enum class FmLayout { kNone, kFull, kSixPreset };
struct FmRead {
  ModelList models;  // empty: every model no other row lists
  FmLayout layout;
  std::uint8_t key;
  int slot;
};
constexpr int kFmSecondKey[] = {0x6510, 0x6500, 0x3150, 0x5590, 0x3340, 0x4023, 0x4D16, 0x4D86};
constexpr int kFmNone[] = {0x5345, 0x5410, 0x6800, 0x6801, 0x6802, 0x6803};
constexpr std::uint8_t kKeyFm = 0x15;

// The final row has no models, so every unlisted model reads the full layout with kKeyFm on the
// unit slot.
const std::vector<FmRead>& fmReads() {
  static const std::vector<FmRead> table = {
      {kFmSecondKey, FmLayout::kFull, 0x44, kUnitSlot},
      {kTwoModuleGroup, FmLayout::kFull, kKeyFm, kSecondSlot},
      {kGroupQ, FmLayout::kSixPreset, kKeyFm, kUnitSlot},
      {kFmNone, FmLayout::kNone, 0, kUnitSlot},
      {{}, FmLayout::kFull, kKeyFm, kUnitSlot},
  };
  return table;
}

// Returns the first row that has no model list or lists the model, and the last row when none
// matches; each table passed here therefore ends with its catch-all and must not be empty.
template <typename Row>
const Row& rowFor(const std::vector<Row>& table, int model) {
  for (const Row& row : table) {
    if (row.models.empty() || isIn(row.models, model)) return row;
  }
  return table.back();
}

// Returns null when no row lists the model, which readRawWords and readWordArrays take to mean the
// model has no family there.
template <typename Row>
const Row* findRow(const std::vector<Row>& table, int model) {
  for (const Row& row : table) {
    if (isIn(row.models, model)) return &row;
  }
  return nullptr;
}

// Speed-dial keys.
constexpr std::array<std::uint8_t, 3> kSpeedDialKeysA{0x5A, 0x5B, 0x5C};
constexpr std::array<std::uint8_t, 3> kSpeedDialKeysB{0x37, 0x38, 0x39};
constexpr std::array<std::uint8_t, 3> kAirohaSpeedDialItems{5, 6, 7};
constexpr int kAirohaSpeedDialModel = 0x6800;
// Models in this list read the B keys without preparation; every other model reads the A keys.
constexpr int kSpeedDialB[] = {0x6510, 0x6500, 0x3150, 0x6461, 0x6481, 0x6700, 0x6491,
                               0x6600, 0x4D16, 0x5590, 0x3340, 0x4023, 0x4D06, 0x4D86};

// ---- Steps ------------------------------------------------------------------------------------

// Step 1 to 4: the address, the 0x4210 extra key and variant, the second module's address.
void readAddress(int model, ORVABluetoothDeviceData& data, HidSettingsRead& read) {
  // The six address bytes start at reply byte 4 for the query and byte 3 for the command. When
  // neither answers, the device address is left unset and the display text stays empty.
  std::optional<std::array<std::uint8_t, 6>> address;
  if (isAirohaUnit(model)) {
    device_link::HidQueryFrame reply{};
    if (airohaQuery(kQueryAddress, 0, reply)) {
      address.emplace();
      std::copy_n(reply.begin() + 4, 6, address->begin());
    }
  } else {
    device_link::HidReply reply{};
    if (hidCommand(kUnitSlot, kCommandAddress, 0, reply)) {
      address.emplace();
      std::copy_n(reply.begin() + 3, 6, address->begin());
    }
  }
  std::string display;
  if (address) {
    data.setDeviceBdAddress(hexBytes(address->data(), 6));
    display = displayAddress(address->data());
  }

  if (model == kTwoModuleWithVariants) {
    // needsExtraKey is optional and receives the last three address bytes in hex; without an
    // address or a callback, the variant is only read.
    if (address && read.needsExtraKey && read.needsExtraKey(hexBytes(address->data() + 3, 3))) {
      const auto variant = device_link::readHidSettingKey(kUnitSlot, kKeyVariant);
      if (variant && lowByte(variant->at(0)) != kVariantWithExtraKey) {
        const std::array<std::uint16_t, 1> value{kVariantWithExtraKey};
        device_link::writeHidSettingKey(kUnitSlot, kKeyVariant, value);
        device_link::writeHidSettingKey(kSecondSlot, kKeyVariant, value);
      }
    }
    data.setBdAddress(display);
    auto variant = device_link::readHidSettingKey(kUnitSlot, kKeyVariant);
    // The variant is read at most twice; a second failure stores 0.
    if (!variant) variant = device_link::readHidSettingKey(kUnitSlot, kKeyVariant);
    data.setDivisionZORAVIrazValue(variant ? lowByte(variant->at(0)) : 0);
  } else {
    data.setBdAddress(display);
  }

  // Two-module models show both addresses joined by " _ "; if the second module does not answer,
  // the text after the separator stays empty.
  if (isIn(kTwoModuleGroup, model)) {
    device_link::HidReply reply{};
    const std::string second =
        hidCommand(kSecondSlot, kCommandAddress, 0, reply) ? displayAddress(reply.data() + 3) : "";
    data.setBdAddress(display + " _ " + second);
  }
}

// Step 5: keys the unit is told about before they are read.
void prepareReads(int model) {
  // Q2 is checked first, so a model in Q2 and another group gets only Q2's keys; group S also
  // prepares key 0x03.
  if (isIn(kGroupQ2, model)) {
    prepareKey(0x04);
    prepareKey(0x12);
  } else if (isIn(kGroupQ, model) || isIn(kGroupS, model)) {
    prepareKey(0x04);
    prepareKey(0x14);
    if (isIn(kGroupS, model)) prepareKey(0x03);
  }
}

// Step 6: the mesh channel and volume of the mesh-only units.
void readMeshKeys(int model, ORVABluetoothDeviceData& data) {
  struct MeshKey {
    std::uint8_t key;
    int word;
    int failure;
    const char* line;
  };
  // The fields are the key, the word index, the value stored when the read fails, and the log
  // line.
  constexpr MeshKey kChannel{0x20, 0, 1, "mesh channel data[%d] = %d\n"};
  constexpr MeshKey kVolume{0x1F, 1, 10, "mesh volume data[%d] = %d\n"};
  constexpr int kChannelAndVolume[] = {0x3560};
  constexpr int kChannelOnly[] = {0x3570, 0x3500, 0x3540};
  std::vector<MeshKey> keys;
  // Only 0x3560 reads both keys, the three channel-only models read the channel, and every other
  // model reads neither.
  if (isIn(kChannelAndVolume, model)) keys = {kChannel, kVolume};
  if (isIn(kChannelOnly, model)) keys = {kChannel};
  for (const MeshKey& mesh : keys) {
    if (const auto reply = device_link::readHidSettingKey(kUnitSlot, mesh.key)) {
      data.setBasicSetting20At(mesh.word, reply->at(0));
      logOut(workerLog(), mesh.line, mesh.word, reply->at(0));
    } else {
      data.setBasicSetting20At(mesh.word, mesh.failure);
    }
  }
}

void storeRawWords(ORVABluetoothDeviceData& data, const std::vector<int>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    data.setBasicSetting20At(static_cast<int>(i), words[i]);
  }
}

// Step 7 for the raw-word families. True when the model is one of them.
bool readRawWords(int model, ORVABluetoothDeviceData& data, HidSettingsRead& read) {
  // A model in no raw-word family returns false, and readHidSettings then takes the settings-word
  // path.
  const RawWordFamily* family = findRow(rawWordFamilies(), model);
  if (family == nullptr) return false;
  bool ok = false;
  if (family->airoha) {
    device_link::HidQueryFrame reply{};
    if (airohaQuery(kQueryReadItem, kAirohaSettingsItem, reply)) {
      ok = true;
      std::array<int, 3> words{};
      for (std::size_t i = 0; i < words.size(); ++i) {
        // Little-endian words from byte 4: word i takes its low byte from 4 + 2i and its high byte
        // from 5 + 2i, so word 1 reads bytes 6 and 7.
        words[i] = reply[4 + 2 * i] | reply[5 + 2 * i] << 8;
        data.setBasicSetting20At(static_cast<int>(i), words[i]);
      }
      logOut(workerLog(), "Get Total HEX AIROHA 0=[%04X], 1=[%04X], 2=[%04X]\n", words[0], words[1],
             words[2]);
    }
  } else if (const auto reply = device_link::readHidSettingKey(family->slot, family->key)) {
    ok = true;
    // Words beyond the record's capacity are dropped.
    const int count = std::min(reply->count, device_data::kBasicSettingWordCount);
    for (int i = 0; i < count; ++i) {
      data.setBasicSetting20At(i, reply->at(i));
      logOut(workerLog(), "pdata[%d] = %04X\n", i, reply->at(i));
    }
  }
  // After a failed read, the family defaults go in first and the per-model extras overwrite single
  // words, e.g. 0x3118 ends with word 2 = 0xFFFF and word 3 = 0x0020.
  if (!ok) {
    storeRawWords(data, model == kTwoModuleWithVariants ? variantDefaults(data) : family->defaults);
    for (const auto& [extraModel, word, value] : kRawExtraDefaults) {
      if (extraModel == model) data.setBasicSetting20At(word, value);
    }
  } else if (isIn(kSpeakerInRawWords, model)) {
    read.device50SpeakerType = device_data::GetBasicSetting50SpeakerAccessorySelect(data);
    logOut(workerLog(), "device50SpeakerType = %d\n", *read.device50SpeakerType);
  }
  // Raw-word models always get a zero settings word and no auto-start recording, whether or not
  // the read succeeded; returning true skips the settings-word and word-array steps.
  device_data::setSettings40(data, model, 0, 0);
  data.setAutoStartRecording(0);
  return true;
}

// Step 7 for the settings-word families (and step 9's storing). False when the read failed.
bool readSettingsWord(int model, ORVABluetoothDeviceData& data) {
  // These models return true without any read, so readWordArrays treats them as read.
  if (isIn(kNoSettingsWord, model)) {
    device_data::setSettings40(data, model, 0, 0);
    data.setAutoStartRecording(0);
    return true;
  }
  const SettingsWordFamily& family = rowFor(settingsWordFamilies(), model);
  const auto reply = device_link::readHidSettingKey(kUnitSlot, 0x04);
  if (reply) {
    // Only the bits of word 0 in the family mask are taken.
    device_data::setSettings40(data, model, reply->at(0), family.bits);
  } else {
    // On failure, each field is set to 1 if the family's onAfterFailure has it, and to 0
    // otherwise.
    for (int i = 0; i < device_data::kSettingsWordFieldCount; ++i) {
      const auto field = static_cast<F>(i);
      device_data::setSettingsWordField(
          data, field, (family.onAfterFailure & device_data::fieldBit(field)) != 0 ? 1 : 0);
    }
  }
  // The read never takes the auto gain control; the settings word's upper bits only on the
  // models that carry them.
  data.setAutoGainControl(0);
  if (!device_data::isInSettingsModelSet(6, model)) data.setSmartNaviSystem(0);
  if (!device_data::isInSettingsModelSet(8, model)) data.setAutoOnOff(0);
  // Example: for kAutoStartRecordingModel with word 1 = 0x0003, the flag is 1; with a one-word
  // reply or a failed read, it is 0.
  data.setAutoStartRecording(
      model == kAutoStartRecordingModel && reply && reply->count >= 2 ? reply->at(1) & 1 : 0);

  // Group Q copies words 2 and 3 when the reply has them, so a three-word reply copies word 2
  // only. On failure, the two calibration models get 0x68 in word 2 and the others 0x6B.
  if (isIn(kGroupQ, model)) {
    constexpr int kSixPresetCalibrationModels[] = {0x6010, 0x6012};
    const bool logged = isIn(kSixPresetCalibrationModels, model);
    if (reply) {
      for (int word = 2; word <= 3 && word < reply->count; ++word) {
        data.setBasicSetting20At(word, reply->at(word));
        if (logged) logOut(workerLog(), "pdata%d = %04X\n", word, reply->at(word));
      }
    } else {
      data.setBasicSetting20At(2, logged ? 0x68 : 0x6B);
      data.setBasicSetting20At(3, 0);
    }
  }
  if (isIn(kWord1Zero, model) || isIn(kWord1Other, model)) {
    if (!reply) {
      data.setBasicSetting20At(1, isIn(kWord1Zero, model) ? 0 : 0x20);
    } else if (reply->count >= 2) {
      data.setBasicSetting20At(1, reply->at(1));
    }
  }
  // readWordArrays receives this result; raw-word models never reach here.
  return reply.has_value();
}

// Step 8: VOX, smart-volume and camera words.
void readWordArrays(int model, bool settingsRead, ORVABluetoothDeviceData& data) {
  // After a failed settings read, group S and the listed models skip the VOX read and take VOX {3,
  // 0}; group S also clears smart volume.
  const bool skipped = !settingsRead && (isIn(kGroupS, model) || isIn(kSkipVoxAfterFailure, model));
  if (skipped) {
    data.setBasicSettingDOVRINVOXSensitivity(0, 3);
    data.setBasicSettingDOVRINVOXSensitivity(1, 0);
    if (isIn(kGroupS, model)) {
      data.setBasicSettingHURROWSmartVolumeControl(0, 0);
      data.setBasicSettingHURROWSmartVolumeControl(1, 0);
    }
    return;
  }
  const WordReadFamily* family = findRow(wordReadFamilies(), model);
  if (family == nullptr) return;
  // Each step is gated by version, fills at most `elements` words from `first` on success, and
  // stores its defaults from `first` on failure.
  for (const WordRead& step : family->reads) {
    if ((step.fromMajor != 0 || step.fromMinor != 0) &&
        data.compareVersionUpToMinorWithMajor(step.fromMajor, step.fromMinor) < 0) {
      continue;
    }
    if (const auto reply = device_link::readHidSettingKey(kUnitSlot, step.key)) {
      const int count = std::min(reply->count, step.elements);
      for (int i = 0; i < count; ++i) storeWord(data, step.array, step.first + i, reply->at(i));
      if (step.array == WordArray::kCamera && step.first == 0) {
        logOut(workerLog(), "HALMUNCamera[[%d, %d\n", reply->at(0), reply->at(1));
      }
    } else {
      for (std::size_t i = 0; i < step.defaults.size(); ++i) {
        storeWord(data, step.array, step.first + static_cast<int>(i), step.defaults[i]);
      }
    }
  }
}

// Zeroes the frequency, preset, presets, RDS and region fields and stores the given magic code.
void clearFmBlock(ORVABluetoothDeviceData& data, int magic) {
  data.setFmRadioMagicCode(magic);
  data.setFmRadioCurrentFrequency(0);
  data.setFmRadioCurrentPreset(0);
  for (int i = 0; i < device_data::kFmPresetCount; ++i) data.setFmRadioPresetsAt(i, 0);
  data.setFmRadioRDS(0);
  data.setFmRadioRegion(0);
}

// Step 10: the FM block.
void readFmBlock(int model, ORVABluetoothDeviceData& data) {
  // Groups Q and S, except 0x5410, prepare the FM key before any FM read.
  if (isIn(kGroupQ, model) || (isIn(kGroupS, model) && model != 0x5410)) prepareKey(kKeyFm);
  const FmRead& row = rowFor(fmReads(), model);
  if (row.layout == FmLayout::kNone) {
    clearFmBlock(data, 0);
    return;
  }
  // The full layout expects kFmPresetCount presets and the group-Q layout kSixPresetCount.
  const int presets =
      row.layout == FmLayout::kFull ? device_data::kFmPresetCount : device_data::kSixPresetCount;
  // A failed read, or a block readFmBlockWords rejects, clears the record with kFmMagicCode,
  // whereas kNone models clear it with magic 0.
  const auto reply = device_link::readHidSettingKey(row.slot, row.key);
  // A block shorter than its layout is no block.
  if (!reply || !device_data::readFmBlockWords(
                    data,
                    std::span<const std::uint16_t>(reply->words.data(),
                                                   static_cast<std::size_t>(reply->count)),
                    presets)) {
    clearFmBlock(data, device_data::kFmMagicCode);
  }
}

// Copies at most as many words as SpeedDialWords holds; a shorter reply leaves the remaining words
// 0.
std::string speedDialText(const HidKeyReply& reply) {
  device_data::SpeedDialWords words{};
  const int count = std::min<int>(reply.count, static_cast<int>(words.size()));
  for (int i = 0; i < count; ++i) words[static_cast<std::size_t>(i)] = reply.at(i);
  std::string text;
  device_data::speedDialTextFromWords(text, words);
  return text;
}

// Step 11: the speed dial.
void readSpeedDial(int model, ORVABluetoothDeviceData& data) {
  // kTwoUnitModule and every query-based unit except kAirohaSpeedDialModel leave the speed dial
  // untouched.
  if (model == kTwoUnitModule || (isAirohaUnit(model) && model != kAirohaSpeedDialModel)) return;
  if (model == kAirohaSpeedDialModel) {
    for (std::size_t entry = 0; entry < kAirohaSpeedDialItems.size(); ++entry) {
      device_link::HidQueryFrame reply{};
      std::string text;
      if (airohaQuery(kQueryReadItem, kAirohaSpeedDialItems[entry], reply)) {
        // The text is cut at the first NUL or at the end of the frame and passed through
        // toValidUtf8; a failed query stores an empty entry.
        const auto* first = reinterpret_cast<const char*>(reply.data() + 4);
        text = device_data::toValidUtf8(std::string_view(first, strnlen(first, reply.size() - 4)));
      }
      data.setSpeedDialAt(static_cast<int>(entry), text);
    }
    return;
  }
  const bool tableB = isIn(kSpeedDialB, model);
  const auto& keys = tableB ? kSpeedDialKeysB : kSpeedDialKeysA;
  // Only A-key models in groups Q, Q2 or S prepare each key before reading it; a failed read
  // stores an empty entry.
  const bool prepared =
      !tableB && (isIn(kGroupQ, model) || isIn(kGroupQ2, model) || isIn(kGroupS, model));
  for (std::size_t entry = 0; entry < keys.size(); ++entry) {
    if (prepared) prepareKey(keys[entry]);
    const auto reply = device_link::readHidSettingKey(kUnitSlot, keys[entry]);
    data.setSpeedDialAt(static_cast<int>(entry), reply ? speedDialText(*reply) : std::string());
  }
}

}  // namespace

// The steps run in a fixed order: key preparation comes before the reads it prepares, and models
// outside the raw-word families get the settings word and then the word arrays that depend on its
// result.
void readHidSettings(int model, ORVABluetoothDeviceData& data, HidSettingsRead& read) {
  readAddress(model, data, read);
  prepareReads(model);
  readMeshKeys(model, data);
  if (!readRawWords(model, data, read)) {
    const bool settingsRead = readSettingsWord(model, data);
    readWordArrays(model, settingsRead, data);
  }
  readFmBlock(model, data);
  readSpeedDial(model, data);
}

}  // namespace recognition
