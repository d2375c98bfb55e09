/*
 * Checks how a device data record turns into a keyed archive and back. encodeDeviceData lays a
 * record out as ordered keys, decodeDeviceData rebuilds a record from them, and the write and read
 * functions carry either one through a file in a temporary folder. fullRecord gives every field
 * its own value, and archivedPartOf clears the fields the archive does not carry, so a round trip
 * can be compared whole with ==. Settings backups add a digest key. The later tests build archives
 * by hand, sign some with settingsDigest, and check which ones readSettingsBackup accepts and
 * which values it marks not to restore.
 */
#include "device_data/device_archive.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "../comma_locale.h"
#include "temp_folder.h"

namespace device_data {
namespace {

using device_data_test::TempFolder;
using Record = ORVABluetoothDeviceData;
using namespace std::chrono_literals;

// A record with a distinct value in every field.
Record fullRecord() {
  Record r;
  // The counter starts at 100, and each v() call returns it and then adds one, so no two counted
  // fields share a value. The eight version fields below get 100 to 107, and the 21 settings in
  // the loop get 108 to 128, in the order they are listed.
  int next = 100;
  // The counter is captured by reference, so it keeps counting across every call in this function.
  const auto v = [&next] { return next++; };
  r.setManagerVersionMajor(1);
  r.setManagerVersionMinor(1);
  r.setDeviceRecognized(0x5510);
  r.setBdAddress("00:11:22:33:44:55");
  r.setLastSixBDAddress("334455");
  // The name has a non-ASCII letter, so the text round trip covers more than ASCII.
  r.setDeviceName("Helmet Ünit");
  r.setDeviceVersionMajor(2);
  r.setDeviceVersionMinor(10);
  r.setDeviceSecondaryVersionType(3);
  // A negative value checks that signed integers survive encoding.
  r.setDeviceSecondaryVersion(-4);
  r.setDeviceVersionMajor01(v());
  r.setDeviceVersionMinor01(v());
  r.setDeviceSecondaryVersionType01(v());
  r.setDeviceSecondaryVersion01(v());
  r.setDeviceVersionMajor02(v());
  r.setDeviceVersionMinor02(v());
  r.setDeviceSecondaryVersionType02(v());
  r.setDeviceSecondaryVersion02(v());
  // The time has a nonzero millisecond part, so the file round trip also shows that milliseconds
  // are kept.
  r.setDateArchived(Record::Date(1'765'512'345'678ms));
  // Each member-function pointer is called on r with the next counter value, so the keyHDVoice and
  // keyEDR checks later can tell any two settings apart.
  for (auto set : {&Record::setIntercomVOX,
                   &Record::setHandsfreeVOX,
                   &Record::setEdr,
                   &Record::setVoicePrompt,
                   &Record::setPlc,
                   &Record::setBitpoolRate,
                   &Record::setMicrophoneBoost,
                   &Record::setSidetone,
                   &Record::setAdvancedNoiseControl,
                   &Record::setAutoGainControl,
                   &Record::setAudioBoost,
                   &Record::setAutoStartRecording,
                   &Record::setHdIntercom,
                   &Record::setFmStationGuide,
                   &Record::setHdVoice,
                   &Record::setAudioSourcePriority,
                   &Record::setAudioOverlay,
                   &Record::setAutoOnOff,
                   &Record::setSmartNaviSystem,
                   &Record::setRadioTransmitGain,
                   &Record::setAudioChannelTimeout}) {
    (r.*set)(v());
  }
  // The setting words get 0xA000 to 0xA009 without using the counter, which keeps them apart from
  // the counted values.
  for (int i = 0; i < kBasicSettingWordCount; ++i) r.setBasicSetting20At(i, 0xA000 + i);
  for (int i = 0; i < kVoxSensitivityWordCount; ++i) r.setBasicSettingDOVRINVOXSensitivity(i, v());
  for (int i = 0; i < kSmartVolumeWordCount; ++i) r.setBasicSettingHURROWSmartVolumeControl(i, v());
  // The camera words get 1 to 4, and the camera tests below read them back as 1, 2, 3 and 4 at
  // indexes 0 to 3.
  for (int i = 0; i < kCameraWordCount; ++i) r.setBasicSettingHALMUNCamera(i, i + 1);
  r.setFmRadioRegion(3);
  r.setFmRadioMagicCode(kFmMagicCode);
  r.setFmRadioCurrentFrequency(10790);
  r.setFmRadioCurrentPreset(4);
  // The presets are 8750, 8770, … 8930, so index 8 holds 8750 + 160 = 8910.
  for (int i = 0; i < kFmPresetCount; ++i) r.setFmRadioPresetsAt(i, 8750 + 20 * i);
  r.setFmRadioRDS(1);
  r.setSpeedDialAt(0, "+4930123456");
  // The empty entry is a present but empty text, which the round trip must keep apart from an
  // absent one.
  r.setSpeedDialAt(1, "");
  r.setSpeedDialAt(2, "112");
  r.setDivisionZORAVIrazValue(v());
  r.setDevicelanguagePackType(v());
  r.setDevicelanguagePackTypeVerMajor(v());
  r.setDevicelanguagePackTypeVerMinor(v());
  // These three texts, like the 01/02 versions and the language-pack numbers, have no archive key,
  // so archivedPartOf clears them.
  r.setDeviceBdAddress("001122334455");
  r.setDevicePSKey("0x0001");
  r.setDevicePSKeyValue("0x0002");
  return r;
}

// What a decoded record holds: every field outside the archive at 0 or absent.
Record archivedPartOf(Record r) {
  Record empty;
  // Decoding leaves any field without a key at 0 or absent, so clearing those fields on a copy
  // gives exactly what a decoded record should equal.
  r.setBdAddress(std::nullopt);
  r.setLastSixBDAddress(std::nullopt);
  r.setDeviceVersionMajor01(0);
  r.setDeviceVersionMinor01(0);
  r.setDeviceSecondaryVersionType01(0);
  r.setDeviceSecondaryVersion01(0);
  r.setDeviceVersionMajor02(0);
  r.setDeviceVersionMinor02(0);
  r.setDeviceSecondaryVersionType02(0);
  r.setDeviceSecondaryVersion02(0);
  r.setDivisionZORAVIrazValue(0);
  r.setDevicelanguagePackType(0);
  r.setDevicelanguagePackTypeVerMajor(0);
  r.setDevicelanguagePackTypeVerMinor(0);
  r.setDeviceBdAddress(std::nullopt);
  r.setDevicePSKey(std::nullopt);
  r.setDevicePSKeyValue(std::nullopt);
  return r;
}

// The encoder's key order is fixed: the expected list is built in that order, and vector equality
// checks both the names and their positions.
TEST(DeviceArchive, WritesItsKeysInOrderAndNoLegacyKeys) {
  std::vector<std::string> expected = {"keyManagerVersionMajor",
                                       "keyManagerVersionMinor",
                                       "keyDeviceRecognized",
                                       "keyDeviceName",
                                       "keyDeviceVersionMajor",
                                       "keyDeviceVersionMinor",
                                       "keyDeviceSecondaryVersionType",
                                       "keyDeviceSecondaryVersion",
                                       "keyDateArchived",
                                       "keyIntercomVOX",
                                       "keyHandsfreeVOX",
                                       "keyEDR",
                                       "keyVoicePrompt",
                                       "keyPLC",
                                       "keyBitpoolRate",
                                       "keyMicrophoneBoost",
                                       "keySidetone",
                                       "keyAdvancedNoiseControl",
                                       "keyAutoGainControl",
                                       "keyAudioBoost",
                                       "keyHDIntercom",
                                       "keyFMStationGuide",
                                       "keyHDVoice",
                                       "keyAudioSourcePriority",
                                       "keyAudioOverlay",
                                       "keyAutoOnOff",
                                       "keyAutoStartRecording",
                                       "keySmartNaviSystem",
                                       "keyRadioTransmitGain",
                                       "keyAudioChannelTimeout"};
  // Key suffixes count from 01 while the setter indexes count from 0, so keyBasicSettingTOVASK10
  // holds index 9.
  for (const char* n : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}) {
    expected.push_back(std::string("keyBasicSettingTOVASK") + n);
  }
  expected.insert(
      expected.end(),
      {"keyBasicSettingDOVRINVOXSensitivity01", "keyBasicSettingDOVRINVOXSensitivity02",
       "keyBasicSettingHURROWSmartVolumeControl01", "keyBasicSettingHURROWSmartVolumeControl02",
       "keyBasicSettingHALMUNCamera01", "keyBasicSettingHALMUNCamera02",
       "keyBasicSettingHALMUNCamera03", "keyBasicSettingHALMUNCamera04", "keyFMRadioRegion",
       "keyFMRadioMagicCode", "keyFMRadioCurrentFrequency", "keyFMRadioCurrentPreset"});
  for (const char* n : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}) {
    expected.push_back(std::string("keyFMRadioPreset") + n);
  }
  expected.insert(expected.end(),
                  {"keyFMRadioRDS", "keySpeedDial01", "keySpeedDial02", "keySpeedDial03"});
  ASSERT_EQ(expected.size(), 66u);  // the 64 keys and camera words 2 and 3

