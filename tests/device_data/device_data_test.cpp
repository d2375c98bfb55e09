// The device data record: properties, indexed access, copies and raw-word comparisons.
#include "device_data/device_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace device_data {
namespace {

using Data = ORVABluetoothDeviceData;
using Text = Data::Text;

// A record with every field set to a value derived from `seed`, all different.
Data filled(int seed, int model = 0x5530) {
  // next adds one and then returns, so the first number is seed + 1; text appends the next number,
  // so no two texts are equal.
  Data d;
  int n = seed;
  auto next = [&n] { return ++n; };
  auto text = [&n](const char* name) { return std::string(name) + std::to_string(++n); };
  d.setManagerVersionMajor(next());
  d.setManagerVersionMinor(next());
  d.setDeviceRecognized(model);
  d.setBdAddress(text("bd"));
  d.setLastSixBDAddress(text("six"));
  d.setDeviceName(text("name"));
  // Both arguments are evaluated before the call, but their order between them is unspecified, so
  // the test never relies on which one is larger.
  d.setDeviceVersionMajorMinor(next(), next());
  d.setDeviceSecondaryVersionType(next());
  d.setDeviceSecondaryVersion(next());
  d.setDeviceVersion01MajorMinor(next(), next());
  d.setDeviceSecondaryVersionType01(next());
  d.setDeviceSecondaryVersion01(next());
  d.setDeviceVersion02MajorMinor(next(), next());
  d.setDeviceSecondaryVersionType02(next());
  d.setDeviceSecondaryVersion02(next());
  // The archive date is taken as that many seconds after the clock's epoch.
  d.setDateArchived(Data::Date(std::chrono::seconds(next())));
  for (auto setter : {&Data::setIntercomVOX,
                      &Data::setHandsfreeVOX,
                      &Data::setEdr,
                      &Data::setVoicePrompt,
                      &Data::setPlc,
                      &Data::setBitpoolRate,
                      &Data::setMicrophoneBoost,
                      &Data::setSidetone,
                      &Data::setAdvancedNoiseControl,
                      &Data::setAutoGainControl,
                      &Data::setAudioBoost,
                      &Data::setAutoStartRecording,
                      &Data::setHdIntercom,
                      &Data::setFmStationGuide,
                      &Data::setHdVoice,
                      &Data::setAudioSourcePriority,
                      &Data::setAudioOverlay,
                      &Data::setAutoOnOff,
                      &Data::setSmartNaviSystem,
                      &Data::setRadioTransmitGain,
                      &Data::setAudioChannelTimeout,
                      &Data::setFmRadioMagicCode,
                      &Data::setFmRadioCurrentFrequency,
                      &Data::setFmRadioCurrentPreset,
                      &Data::setFmRadioRDS,
                      &Data::setDivisionZORAVIrazValue,
                      &Data::setDevicelanguagePackType,
                      &Data::setDevicelanguagePackTypeVerMajor,
                      &Data::setDevicelanguagePackTypeVerMinor}) {
    (d.*setter)(next());
  }
  for (int i = 0; i < kBasicSettingWordCount; ++i) d.setBasicSetting20At(i, next());
  for (int i = 0; i < kVoxSensitivityWordCount; ++i)
    d.setBasicSettingDOVRINVOXSensitivity(i, next());
  for (int i = 0; i < kSmartVolumeWordCount; ++i)
    d.setBasicSettingHURROWSmartVolumeControl(i, next());
  for (int i = 0; i < kCameraWordCount; ++i) d.setBasicSettingHALMUNCamera(i, next());
  // The region goes through seed % kFmRegionCount so it stays inside the table and is not reset to
  // 0. For example, filled(1000) gets 4 and filled(2000) gets 2, so a copy between them changes
  // the region.
  d.setFmRadioRegion(seed % kFmRegionCount);
  for (int i = 0; i < kFmPresetCount; ++i) d.setFmRadioPresetsAt(i, next());
  for (int i = 0; i < kSpeedDialCount; ++i) d.setSpeedDialAt(i, text("dial"));
  d.setDeviceBdAddress(text("devbd"));
  d.setDevicePSKey(text("key"));
  d.setDevicePSKeyValue(text("value"));
  return d;
}

// Puts the receiver's main or 01/02 version fields into expected, so a comparison states that the
// copy left them untouched.
void keepVersions(Data& expected, const Data& receiver, bool main, bool others) {
  if (main) {
    expected.setDeviceVersionMajorMinor(receiver.deviceVersionMajor(),
                                        receiver.deviceVersionMinor());
    expected.setDeviceSecondaryVersionType(receiver.deviceSecondaryVersionType());
    expected.setDeviceSecondaryVersion(receiver.deviceSecondaryVersion());
  }
  if (others) {
    expected.setDeviceVersion01MajorMinor(receiver.deviceVersionMajor01(),
                                          receiver.deviceVersionMinor01());
    expected.setDeviceSecondaryVersionType01(receiver.deviceSecondaryVersionType01());
    expected.setDeviceSecondaryVersion01(receiver.deviceSecondaryVersion01());
    expected.setDeviceVersion02MajorMinor(receiver.deviceVersionMajor02(),
                                          receiver.deviceVersionMinor02());
    expected.setDeviceSecondaryVersionType02(receiver.deviceSecondaryVersionType02());
    expected.setDeviceSecondaryVersion02(receiver.deviceSecondaryVersion02());
  }
}

// None of the copy methods tested below take these three device fields from the source, so
// expected holds the receiver's values for them.
void keepNeverCopied(Data& expected, const Data& receiver) {
  expected.setDeviceBdAddress(receiver.deviceBdAddress());
  expected.setDevicePSKey(receiver.devicePSKey());
  expected.setDevicePSKeyValue(receiver.devicePSKeyValue());
}

TEST(DeviceDataTest, NewRecordIsEmpty) {
  const Data d;
  EXPECT_EQ(d.deviceRecognized(), 0);
  EXPECT_EQ(d.fmRadioMagicCode(), 0);
  EXPECT_FALSE(d.bdAddress().has_value());
  EXPECT_FALSE(d.deviceName().has_value());
  EXPECT_FALSE(d.dateArchived().has_value());
  for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_FALSE(d.speedDialAt(i).has_value());
  for (int i = 0; i < kFmPresetCount; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), 0);
  // A record filled and then compared shows that equality sees every field.
  EXPECT_NE(filled(1), d);
  // filled is deterministic, so two calls with one seed compare equal.
  EXPECT_EQ(filled(1), filled(1));
}

