/*
 * Tests the accessors that read and write settings packed as bit fields into the integer words of
 * ORVABluetoothDeviceData, in two groups: basic-setting words and camera words. The helpers fill
 * every word with a filler pattern, place one value in the word under test, and afterwards check
 * that an accessor changed nothing outside that word. One large table drives the common set and
 * get round trip. Further tests cover getters that map unused bit patterns, setters that ignore
 * values off their list, fields that depend on model, language pack or firmware, the debug lines
 * some accessors write, and the per-model settings word from getSettings40 and setSettings40.
 */
#include "device_data/setting_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "device_data/debug_log.h"

namespace device_data {
namespace {

using Getter = int (*)(const ORVABluetoothDeviceData&);
using Setter = void (*)(ORVABluetoothDeviceData&, int);

// These short aliases keep the group column of the tables below narrow.
constexpr WordGroup S = WordGroup::kSetting;
constexpr WordGroup C = WordGroup::kCamera;
// The filler mixes set and clear bits, so a stray write of either a 0 or a 1 into a neighbouring
// word changes it.
constexpr int kOther = 0x5A5A;  // every word the accessor must not touch

// The accessors' debug lines are not wanted in the test output.
void ignoreLine(std::string_view) {}
// The comma expression calls setDebugLogSink during static initialisation, before any test runs;
// the bool exists only to hold that call. AccessorsThatLogWriteTheirLines swaps the sink and
// restores ignoreLine when it ends.
const bool kQuiet = (setDebugLogSink(&ignoreLine), true);

// Builds a fresh record with every word of both groups set to kOther, then overwrites only the
// chosen word of the chosen group. The word index must be below the count of its group.
ORVABluetoothDeviceData recordWith(WordGroup group, int word, int value) {
  ORVABluetoothDeviceData r;
  // Both arrays are filled first so that the later write of the target word is the only difference
  // from the filler.
  for (int i = 0; i < kBasicSettingWordCount; ++i) r.setBasicSetting20At(i, kOther);
  for (int i = 0; i < kCameraWordCount; ++i) r.setBasicSettingHALMUNCamera(i, kOther);
  if (group == S) {
    r.setBasicSetting20At(word, value);
  } else {
    r.setBasicSettingHALMUNCamera(word, value);
  }
  return r;
}

// Setting words are read raw through basicSettingTOVASK and camera words through
// basicSettingHALMUNCameraAt, whatever the accessor under test.
int wordOf(const ORVABluetoothDeviceData& r, WordGroup group, int word) {
  return group == S ? r.basicSettingTOVASK(word) : r.basicSettingHALMUNCameraAt(word);
}

// Every word except the one under test must still hold kOther. A failure names the word with "w"
// for setting words or "cam" for camera words.
void expectOthersUntouched(const ORVABluetoothDeviceData& r, WordGroup group, int word) {
  for (int i = 0; i < kBasicSettingWordCount; ++i) {
    if (group != S || i != word) {
      EXPECT_EQ(r.basicSettingTOVASK(i), kOther) << "w" << i;
    }
  }
  for (int i = 0; i < kCameraWordCount; ++i) {
    if (group != C || i != word) {
      EXPECT_EQ(r.basicSettingHALMUNCameraAt(i), kOther) << "cam" << i;
    }
  }
}

// One accessor: set v1 on a word of 0 and v2 on a word of 0xFFFF; the raw words and what the
// getter reads back after each.
struct Row {
  // The stringified getter name, used as the failure trace and matched against the field list at
  // the end of the test.
  const char* name;
  Getter get;
  Setter set;
  WordGroup group;
  // The word index within the group; it is the only word the setter may change.
  int word;
  // Pass one: v1 is written to a target word of 0, raw1 is the whole word afterwards, and get1 is
  // what the getter returns.
  int v1, raw1, get1;
  // Pass two: v2 is written to a target word of 0xFFFF, so raw2 shows which bits the setter
  // clears.
  int v2, raw2, get2;
};
// Expands one getter and setter pair into the first three Row fields: the getter's name as a
// string, then both addresses. This way a row's name always matches the function it tests.
#define ACC(g, s) #g, &g, &s

// A one-bit field: 7 sets it, 0 clears it.
Row bitRow(const char* name, Getter get, Setter set, WordGroup group, int word, int shift) {
  // Setting 7 rather than 1 shows the setter stores one bit, not the value itself. With shift 11,
  // pass one gives 0x0800 and reads 1; writing 0 on 0xFFFF gives 0xF7FF and reads 0.
  return {name, get, set, group, word, 7, 1 << shift, 1, 0, 0xFFFF & ~(1 << shift), 0};
}
// An inverse one-bit field: 0 sets it, 1 clears it; the getter reads the bit.
Row inverseRow(const char* name, Getter get, Setter set, int word, int shift) {
  // The stored bit is the opposite of the value, yet the getter returns the raw bit. With shift 6,
  // writing 0 on a zero word gives 0x0040 and reads 1; writing 1 on 0xFFFF gives 0xFFBF and reads
  // 0.
  return {name, get, set, S, word, 0, 1 << shift, 1, 1, 0xFFFF & ~(1 << shift), 0};
}

TEST(SettingWords, EveryAccessorSetsGetsAndKeepsTheOtherBits) {
  // Some rows replace the whole word: TOVASKAudioMultitaskingSensitivity stores -2 as -2, and
  // AirohaUnitLanguage writes 0x12345 over 0xFFFF as 0x2345. Others mask the value, so
  // AirohaMeshPublicChannel stores 0x1B as 0x000B and reads 11. Others map values to patterns:
  // WEMBLORMeshMode stores 2 as bit 14 (0x4000) and 1 as that bit clear (0xBFFF). Several fields
  // share bits, such as the rows at word 0 shift 0.
  const Row rows[] = {
      // w0
      {ACC(getBasicSettingTOVASKAudioMultitaskingSensitivity,
           setBasicSettingTOVASKAudioMultitaskingSensitivity),
       S, 0, 0x12345, 0x12345, 0x12345, -2, -2, -2},
      bitRow(ACC(GetBasicSettingWEMBLORVOXPhone, SetBasicSettingWEMBLORVOXPhone), S, 0, 0),
      bitRow(ACC(GetBasicSettingAirohaVOXPhone, SetBasicSettingAirohaVOXPhone), S, 0, 0),
      bitRow(ACC(GetBasicSettingWEMBLORVOXIntercom, SetBasicSettingWEMBLORVOXIntercom), S, 0, 1),
      bitRow(ACC(GetBasicSettingAirohaVoicePrompt, SetBasicSettingAirohaVoicePrompt), S, 0, 1),
      bitRow(ACC(GetBasicSettingEDR, SetBasicSettingEDR), S, 0, 2),
      bitRow(ACC(GetBasicSettingAirohaSidetone, SetBasicSettingAirohaSidetone), S, 0, 2),
      bitRow(ACC(GetBasicSettingWEMBLORVoicePrompt, SetBasicSettingWEMBLORVoicePrompt), S, 0, 3),
      bitRow(ACC(GetBasicSettingAirohaAudioOverlayVolumeManagement,
                 SetBasicSettingAirohaAudioOverlayVolumeManagement),
             S, 0, 4),
      bitRow(ACC(GetBasicSettingWEMBLORHighQulityA2DP, SetBasicSettingWEMBLORHighQulityA2DP), S, 0,
             5),
      bitRow(ACC(GetBasicSettingWEMBLORSidetone, SetBasicSettingWEMBLORSidetone), S, 0, 8),
      bitRow(ACC(GetBasicSettingWEMBLORAdvancedNoiseControl,
                 SetBasicSettingWEMBLORAdvancedNoiseControl),
             S, 0, 9),
      bitRow(ACC(GetBasicSettingWEMBLORAudioBoost, SetBasicSettingWEMBLORAudioBoost), S, 0, 10),
      bitRow(ACC(GetBasicSettingWEMBLORHDIntercom, SetBasicSettingWEMBLORHDIntercom), S, 0, 11),
      bitRow(ACC(GetBasicSettingWEMBLORFMStationGuide, SetBasicSettingWEMBLORFMStationGuide), S, 0,
             12),
      {ACC(GetBasicSettingWEMBLORMeshMode, SetBasicSettingWEMBLORMeshMode), S, 0, 2, 0x4000, 2, 1,
       0xBFFF, 1},
      bitRow(ACC(GetBasicSettingQCCHDVoice, SetBasicSettingQCCHDVoice), S, 0, 13),
      bitRow(ACC(GetBasicSettingWEMBLORMeshGuestMode, SetBasicSettingWEMBLORMeshGuestMode), S, 0,
             15),
      // w1
      {ACC(GetBasicSettingWEMBLORVoxSensitivity, SetBasicSettingWEMBLORVoxSensitivity), S, 1, 5,
       0x0005, 5, 0, 0xFFF8, 0},
      {ACC(GetBasicSettingWEMBLORAGCSensitivity, SetBasicSettingWEMBLORAGCSensitivity), S, 1, 3,
       0x0018, 3, 1, 0xFFCF, 1},
      inverseRow(ACC(GetBasicSettingWEMBLORAudioOverlayVolumeManagement,
                     SetBasicSettingWEMBLORAudioOverlayVolumeManagement),
                 1, 6),
      {ACC(GetBasicSettingWEMBLORAudioOverlaySensitivity,
           SetBasicSettingWEMBLORAudioOverlaySensitivity),
       S, 1, 4, 0x0200, 4, 1, 0xFCFF, 1},
      bitRow(ACC(GetBasicSettingWEMBLORVoiceCommand, SetBasicSettingWEMBLORVoiceCommand), S, 1, 10),
      bitRow(ACC(GetBasicSettingWEMBLORAudioOverlay, SetBasicSettingWEMBLORAudioOverlay), S, 1, 11),
      bitRow(ACC(GetBasicSettingUILayer, SetBasicSettingUILayer), S, 1, 12),
      bitRow(
          ACC(GetBasicSettingBelvorskHDSpeakerAccessory, SetBasicSettingBelvorskHDSpeakerAccessory),
          S, 1, 13),
      {ACC(GetBasicSettingQCCAudioEqualizer, SetBasicSettingQCCAudioEqualizer), S, 1, 5, 0x0050, 5,
       2, 0xFFAF, 2},
      {ACC(GetBasicSettingQCCVOXSensitivity, SetBasicSettingQCCVOXSensitivity), S, 1, 3, 0x0180, 3,
       0, 0xFC7F, 0},
      inverseRow(ACC(GetBasicSettingQCCAudioOverlayVolumeManagement,
                     SetBasicSettingQCCAudioOverlayVolumeManagement),
                 1, 10),
      {ACC(GetBasicSettingQCCAudioOverlaySensitivity, SetBasicSettingQCCAudioOverlaySensitivity), S,
       1, 5, 0x2800, 5, 2, 0xD7FF, 2},
      {ACC(GetBasicSettingLUNVIKEqualizer, SetBasicSettingLUNVIKEqualizer), S, 1, 4, 0x0080, 4, 1,
       0xFE3F, 1},
      {ACC(GetBasicSettingPONTRELXUnitLanguage, SetBasicSettingPONTRELXUnitLanguage), S, 1, 10,
       0x00A0, 10, 3, 0xFF3F, 3},
      bitRow(ACC(getBasicSettingHIDOneModuleHDSpeakerAccessory,
                 setBasicSettingHIDOneModuleHDSpeakerAccessory),
             S, 1, 9),
      {ACC(GetBasicSettingAirohaMeshPublicChannel, SetBasicSettingAirohaMeshPublicChannel), S, 1,
       0x1B, 0x000B, 11, 0, 0xFFF0, 0},
      {ACC(GetBasicSettingAirohaAudioEqualizer, SetBasicSettingAirohaAudioEqualizer), S, 1, 9,
       0x0090, 9, 0, 0xFF0F, 0},
      {ACC(GetBasicSettingAirohaVoxSensitivity, SetBasicSettingAirohaVoxSensitivity), S, 1, 12,
       0x0C00, 12, 0, 0xF0FF, 0},
      {ACC(GetBasicSettingAirohaIntercomAudioOverlaySensitivity,
           SetBasicSettingAirohaIntercomAudioOverlaySensitivity),
       S, 1, 15, 0xF000, 15, 0, 0x0FFF, 0},
      // w2
      bitRow(ACC(GetBasicSettingTOVASKVoiceCommand, SetBasicSettingTOVASKVoiceCommand), S, 2, 0),
      {ACC(getBasicSettingTOVASKSmartVolumeControl, setBasicSettingTOVASKSmartVolumeControl), S, 2,
       3, 0x0006, 3, 2, 0xFFE5, 2},
      bitRow(ACC(getBasicSettingTOVASKFMStationGuide, setBasicSettingTOVASKFMStationGuide), S, 2,
             5),
      bitRow(ACC(getBasicSettingTOVASKEightWayIntercom, setBasicSettingTOVASKEightWayIntercom), S,
             2, 6),
      bitRow(ACC(getBasicSettingTOVASKAudioBoost, setBasicSettingTOVASKAudioBoost), S, 2, 7),
      bitRow(
          ACC(getBasicSettingTOVASKAdvancedNoiseControl, setBasicSettingTOVASKAdvancedNoiseControl),
          S, 2, 8),
      bitRow(
          ACC(getBasicSettingTOVASKNavigationAppOverlay, setBasicSettingTOVASKNavigationAppOverlay),
          S, 2, 9),
      bitRow(ACC(getBasicSettingTOVASKVoicePrompt, setBasicSettingTOVASKVoicePrompt), S, 2, 10),
      bitRow(ACC(getBasicSettingTOVASKAudioMultitasking, setBasicSettingTOVASKAudioMultitasking), S,
             2, 11),
      bitRow(ACC(getBasicSettingTOVASKSidetone, setBasicSettingTOVASKSidetone), S, 2, 12),
      bitRow(ACC(getBasicSettingTOVASKHDIntercom, setBasicSettingTOVASKHDIntercom), S, 2, 13),
      bitRow(ACC(getBasicSettingTOVASKVOXPhone, setBasicSettingTOVASKVOXPhone), S, 2, 15),
      {ACC(getEssStatus, setEssStatus), S, 2, 3, 0x0003, 3, 7, 0xFFFC, 0},
      {ACC(getEssSensitivity, setEssSensitivity), S, 2, 1, 0x0004, 1, 0, 0xFFFB, 2},
      {ACC(GetBasicSettingAirohaUnitLanguage, SetBasicSettingAirohaUnitLanguage), S, 2, 0x0409,
       0x0409, 0x0409, 0x12345, 0x2345, 0x2345},
      // w3
      {ACC(getBasicSettingTOVASKMotionSensorSensitivity,
           setBasicSettingTOVASKMotionSensorSensitivity),
       S, 3, 0x7FFFBEEF, 0x7FFFBEEF, 0x7FFFBEEF, 1, 0x0001, 1},
      {ACC(GetBasicSettingWEMBLORUnitLanguage, SetBasicSettingWEMBLORUnitLanguage), S, 3, 12,
       0x000C, 12, 13, 0xFFFF, 15},
      {ACC(GetBasicSettingWEMBLORMeshPublicChannel, SetBasicSettingWEMBLORMeshPublicChannel), S, 3,
       5, 0x0140, 5, 0, 0xFC3F, 0},
      {ACC(GetBasicSettingOBREVANPirrowMeshPublicChannel,
           SetBasicSettingOBREVANPirrowMeshPublicChannel),
       S, 3, 9, 0x0240, 9, 0, 0xFFFF, 0},
      bitRow(
          ACC(GetBasicSettingWEMBLORHDSpeakerAccessory, SetBasicSettingWEMBLORHDSpeakerAccessory),
          S, 3, 10),
      bitRow(ACC(GetBasicSettingOSKELTHDVoice, SetBasicSettingOSKELTHDVoice), S, 3, 10),
      {ACC(GetBasicSetting30Equalizer, SetBasicSetting30Equalizer), S, 3, 4, 0x2000, 4, 0, 0xC7FF,
       0},
      {ACC(GetBasicSetting50Equalizer, SetBasicSetting50Equalizer), S, 3, 4, 0x2000, 4, 1, 0x8FFF,
       1},
      {ACC(GetBasicSettingGlimmarchSpeakerAccessorySelect,
           SetBasicSettingGlimmarchSpeakerAccessorySelect),
       S, 3, 3, 0xC000, 3, 1, 0x7FFF, 1},
      // w4
      {ACC(GetBasicSetting50SpeakerAccessorySelect, SetBasicSetting50SpeakerAccessorySelect), S, 4,
       -3, 0x0005, 5, 4, 0xFFFC, 12},
      {ACC(GetBasicSetting50MicAccessorySelect, SetBasicSetting50MicAccessorySelect), S, 4, -3,
       0x0050, 5, 4, 0xFFCF, 12},
      {ACC(GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect,
           SetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect),
       S, 4, 2, 0x0800, 2, 1, 0xF7FF, 1},
      {ACC(getBasicSettingTOVASKAudioEqualizer, setBasicSettingTOVASKAudioEqualizer), S, 4, 4,
       0x4000, 4, 3, 0xBFFF, 3},
      bitRow(ACC(getBasicSettingTOVASKHDSpeakerAccessory, setBasicSettingTOVASKHDSpeakerAccessory),
             S, 4, 15),
      bitRow(ACC(getBasicSettingTOVASKLEDControl, setBasicSettingTOVASKLEDControl), S, 4, 15),
      // camera words
      bitRow(ACC(getBasicSettingHALMUNCameraPhotoMode, setBasicSettingHALMUNCameraPhotoMode), C, 0,
             0),
      {ACC(getBasicSettingHALMUNCameraVideoResolution, setBasicSettingHALMUNCameraVideoResolution),
       C, 0, 2, 0x0008, 2, 1, 0xFFF7, 1},
      bitRow(ACC(getBasicSettingHALMUNCameraTimelapseInterval,
                 setBasicSettingHALMUNCameraTimelapseInterval),
             C, 0, 4),
      bitRow(ACC(getBasicSettingHALMUNCameraDateCaption, setBasicSettingHALMUNCameraDateCaption), C,
             0, 5),
      bitRow(ACC(getBasicSettingHALMUNCameraSpeakerSoundRecording,
                 setBasicSettingHALMUNCameraSpeakerSoundRecording),
             C, 0, 6),
      bitRow(ACC(getBasicSettingHALMUNCameraAutoCameraSleep,
                 setBasicSettingHALMUNCameraAutoCameraSleep),
             C, 0, 7),
      bitRow(ACC(getBasicSettingHALMUNCameraSpeakerSoundRecordingMusic,
                 setBasicSettingHALMUNCameraSpeakerSoundRecordingMusic),
             C, 0, 8),
      bitRow(ACC(getBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio,
                 setBasicSettingHALMUNCameraSpeakerSoundRecordingFMRadio),
             C, 0, 9),
      bitRow(ACC(getBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom,
                 setBasicSettingHALMUNCameraSpeakerSoundRecordingIntercom),
             C, 0, 10),
      bitRow(ACC(getBasicSettingHALMUNCameraSpeakerSoundRecordingPhone,
                 setBasicSettingHALMUNCameraSpeakerSoundRecordingPhone),
             C, 0, 11),
      {ACC(getBasicSettingHALMUNCameraVideoTaggingInterval,
           setBasicSettingHALMUNCameraVideoTaggingInterval),
       C, 2, 2, 0x0002, 2, 0, 0xFFFC, 0},
      {ACC(getBasicSettingHALMUNCameraLoopRecordingInterval,
           setBasicSettingHALMUNCameraLoopRecordingInterval),
       C, 2, 1, 0x0004, 1, 2, 0xFFFB, 2},
      {ACC(getBasicSettingHALMUNCameraVideoMicrophoneGain,
           setBasicSettingHALMUNCameraVideoMicrophoneGain),
       C, 2, 2, 0x0020, 2, 0, 0xFFCF, 0},
  };
  // Pass one starts from a zeroed target word, so only the bits the setter sets show up. Pass two
  // starts from 0xFFFF, so only the bits it clears show up. Both passes keep every other word at
  // kOther.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ORVABluetoothDeviceData r = recordWith(row.group, row.word, 0);
    row.set(r, row.v1);
    EXPECT_EQ(wordOf(r, row.group, row.word), row.raw1);
    EXPECT_EQ(row.get(r), row.get1);
    expectOthersUntouched(r, row.group, row.word);

    // Reassigning r gives pass two a fresh record instead of the result of pass one.
    r = recordWith(row.group, row.word, 0xFFFF);
    row.set(r, row.v2);
    EXPECT_EQ(wordOf(r, row.group, row.word), row.raw2);
    EXPECT_EQ(row.get(r), row.get2);
    expectOthersUntouched(r, row.group, row.word);
  }