  // The published key list and the keys of an actual encoding must both match, so neither can
  // drift away from the other.
  EXPECT_EQ(deviceDataArchiveKeys(), expected);
  // fullRecord sets every text and the date, so all 66 keys appear. An empty record lacks the
  // device name, the date and the three speed dials, which are the 5 keys subtracted below.
  const KeyedArchive archive = encodeDeviceData(fullRecord());
  EXPECT_EQ(archive.keys(), expected);
  // The class name is stored in the archive itself, not just implied by its keys.
  EXPECT_EQ(archive.className(), "ORVABluetoothDeviceData");
  // An absent text or date writes no key.
  EXPECT_EQ(encodeDeviceData(Record{}).keys().size(), 66u - 5u);
}

TEST(DeviceArchive, RoundTripsEveryArchivedFieldThroughAFile) {
  TempFolder folder;
  const auto file = folder / "HALMUN.vexaarch";
  const Record original = fullRecord();
  // Writing reports success through .ok, and the test stops here if the file could not be written.
  ASSERT_TRUE(writeDeviceDataArchive(file, original).ok);

  const DeviceDataReadResult read = readDeviceDataArchive(file);
  // On failure the read error text is printed next to the status.
  ASSERT_EQ(read.status, ArchiveReadStatus::kOk) << read.error;
  ASSERT_TRUE(read.record.has_value());
  // Only the archived fields are expected back; the others come back at 0 or absent.
  EXPECT_EQ(*read.record, archivedPartOf(original));
  // Camera words 2 and 3 come back and the record says it carried them.
  EXPECT_EQ(read.record->basicSettingHALMUNCameraAt(2), 3);
  EXPECT_EQ(read.record->basicSettingHALMUNCameraAt(3), 4);
  // Decoding sets this flag because both camera keys 03 and 04 were present.
  EXPECT_TRUE(read.record->hasCameraWords23());
  // The empty speed-dial entry stays empty, not absent.
  EXPECT_EQ(read.record->speedDialAt(1), std::optional<std::string>(""));
}

