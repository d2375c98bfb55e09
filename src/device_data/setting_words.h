// The packed settings word of older models and the bit layouts of the raw setting words of newer
// ones.
//
// Raw words: w0 to w4 are words 0 to 4 of the record's `basicSettingTOVASK`, cam0 and cam2 words 0
// and 2 of `basicSettingHALMUNCamera`; bit 0 is the least significant. Which accessor family
// applies to which model is the caller's decision; the accessors test no model id except the
// unit-language pairs that take one.
//
// Ordinary fields are described as data (word, shift, width, kind and value rules) and served by
// getField/setField; each has its named getter and setter below. Fields with rules of their own
// (unit languages with a model shift, microphone gain, camera video mode) are written by hand.
#pragma once

#include <climits>
#include <optional>

#include "device_data/archived_settings.h"
#include "device_data/device_data.h"

namespace device_data {

enum class WordGroup { kSetting, kCamera };  // basicSettingTOVASK, basicSettingHALMUNCamera

enum class FieldKind {
  kBit,         // the setter sets the bit for a non-zero value and clears it for 0
  kInverseBit,  // the setter clears the bit for a non-zero value and sets it for 0
  kNumber,      // the setter writes only values in [low, high]; see BitField
  kRaw,         // the setter writes the value's low `width` bits; the getter returns the bits
};

struct BitField {
  WordGroup group = WordGroup::kSetting;
  int word = 0;
  int shift = 0;
  int width = 1;
  FieldKind kind = FieldKind::kBit;
  // kNumber: the setter stores value + offset for a value in [low, high]; any other value is
  // replaced by setOther when that is not kLeave, else leaves the word unchanged. The getter
  // returns the stored pattern when it lies in [readLow, readHigh], else readOther.
  int low = 0;
  int high = 0;
  int offset = 0;
  int setOther = kLeave;
  int readLow = 0;
  int readHigh = 0;
  int readOther = 0;
  // Debug line the getter writes with the value it returns, or null.
  const char* getLog = nullptr;
  // Debug line the setter writes with the value read back after writing, or null.
  const char* setLog = nullptr;

  static constexpr int kLeave = INT_MIN;

