// Factory defaults per model and firmware band.
#include "device_data/factory_defaults.h"
#include "device_data/device_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace device_data {
namespace {

using Data = ORVABluetoothDeviceData;

// Every setting field starts at 7, a value no case below expects from the defaults, so a field the
// defaults leave alone still reads 7 and a field they write reads its table value.
constexpr int kSentinel = 7;
// Seed for every raw, VOX, smart-volume and camera word; no case expects 0x5A5A, so a word that
// still holds it was neither cleared nor set.
constexpr int kWordSentinel = 0x5A5A;

// Ties the short name used in case strings to the record's getter and setter as member-function
// pointers, so one loop can seed every setting and another can check each one by name.
struct SettingField {
  const char* name;
  int (Data::*get)() const;
  void (Data::*set)(int);
};

// Built once on first call as a function-local static and shared by all tests; a setting left out
// of this list is never seeded or checked, so a new setting on the record needs a row here to be
// covered.
const std::vector<SettingField>& settingFields() {
  static const std::vector<SettingField> fields = {
      {"IV", &Data::intercomVOX, &Data::setIntercomVOX},
      {"HV", &Data::handsfreeVOX, &Data::setHandsfreeVOX},
      {"EDR", &Data::edr, &Data::setEdr},
      {"VP", &Data::voicePrompt, &Data::setVoicePrompt},
      {"PLC", &Data::plc, &Data::setPlc},
      {"BR", &Data::bitpoolRate, &Data::setBitpoolRate},
      {"MB", &Data::microphoneBoost, &Data::setMicrophoneBoost},
      {"ST", &Data::sidetone, &Data::setSidetone},
      {"ANC", &Data::advancedNoiseControl, &Data::setAdvancedNoiseControl},
      {"AGC", &Data::autoGainControl, &Data::setAutoGainControl},
      {"AB", &Data::audioBoost, &Data::setAudioBoost},
      {"ASR", &Data::autoStartRecording, &Data::setAutoStartRecording},
      {"HDI", &Data::hdIntercom, &Data::setHdIntercom},
      {"FSG", &Data::fmStationGuide, &Data::setFmStationGuide},
      {"HDV", &Data::hdVoice, &Data::setHdVoice},
      {"ASP", &Data::audioSourcePriority, &Data::setAudioSourcePriority},
      {"AO", &Data::audioOverlay, &Data::setAudioOverlay},
      {"AOO", &Data::autoOnOff, &Data::setAutoOnOff},
      {"SNS", &Data::smartNaviSystem, &Data::setSmartNaviSystem},
      {"RTG", &Data::radioTransmitGain, &Data::setRadioTransmitGain},
      {"ACT", &Data::audioChannelTimeout, &Data::setAudioChannelTimeout},
  };
  return fields;
}

// Reads "IV=0 HV=1 w2=0xED21" into name -> value.
std::map<std::string, int> parseAssignments(const std::string& text) {
  // Splits on whitespace and cuts each item at its first '='; std::stoi with base 0 reads a 0x
  // prefix as hex and a bare leading 0 as octal, so "w2=0xED21" stores 60705 under "w2" and "IV=0"
  // stores 0. A name given twice keeps its last value, and empty text gives an empty map.
  std::map<std::string, int> values;
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    const auto eq = item.find('=');
    values[item.substr(0, eq)] = std::stoi(item.substr(eq + 1), nullptr, 0);
  }
  return values;
}