TEST(DeviceArchive, BackupsWithoutCameraWords23SaySo) {
  KeyedArchive old = encodeDeviceData(fullRecord());
  // Dropping both keys gives the shape of a backup written before camera words 2 and 3 were
  // archived.
  old.erase("keyBasicSettingHALMUNCamera03");
  old.erase("keyBasicSettingHALMUNCamera04");
  const Record decoded = decodeDeviceData(old);
  // Words 0 and 1 still decode from their own keys.
  EXPECT_EQ(decoded.basicSettingHALMUNCameraAt(0), 1);
  EXPECT_EQ(decoded.basicSettingHALMUNCameraAt(1), 2);
  // The missing words read 0, like any other missing integer key.
  EXPECT_EQ(decoded.basicSettingHALMUNCameraAt(2), 0);
  EXPECT_EQ(decoded.basicSettingHALMUNCameraAt(3), 0);
  EXPECT_FALSE(decoded.hasCameraWords23());

  old.encodeInt("keyBasicSettingHALMUNCamera03", 7);  // one of the two is not enough
  // One word present is still not both, so the flag stays false.
  EXPECT_FALSE(decodeDeviceData(old).hasCameraWords23());
}

// Regions 0 to 5 pass through unchanged, and any other archived value, negative or too large,
// decodes as 0. The record's region setter shows the same rule.
TEST(DeviceArchive, RegionOutsideTheTableDecodesAsRegionZero) {
  const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {6, 0}, {7, 0}, {-1, 0}, {99, 0}};
  for (auto [archived, decoded] : cases) {
    // Each case starts from a fresh archive, so only the region key differs from fullRecord.
    KeyedArchive archive = encodeDeviceData(fullRecord());
    // The region key already exists here, and this value replaces it; otherwise case {5, 5} could
    // not decode 5 over fullRecord's 3.
    archive.encodeInt("keyFMRadioRegion", archived);
    EXPECT_EQ(decodeDeviceData(archive).fmRadioRegion(), decoded) << archived;
  }
}