  constexpr unsigned mask() const { return (width >= 32 ? ~0u : ((1u << width) - 1u)) << shift; }
};

// The one accessor of the ordinary fields.
int getField(const ORVABluetoothDeviceData& record, const BitField& field);
void setField(ORVABluetoothDeviceData& record, const BitField& field, int value);

namespace fields {

constexpr BitField bit(int word, int shift, WordGroup group = WordGroup::kSetting) {
  BitField f;
  f.group = group;
  f.word = word;
  f.shift = shift;
  return f;
}
constexpr BitField inverseBit(int word, int shift) {
  BitField f = bit(word, shift);
  f.kind = FieldKind::kInverseBit;
  return f;
}
constexpr BitField raw(int word, int shift, int width, const char* getLog = nullptr) {
  BitField f = bit(word, shift);
  f.width = width;
  f.kind = FieldKind::kRaw;
  f.getLog = getLog;
  return f;
}
// The whole word, as the record holds it (all 32 bits, negative values included).
constexpr BitField wholeWord(int word) {
  return raw(word, 0, 32);
}
// A number in [low, high]; stored patterns above `readHigh` read as `readOther`.
constexpr BitField number(int word, int shift, int width, int low, int high, int readHigh,
                          int readOther, WordGroup group = WordGroup::kSetting) {
  BitField f = bit(word, shift, group);
  f.width = width;
  f.kind = FieldKind::kNumber;
  f.low = low;
  f.high = high;
  f.readLow = 0;
  f.readHigh = readHigh;
  f.readOther = readOther;
  return f;
}
constexpr BitField cameraBit(int word, int shift) {
  return bit(word, shift, WordGroup::kCamera);
}
// A camera number 0 to 2 in two bits; pattern 3 reads as 0.
constexpr BitField cameraNumber(int word, int shift) {
  return number(word, shift, 2, 0, 2, 2, 0, WordGroup::kCamera);
}
constexpr BitField withSetOther(BitField f, int setOther) {
  f.setOther = setOther;
  return f;
}
constexpr BitField withReadLow(BitField f, int readLow) {
  f.readLow = readLow;
  return f;
}
constexpr BitField withOffset(BitField f, int offset) {
  f.offset = offset;
  return f;
}
constexpr BitField withLogs(BitField f, const char* getLog, const char* setLog) {
  f.getLog = getLog;
  f.setLog = setLog;
  return f;
}

}  // namespace fields

// Every ordinary field: X(getter name, setter name, field).
// clang-format off
#define DEVICE_DATA_ORDINARY_FIELDS(X)                                                            \
  /* w0 */                                                                                        \
  X(getBasicSettingTOVASKAudioMultitaskingSensitivity,                                            \
    setBasicSettingTOVASKAudioMultitaskingSensitivity, fields::wholeWord(0))                     \
  X(GetBasicSettingWEMBLORVOXPhone, SetBasicSettingWEMBLORVOXPhone, fields::bit(0, 0))            \
  X(GetBasicSettingAirohaVOXPhone, SetBasicSettingAirohaVOXPhone, fields::bit(0, 0))              \
  X(GetBasicSettingWEMBLORVOXIntercom, SetBasicSettingWEMBLORVOXIntercom, fields::bit(0, 1))      \
  X(GetBasicSettingAirohaVoicePrompt, SetBasicSettingAirohaVoicePrompt, fields::bit(0, 1))        \
  X(GetBasicSettingEDR, SetBasicSettingEDR, fields::bit(0, 2))                                    \
  X(GetBasicSettingAirohaSidetone, SetBasicSettingAirohaSidetone, fields::bit(0, 2))              \
  X(GetBasicSettingWEMBLORVoicePrompt, SetBasicSettingWEMBLORVoicePrompt, fields::bit(0, 3))      \
  X(GetBasicSettingAirohaAudioOverlayVolumeManagement,                                            \
    SetBasicSettingAirohaAudioOverlayVolumeManagement, fields::bit(0, 4))                         \
  X(GetBasicSettingWEMBLORHighQulityA2DP, SetBasicSettingWEMBLORHighQulityA2DP,                   \
    fields::bit(0, 5))                                                                            \
  X(GetBasicSettingWEMBLORSidetone, SetBasicSettingWEMBLORSidetone, fields::bit(0, 8))            \
  X(GetBasicSettingWEMBLORAdvancedNoiseControl, SetBasicSettingWEMBLORAdvancedNoiseControl,       \
    fields::bit(0, 9))                                                                            \
  X(GetBasicSettingWEMBLORAudioBoost, SetBasicSettingWEMBLORAudioBoost, fields::bit(0, 10))       \
  X(GetBasicSettingWEMBLORHDIntercom, SetBasicSettingWEMBLORHDIntercom, fields::bit(0, 11))       \
  X(GetBasicSettingWEMBLORFMStationGuide, SetBasicSettingWEMBLORFMStationGuide,                   \
    fields::bit(0, 12))                                                                           \
  X(GetBasicSettingWEMBLORMeshMode, SetBasicSettingWEMBLORMeshMode,                               \
    fields::number(0, 13, 2, 0, 2, 2, 0))                                                         \
  X(GetBasicSettingQCCHDVoice, SetBasicSettingQCCHDVoice, fields::bit(0, 13))                     \
  X(GetBasicSettingWEMBLORMeshGuestMode, SetBasicSettingWEMBLORMeshGuestMode, fields::bit(0, 15)) \
  /* w1 */                                                                                        \
  X(GetBasicSettingWEMBLORVoxSensitivity, SetBasicSettingWEMBLORVoxSensitivity,                   \
    fields::number(1, 0, 3, 0, 5, 5, 3))                                                          \
  X(GetBasicSettingWEMBLORAGCSensitivity, SetBasicSettingWEMBLORAGCSensitivity,                   \
    fields::number(1, 3, 3, 0, 3, 3, 3))                                                          \
  X(GetBasicSettingWEMBLORAudioOverlayVolumeManagement,                                           \
    SetBasicSettingWEMBLORAudioOverlayVolumeManagement, fields::inverseBit(1, 6))                 \
  X(GetBasicSettingWEMBLORAudioOverlaySensitivity, SetBasicSettingWEMBLORAudioOverlaySensitivity, \
    fields::number(1, 7, 3, 0, 5, 5, 3))                                                          \
  X(GetBasicSettingWEMBLORVoiceCommand, SetBasicSettingWEMBLORVoiceCommand, fields::bit(1, 10))   \
  X(GetBasicSettingWEMBLORAudioOverlay, SetBasicSettingWEMBLORAudioOverlay, fields::bit(1, 11))   \
  X(GetBasicSettingUILayer, SetBasicSettingUILayer, fields::bit(1, 12))                           \
  X(GetBasicSettingBelvorskHDSpeakerAccessory, SetBasicSettingBelvorskHDSpeakerAccessory,         \
    fields::bit(1, 13))                                                                           \
  X(GetBasicSettingQCCAudioEqualizer, SetBasicSettingQCCAudioEqualizer,                           \
    fields::number(1, 4, 3, 0, 5, 5, 0))                                                          \
  X(GetBasicSettingQCCVOXSensitivity, SetBasicSettingQCCVOXSensitivity,                           \
    fields::number(1, 7, 3, 0, 5, 5, 3))                                                          \
  X(GetBasicSettingQCCAudioOverlayVolumeManagement,                                               \
    SetBasicSettingQCCAudioOverlayVolumeManagement, fields::inverseBit(1, 10))                    \
  X(GetBasicSettingQCCAudioOverlaySensitivity, SetBasicSettingQCCAudioOverlaySensitivity,         \
    fields::number(1, 11, 3, 0, 5, 5, 3))                                                         \
  X(GetBasicSettingLUNVIKEqualizer, SetBasicSettingLUNVIKEqualizer,                               \
    fields::number(1, 5, 4, 0, 4, 4, 0))                                                          \
  X(GetBasicSettingPONTRELXUnitLanguage, SetBasicSettingPONTRELXUnitLanguage,                     \
    fields::number(1, 4, 4, 0, 10, 10, 0))                                                        \
  X(getBasicSettingHIDOneModuleHDSpeakerAccessory, setBasicSettingHIDOneModuleHDSpeakerAccessory, \
    fields::bit(1, 9))                                                                            \
  X(GetBasicSettingAirohaMeshPublicChannel, SetBasicSettingAirohaMeshPublicChannel,               \
    fields::raw(1, 0, 4))                                                                         \
  X(GetBasicSettingAirohaAudioEqualizer, SetBasicSettingAirohaAudioEqualizer,                     \
    fields::raw(1, 4, 4, "GetBasicSettingAirohaAudioEqualizer[%d]"))                              \
  X(GetBasicSettingAirohaVoxSensitivity, SetBasicSettingAirohaVoxSensitivity,                     \
    fields::raw(1, 8, 4, "GetBasicSettingAirohaVoxSensitivity[%d]"))                              \
  X(GetBasicSettingAirohaIntercomAudioOverlaySensitivity,                                         \
    SetBasicSettingAirohaIntercomAudioOverlaySensitivity,                                         \
    fields::raw(1, 12, 4, "GetBasicSettingAirohaIntercomAudioOverlaySensitivity[%d]"))            \
  /* w2 */                                                                                        \
  X(GetBasicSettingTOVASKVoiceCommand, SetBasicSettingTOVASKVoiceCommand, fields::bit(2, 0))      \
  /* 0 to 3 in bits 1-2 with bits 3-4 cleared; a pattern with bit 3 or 4 set reads as 0 */        \
  X(getBasicSettingTOVASKSmartVolumeControl, setBasicSettingTOVASKSmartVolumeControl,             \
    fields::number(2, 1, 4, 0, 3, 3, 0))                                                          \
  X(getBasicSettingTOVASKFMStationGuide, setBasicSettingTOVASKFMStationGuide, fields::bit(2, 5))  \
  X(getBasicSettingTOVASKEightWayIntercom, setBasicSettingTOVASKEightWayIntercom,                 \
    fields::bit(2, 6))                                                                            \
  X(getBasicSettingTOVASKAudioBoost, setBasicSettingTOVASKAudioBoost, fields::bit(2, 7))          \
  X(getBasicSettingTOVASKAdvancedNoiseControl, setBasicSettingTOVASKAdvancedNoiseControl,         \
    fields::bit(2, 8))                                                                            \
  X(getBasicSettingTOVASKNavigationAppOverlay, setBasicSettingTOVASKNavigationAppOverlay,         \
    fields::bit(2, 9))                                                                            \
  X(getBasicSettingTOVASKVoicePrompt, setBasicSettingTOVASKVoicePrompt, fields::bit(2, 10))       \
  X(getBasicSettingTOVASKAudioMultitasking, setBasicSettingTOVASKAudioMultitasking,               \
    fields::bit(2, 11))                                                                           \
  X(getBasicSettingTOVASKSidetone, setBasicSettingTOVASKSidetone, fields::bit(2, 12))             \
  X(getBasicSettingTOVASKHDIntercom, setBasicSettingTOVASKHDIntercom, fields::bit(2, 13))         \
  X(getBasicSettingTOVASKVOXPhone, setBasicSettingTOVASKVOXPhone, fields::bit(2, 15))             \
  X(getEssStatus, setEssStatus, fields::withSetOther(fields::number(2, 0, 2, 0, 3, 3, 0), 0))     \
  /* 1 = bit 2, 2 = bit 3, 3 = both; any other value stores 2; pattern 0 reads as 2 */            \
  X(getEssSensitivity, setEssSensitivity,                                                         \
    fields::withReadLow(fields::withSetOther(fields::number(2, 2, 2, 1, 3, 3, 2), 2), 1))         \
  X(GetBasicSettingAirohaUnitLanguage, SetBasicSettingAirohaUnitLanguage,                         \
    fields::raw(2, 0, 16, "GetBasicSettingAirohaUnitLanguage[%d]"))                               \
  /* w3 */                                                                                        \
  X(getBasicSettingTOVASKMotionSensorSensitivity, setBasicSettingTOVASKMotionSensorSensitivity,   \
    fields::wholeWord(3))                                                                         \
  X(GetBasicSettingWEMBLORUnitLanguage, SetBasicSettingWEMBLORUnitLanguage,                       \
    fields::number(3, 0, 4, 0, 12, 15, 0))                                                        \
  X(GetBasicSettingWEMBLORMeshPublicChannel, SetBasicSettingWEMBLORMeshPublicChannel,             \
    fields::number(3, 6, 4, 0, 5, 5, 0))                                                          \
  X(GetBasicSettingOBREVANPirrowMeshPublicChannel, SetBasicSettingOBREVANPirrowMeshPublicChannel, \
    fields::number(3, 6, 4, 1, 9, 9, 0))                                                          \
  X(GetBasicSettingWEMBLORHDSpeakerAccessory, SetBasicSettingWEMBLORHDSpeakerAccessory,           \
    fields::bit(3, 10))                                                                           \
  X(GetBasicSettingOSKELTHDVoice, SetBasicSettingOSKELTHDVoice, fields::bit(3, 10))               \
  X(GetBasicSetting30Equalizer, SetBasicSetting30Equalizer, fields::number(3, 11, 3, 0, 4, 4, 0)) \
  X(GetBasicSetting50Equalizer, SetBasicSetting50Equalizer, fields::number(3, 11, 4, 0, 4, 4, 0)) \
  X(GetBasicSettingGlimmarchSpeakerAccessorySelect, SetBasicSettingGlimmarchSpeakerAccessorySelect, \
    fields::number(3, 14, 2, 0, 3, 3, 0))                                                         \
  /* w4: -8 to 4 stored as the value plus 8; the getter returns the stored bits */                \
  X(GetBasicSetting50SpeakerAccessorySelect, SetBasicSetting50SpeakerAccessorySelect,             \
    fields::withOffset(fields::number(4, 0, 4, -8, 4, 15, 0), 8))                                 \
  X(GetBasicSetting50MicAccessorySelect, SetBasicSetting50MicAccessorySelect,                     \
    fields::withOffset(fields::number(4, 4, 4, -8, 4, 15, 0), 8))                                 \
  X(GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect,                                         \
    SetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect,                                         \
    fields::withLogs(fields::number(4, 10, 2, 0, 3, 3, 0), "Get speakerValue [%d]",               \
                     "Set speakerValue [%d]"))                                                    \
  X(getBasicSettingTOVASKAudioEqualizer, setBasicSettingTOVASKAudioEqualizer,                     \
    fields::number(4, 12, 3, 0, 4, 4, 0))                                                         \
  X(getBasicSettingTOVASKHDSpeakerAccessory, setBasicSettingTOVASKHDSpeakerAccessory,             \
    fields::bit(4, 15))                                                                           \
  X(getBasicSettingTOVASKLEDControl, setBasicSettingTOVASKLEDControl, fields::bit(4, 15))         \
  /* camera words */                                                                              \
  X(getBasicSettingHALMUNCameraPhotoMode, setBasicSettingHALMUNCameraPhotoMode,                   \
    fields::cameraBit(0, 0))                                                                      \
  X(getBasicSettingHALMUNCameraVideoResolution, setBasicSettingHALMUNCameraVideoResolution,       \
    fields::cameraNumber(0, 2))                                                                   \
  X(getBasicSettingHALMUNCameraTimelapseInterval, setBasicSettingHALMUNCameraTimelapseInterval,   \
    fields::cameraBit(0, 4))                                                                      \
  X(getBasicSettingHALMUNCameraDateCaption, setBasicSettingHALMUNCameraDateCaption,               \
    fields::cameraBit(0, 5))                                                                      \
  X(getBasicSettingHALMUNCameraSpeakerSoundRecording,                                             \
    setBasicSettingHALMUNCameraSpeakerSoundRecording, fields::cameraBit(0, 6))                    \
  X(getBasicSettingHALMUNCameraAutoCameraSleep, setBasicSettingHALMUNCameraAutoCameraSleep,       \
    fields::cameraBit(0, 7))                                                                      \
  X(getBasicSettingHALMUNCameraSpeakerSoundRecordingMusic,                                        \
    setBasicSettingHALMUNCameraSpeakerSoundRecordingMusic, fields::cameraBit(0, 8))               \
  X(getBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio,                                      \
    setBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio, fields::cameraBit(0, 9))             \
  X(getBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom,                                     \
    setBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom, fields::cameraBit(0, 10))           \
  X(getBasicSettingHALMUNCameraSpeakerSoundRecordingPhone,                                        \
    setBasicSettingHALMUNCameraSpeakerSoundRecordingPhone, fields::cameraBit(0, 11))              \
  X(getBasicSettingHALMUNCameraVideoTaggingInterval,                                              \
    setBasicSettingHALMUNCameraVideoTaggingInterval, fields::cameraNumber(2, 0))                  \
  X(getBasicSettingHALMUNCameraLoopRecordingInterval,                                             \
    setBasicSettingHALMUNCameraLoopRecordingInterval, fields::cameraNumber(2, 2))                 \
  X(getBasicSettingHALMUNCameraVideoMicrophoneGain,                                               \
    setBasicSettingHALMUNCameraVideoMicrophoneGain, fields::cameraNumber(2, 4))
// clang-format on

#define DEVICE_DATA_DECLARE_FIELD(getter, setter, field)           \
  inline constexpr BitField k_##getter = field;                    \
  inline int getter(const ORVABluetoothDeviceData& record) {       \
    return getField(record, k_##getter);                           \
  }                                                                \
  inline void setter(ORVABluetoothDeviceData& record, int value) { \
    setField(record, k_##getter, value);                           \
  }
DEVICE_DATA_ORDINARY_FIELDS(DEVICE_DATA_DECLARE_FIELD)
#undef DEVICE_DATA_DECLARE_FIELD

// --- Fields with rules of their own -------------------------------------------------------------

// w1 bits 0-3, unit language of the LUNVIK family. The setter stores only results 0 to 12; for
// model 0x3340 with language pack type 0 it stores values of 6 and above one higher, and the getter
// reads stored values of 6 and above one lower. Otherwise the getter returns the raw 4 bits.
int GetBasicSettinglunvikUnitLanguage(const ORVABluetoothDeviceData& record, int model);
void SetBasicSettingLUNVIKUnitLanguage(ORVABluetoothDeviceData& record, int value, int model);

// w3 bits 0-3, unit language of the Belvorsk family: 0 to 11 (patterns 12 to 15 read as 0), with
// the same shift for models 0x3310, 0x3320 and 0x3330 with language pack type 0; the setter stores
// only results 0 to 11.
int GetBasicSettingBelvorskUnitLanguage(const ORVABluetoothDeviceData& record, int model);
void SetBasicSettingBelvorskUnitLanguage(ORVABluetoothDeviceData& record, int value, int model);

// w3 bits 0-3, unit language of the IVLON family: the setter takes 0 to 12 and stores 9 as 11 and
// 10 as 12; the getter reads 11 as 9 and 12 as 10.
int GetBasicSettingIVLONUnitLanguage(const ORVABluetoothDeviceData& record);
void SetBasicSettingIVLONUnitLanguage(ORVABluetoothDeviceData& record, int value);

// w2 bits 5-7, microphone gain: 1 = bit 5, 3 = bits 5 and 6, 5 = bits 5 and 7; the setter stores 3
// for any other value; the getter reads bit 5 alone as 1, bits 5 and 7 as 5, anything else as 3.
int getMicGain(const ORVABluetoothDeviceData& record);
void setMicGain(ORVABluetoothDeviceData& record, int value);

// Camera video mode: below main firmware 2.0 the bit cam0 bit 1; from 2.0 cam2 bits 6-7 (0 clears
// both, 1 bit 6 alone, 2 bit 7 alone, other values leave the word; bit 6 alone reads as 1, bit 7
// alone as 2, anything else as 0).
inline constexpr BitField kCameraVideoModeBit = fields::cameraBit(0, 1);
inline constexpr BitField kCameraVideoModeFrom20 = fields::cameraNumber(2, 6);
int getBasicSettingHALMUNCameraVideoMode(const ORVABluetoothDeviceData& record);
void setBasicSettingHALMUNCameraVideoMode(ORVABluetoothDeviceData& record, int value);

// True when the four sound-recording sources (cam0 bits 8 to 11) are all off.
bool emptyCheckSpeakerSoundRecording(const ORVABluetoothDeviceData& record);

// --- Settings word -----------------------------------------------------------------------------

// Model sets of the settings word's upper bits (1 to 8).
bool isInSettingsModelSet(int set, int model);

// The on/off settings that the settings word carries.
enum class SettingsWordField : int {
  kHandsfreeVOX,
  kIntercomVOX,
  kEdr,
  kVoicePrompt,
  kPlc,
  kBitpoolRate,
  kMicrophoneBoost,
  kSidetone,
  kAdvancedNoiseControl,
  kAutoGainControl,
  kAudioBoost,
  kHdIntercom,
  kFmStationGuide,
  kHdVoice,
  kSmartNaviSystem,
  kAudioSourcePriority,
  kAutoOnOff,
  kAudioOverlay,
};
inline constexpr int kSettingsWordFieldCount = 18;
// A set of fields, bit i for field i.
using SettingsWordFields = unsigned;
constexpr SettingsWordFields fieldBit(SettingsWordField field) {
  return 1u << static_cast<unsigned>(field);
}

// The record's setting a field stands for.
ArchivedSetting archivedSettingOf(SettingsWordField field);

int settingsWordField(const ORVABluetoothDeviceData& record, SettingsWordField field);
void setSettingsWordField(ORVABluetoothDeviceData& record, SettingsWordField field, int value);

// The field that bit `bit` (0 to 15) of the settings word carries for the record's model (bits 10
// to 15 depend on the model sets, bit 11 also on the firmware version), or none (bit 7 and bits
// whose model set the model is not in).
std::optional<SettingsWordField> settingsWordFieldAt(const ORVABluetoothDeviceData& record,
                                                     int bit);

// The on/off settings packed into one 16-bit word (bit 7 always 0): each bit whose field is 1.
unsigned getSettings40(const ORVABluetoothDeviceData& record);

// Reading a unit's word into the record: every field that one of the bits in `bits` carries for
// model `model` takes that bit (0 or 1); every other field of the word becomes 0.
void setSettings40(ORVABluetoothDeviceData& record, int model, unsigned word, unsigned bits);
// Whether the record's model packs a setting into a second word: 0x5576, autoStartRecording.
bool carriesSecondSettingsWord(const ORVABluetoothDeviceData& record);
// 1 for model 0x5576 with autoStartRecording 1, else 0.
unsigned getSettings40Second(const ORVABluetoothDeviceData& record);

}  // namespace device_data