// A record whose settings, raw words, FM block and speed dial all hold values that no default
// uses, so that every change and every kept value shows.
Data sentinelRecord(int model, int versionMajor, int versionMinor, int type, int secondary) {
  Data d;
  // The model, the version pair and the secondary type and version set below make up the record's
  // stored main firmware, which the four-part bands of 0x5510 and 0x5520 read.
  d.setDeviceRecognized(model);
  d.setDeviceVersionMajorMinor(versionMajor, versionMinor);
  d.setDeviceSecondaryVersionType(type);
  d.setDeviceSecondaryVersion(secondary);
  // Name and model are checked after the defaults run, to show that identity stays.
  d.setDeviceName("unit");
  for (const SettingField& f : settingFields()) (d.*f.set)(kSentinel);
  for (int i = 0; i < kBasicSettingWordCount; ++i) d.setBasicSetting20At(i, kWordSentinel);
  // Two VOX sensitivity words and two smart-volume words, matching the two indices that
  // expectDefaults checks.
  for (int i = 0; i < 2; ++i) {
    d.setBasicSettingDOVRINVOXSensitivity(i, kWordSentinel);
    d.setBasicSettingHURROWSmartVolumeControl(i, kWordSentinel);
  }
  for (int i = 0; i < kCameraWordCount; ++i) d.setBasicSettingHALMUNCamera(i, kWordSentinel);
  // Region 3, marker 0x1111, frequency 9000, current preset 4 and presets 1000 + i are values the
  // FM defaults never write, so the "-" mode can tell an untouched block and the "six" mode can
  // see which presets were left.
  d.setFmRadioRegion(3);
  d.setFmRadioMagicCode(0x1111);
  d.setFmRadioCurrentFrequency(9000);
  d.setFmRadioCurrentPreset(4);
  for (int i = 0; i < kFmPresetCount; ++i) d.setFmRadioPresetsAt(i, 1000 + i);
  d.setFmRadioRDS(kSentinel);
  // Non-empty, so clearing the speed dial shows in every case.
  for (int i = 0; i < kSpeedDialCount; ++i) d.setSpeedDialAt(i, "555");
  return d;
}

// One expectation: the model and given version passed to initializeObjectWithDevice, the settings
// and raw words that should result, how the FM block should end, and the stored secondary type and
// version that only the four-part bands read.
struct DefaultsCase {
  int model;
  int versionMajor;
  int versionMinor;
  const char* settings;  // as the defaults table writes them; "" none
  const char* words;     // raw words that are not 0; every other raw word must be 0
  const char* fm;        // "-" unchanged, "std", "std1" (region 1), "six"
  int type = 0;          // secondary type and version of the record's stored main firmware
  int secondary = 0;
};