TEST(DeviceArchive, LegacyFloatVersionKeysStandInForMissingMajorMinor) {
  struct Case {
    const char* name;
    std::optional<double> legacyManager;
    std::optional<int> managerMajor;  // with minor 9
    std::optional<double> legacyDevice;
    int major, minor, deviceMajor, deviceMinor;
  };
  // A legacy float splits into major and minor after rounding to one decimal. 1.1 gives 1 and 1,
  // 3.2 gives 3 and 2, and 2.96 rounds to 3.0, giving 3 and 0. In 0.04 → 0.0 → 0 and 0, and in
  // -1.5 the minor is 5. A major beyond int range stops at 2147483647, and present major/minor
  // keys override the float.
  const Case cases[] = {
      {"legacy only", 1.1, std::nullopt, 3.2, 1, 1, 3, 2},
      {"neither", std::nullopt, std::nullopt, std::nullopt, 0, 0, 0, 0},
      {"major key wins", 1.1, 4, 10.0, 4, 9, 10, 0},
      {"one decimal", 2.96, std::nullopt, 0.04, 3, 0, 0, 0},
      {"negative", -1.5, std::nullopt, 1e12, -1, 5, 2147483647, 0},
  };
  // The same under a process locale that writes a decimal comma.
  for (const bool comma : {false, true}) {
    // The locale object lives for one pass of the outer loop, so the comma locale covers only the
    // second pass.
    const std::optional<odm_test::CommaLocale> locale =
        comma ? std::make_optional<odm_test::CommaLocale>() : std::nullopt;
    // GTEST_SKIP leaves the whole test, so the NaN check below is skipped too when the locale
    // cannot be built.
    if (comma && !locale->active()) GTEST_SKIP() << "localedef could not build a locale";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (comma ? " under a comma locale" : ""));
      // The archive starts with only its class name and no keys, so each case decodes exactly the
      // keys it adds.
      KeyedArchive archive{"ORVABluetoothDeviceData"};
      if (c.legacyManager) archive.encodeFloat("keyManagerVersion", *c.legacyManager);
      if (c.managerMajor) {
        archive.encodeInt("keyManagerVersionMajor", *c.managerMajor);
        // The minor is fixed at 9, which is why "major key wins" expects 4 and 9 instead of the
        // float's 1 and 1.
        archive.encodeInt("keyManagerVersionMinor", 9);
      }
      if (c.legacyDevice) archive.encodeFloat("keyDeviceVersion", *c.legacyDevice);
      const Record r = decodeDeviceData(archive);
      EXPECT_EQ(r.managerVersionMajor(), c.major);
      EXPECT_EQ(r.managerVersionMinor(), c.minor);
      EXPECT_EQ(r.deviceVersionMajor(), c.deviceMajor);
      EXPECT_EQ(r.deviceVersionMinor(), c.deviceMinor);
    }
  }
  // A legacy float that is not a number leaves 0.0.
  KeyedArchive nan{"ORVABluetoothDeviceData"};
  // The NaN float does not become a number, so the manager major decodes as 0.
  nan.encodeFloat("keyManagerVersion", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(decodeDeviceData(nan).managerVersionMajor(), 0);
}

TEST(DeviceArchive, MissingKeysReadAsZeroOrAbsent) {
  Record expected;
  // Decoding always sets the camera flag from the archive, so the expected record states false
  // explicitly.
  expected.setHasCameraWords23(false);
  EXPECT_EQ(decodeDeviceData(KeyedArchive{"ORVABluetoothDeviceData"}), expected);

  KeyedArchive archive = encodeDeviceData(fullRecord());
  // One key of each kind is removed: a speed dial, a text, the date, a setting and the last
  // preset.
  archive.erase("keySpeedDial02");
  archive.erase("keyDeviceName");
  archive.erase("keyDateArchived");
  archive.erase("keyHDVoice");
  archive.erase("keyFMRadioPreset10");
  const Record r = decodeDeviceData(archive);
  EXPECT_EQ(r.speedDialAt(0), std::optional<std::string>("+4930123456"));
  EXPECT_FALSE(r.speedDialAt(1).has_value());  // absent, not the empty text
  EXPECT_FALSE(r.deviceName().has_value());
  EXPECT_FALSE(r.dateArchived().has_value());
  EXPECT_EQ(r.hdVoice(), 0);
  EXPECT_EQ(r.fmRadioPresetsAt(9), 0);
  // The neighbouring preset still has fullRecord's 8750 + 20 * 8 = 8910, so erasing one preset key
  // touches only its own slot.
  EXPECT_EQ(r.fmRadioPresetsAt(8), 8750 + 20 * 8);
}