TEST(DeviceDataTest, FmRegionSetterLimitsToSixRegions) {
  const std::vector<std::pair<int, int>> cases = {{-1, 0}, {0, 0}, {1, 1},       {5, 5},
                                                  {6, 0},  {7, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
  for (const auto& [value, stored] : cases) {
    Data d;
    // Region 3 is set first, so a result of 0 shows the setter replaced the value instead of
    // ignoring the bad input.
    d.setFmRadioRegion(3);
    d.setFmRadioRegion(value);
    EXPECT_EQ(d.fmRadioRegion(), stored) << value;
  }
}

// Unlike the region, these settings are not clamped: -1, 99 and 0 come back as given.
TEST(DeviceDataTest, NumberPropertiesStoreTheValueUnchanged) {
  Data d;
  d.setAutoStartRecording(2);
  d.setIntercomVOX(-1);
  d.setRadioTransmitGain(99);
  d.setAudioChannelTimeout(0);
  EXPECT_EQ(d.autoStartRecording(), 2);
  EXPECT_EQ(d.intercomVOX(), -1);
  EXPECT_EQ(d.radioTransmitGain(), 99);
  EXPECT_EQ(d.audioChannelTimeout(), 0);
}

TEST(DeviceDataTest, CombinedVersionSettersSetOneModule) {
  Data d;
  d.setDeviceVersionMajorMinor(1, 2);
  d.setDeviceVersion01MajorMinor(3, 4);
  d.setDeviceVersion02MajorMinor(5, 6);
  EXPECT_EQ(d.deviceVersionMajor(), 1);
  EXPECT_EQ(d.deviceVersionMinor(), 2);
  EXPECT_EQ(d.deviceVersionMajor01(), 3);
  EXPECT_EQ(d.deviceVersionMinor01(), 4);
  EXPECT_EQ(d.deviceVersionMajor02(), 5);
  EXPECT_EQ(d.deviceVersionMinor02(), 6);
}

TEST(DeviceDataTest, IndexedAccessStaysInsideEachArray) {
  Data d = filled(100);
  const Data before = d;
  for (int index : {-1, INT_MIN, 10, 100}) {
    d.setBasicSetting20At(index, 1);
    d.setBasicSettingDOVRINVOXSensitivity(index, 1);
    d.setBasicSettingHURROWSmartVolumeControl(index, 1);
    d.setBasicSettingHALMUNCamera(index, 1);
    d.setFmRadioPresetsAt(index, 1);
    d.setSpeedDialAt(index, "1");
    // Out-of-range reads return 0 or absent instead of touching memory outside the array.
    EXPECT_EQ(d.basicSettingTOVASK(index), 0);
    EXPECT_EQ(d.basicSettingHALMUNCameraAt(index), 0);
    EXPECT_EQ(d.fmRadioPresetsAt(index), 0);
    EXPECT_FALSE(d.speedDialAt(index).has_value());
  }
  // The last valid index of each array, and the first beyond it.
  d.setBasicSettingDOVRINVOXSensitivity(2, 1);
  d.setBasicSettingHURROWSmartVolumeControl(2, 1);
  d.setBasicSettingHALMUNCamera(4, 1);
  d.setSpeedDialAt(3, "1");
  // These indexes are each array's size, so these writes were ignored too. The sizes are two VOX
  // words, two smart-volume words, four camera words and three speed dials.
  EXPECT_EQ(d, before);
  // The last valid index of each array stores and returns the value, negatives included.
  d.setBasicSetting20At(9, -5);
  d.setBasicSettingDOVRINVOXSensitivity(1, -6);
  d.setBasicSettingHURROWSmartVolumeControl(1, -7);
  d.setBasicSettingHALMUNCamera(3, -8);
  d.setFmRadioPresetsAt(9, -9);
  d.setSpeedDialAt(2, "-10");
  EXPECT_EQ(d.basicSettingTOVASK(9), -5);
  EXPECT_EQ(d.basicSettingDOVRINVOXSensitivityAt(1), -6);
  EXPECT_EQ(d.basicSettingHURROWSmartVolumeControlAt(1), -7);
  EXPECT_EQ(d.basicSettingHALMUNCameraAt(3), -8);
  EXPECT_EQ(d.fmRadioPresetsAt(9), -9);
  EXPECT_EQ(d.speedDialAt(2), "-10");
}

// The Plovane channel and volume names read and write the same setting-word array as
// basicSettingTOVASK and setBasicSetting20At, so a write under any one name shows under the
// others.
TEST(DeviceDataTest, MeshPortNamesShareTheRawWords) {
  Data d;
  d.setBasicSettingPlovaneChannel(4, 0x11);
  EXPECT_EQ(d.basicSettingTOVASK(4), 0x11);
  EXPECT_EQ(d.basicSettingPlovaneVolumeAt(4), 0x11);
  d.setBasicSettingPlovaneVolume(5, 0x22);
  EXPECT_EQ(d.basicSettingPlovaneChannelAt(5), 0x22);
  d.setBasicSetting20At(6, 0x33);
  EXPECT_EQ(d.basicSettingPlovaneChannelAt(6), 0x33);
}

// The setter stores an absent speed dial as "", so the getter always has a value afterwards.
TEST(DeviceDataTest, SpeedDialStoresEmptyTextForAbsentOrEmpty) {
  Data d;
  const std::vector<std::pair<Text, std::string>> cases = {
      {std::nullopt, ""}, {std::string(), ""}, {std::string("+441234"), "+441234"}};
  // Case by case at index 1: absent gives "", "" stays "", and a number is stored as given.
  for (const auto& [given, stored] : cases) {
    d.setSpeedDialAt(1, given);
    ASSERT_TRUE(d.speedDialAt(1).has_value());
    EXPECT_EQ(*d.speedDialAt(1), stored);
  }
}

TEST(DeviceDataTest, SixPresetModels) {
  for (int model :
       {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}) {
    EXPECT_TRUE(isSixPresetModel(model)) << std::hex << model;
    Data d;
    d.setDeviceRecognized(model);
    EXPECT_EQ(d.fmRadioPresetCount(), 6);
  }
  for (int model : {0, 0x6000, 0x6020, 0x6022, 0x6024, 0x6038, 0x6110, 0x4210}) {
    EXPECT_FALSE(isSixPresetModel(model)) << std::hex << model;
    Data d;
    d.setDeviceRecognized(model);
    EXPECT_EQ(d.fmRadioPresetCount(), 10);
  }
}

// The version flag decides whether the main and 01/02 versions come from the source; every other
// copied field is taken either way.
TEST(DeviceDataTest, CopyWithSourceTakesVersionsOnlyWhenAsked) {
  const Data source = filled(1000);
  for (bool version : {false, true}) {
    Data receiver = filled(2000);
    Data expected = source;
    // With version false the receiver keeps all its versions, and with true it takes the source's.
    keepVersions(expected, receiver, !version, !version);
    keepNeverCopied(expected, receiver);
    receiver.copyWithSource(source, version);
    EXPECT_EQ(receiver, expected) << "version " << version;
  }
}

TEST(DeviceDataTest, CopyWithSourceTakesSixPresetsForSixPresetModels) {
  const struct {
    int sourceModel;
    int receiverModel;
    int copied;
  } cases[] = {{0x6036, 0x5530, 6}, {0x6010, 0x6010, 6}, {0x5530, 0x6036, 10}};
  for (const auto& c : cases) {
    const Data source = filled(1000, c.sourceModel);
    Data receiver = filled(2000, c.receiverModel);
    const Data before = receiver;
    receiver.copyWithSource(source, true);
    for (int i = 0; i < kFmPresetCount; ++i) {
      // Presets beyond the copied count keep the receiver's earlier values.
      EXPECT_EQ(receiver.fmRadioPresetsAt(i), (i < c.copied ? source : before).fmRadioPresetsAt(i))
          << std::hex << c.sourceModel << " preset " << i;
    }
  }
}

TEST(DeviceDataTest, CopyKeepsAbsentTextsAbsentButNotAbsentSpeedDial) {
  // An empty source: every text absent, as in a record decoded without those keys.
  Data receiver = filled(10);
  // Record{} has every text absent. The copy takes absent for most texts, but a speed dial passes
  // through its setter and becomes "".
  receiver.copyWithSource(Data{}, true);
  for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_EQ(receiver.speedDialAt(i), Text(""));
  EXPECT_FALSE(receiver.deviceName().has_value());
  EXPECT_FALSE(receiver.bdAddress().has_value());
  EXPECT_FALSE(receiver.lastSixBDAddress().has_value());
  EXPECT_FALSE(receiver.dateArchived().has_value());
}

TEST(DeviceDataTest, ConfigureWithSourceMakesABackup) {
  const Data source = filled(1000);
  Data backup = filled(2000);
  const Data receiver = backup;
  // A fixed time is passed in place of the clock, so the result can be compared exactly.
  const Data::Date now = Data::Date(std::chrono::hours(500000));
  backup.configureWithSource(source, now);

  Data expected = source;
  // The backup takes the source's main versions but keeps its own 01/02 versions.
  keepVersions(expected, receiver, false, true);
  keepNeverCopied(expected, receiver);
  // The manager version becomes 1.1 whatever the source holds.
  expected.setManagerVersionMajor(1);
  expected.setManagerVersionMinor(1);
  expected.setDateArchived(now);
  EXPECT_EQ(backup, expected);
}

TEST(DeviceDataTest, ConfigureWithSourceDatesTheBackupNow) {
  const Data source = filled(1000);
  Data backup;
  const auto before = std::chrono::system_clock::now();
  // Without a date argument the clock is read, so the stored date must fall between the two
  // readings around the call.
  backup.configureWithSource(source);
  const auto after = std::chrono::system_clock::now();
  ASSERT_TRUE(backup.dateArchived().has_value());
  EXPECT_GE(*backup.dateArchived(), before);
  EXPECT_LE(*backup.dateArchived(), after);
  EXPECT_EQ(backup.managerVersionMajor(), 1);
  EXPECT_EQ(backup.managerVersionMinor(), 1);
  // The source's own date is not taken over.
  EXPECT_NE(backup.dateArchived(), source.dateArchived());
}

TEST(DeviceDataTest, SelfCopiesLeaveTheRecordWhole) {
  Data d = filled(5, 0x6036);
  const Data before = d;
  d.copyWithSource(d, true);
  EXPECT_EQ(d, before);
  // filled(5) gives manager 6.7, and after a self-configure the minor reads 1, so the manager
  // version is overwritten even when the record is its own source.
  d.configureWithSource(d, Data::Date{});
  EXPECT_EQ(d.deviceName(), before.deviceName());
  EXPECT_EQ(d.managerVersionMinor(), 1);
}

struct WordCompareCase {
  std::vector<std::pair<int, int>> differences;  // (index, other's value) over equal words
  int expected;
};

// Each comparison returns mine minus other at the lowest index where the words differ, and 0 when
// none do. For example, with word 0 set to 3 in other, the result is 0 - 3 = -3.
TEST(DeviceDataTest, RawWordComparisonsReturnTheFirstDifference) {
  const std::vector<WordCompareCase> cases = {
      {{}, 0},
      {{{0, 3}}, -3},
      {{{1, 2}, {0, 3}}, -3},         // index order, not the order the words were changed
      {{{1, INT_MAX}}, INT_MIN + 2},  // 1 - INT_MAX wraps
  };
  for (const WordCompareCase& c : cases) {
    Data mine;
    // All ten words are written as 0 explicitly, then word 1 becomes 1 in every array.
    for (int i = 0; i < kBasicSettingWordCount; ++i) mine.setBasicSetting20At(i, 0);
    mine.setBasicSetting20At(1, 1);
    mine.setBasicSettingDOVRINVOXSensitivity(1, 1);
    mine.setBasicSettingHURROWSmartVolumeControl(1, 1);
    mine.setBasicSettingHALMUNCamera(1, 1);
    // Firmware 2.0 makes the camera comparison cover words 2 and 3, so all four arrays follow the
    // same rule here.
    mine.setDeviceVersionMajorMinor(2, 0);
    Data other = mine;
    // The same differences go into all four arrays, so one expected value applies to each
    // comparison.
    for (const auto& [index, value] : c.differences) {
      other.setBasicSetting20At(index, value);
      other.setBasicSettingDOVRINVOXSensitivity(index, value);
      other.setBasicSettingHURROWSmartVolumeControl(index, value);
      other.setBasicSettingHALMUNCamera(index, value);
    }
    EXPECT_EQ(mine.compareBasicSettingTOVASKWith(other), c.expected);
    EXPECT_EQ(mine.compareBasicSettingDOVRINVOXSensitivityWith(other), c.expected);
    EXPECT_EQ(mine.compareBasicSettingHURROWSmartVolumeControlWith(other), c.expected);
    EXPECT_EQ(mine.compareBasicSettingHALMUNCameraWith(other), c.expected);
  }
  // The last word of each array counts.
  Data a, b;
  // b's last words are 4 and a's are 0, so each comparison gives 0 - 4 = -4.
  b.setBasicSetting20At(9, 4);
  b.setBasicSettingDOVRINVOXSensitivity(1, 4);
  b.setBasicSettingHURROWSmartVolumeControl(1, 4);
  EXPECT_EQ(a.compareBasicSettingTOVASKWith(b), -4);
  EXPECT_EQ(a.compareBasicSettingDOVRINVOXSensitivityWith(b), -4);
  // The camera array is left out here because a's firmware is 0.0, which skips camera words 2 and
  // 3.
  EXPECT_EQ(a.compareBasicSettingHURROWSmartVolumeControlWith(b), -4);
}

// Only mine's firmware version matters. From 2.0 up, camera words 2 and 3 are compared, while
// below it they are skipped and the result is 0. Word 1 is compared at any version, giving 0 - 7 =
// -7.
TEST(DeviceDataTest, CameraComparisonReadsWordsTwoAndThreeFromFirmwareTwo) {
  const struct {
    int versionMajor, versionMinor, word, expected;
  } cases[] = {
      {1, 9, 2, 0},  {1, 9, 3, 0}, {1, 9, 1, -7}, {2, 0, 2, -7},
      {2, 0, 3, -7}, {0, 0, 3, 0}, {3, 1, 3, -7},
  };
  for (const auto& c : cases) {
    Data mine;
    mine.setDeviceVersionMajorMinor(c.versionMajor, c.versionMinor);
    Data other;
    other.setBasicSettingHALMUNCamera(c.word, 7);
    EXPECT_EQ(mine.compareBasicSettingHALMUNCameraWith(other), c.expected)
        << c.versionMajor << "." << c.versionMinor << " word " << c.word;
  }
}

}  // namespace
}  // namespace device_data