  // Every ordinary field is in the table above.
  std::vector<std::string> listed;
  // The row names collected here are what the field list below is checked against.
  for (const Row& row : rows) listed.emplace_back(row.name);
// DEVICE_DATA_ORDINARY_FIELDS calls this macro once per field with its getter, setter and field.
// Each expansion checks that the getter's name is among the table rows, so an ordinary field added
// without a row fails here.
#define CHECK_LISTED(getter, setter, field) \
  EXPECT_NE(std::find(listed.begin(), listed.end(), #getter), listed.end()) << #getter;
  DEVICE_DATA_ORDINARY_FIELDS(CHECK_LISTED)
#undef CHECK_LISTED
}

// Getters return a fixed value for bit patterns no setter writes. WEMBLORVoxSensitivity reads both
// 0x0006 and 0x0007 as 3, although its setter writes 0x0005 for 5. getEssSensitivity reads an
// all-zero field as 2.
TEST(SettingWords, OtherPatternsReadAsTheirReplacement) {
  struct Case {
    const char* name;
    Getter get;
    WordGroup group;
    int word;
    int raw;
    int expected;
  };
// Pairs a getter's name with its address, as ACC does, so each case reports the function it ran.
#define GET(g) #g, &g
  const Case cases[] = {
      {GET(GetBasicSettingWEMBLORVoxSensitivity), S, 1, 0x0006, 3},
      {GET(GetBasicSettingWEMBLORVoxSensitivity), S, 1, 0x0007, 3},
      {GET(GetBasicSettingWEMBLORAGCSensitivity), S, 1, 0x0020, 3},
      {GET(GetBasicSettingWEMBLORAudioOverlaySensitivity), S, 1, 0x0300, 3},
      {GET(GetBasicSettingWEMBLORMeshMode), S, 0, 0x6000, 0},
      {GET(GetBasicSettingQCCAudioEqualizer), S, 1, 0x0060, 0},
      {GET(GetBasicSettingQCCVOXSensitivity), S, 1, 0x0380, 3},
      {GET(GetBasicSettingQCCAudioOverlaySensitivity), S, 1, 0x3000, 3},
      {GET(GetBasicSettingLUNVIKEqualizer), S, 1, 0x00A0, 0},
      {GET(GetBasicSettingLUNVIKEqualizer), S, 1, 0x01E0, 0},
      {GET(GetBasicSettingPONTRELXUnitLanguage), S, 1, 0x00B0, 0},
      {GET(getBasicSettingTOVASKSmartVolumeControl), S, 2, 0x0008, 0},
      {GET(getBasicSettingTOVASKSmartVolumeControl), S, 2, 0x0016, 0},
      {GET(getEssSensitivity), S, 2, 0x0000, 2},
      {GET(getEssSensitivity), S, 2, 0x000C, 3},
      {GET(GetBasicSettingWEMBLORUnitLanguage), S, 3, 0x000F, 15},
      {GET(GetBasicSettingWEMBLORMeshPublicChannel), S, 3, 0x0180, 0},
      {GET(GetBasicSettingOBREVANPirrowMeshPublicChannel), S, 3, 0x0280, 0},
      {GET(GetBasicSetting30Equalizer), S, 3, 0x2800, 0},
      {GET(GetBasicSetting50Equalizer), S, 3, 0x4000, 0},
      {GET(getBasicSettingTOVASKAudioEqualizer), S, 4, 0x7000, 0},
      {GET(GetBasicSetting50SpeakerAccessorySelect), S, 4, 0x000F, 15},
      {GET(getBasicSettingHALMUNCameraVideoResolution), C, 0, 0x000C, 0},
      {GET(getBasicSettingHALMUNCameraVideoTaggingInterval), C, 2, 0x0003, 0},
  };
#undef GET
  // Each case puts its raw pattern in the target word, leaves every other word at the filler, and
  // compares what the getter returns.
  for (const Case& c : cases) {
    EXPECT_EQ(c.get(recordWith(c.group, c.word, c.raw)), c.expected) << c.name << " " << c.raw;
  }
}

// Setters ignore values that are not on their list. setBasicSettingTOVASKSmartVolumeControl takes
// 3, as the main table shows, but not 4 or -1. SetBasicSettingOBREVANPirrowMeshPublicChannel takes
// 9 but not 0 or 10.
TEST(SettingWords, ValuesOutsideAFieldsListLeaveTheWord) {
  struct Case {
    const char* name;
    Setter set;
    int word;
    int value;
  };
#define SET(s) #s, &s
  const Case cases[] = {
      {SET(setBasicSettingTOVASKSmartVolumeControl), 2, 4},
      {SET(setBasicSettingTOVASKSmartVolumeControl), 2, -1},
      {SET(SetBasicSettingWEMBLORVoxSensitivity), 1, 6},
      {SET(SetBasicSettingWEMBLORMeshMode), 0, 3},
      {SET(SetBasicSettingOBREVANPirrowMeshPublicChannel), 3, 0},
      {SET(SetBasicSettingOBREVANPirrowMeshPublicChannel), 3, 10},
      {SET(SetBasicSetting50MicAccessorySelect), 4, 5},
      {SET(SetBasicSetting50MicAccessorySelect), 4, -9},
      {SET(SetBasicSettingWEMBLORUnitLanguage), 3, 13},
      {SET(SetBasicSetting30Equalizer), 3, 5},
      {SET(SetBasicSettingGlimmarchSpeakerAccessorySelect), 3, 4},
      {SET(SetBasicSettingPONTRELXUnitLanguage), 1, 11},
      {SET(SetBasicSettingIVLONUnitLanguage), 3, 13},
  };
#undef SET
  for (const Case& c : cases) {
    // 0x2A95 mixes set and clear bits inside every field, so a write of any kind would change the
    // word.
    ORVABluetoothDeviceData r = recordWith(S, c.word, 0x2A95);
    c.set(r, c.value);
    EXPECT_EQ(r.basicSettingTOVASK(c.word), 0x2A95) << c.name << " " << c.value;
  }
  // The camera case uses camera word 2, whose loop-recording field takes 1 and 2 but ignores 3.
  ORVABluetoothDeviceData camera = recordWith(C, 2, 0x0015);
  setBasicSettingHALMUNCameraLoopRecordingInterval(camera, 3);
  EXPECT_EQ(camera.basicSettingHALMUNCameraAt(2), 0x0015);
}

// LUNVIK stores its unit language in setting word 1 and Belvorsk in word 3. With language pack
// type 0 on models 0x3340 (LUNVIK) and 0x3310 to 0x3330 (Belvorsk), values from 6 up are stored
// one higher. For example, LUNVIK 6 stores 7 and reads back 6, while 5 stores 5. The shift also
// lowers the largest accepted value: LUNVIK refuses 12 and Belvorsk 0x3330 refuses 11. Pack type 1
// and the other models store values unchanged.
TEST(SettingWords, UnitLanguagesShiftForLanguagePackTypeZero) {
  struct Case {
    const char* family;
    int model;
    int packType;
    int value;
    int stored;  // -1: the word stays
    int readBack;
  };
  const Case cases[] = {
      {"LUNVIK", 0x3340, 0, 6, 7, 6},
      {"LUNVIK", 0x3340, 0, 5, 5, 5},
      {"LUNVIK", 0x3340, 0, 11, 12, 11},
      {"LUNVIK", 0x3340, 0, 12, -1, 0},
      {"LUNVIK", 0x3340, 1, 12, 12, 12},
      {"LUNVIK", 0x3340, 1, 6, 6, 6},
      {"LUNVIK", 0x3300, 0, 6, 6, 6},
      {"LUNVIK", 0x3340, 0, 13, -1, 0},
      {"LUNVIK", 0x3340, 0, -1, -1, 0},
      {"Belvorsk", 0x3310, 0, 6, 7, 6},
      {"Belvorsk", 0x3320, 0, 10, 11, 10},
      {"Belvorsk", 0x3330, 0, 11, -1, 0},
      {"Belvorsk", 0x3320, 1, 11, 11, 11},
      {"Belvorsk", 0x3340, 0, 6, 6, 6},
      {"Belvorsk", 0x3310, 0, 12, -1, 0},
      // Values far out of range leave the word, whatever the shift.
      {"LUNVIK", 0x3340, 0, INT_MAX, -1, 0},
      {"LUNVIK", 0x3300, 0, INT_MIN, -1, 0},
      {"Belvorsk", 0x3310, 0, INT_MAX, -1, 0},
      {"Belvorsk", 0x3340, 0, INT_MIN, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << " model " << c.model << " pack " << c.packType
                                    << " value " << c.value);
    const bool lunvik = std::string(c.family) == "LUNVIK";
    const int word = lunvik ? 1 : 3;
    // Starting at 0xFFF0 leaves the field clear, so the expected word is the stored value ORed
    // into the low four bits and the upper bits stay set.
    ORVABluetoothDeviceData r = recordWith(S, word, 0xFFF0);
    // The pack type is set before the setter because the setter checks it to decide on the shift.
    r.setDevicelanguagePackType(c.packType);
    if (lunvik) {
      SetBasicSettingLUNVIKUnitLanguage(r, c.value, c.model);
    } else {
      SetBasicSettingBelvorskUnitLanguage(r, c.value, c.model);
    }
    // A refused value leaves 0xFFF0, whose clear field then reads back as 0.
    EXPECT_EQ(r.basicSettingTOVASK(word), c.stored < 0 ? 0xFFF0 : 0xFFF0 | c.stored);
    const int read = lunvik ? GetBasicSettinglunvikUnitLanguage(r, c.model)
                            : GetBasicSettingBelvorskUnitLanguage(r, c.model);
    EXPECT_EQ(read, c.readBack);
  }
  // The stored 7 of a shifted model reads as 7 under a model without the shift.
  ORVABluetoothDeviceData r = recordWith(S, 1, 7);
  EXPECT_EQ(GetBasicSettinglunvikUnitLanguage(r, 0x3300), 7);
  EXPECT_EQ(GetBasicSettinglunvikUnitLanguage(r, 0x3340), 6);
  // Belvorsk patterns 12 to 15 read as 0.
  EXPECT_EQ(GetBasicSettingBelvorskUnitLanguage(recordWith(S, 3, 0x000C), 0x3310), 0);
  EXPECT_EQ(GetBasicSettingBelvorskUnitLanguage(recordWith(S, 3, 0x000F), 0x3340), 0);
}

// The IVLON setter stores 9 as 11 and 10 as 12, and stores 11 and 12 as themselves. The getter
// maps 11 and 12 back to 9 and 10, so a set of 11 reads back as 9. Other patterns, such as 9 and
// 13, read as stored.
TEST(SettingWords, IvlonUnitLanguageMapsNineAndTen) {
  const std::pair<int, int> cases[] = {{0, 0}, {8, 8}, {9, 11}, {10, 12}, {11, 11}, {12, 12}};
  for (auto [value, stored] : cases) {
    ORVABluetoothDeviceData r = recordWith(S, 3, 0xFFF0);
    SetBasicSettingIVLONUnitLanguage(r, value);
    EXPECT_EQ(r.basicSettingTOVASK(3), 0xFFF0 | stored) << value;
  }
  const std::pair<int, int> reads[] = {{11, 9}, {12, 10}, {9, 9}, {13, 13}, {0, 0}};
  for (auto [stored, value] : reads) {
    EXPECT_EQ(GetBasicSettingIVLONUnitLanguage(recordWith(S, 3, stored)), value) << stored;
  }
}

TEST(SettingWords, MicrophoneGainPatterns) {
  // The gain field is bits 5 to 7 of setting word 2. Values 1, 3 and 5 write 0x0020, 0x0060 and
  // 0x00A0; any other value, such as 0, 7 or -1, writes the pattern for 3.
  const std::pair<int, int> sets[] = {{1, 0x0020}, {3, 0x0060}, {5, 0x00A0},
                                      {0, 0x0060}, {7, 0x0060}, {-1, 0x0060}};
  for (auto [value, raw] : sets) {
    ORVABluetoothDeviceData r = recordWith(S, 2, 0);
    setMicGain(r, value);
    EXPECT_EQ(r.basicSettingTOVASK(2), raw) << value;
    r = recordWith(S, 2, 0xFFFF);
    setMicGain(r, value);
    // On an all-ones word the setter clears the field (0xFF1F) before it ORs in the pattern, so
    // the bits outside the field stay.
    EXPECT_EQ(r.basicSettingTOVASK(2), 0xFF1F | raw) << value;
  }
  // Only 0x0020 and 0x00A0 read as 1 and 5; every other pattern reads as 3. 0xFF3F reads 1 because
  // only the field bits count.
  const std::pair<int, int> reads[] = {{0x0020, 1}, {0x00A0, 5}, {0x0060, 3}, {0x00E0, 3},
                                       {0x0080, 3}, {0x0000, 3}, {0xFF3F, 1}};
  for (auto [raw, value] : reads) EXPECT_EQ(getMicGain(recordWith(S, 2, raw)), value) << raw;
}

// Firmware below 2.0 stores any nonzero video mode as bit 1 of camera word 0, so 5 reads back as
// 1. From 2.0 on, including 3.1, values 1 and 2 go to bits 6 and 7 of camera word 2, 0 clears
// them, and 3 is ignored.
TEST(SettingWords, CameraVideoModeMovesToWordTwoFromFirmware20) {
  struct Case {
    int major, minor, value;
    int cam0, cam2;  // after setting on words of 0
    int readBack;
  };
  const Case cases[] = {
      {1, 9, 1, 0x0002, 0, 1}, {1, 9, 5, 0x0002, 0, 1}, {1, 9, 0, 0, 0, 0}, {2, 0, 1, 0, 0x0040, 1},
      {2, 0, 2, 0, 0x0080, 2}, {2, 0, 0, 0, 0, 0},      {2, 0, 3, 0, 0, 0}, {3, 1, 2, 0, 0x0080, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << " value " << c.value);
    ORVABluetoothDeviceData r;
    // The firmware version is set before the setter, because it decides which camera word the
    // setter writes.
    r.setDeviceVersionMajorMinor(c.major, c.minor);
    setBasicSettingHALMUNCameraVideoMode(r, c.value);
    EXPECT_EQ(r.basicSettingHALMUNCameraAt(0), c.cam0);
    EXPECT_EQ(r.basicSettingHALMUNCameraAt(2), c.cam2);
    EXPECT_EQ(getBasicSettingHALMUNCameraVideoMode(r), c.readBack);
  }
  ORVABluetoothDeviceData r;
  r.setDeviceVersionMajorMinor(2, 0);
  r.setBasicSettingHALMUNCamera(2, 0x00FF);
  // From 0x00FF, setting 0 clears only bits 6 and 7, giving 0x003F.
  setBasicSettingHALMUNCameraVideoMode(r, 0);
  EXPECT_EQ(r.basicSettingHALMUNCameraAt(2), 0x003F);
  setBasicSettingHALMUNCameraVideoMode(r, 4);  // other values leave the word
  EXPECT_EQ(r.basicSettingHALMUNCameraAt(2), 0x003F);
  r.setBasicSettingHALMUNCamera(2, 0x00C0);
  // Both bits set (0x00C0) is not a value the setter writes, and it reads as 0.
  EXPECT_EQ(getBasicSettingHALMUNCameraVideoMode(r), 0);
}

TEST(SettingWords, SoundRecordingSourcesEmptyCheck) {
  // The check covers bits 8 to 11 of camera word 0, the music, FM radio, intercom and phone
  // recording bits. 0xF0FF counts as empty because the other bits are ignored, and any single
  // source bit makes the result false.
  const std::pair<int, bool> cases[] = {
      {0x0000, true}, {0xF0FF, true}, {0x0100, false}, {0x0800, false}, {0x0F00, false}};
  for (auto [cam0, empty] : cases) {
    EXPECT_EQ(emptyCheckSpeakerSoundRecording(recordWith(C, 0, cam0)), empty) << cam0;
  }
}

// A function-local static gives the sink, a plain function pointer with no context, a place to
// store its lines across calls.
std::vector<std::string>& capturedLines() {
  static std::vector<std::string> lines;
  return lines;
}
void captureLine(std::string_view line) {
  capturedLines().emplace_back(line);
}

// The Airoha setters add no line of their own, and values are printed in decimal, so 0x0409 shows
// as 1033. The sink is restored to ignoreLine before the comparison, so later tests stay quiet
// even when this one fails.
TEST(SettingWords, AccessorsThatLogWriteTheirLines) {
  capturedLines().clear();
  setDebugLogSink(&captureLine);
  ORVABluetoothDeviceData r;
  SetBasicSettingAirohaAudioEqualizer(r, 9);
  GetBasicSettingAirohaAudioEqualizer(r);
  GetBasicSettingAirohaVoxSensitivity(r);
  GetBasicSettingAirohaIntercomAudioOverlaySensitivity(r);
  SetBasicSettingAirohaUnitLanguage(r, 0x0409);
  GetBasicSettingAirohaUnitLanguage(r);
  SetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect(r, 2);
  GetBasicSettingTOVASKGlimmarchSpeakerAccessorySelect(r);
  SetBasicSettingLUNVIKUnitLanguage(r, 6, 0x3340);
  GetBasicSettinglunvikUnitLanguage(r, 0x3340);
  GetBasicSettingBelvorskUnitLanguage(r, 0x3310);
  setDebugLogSink(&ignoreLine);
  const std::vector<std::string> expected = {
      "GetBasicSettingAirohaAudioEqualizer[9]",
      "GetBasicSettingAirohaVoxSensitivity[0]",
      "GetBasicSettingAirohaIntercomAudioOverlaySensitivity[0]",
      "GetBasicSettingAirohaUnitLanguage[1033]",
      "Set speakerValue [2]",
      "Get speakerValue [2]",
      "ui[6]Setbelvorsklanguagepack=[0]",
      "Getbelvorsklanguagepack=[0]",
      "Getbelvorsklanguagepack=[0]",
      "Getbelvorsklanguagepack=[0] labguageValue[0]",
  };
  EXPECT_EQ(capturedLines(), expected);
}

// Every setting is set to 1, so the expected word is the full bit set the model and firmware
// allow. 0x077F is common to all these models. Bit 0x0080 never appears. 0x5510 adds bit 0x0800
// only at firmware 1.1.
TEST(SettingsWord, PacksTheSettingsByModelSet) {
  struct Case {
    int model;
    int major, minor;
    unsigned expected;  // every setting 1
  };
  const Case cases[] = {
      {0x5510, 1, 1, 0xFF7F}, {0x5510, 1, 0, 0xF77F}, {0x6030, 1, 0, 0xEF7F},
      {0x1234, 1, 0, 0x077F}, {0x3300, 1, 0, 0xFF7F}, {0x6020, 1, 0, 0x277F},
      {0x5532, 1, 0, 0x3F7F}, {0x6320, 1, 0, 0x2F7F}, {0x3030, 1, 0, 0x177F},
  };
  for (const Case& c : cases) {
    ORVABluetoothDeviceData r;
    r.setDeviceRecognized(c.model);
    r.setDeviceVersionMajorMinor(c.major, c.minor);
    // Each entry is a pointer to a member setter, called on r with 1 to turn that setting on.
    for (auto set :
         {&ORVABluetoothDeviceData::setHandsfreeVOX, &ORVABluetoothDeviceData::setIntercomVOX,
          &ORVABluetoothDeviceData::setEdr, &ORVABluetoothDeviceData::setVoicePrompt,
          &ORVABluetoothDeviceData::setPlc, &ORVABluetoothDeviceData::setBitpoolRate,
          &ORVABluetoothDeviceData::setMicrophoneBoost, &ORVABluetoothDeviceData::setSidetone,
          &ORVABluetoothDeviceData::setAdvancedNoiseControl,
          &ORVABluetoothDeviceData::setAutoGainControl, &ORVABluetoothDeviceData::setAudioBoost,
          &ORVABluetoothDeviceData::setHdIntercom, &ORVABluetoothDeviceData::setFmStationGuide,
          &ORVABluetoothDeviceData::setHdVoice, &ORVABluetoothDeviceData::setSmartNaviSystem,
          &ORVABluetoothDeviceData::setAudioSourcePriority, &ORVABluetoothDeviceData::setAutoOnOff,
          &ORVABluetoothDeviceData::setAudioOverlay,
          &ORVABluetoothDeviceData::setAutoStartRecording}) {
      (r.*set)(1);
    }
    EXPECT_EQ(getSettings40(r), c.expected) << std::hex << c.model;
  }
}

// A setting owns a bit only on the models where it applies, and the same bit can serve different
// settings. 0x0400 is autoGainControl for 0x1234 but audioBoost for 0x5510. 0x2000 is hdVoice or
// smartNaviSystem, and 0x4000 is audioSourcePriority or autoOnOff. A value of 2 clears the bit
// again.
TEST(SettingsWord, EachBitFollowsItsSettingAndOnlyOneCounts) {
  using Setter = void (ORVABluetoothDeviceData::*)(int);
  struct Case {
    const char* name;
    Setter set;
    int model;
    unsigned bit;
  };
  const Case cases[] = {
      {"handsfreeVOX", &ORVABluetoothDeviceData::setHandsfreeVOX, 0x1234, 0x0001},
      {"intercomVOX", &ORVABluetoothDeviceData::setIntercomVOX, 0x1234, 0x0002},
      {"edr", &ORVABluetoothDeviceData::setEdr, 0x1234, 0x0004},
      {"voicePrompt", &ORVABluetoothDeviceData::setVoicePrompt, 0x1234, 0x0008},
      {"plc", &ORVABluetoothDeviceData::setPlc, 0x1234, 0x0010},
      {"bitpoolRate", &ORVABluetoothDeviceData::setBitpoolRate, 0x1234, 0x0020},
      {"microphoneBoost", &ORVABluetoothDeviceData::setMicrophoneBoost, 0x1234, 0x0040},
      {"sidetone", &ORVABluetoothDeviceData::setSidetone, 0x1234, 0x0100},
      {"advancedNoiseControl", &ORVABluetoothDeviceData::setAdvancedNoiseControl, 0x1234, 0x0200},
      {"autoGainControl", &ORVABluetoothDeviceData::setAutoGainControl, 0x1234, 0x0400},
      {"autoGainControl in set 1", &ORVABluetoothDeviceData::setAutoGainControl, 0x5510, 0},
      {"audioBoost in set 1", &ORVABluetoothDeviceData::setAudioBoost, 0x5510, 0x0400},
      {"audioBoost elsewhere", &ORVABluetoothDeviceData::setAudioBoost, 0x1234, 0},
      {"hdIntercom set 2", &ORVABluetoothDeviceData::setHdIntercom, 0x6320, 0x0800},
      {"hdIntercom set 3 below 1.1", &ORVABluetoothDeviceData::setHdIntercom, 0x5610, 0},
      {"fmStationGuide", &ORVABluetoothDeviceData::setFmStationGuide, 0x3070, 0x1000},
      {"hdVoice", &ORVABluetoothDeviceData::setHdVoice, 0x6335, 0x2000},
      {"smartNaviSystem", &ORVABluetoothDeviceData::setSmartNaviSystem, 0x6024, 0x2000},
      {"audioSourcePriority", &ORVABluetoothDeviceData::setAudioSourcePriority, 0x5610, 0x4000},
      {"audioSourcePriority not set 7", &ORVABluetoothDeviceData::setAudioSourcePriority, 0x5532,
       0},
      {"autoOnOff", &ORVABluetoothDeviceData::setAutoOnOff, 0x6036, 0x4000},
      {"audioOverlay set 8", &ORVABluetoothDeviceData::setAudioOverlay, 0x6028, 0x8000},
      {"audioOverlay set 7", &ORVABluetoothDeviceData::setAudioOverlay, 0x3340, 0x8000},
      {"audioOverlay elsewhere", &ORVABluetoothDeviceData::setAudioOverlay, 0x6020, 0},
  };
  for (const Case& c : cases) {
    // A fresh record per case means the single setting under test is the only one on.
    ORVABluetoothDeviceData r;
    r.setDeviceRecognized(c.model);
    (r.*c.set)(1);
    EXPECT_EQ(getSettings40(r), c.bit) << c.name;
    (r.*c.set)(2);  // only 1 counts
    EXPECT_EQ(getSettings40(r), 0u) << c.name;
  }
}

// A unit's word read back into a record gives the same word, and only the bits asked for.
TEST(SettingsWord, ReadingAWordBackTakesTheBitsOfItsModel) {
  // Writing 0xFFFF with a mask of 0xFFFF turns on every setting the model supports, so reading it
  // back gives that model's full bit set.
  for (int model : {0x3340, 0x5410, 0x6028, 0x6024, 0x5610, 0x1234}) {
    ORVABluetoothDeviceData r;
    r.setDeviceRecognized(model);
    r.setDeviceVersionMajorMinor(1, 1);
    setSettings40(r, model, 0xFFFF, 0xFFFF);
    const unsigned all = getSettings40(r);
    EXPECT_EQ(all & 0x80u, 0u) << std::hex << model;
    // Any word read back keeps only the model's bits. The fourth argument further limits which
    // bits are taken, so 0x00FF keeps just the low byte: 0xA5A5 becomes 0x00A5 & all.
    for (unsigned word : {0xA5A5u, 0x5A5Au, all}) {
      setSettings40(r, model, word, 0xFFFF);
      EXPECT_EQ(getSettings40(r), word & all) << std::hex << model << " " << word;
      setSettings40(r, model, word, 0x00FF);
      EXPECT_EQ(getSettings40(r), word & all & 0x00FF) << std::hex << model << " " << word;
    }
  }
}

// The second word is 1 only for 0x5576 with autoStartRecording set to 1. A value of 2, or model
// 0x5570 with the setting still 1, gives 0.
TEST(SettingsWord, SecondWordIsAutoStartRecordingOf5576) {
  ORVABluetoothDeviceData r;
  r.setDeviceRecognized(0x5576);
  r.setAutoStartRecording(1);
  EXPECT_EQ(getSettings40Second(r), 1u);
  r.setAutoStartRecording(2);
  EXPECT_EQ(getSettings40Second(r), 0u);
  r.setAutoStartRecording(1);
  r.setDeviceRecognized(0x5570);
  EXPECT_EQ(getSettings40Second(r), 0u);
}

// The first argument is the set number. 0x5510 is in set 7 but not in set 9 or set 0. 0x5532 is in
// set 5, not set 7, which is why its audioSourcePriority case above expects no bit.
TEST(SettingsWord, ModelSets) {
  EXPECT_TRUE(isInSettingsModelSet(7, 0x5510));
  EXPECT_FALSE(isInSettingsModelSet(7, 0x5532));
  EXPECT_TRUE(isInSettingsModelSet(5, 0x5532));
  EXPECT_TRUE(isInSettingsModelSet(3, 0x5621));
  EXPECT_FALSE(isInSettingsModelSet(9, 0x5510));
  EXPECT_FALSE(isInSettingsModelSet(0, 0x5510));
}

}  // namespace
}  // namespace device_data