TEST(DeviceArchive, SixPresetModelsStillArchiveTenPresets) {
  Record r = fullRecord();
  // 0x6036 is one of the models whose fmRadioPresetCount is 6.
  r.setDeviceRecognized(0x6036);
  // Index 9 is the tenth preset, beyond what that model uses; the archive still writes and decodes
  // it.
  r.setFmRadioPresetsAt(9, 9990);
  const KeyedArchive archive = encodeDeviceData(r);
  EXPECT_EQ(archive.decodeInt("keyFMRadioPreset10"), 9990);
  EXPECT_EQ(decodeDeviceData(archive).fmRadioPresetsAt(9), 9990);
}

TEST(DeviceArchive, SettingsKeepTheirOwnKeys) {
  // Each of these settings under its own key: a mix-up between two of them would show here.
  const std::pair<const char*, int (Record::*)() const> keys[] = {
      {"keyHDVoice", &Record::hdVoice},
      {"keyAudioSourcePriority", &Record::audioSourcePriority},
      {"keyAudioOverlay", &Record::audioOverlay},
      {"keyAutoOnOff", &Record::autoOnOff},
      {"keyAutoStartRecording", &Record::autoStartRecording},
      {"keySmartNaviSystem", &Record::smartNaviSystem},
      {"keyEDR", &Record::edr},
      {"keyPLC", &Record::plc},
      {"keyHDIntercom", &Record::hdIntercom},
      {"keyFMStationGuide", &Record::fmStationGuide},
  };
  const Record r = fullRecord();
  const KeyedArchive archive = encodeDeviceData(r);
  // fullRecord gives each of these settings a different value, so a getter read under the wrong
  // key would show a mismatch here.
  for (auto [key, get] : keys) EXPECT_EQ(archive.decodeInt(key), (r.*get)()) << key;
}

// A backup file carries the record's keys and one more, the digest, which readers without it pass
// over.
TEST(DeviceArchive, BackupFilesAddOnlyTheDigestKey) {
  TempFolder folder;
  const auto file = folder / "backup.vexaarch";
  // The record holds only archived fields and no date, so the decoded file must equal record
  // exactly.
  Record record = archivedPartOf(fullRecord());
  record.setDateArchived(std::nullopt);
  ASSERT_TRUE(writeDeviceDataArchive(file, record).ok);
  // readKeyedArchive returns the raw archive without building a record, so the digest key can be
  // seen among the keys.
  const ArchiveReadResult stored = readKeyedArchive(file);
  ASSERT_TRUE(stored.ok());
  std::vector<std::string> keys = encodeDeviceData(record).keys();
  // The digest is expected as the last key, after all of the record's keys in their usual order.
  keys.emplace_back(kSettingsDigestKey);
  EXPECT_EQ(stored.archive.keys(), keys);
  EXPECT_EQ(decodeDeviceData(stored.archive), record);
}