void expectDefaults(const DefaultsCase& c) {
  SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << c.model << std::dec << " at "
                                  << c.versionMajor << "." << c.versionMinor << " type " << c.type
                                  << " secondary " << c.secondary);
  // Stored and given major and minor are the same here, so only the four-part bands, which also
  // read type and secondary, can tell the two apart.
  Data d = sentinelRecord(c.model, c.versionMajor, c.versionMinor, c.type, c.secondary);
  d.initializeObjectWithDevice(c.model, c.versionMajor, c.versionMinor);

  const auto settings = parseAssignments(c.settings);
  for (const SettingField& f : settingFields()) {
    const auto named = settings.find(f.name);
    // A setting named in the case must hold that value; any other must still hold kSentinel, so a
    // row that writes a setting it should not fails here.
    EXPECT_EQ((d.*f.get)(), named != settings.end() ? named->second : kSentinel) << f.name;
  }
  const auto words = parseAssignments(c.words);
  // Returns 0 for a name the case does not list, since every raw word the defaults do not set must
  // be cleared rather than left at kWordSentinel.
  auto word = [&words](const std::string& name) {
    const auto named = words.find(name);
    return named != words.end() ? named->second : 0;
  };
  // Words are named w0, w1 and so on; for "w0=0x0005 w1=0x0003 w2=0xEC00" every index from 3 up
  // must read 0.
  for (int i = 0; i < kBasicSettingWordCount; ++i) {
    EXPECT_EQ(d.basicSettingTOVASK(i), word("w" + std::to_string(i))) << "w" << i;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.basicSettingDOVRINVOXSensitivityAt(i), word("vox" + std::to_string(i)));
    // The smart-volume words are expected cleared in every case; no case string names them.
    EXPECT_EQ(d.basicSettingHURROWSmartVolumeControlAt(i), 0);
  }
  for (int i = 0; i < kCameraWordCount; ++i) {
    EXPECT_EQ(d.basicSettingHALMUNCameraAt(i), word("cam" + std::to_string(i)));
  }

  const std::string fm = c.fm;
  // '-' means the FM block must keep every seed from sentinelRecord.
  if (fm == "-") {
    EXPECT_EQ(d.fmRadioRegion(), 3);
    EXPECT_EQ(d.fmRadioMagicCode(), 0x1111);
    EXPECT_EQ(d.fmRadioCurrentFrequency(), 9000);
    EXPECT_EQ(d.fmRadioCurrentPreset(), 4);
    EXPECT_EQ(d.fmRadioRDS(), kSentinel);
    for (int i = 0; i < kFmPresetCount; ++i) EXPECT_EQ(d.fmRadioPresetsAt(i), 1000 + i);
  } else {
    // Every other mode writes the same marker and zero frequency and current preset; only "std1"
    // sets region 1, and only "six" sets RDS to 1 and clears just presets 0 to 5, so preset 6
    // keeps 1006.
    EXPECT_EQ(d.fmRadioRegion(), fm == "std1" ? 1 : 0);
    EXPECT_EQ(d.fmRadioMagicCode(), 0x56E9);
    EXPECT_EQ(d.fmRadioCurrentFrequency(), 0);
    EXPECT_EQ(d.fmRadioCurrentPreset(), 0);
    EXPECT_EQ(d.fmRadioRDS(), fm == "six" ? 1 : 0);
    for (int i = 0; i < kFmPresetCount; ++i) {
      EXPECT_EQ(d.fmRadioPresetsAt(i), fm == "six" && i >= 6 ? 1000 + i : 0) << "preset " << i;
    }
  }
  // The speed dial is cleared in every case, even for models that have no table row.
  for (int i = 0; i < kSpeedDialCount; ++i) EXPECT_EQ(d.speedDialAt(i), Data::Text(""));
  // Identity and versions stay.
  EXPECT_EQ(d.deviceRecognized(), c.model);
  EXPECT_EQ(d.deviceName(), Data::Text("unit"));
  EXPECT_EQ(d.deviceVersionMajor(), c.versionMajor);
}

// Models with no table row keep their settings and FM block at the seeds, while every raw, camera
// and VOX word and the speed dial are cleared, because expectDefaults reads an empty words string
// as all zero.
TEST(FactoryDefaultsTest, ModelsWithoutARowGetClearedWordsAndSpeedDialOnly) {
  for (const DefaultsCase& c : std::vector<DefaultsCase>{
           {0, 0, 0, "", "", "-"},
           {0, 4, 1, "", "", "-"},
           {0x1234, 1, 0, "", "", "-"},
           {0x3010, 1, 0, "", "", "-"},
           {0x5310, 2, 0, "", "", "-"},
           {0xFFFF, 9, 9, "", "", "-"},
       }) {
    expectDefaults(c);
  }
}