// The digest is SHA-256 over the serialisation its header documents, computed here from that text.
TEST(DeviceArchive, SettingsDigestFollowsItsDocumentedSerialisation) {
  // Each value kind is used once: int, text, date, bool and float.
  KeyedArchive archive{"ORVABluetoothDeviceData"};
  archive.encodeInt("keyManagerVersionMajor", -2);
  archive.encodeText("keyDeviceName", "Ünit");
  archive.encodeDate("keyDateArchived", Record::Date(1'765'512'345'678ms));  // not covered
  archive.encodeBool("keySidetone", true);
  archive.encodeFloat("keyFMRadioRDS", 0.5);
  archive.encodeInt("keyUnknown", 7);  // not covered

  // The serialised text starts with a fixed label ended by a NUL byte.
  std::string bytes = std::string("settings-digest-1") + '\0';
  // The walk follows the published key list, so the digest depends on that order and not on the
  // order values were encoded. keyUnknown is not in the list and never enters.
  for (const std::string& key : deviceDataArchiveKeys()) {
    if (key == "keyDateArchived") continue;
    // Each covered key name is followed by a NUL byte.
    bytes += key + '\0';
    // The expected bytes for the four values the archive sets are written out literally in the
    // branches below.
    if (key == "keyManagerVersionMajor") {
      bytes += std::string("\x01\xFF\xFF\xFF\xFE", 5);
    } else if (key == "keyDeviceName") {
      bytes += std::string("\x03\0\0\0\x05", 5) + "Ünit";
    } else if (key == "keySidetone") {
      bytes += std::string("\x05\x01", 2);
    } else if (key == "keyFMRadioRDS") {
      bytes += std::string("\x02\x3F\xE0\0\0\0\0\0\0", 9);
    } else {
      // A listed key that the archive lacks still adds its name and one zero byte.
      bytes += '\0';
    }
  }
  // The buffer is sized for OpenSSL's largest digest; length receives the actual size, which is 32
  // bytes for SHA-256.
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // EVP_Digest returns 1 on success.
  ASSERT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr),
            1);
  std::string hex;
  // Each byte becomes two lowercase hex digits, high nibble first, so 0xAB becomes "ab".
  for (unsigned int i = 0; i < length; ++i) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xF];
  }
  EXPECT_EQ(settingsDigest(archive), hex);
}

// The ranges an older backup (no digest) is read with are what the settings pages give; a value
// outside its range is named to be left out of the restore, and nothing else. A backup whose digest
// matches leaves nothing out, whatever its values: they are the unit's.
TEST(DeviceArchive, OlderBackupsNameTheValuesOutsideThePagesRanges) {
  using S = ArchivedSetting;
  // A case writes number under key, and outside is the one value expected in valuesNotToRestore,
  // or empty when the value must be accepted.
  struct Case {
    std::string key;
    int number;
    std::optional<SettingValue> outside;
  };
  // Array settings report the zero-based index: keyBasicSettingTOVASK10 at 0x10000 reports
  // kSettingWords index 9, and keyFMRadioPreset03 reports index 2. Some examples: sidetone 1
  // passes and 2 does not, timeout 3 to 60 passes and 61 does not, and current preset 10 passes
  // and 11 does not.
  const Case numbers[] = {
      {"keySidetone", 1, {}},
      {"keySidetone", 2, SettingValue{S::kSidetone}},
      {"keyIntercomVOX", -1, SettingValue{S::kIntercomVOX}},
      {"keyRadioTransmitGain", 15, {}},
      {"keyRadioTransmitGain", 13, SettingValue{S::kRadioTransmitGain}},
      {"keyRadioTransmitGain", 0, SettingValue{S::kRadioTransmitGain}},
      {"keyAudioChannelTimeout", 3, {}},
      {"keyAudioChannelTimeout", 60, {}},
      {"keyAudioChannelTimeout", 61, SettingValue{S::kAudioChannelTimeout}},
      {"keyBasicSettingTOVASK10", 0xFFFF, {}},
      {"keyBasicSettingTOVASK10", 0x10000, SettingValue{S::kSettingWords, 9}},
      {"keyFMRadioRegion", 5, {}},
      {"keyFMRadioRegion", 6, SettingValue{S::kFmRegion}},
      {"keyFMRadioMagicCode", 0xFFFF, {}},
      {"keyFMRadioCurrentFrequency", 0, {}},
      {"keyFMRadioCurrentFrequency", 10800, {}},
      {"keyFMRadioCurrentFrequency", 0xFFFF, SettingValue{S::kFmCurrentFrequency}},
      {"keyFMRadioCurrentPreset", 10, {}},
      {"keyFMRadioCurrentPreset", 11, SettingValue{S::kFmCurrentPreset}},
      // A preset its region (Europe) does not take is kept: only the band bounds it.
      {"keyFMRadioPreset03", 7600, {}},
      {"keyFMRadioPreset03", 7599, SettingValue{S::kFmPresets, 2}},
      {"keyFMRadioRDS", 2, SettingValue{S::kFmRds}},
  };
  // A speed dial up to 20 characters of digits and + * # passes. Twenty-one digits, text with a
  // space and letters, or digits outside ASCII are each flagged.
  const std::pair<std::string, bool> dials[] = {
      {"+358*40#123", true},
      {std::string(20, '9'), true},
      {std::string(21, '9'), false},
      {"0800 CALL", false},
      {"٣٤٥", false},
  };
  TempFolder folder;
  const auto file = folder / "backup.vexaarch";
  // Each call builds the same factory record, applies one change, optionally signs the result,
  // writes it, and reads it back through readSettingsBackup.
  const auto read = [&](const std::function<void(KeyedArchive&)>& change, bool digest) {
    Record factory;
    factory.initializeObjectWithDevice(0x4D15, 2, 0);
    factory.setDeviceRecognized(0x4D15);
    // Gain 15 and timeout 5 lie inside the ranges the cases show, so the unchanged keys are never
    // flagged and only the changed key can be.
    factory.setRadioTransmitGain(15);
    factory.setAudioChannelTimeout(5);
    factory.setFmRadioRegion(4);  // Europe: from 87.5 MHz
    KeyedArchive archive = encodeDeviceData(factory);
    change(archive);
    // The digest is computed after the change, so it matches the changed values, and a matching
    // digest must flag nothing.
    if (digest) archive.encodeText(kSettingsDigestKey, settingsDigest(archive));
    EXPECT_TRUE(writeKeyedArchive(file, archive).ok);
    const DeviceDataReadResult result = readSettingsBackup(file);
    EXPECT_TRUE(result.ok()) << result.error;
    // A failed read returns an empty list; the EXPECT above has already recorded the failure.
    return result.ok() ? result.record->valuesNotToRestore() : std::vector<SettingValue>{};
  };
  for (const Case& c : numbers) {
    SCOPED_TRACE(c.key + " = " + std::to_string(c.number));
    const auto change = [&](KeyedArchive& a) { a.encodeInt(c.key, c.number); };
    // Without a digest the ranges apply, so exactly the expected value is flagged.
    EXPECT_EQ(read(change, false),
              c.outside ? std::vector<SettingValue>{*c.outside} : std::vector<SettingValue>{});
    // The same change with a matching digest flags nothing, even for out-of-range values.
    EXPECT_TRUE(read(change, true).empty());
  }
  for (const auto& [text, fits] : dials) {
    SCOPED_TRACE(text);
    // keySpeedDial02 is the second entry, index 1.
    const auto change = [&](KeyedArchive& a) { a.encodeText("keySpeedDial02", text); };
    EXPECT_EQ(read(change, false).size(), fits ? 0u : 1u);
    EXPECT_TRUE(read(change, true).empty());
  }
}

// A backup is refused whole when its digest does not match or a value is of another kind; one that
// lacks a key is read (the restore page asks for what its restore writes).
TEST(DeviceArchive, SettingsBackupsWithAFaultAreNotRead) {
  TempFolder folder;
  const auto file = folder / "backup.vexaarch";
  Record record = archivedPartOf(fullRecord());
  const auto readAfter = [&](const std::function<void(KeyedArchive&)>& change) {
    // encodeSettingsBackup writes the record's keys plus a digest that matches them.
    KeyedArchive archive = encodeSettingsBackup(record);
    change(archive);
    EXPECT_TRUE(writeKeyedArchive(file, archive).ok);
    return readSettingsBackup(file);
  };
  EXPECT_TRUE(readAfter([](KeyedArchive&) {}).ok());
  // fullRecord's EDR is 110, the third counted value, so writing 0 after signing breaks the digest
  // and the whole backup is refused.
  EXPECT_FALSE(readAfter([](KeyedArchive& a) { a.encodeInt("keyEDR", 0); }).ok());
  const auto asText = [](KeyedArchive& a) {
    // Without its digest the backup is read as an older one, so the only fault left is the value's
    // kind.
    a.erase(kSettingsDigestKey);
    a.encodeText("keyFMRadioRDS", "1");
  };
  const DeviceDataReadResult text = readAfter(asText);
  // A text under an integer key fails the whole read with kCannotRead, and no partial record comes
  // back.
  EXPECT_EQ(text.status, ArchiveReadStatus::kCannotRead);
  EXPECT_FALSE(text.record.has_value());
  // An older backup missing a key is still read; the missing value simply decodes as 0.
  EXPECT_TRUE(readAfter([](KeyedArchive& a) {
                a.erase(kSettingsDigestKey);
                a.erase("keyEDR");
              }).ok());
}