// Each banded model group just below and at each of its thresholds.
TEST(FactoryDefaultsTest, BandBoundaries) {
  // Each group is shown as its versions change: for 0x2020, 1.0 gives five settings and 1.1 adds
  // ANC=0; for 0x4210, 1.1 adds w3 and region 1, w2 becomes 0xED80 at 1.2 and 0xEDA0 at 1.5, 1.6
  // gives 0xED20 with w3 0x0002, and 7.0 keeps the 1.6 values.
  const std::vector<DefaultsCase> cases = {
      {0x2020, 1, 0, "IV=0 HV=1 EDR=0 BR=1 ST=0", "", "-"},
      {0x2020, 1, 1, "IV=0 HV=1 EDR=0 BR=1 ST=0 ANC=0", "", "-"},
      {0x4210, 1, 0, "", "w0=0x0005 w1=0x0003 w2=0xEC00", "std"},
      {0x4210, 1, 1, "", "w0=0x0005 w1=0x0003 w2=0xEC00 w3=0x0003", "std1"},
      {0x4210, 1, 2, "", "w0=0x0005 w1=0x0003 w2=0xED80 w3=0x0003", "std1"},
      {0x4210, 1, 4, "", "w0=0x0005 w1=0x0003 w2=0xED80 w3=0x0003", "std1"},
      {0x4210, 1, 5, "", "w0=0x0005 w1=0x0003 w2=0xEDA0 w3=0x0003", "std1"},
      {0x4210, 1, 6, "", "w0=0x0005 w1=0x0003 w2=0xED20 w3=0x0002", "std1"},
      {0x4210, 7, 0, "", "w0=0x0005 w1=0x0003 w2=0xED20 w3=0x0002", "std1"},
      {0x4D35, 1, 1, "HV=1 EDR=0 PLC=1", "", "-"},
      {0x4D35, 1, 2, "HV=1 EDR=0 BR=1", "", "-"},
      {0x4D55, 1, 99, "HV=1 EDR=0 BR=1", "", "-"},
      {0x4D05, 2, 0, "HV=1 EDR=0 BR=1 ST=0", "", "-"},
      {0x4D10, 3, 9, "IV=0 HV=0 EDR=0", "", "-"},
      {0x4D30, 4, 0, "IV=0 HV=1 EDR=0 PLC=1", "", "-"},
      {0x4D40, 4, 1, "IV=0 HV=1 EDR=0 PLC=1 BR=1 MB=1", "", "-"},
      {0x4D10, 4, 2, "IV=0 HV=1 EDR=0 BR=1 MB=1", "", "-"},
      {0x4D10, 4, 99, "IV=0 HV=1 EDR=0 BR=1 MB=1", "", "-"},
      {0x4D10, 5, 0, "IV=0 HV=1 EDR=0 BR=1 MB=1 ST=0", "", "-"},
      {0x4D15, 1, 1, "HV=1 EDR=0 PLC=1", "", "std"},
      {0x4D45, 1, 2, "HV=1 EDR=0 BR=1", "", "std"},
      {0x4D65, 1, 9, "HV=1 EDR=0 BR=1", "", "std"},
      {0x4D65, 2, 0, "HV=1 EDR=0 BR=1 ST=0", "", "std"},
      {0x5080, 3, 9, "IV=0 HV=0 EDR=0", "", "-"},
      {0x4D20, 4, 0, "IV=0 HV=1 EDR=0 PLC=1", "", "-"},
      {0x5061, 4, 1, "IV=0 HV=1 EDR=0 PLC=1 BR=1", "", "-"},
      {0x4D50, 4, 2, "IV=0 HV=1 EDR=0 BR=1", "", "-"},
      {0x5010, 4, 9, "IV=0 HV=1 EDR=0 BR=1", "", "-"},
      {0x5070, 5, 0, "IV=0 HV=1 EDR=0 BR=1 ST=0", "", "-"},
      {0x5040, 3, 9, "IV=0 HV=0 EDR=0", "", "std"},
      {0x5050, 4, 0, "IV=0 HV=1 EDR=0 PLC=1", "", "std"},
      {0x5040, 4, 1, "IV=0 HV=1 EDR=0 PLC=1 BR=1", "", "std"},
      {0x5050, 4, 2, "IV=0 HV=1 EDR=0 BR=1", "", "std"},
      {0x5050, 4, 9, "IV=0 HV=1 EDR=0 BR=1", "", "std"},
      {0x5040, 5, 0, "IV=0 HV=1 EDR=0 BR=1 ST=0", "", "std"},
      {0x5524, 1, 9, "VP=0 BR=1 ANC=0 AB=0 FSG=1", "", "std"},
      {0x5524, 2, 0, "VP=0 ANC=0 AB=0 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
      {0x5530, 1, 3, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5530, 1, 4, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0", "", "std"},
      {0x5530, 1, 9, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0", "", "std"},
      {0x5530, 2, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
      {0x5550, 1, 9, "VP=0 BR=1 ANC=0 AB=1 HDI=1 FSG=1", "", "std"},
      {0x5550, 2, 0, "VP=0 ANC=0 AB=1 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
      {0x5580, 1, 9, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 FSG=1", "", "std"},
      {0x5580, 2, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
      {0x5610, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=0", "", "std"},
      {0x5611, 1, 1, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5612, 1, 9, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5621, 2, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
      {0x5622, 1, 0, "IV=0 HV=1 VP=0 BR=1 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5624, 1, 1, "IV=0 HV=1 VP=0 BR=1 ANC=0 AB=1 HDI=1", "vox0=0x0002", "std"},
      {0x5622, 1, 9, "IV=0 HV=1 VP=0 BR=1 ANC=0 AB=1 HDI=1", "vox0=0x0002", "std"},
      {0x5624, 2, 0, "IV=0 HV=1 VP=0 BR=1 ANC=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "vox0=0x0002",
       "std"},
      {0x5623, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5623, 1, 1, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 HDV=0 ASP=0 AO=0", "vox0=0x0002",
       "std"},
      {0x5710, 1, 1, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1", "", "std"},
      {0x5710, 1, 2, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 FSG=1", "", "std"},
      {0x6210, 1, 9, "IV=0 HV=1 VP=0 BR=1 ANC=0 AB=1 HDI=1 FSG=1", "", "std"},
      {0x6210, 2, 0, "IV=0 HV=1 VP=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "", "std"},
  };
  for (const DefaultsCase& c : cases) expectDefaults(c);
}

// 0x5510 and 0x5520 band on the record's stored main firmware, all four numbers; the given
// major and minor play no part there.
TEST(FactoryDefaultsTest, FourPartBandsReadTheStoredFirmware) {
  // The two lists differ in AB alone, so each case below shows which side of the band the stored
  // firmware fell on.
  const char* k5510Below = "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=0";
  const char* k5510From = "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1";
  // At stored 1.0 the band turns at type 2 secondary 3: types 0 and 1 and 2.2 fall below it, 2.3
  // and 3.0 are in it; stored 1.1 is in it even at type 1, and 0.9 is below it even at type 9
  // secondary 9. For 0x5520 the turn at 1.0 is type 2 secondary 1.
  const std::vector<DefaultsCase> cases = {
      {0x5510, 1, 0, k5510Below, "cam0=0x07C0", "std", 1, 9},  // type 1 ranks below type 2
      {0x5510, 1, 0, k5510Below, "cam0=0x07C0", "std", 2, 2},
      {0x5510, 1, 0, k5510From, "cam0=0x07C0", "std", 2, 3},
      {0x5510, 1, 0, k5510From, "cam0=0x07C0", "std", 3, 0},
      {0x5510, 1, 0, k5510Below, "cam0=0x07C0", "std", 0, 0},
      {0x5510, 1, 1, k5510From, "cam0=0x07C0", "std", 1, 0},
      {0x5510, 0, 9, k5510Below, "cam0=0x07C0", "std", 9, 9},
      {0x5520, 1, 0, k5510Below, "vox0=0x0003", "std", 2, 0},
      {0x5520, 1, 0, k5510From, "vox0=0x0003", "std", 2, 1},
      {0x5520, 1, 0, k5510Below, "vox0=0x0003", "std", 1, 5},
  };
  for (const DefaultsCase& c : cases) expectDefaults(c);

  // The given version is not read: a stored 1.0 type 1 below the band, given 9.9.
  Data d = sentinelRecord(0x5510, 1, 0, 1, 9);
  d.initializeObjectWithDevice(0x5510, 9, 9);
  // AB stays 0, the below-band value, although 9.9 lies past every threshold in the cases above.
  EXPECT_EQ(d.audioBoost(), 0);
}

TEST(FactoryDefaultsTest, UnbandedRowsAndTheirOwnFields) {
  // Rows without a version band: each case checks a group's own fields, such as RTG=15 and ACT=5
  // for 0x5210, the w2 word that differs among the 0x60 models, and rows like 0x4D86 that set no
  // setting but still clear words and reset the FM block.
  const std::vector<DefaultsCase> cases = {
      {0x2010, 3, 0, "HV=1 EDR=0 BR=1", "", "-"},
      {0x4030, 0, 0, "HV=1 EDR=0 BR=1", "", "-"},
      {0x2030, 1, 0, "", "w0=0x0005 w1=0x0003 w2=0xED21 w3=0x0002", "std"},
      {0x3110, 1, 0, "", "w0=0x1C21 w1=0x0583", "std"},
      {0x3330, 1, 0, "", "w0=0x1C21 w1=0x0583", "std"},
      {0x3114, 1, 0, "", "w0=0x1C21 w1=0x0583 w2=0x0066", "std"},
      {0x3300, 1, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 AB=1 HDI=1 FSG=1 HDV=1 ASP=0 AO=0", "", "-"},
      {0x3560, 1, 0, "", "w0=0x0001 w1=0x000A", "-"},
      {0x4120, 1, 0, "EDR=0 BR=1 ST=0 ANC=0 AGC=0", "", "-"},
      {0x4D21, 1, 0, "ST=1", "", "-"},
      {0x4D86, 1, 0, "", "", "std"},
      {0x5210, 1, 0, "RTG=15 ACT=5", "", "-"},
      {0x5576, 1, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 AB=0 ASR=0 HDI=1 FSG=1 HDV=0 ASP=0 AO=0", "",
       "std"},
      {0x6010, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 SNS=0", "w2=0x0068 vox0=0x0002",
       "six"},
      {0x6026, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 SNS=0", "w2=0x006B vox0=0x0002",
       "six"},
      {0x6024, 1, 0, "IV=0 HV=1 VP=0 ST=0 ANC=0 SNS=0", "vox0=0x0002", "-"},
      {0x6030, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 AO=0 AOO=1 SNS=0",
       "w2=0x006B vox0=0x0002", "six"},
      {0x6034, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 AO=0 AOO=1 SNS=0",
       "w2=0x0068 vox0=0x0002", "six"},
      {0x6036, 1, 0, "IV=0 HV=1 VP=0 BR=1 ST=0 ANC=0 AB=1 HDI=1 AO=0 AOO=1 SNS=0",
       "w2=0x0063 vox0=0x0002", "six"},
      {0x6335, 1, 0, "HV=1 VP=0 ANC=0 HDI=1 HDV=1", "", "-"},
      {0x6510, 1, 0, "", "w0=0x1C21 w1=0x1980", "std"},
      {0x6803, 1, 0, "", "w0=0x0003 w1=0x2200", "-"},
  };
  for (const DefaultsCase& c : cases) expectDefaults(c);
}

TEST(FactoryDefaultsTest, TableHoldsEveryGroupOnce) {
  const auto table = factoryDefaultsTable();
  // The counts pin the table's shape: 102 rows, 67 distinct model lists and 179 distinct models.
  EXPECT_EQ(table.size(), 102u);

  std::set<std::vector<int>> groups;
  std::map<int, std::vector<int>> groupOf;  // model id -> the model list of its rows
  for (const FactoryDefaultsRow& r : table) {
    std::vector<int> models;
    // Zero entries in a row's model array are unused slots and are skipped, so each row must name
    // at least one nonzero model.
    for (auto m : r.models) {
      if (m != 0) models.push_back(m);
    }
    ASSERT_FALSE(models.empty());
    groups.insert(models);
    for (int m : models) {
      // emplace keeps the first list seen for a model; a later row naming that model with a
      // different list fails, while the banded rows of one group carry an identical list and pass.
      const auto [it, inserted] = groupOf.emplace(m, models);
      EXPECT_EQ(it->second, models) << std::hex << "model 0x" << m << " stands in two groups";
    }
  }
  EXPECT_EQ(groups.size(), 67u);
  EXPECT_EQ(groupOf.size(), 179u);
}

// Every version the bands of the table turn on, the one just below, and a few far away.
std::vector<BandVersion> probeVersions() {
  // Fixed probes at zero, at the extreme ints and at 99; every band bound is then added with a
  // version just under it and with the same numbers at secondary type 1.
  std::vector<BandVersion> probes = {{0, 0}, {INT_MIN, 0}, {INT_MAX, INT_MAX}, {99, 0}};
  for (const FactoryDefaultsRow& r : factoryDefaultsTable()) {
    for (const auto& [has, v] :
         {std::pair{r.band.hasFrom, r.band.from}, std::pair{r.band.hasBelow, r.band.below}}) {
      if (!has) continue;
      probes.push_back(v);
      BandVersion under = v;
      // Steps one below the bound: a secondary above 0 drops by one, otherwise 1.2 becomes 1.1,
      // and 1.0 becomes 0.99 because the minor is set to 99.
      if (v.secondaryVersion > 0) {
        --under.secondaryVersion;
      } else if (v.versionMinor > 0) {
        --under.versionMinor;
      } else {
        --under.versionMajor;
        under.versionMinor = 99;
      }
      probes.push_back(under);
      BandVersion rc = v;
      // Type 1 ranks below type 2 in the four-part bands, so this probes the same numbers just
      // under a type-2 bound.
      rc.secondaryType = 1;
      probes.push_back(rc);
    }
  }
  return probes;
}

TEST(FactoryDefaultsTest, EveryTableModelHasExactlyOneRowAtEveryVersion) {
  const auto probes = probeVersions();
  std::set<int> models;
  for (const FactoryDefaultsRow& r : factoryDefaultsTable()) {
    for (auto m : r.models) {
      if (m != 0) models.insert(m);
    }
  }
  for (int model : models) {
    for (const BandVersion& v : probes) {
      // For each model and probe exactly one row must hold: zero matches means a gap between bands
      // and two means an overlap.
      int matches = 0;
      for (const FactoryDefaultsRow& r : factoryDefaultsTable()) {
        // The probe serves both as the given major and minor and as the stored firmware.
        if (r.holds(model) && bandHolds(r.band, v.versionMajor, v.versionMinor, v)) ++matches;
      }
      EXPECT_EQ(matches, 1) << std::hex << "model 0x" << model << std::dec << " at "
                            << v.versionMajor << "." << v.versionMinor << " type "
                            << v.secondaryType << " secondary " << v.secondaryVersion;
    }
  }
}

TEST(FactoryDefaultsTest, FmDefaultsAlone) {
  // recordModel is what sentinelRecord stores, givenModel what initializeSecondObjectWithDevice
  // receives, and presetsCleared how many presets from index 0 must read 0.
  const struct {
    int recordModel;
    int givenModel;
    int versionMajor, versionMinor;
    int region;
    int presetsCleared;
  } cases[] = {
      {0x4210, 0x4210, 1, 0, 0, 10},
      {0x4210, 0x4210, 1, 1, 1, 10},
      {0x4210, 0x4210, 2, 0, 1, 10},
      {0x5530, 0x5530, 1, 1, 0, 10},
      {0x6036, 0x6036, 1, 1, 0, 6},
      // The region follows the given model, the preset count the record's own.
      {0x6036, 0x4210, 1, 1, 1, 6},
      {0x4210, 0x6036, 1, 1, 0, 10},
  };
  for (const auto& c : cases) {
    Data d = sentinelRecord(c.recordModel, c.versionMajor, c.versionMinor, 0, 0);
    // Only the FM region, RDS and presets are expected to change; stored type and secondary are 0
    // in each case.
    d.initializeSecondObjectWithDevice(c.givenModel, c.versionMajor, c.versionMinor);
    EXPECT_EQ(d.fmRadioRegion(), c.region);
    EXPECT_EQ(d.fmRadioRDS(), 0);
    for (int i = 0; i < kFmPresetCount; ++i) {
      EXPECT_EQ(d.fmRadioPresetsAt(i), i < c.presetsCleared ? 0 : 1000 + i);
    }
    // Marker, frequency, current preset, settings and speed dial stay.
    EXPECT_EQ(d.fmRadioMagicCode(), 0x1111);
    EXPECT_EQ(d.fmRadioCurrentFrequency(), 9000);
    EXPECT_EQ(d.fmRadioCurrentPreset(), 4);
    EXPECT_EQ(d.handsfreeVOX(), kSentinel);
    EXPECT_EQ(d.basicSettingTOVASK(0), kWordSentinel);
    EXPECT_EQ(d.speedDialAt(0), Data::Text("555"));
  }
}

TEST(FactoryDefaultsTest, SpeedDialDefaultsAlone) {
  Data d = sentinelRecord(0x4210, 1, 6, 0, 0);
  // The copy is taken before the call, so comparing whole records proves that only the speed dial
  // changed.
  Data expected = d;
  d.initializeSpeedDialObjectWithDevice(0x4210, 1, 6);
  for (int i = 0; i < kSpeedDialCount; ++i) expected.setSpeedDialAt(i, "");
  EXPECT_EQ(d, expected);
}

TEST(FactoryDefaultsTest, DefaultRecordsCopyTheSourceAndApplyOneSetOfDefaults) {
  // Stored type 2 secondary 3, a second version pair of 8.8 and PLC 0, so both the defaults'
  // effect on PLC and the kept version pair show.
  Data source = sentinelRecord(0x4D10, 4, 1, 2, 3);
  source.setDeviceVersion01MajorMinor(8, 8);
  source.setPlc(0);

  // The whole-record default must equal initializeObjectWithDevice run on a copy with the source's
  // own model and 4.1 version, which sets PLC and MB to 1 and keeps the 8.8 pair.
  const Data all = Data::makeDefaultDataWithSource(source);
  Data expected = source;
  expected.initializeObjectWithDevice(0x4D10, 4, 1);
  EXPECT_EQ(all, expected);
  EXPECT_EQ(all.plc(), 1);
  EXPECT_EQ(all.microphoneBoost(), 1);
  EXPECT_EQ(all.deviceVersionMajor01(), 8);

  // The FM-only default leaves the settings alone, so PLC stays at the source's 0.
  const Data fm = Data::makeDefaultSecondDataWithSource(source);
  expected = source;
  expected.initializeSecondObjectWithDevice(0x4D10, 4, 1);
  EXPECT_EQ(fm, expected);
  EXPECT_EQ(fm.plc(), 0);

  // The speed-dial default differs from the source only in its cleared slots.
  const Data dial = Data::makeDefaultSpeedDialDataWithSource(source);
  expected = source;
  for (int i = 0; i < kSpeedDialCount; ++i) expected.setSpeedDialAt(i, "");
  EXPECT_EQ(dial, expected);

  // 0x5510's four-part band reads the source's stored version.
  source = sentinelRecord(0x5510, 1, 0, 1, 9);
  // Stored type 1 secondary 9 falls below the band, so AB is 0; raising the stored type to 3 puts
  // it in the band and AB becomes 1.
  EXPECT_EQ(Data::makeDefaultDataWithSource(source).audioBoost(), 0);
  source.setDeviceSecondaryVersionType(3);
  EXPECT_EQ(Data::makeDefaultDataWithSource(source).audioBoost(), 1);
}

}  // namespace
}  // namespace device_data