// Only a backup holding no key but those of this program's backups and the older ones' is read:
// a key name with a flipped bit, the digest's above all, is damage, not an older backup.
TEST(DeviceArchive, BackupsHoldingAKeyOfNoBackupAreRefused) {
  // The value of `from` (an int or a text) under `to` instead.
  const auto rename = [](KeyedArchive& a, const std::string& from, const std::string& to) {
    if (const auto text = a.decodeText(from)) {
      a.encodeText(to, text);
    } else {
      a.encodeInt(to, a.decodeInt(from));
    }
    a.erase(from);
  };
  // A renamed key is unknown to readSettingsBackup, so the renaming cases and the extra key must
  // be refused, while the two legacy float keys are still accepted.
  const struct Case {
    const char* what;
    bool digest;
    std::function<void(KeyedArchive&)> change;
    bool read;
  } cases[] = {
      {"this program's backup", true, [](KeyedArchive&) {}, true},
      {"an older backup", false, [](KeyedArchive&) {}, true},
      {"an older backup with the legacy version floats and no camera words 2 and 3", false,
       [](KeyedArchive& a) {
         // These erases and the two floats below give the shape of a backup from before
         // major/minor keys and camera words 2 and 3.
         for (const char* key :
              {"keyManagerVersionMajor", "keyManagerVersionMinor", "keyDeviceVersionMajor",
               "keyDeviceVersionMinor", "keyBasicSettingHALMUNCamera03",
               "keyBasicSettingHALMUNCamera04"}) {
           a.erase(key);
         }
         a.encodeFloat("keyManagerVersion", 1.0);
         a.encodeFloat("keyDeviceVersion", 2.1);
       },
       true},
      {"the digest key's name with a bit flipped", true,
       [&](KeyedArchive& a) { rename(a, std::string(kSettingsDigestKey), "keySettingsDigesu"); },
       false},
      {"a record key's name with a bit flipped in an older backup", false,
       [&](KeyedArchive& a) { rename(a, "keyHDVoice", "keyHDVoicd"); }, false},
      {"an older backup with an extra key", false,
       [](KeyedArchive& a) { a.encodeInt("keyHDVoiceLevel", 1); }, false},
  };
  TempFolder folder;
  const auto file = folder / "backup.vexaarch";
  const Record record = archivedPartOf(fullRecord());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the cases marked digest start from a signed backup; encodeDeviceData writes no digest
    // key.
    KeyedArchive archive = c.digest ? encodeSettingsBackup(record) : encodeDeviceData(record);
    c.change(archive);
    ASSERT_TRUE(writeKeyedArchive(file, archive).ok);
    const DeviceDataReadResult read = readSettingsBackup(file);
    // The read must succeed or fail as the case says, and a record must be present only when it
    // succeeds.
    EXPECT_EQ(read.ok(), c.read) << read.error;
    EXPECT_EQ(read.record.has_value(), c.read);
  }
}

TEST(DeviceArchive, DamagedForeignAndMissingBackups) {
  TempFolder folder;
  // A path with no file gives kMissing, not kCannotRead.
  EXPECT_EQ(readDeviceDataArchive(folder / "none.vexaarch").status, ArchiveReadStatus::kMissing);

  // The file starts like a binary property list but has junk after it, so reading fails with an
  // error text.
  const auto damaged = folder.write("damaged.vexaarch", "bplist00\x01\x02garbage");
  const DeviceDataReadResult bad = readDeviceDataArchive(damaged);
  EXPECT_EQ(bad.status, ArchiveReadStatus::kCannotRead);
  EXPECT_FALSE(bad.record.has_value());
  EXPECT_FALSE(bad.error.empty());

  // This archive reads cleanly but has another class name and none of the record's keys, and it is
  // still refused as kCannotRead.
  KeyedArchive other{"ZADIDivezidizAzerideAppController"};
  other.encodeBool("keyEncrypted", true);
  ASSERT_TRUE(writeKeyedArchive(folder / "conf", other).ok);
  EXPECT_EQ(readDeviceDataArchive(folder / "conf").status, ArchiveReadStatus::kCannotRead);
}

}  // namespace
}  // namespace device_data
