// The restore page's backup summary and settings table as data: which rows a model shows for a
// backup, with which titles and values.
#include "pages/update/restore/backup_summary.h"
#include "pages/update/restore/restore_table.h"

#include "pages/recognition/hid_write_back.h"
#include "pages/recognition/usb_write_back.h"

#include "device_data/device_archive.h"
#include "device_data/factory_defaults.h"
#include "device_data/setting_words.h"
#include "sim/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace app::restore {
namespace {

using device_data::ORVABluetoothDeviceData;

ORVABluetoothDeviceData backupAt(int model, int major, int minor) {
  ORVABluetoothDeviceData backup;
  backup.setDeviceRecognized(model);
  backup.setManagerVersionMajor(1);
  backup.setManagerVersionMinor(1);
  backup.setDeviceVersionMajor(major);
  backup.setDeviceVersionMinor(minor);
  return backup;
}

// The backup the update worker writes of a unit of `model` in its factory state at that firmware.
ORVABluetoothDeviceData factoryBackupOf(int model, int major, int minor) {
  ORVABluetoothDeviceData unit;
  unit.setDeviceRecognized(model);
  unit.setDeviceVersionMajorMinor(major, minor);
  unit.initializeObjectWithDevice(model, major, minor);
  ORVABluetoothDeviceData backup;
  backup.configureWithSource(unit);
  return backup;
}

// "row: name = value" lines of a summary, for comparing whole row sets at once.
std::vector<std::string> lines(const Summary& summary) {
  std::vector<std::string> out;
  for (const SummaryRow& row : summary.rows) {
    out.push_back(std::to_string(row.row) + ": " + row.name + " = " + row.value);
  }
  return out;
}

std::vector<std::string> names(const std::vector<TableRow>& rows) {
  std::vector<std::string> out;
  for (const TableRow& row : rows) out.push_back(row.name);
  return out;
}

// What the update worker writes from a unit in its factory state (the file's own round trip is the
// archive's test) is read back as written and holds what the restore of its model writes, for every
// model and firmware band of the defaults table; written by an older manager (no digest), none of
// those values lies outside the settings pages' ranges: a range the units' own defaults break is a
// wrong range.
TEST(BackupAcceptance, FactoryDefaultsOfEveryModelAndFirmwareRoundTripAndFitTheirRestore) {
  // The first version of every firmware band of the defaults and of the write-backs.
  const std::pair<int, int> versions[] = {{0, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 6}, {2, 0},
                                          {2, 1}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
  std::set<int> models;
  for (const device_data::FactoryDefaultsRow& row : device_data::factoryDefaultsTable()) {
    for (std::uint16_t model : row.models) {
      if (model != 0) models.insert(model);
    }
  }
  for (int model : models) {
    for (auto [major, minor] : versions) {
      SCOPED_TRACE(::testing::Message()
                   << std::hex << model << std::dec << " at " << major << "." << minor);
      const ORVABluetoothDeviceData backup = factoryBackupOf(model, major, minor);
      const device_data::KeyedArchive stored = device_data::encodeSettingsBackup(backup);
      EXPECT_EQ(device_data::settingsBackupFault(stored), "");
      const ORVABluetoothDeviceData read = device_data::decodeDeviceData(stored);
      EXPECT_EQ(read, backup);
      EXPECT_TRUE(holdsWhatTheRestoreWrites(stored, read, model));
      const std::vector<device_data::SettingValue> outside =
          device_data::valuesOutsideTheirRanges(stored);
      for (const auto& values : {recognition::hidWriteBackValues(model, backup),
                                 recognition::usbWriteBackValues(model, backup)}) {
        for (const device_data::SettingValue& value : values) {
          EXPECT_EQ(std::ranges::count(outside, value), 0)
              << device_data::archiveKey(value) << " = "
              << device_data::settingValueOf(backup, value);
        }
      }
    }
  }
}

// A backup this program wrote, with one bit of its digest key's name flipped in the file, is
// damaged: taken for an older backup (no digest), its values would be restored unchecked.
TEST(BackupAcceptance, AFlippedBitInTheDigestKeysNameIsDamage) {
  constexpr int kModel = 0x5510;
  ORVABluetoothDeviceData unit;
  unit.setDeviceRecognized(kModel);
  unit.initializeObjectWithDevice(kModel, 2, 0);
  ORVABluetoothDeviceData backup;
  backup.configureWithSource(unit);
  const sim::TempDir dir;
  const std::filesystem::path file = dir.path() / "backup.vexaarch";
  ASSERT_TRUE(device_data::writeDeviceDataArchive(file, backup).ok);
  EXPECT_EQ(readBackupForRestore(file, kModel, kModel).refusal, BackupRefusal::kNone);

  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  const std::size_t at = bytes.find(device_data::kSettingsDigestKey);
  ASSERT_NE(at, std::string::npos);
  bytes[at + device_data::kSettingsDigestKey.size() - 1] ^= 1;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const RestoreBackup read = readBackupForRestore(file, kModel, kModel);
  EXPECT_EQ(read.refusal, BackupRefusal::kDamaged);
  EXPECT_FALSE(read.record.has_value());
}

// Every single-bit flip of a backup this program wrote is refused, or reads back as the unit's
// settings with nothing left out: a flip that points the digest's entry at another key's name
// names that key twice, and must not pass for an older backup without a digest. (The date the
// backup was written is no setting and no digest covers it: a flip may change it.)
struct FlippedBackup {
  int model;
  int major;
  int minor;
};
class EverySingleBitFlip : public ::testing::TestWithParam<FlippedBackup> {};

TEST_P(EverySingleBitFlip, IsRefusedOrReadsTheSameSettings) {
  const auto [model, major, minor] = GetParam();
  const sim::TempDir dir;
  const std::filesystem::path file = dir.path() / "backup.vexaarch";
  ASSERT_TRUE(device_data::writeDeviceDataArchive(file, factoryBackupOf(model, major, minor)).ok);
  const RestoreBackup clean = readBackupForRestore(file, model, model);
  ASSERT_EQ(clean.refusal, BackupRefusal::kNone);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();

  int readAlike = 0;
  for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    std::string damaged = bytes;
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    RestoreBackup read = readBackupForRestore(file, model, model);
    if (read.refusal != BackupRefusal::kNone) continue;
    ++readAlike;
    read.record->setDateArchived(clean.record->dateArchived());
    EXPECT_TRUE(read.record == clean.record && read.record->valuesNotToRestore().empty())
        << "bit " << bit << " of " << bytes.size() * 8 << " passes with other settings";
  }
  // Flips in what the reader never looks at (the trailer's unused bytes) read alike.
  EXPECT_GT(readAlike, 0);
}

INSTANTIATE_TEST_SUITE_P(BackupAcceptance, EverySingleBitFlip,
                         ::testing::Values(FlippedBackup{0x5210, 1, 0}, FlippedBackup{0x5040, 4, 2},
                                           FlippedBackup{0x5510, 2, 0}),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << std::hex << "Model" << info.param.model;
                           return name.str();
                         });

TEST(BackupAcceptance, ManagerVersionAndTheAttachedUnitsMinimumFirmware) {
  struct Case {
    int recognized;
    int major;
    int minor;
    bool accepted;
  };
  const Case cases[] = {
      {0x4D35, 1, 1, false}, {0x4D35, 1, 2, true}, {0x4D55, 2, 0, true},
      {0x5070, 4, 1, false}, {0x5070, 4, 2, true}, {0x4D30, 3, 9, false},
      {0x5080, 5, 0, true},  {0x4D10, 1, 0, true}, {0x3310, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(acceptsBackup(backupAt(0x5070, c.major, c.minor), c.recognized), c.accepted)
        << std::hex << c.recognized << std::dec << " " << c.major << "." << c.minor;
  }
  ORVABluetoothDeviceData noManager = backupAt(0x4D10, 4, 2);
  noManager.setManagerVersionMinor(0);
  noManager.setManagerVersionMajor(0);
  EXPECT_FALSE(acceptsBackup(noManager, 0x4D10));
}

TEST(BackupSummary, RowsOfTheWexulGroupByBackupFirmware) {
  ORVABluetoothDeviceData backup = backupAt(0x4D10, 4, 1);
  backup.setHandsfreeVOX(1);
  backup.setIntercomVOX(0);
  backup.setEdr(1);
  backup.setPlc(1);
  backup.setBitpoolRate(0);
  backup.setMicrophoneBoost(1);
  EXPECT_EQ(
      lines(backupSummary(0x4D10, 1, backup, 0)),
      (std::vector<std::string>{
          "1: VOX Phone = Enabled", "2: VOX Intercom = Disabled",
          "3: EDR (Enhanced Data Rate) = Disabled", "4: PLC (Packet Loss Concealment) = Enabled",
          "5: High Quality A2DP = Disabled", "6: Microphone Boosting = Enabled"}));
  // The other models of the group have no microphone row.
  EXPECT_EQ(backupSummary(0x4D20, 1, backup, 0).rows.size(), 5u);

  backup.setDeviceVersionMinor(0);
  backup.setDeviceVersionMajor(3);  // before 4.0 EDR was stored as it reads
  EXPECT_EQ(lines(backupSummary(0x4D10, 1, backup, 0)),
            (std::vector<std::string>{"1: VOX Phone = Enabled", "2: VOX Intercom = Disabled",
                                      "3: EDR (Enhanced Data Rate) = Enabled"}));
  backup.setDeviceVersionMajor(5);
  const Summary five = backupSummary(0x4D10, 1, backup, 0);
  ASSERT_EQ(five.rows.size(), 6u);
  EXPECT_EQ(five.rows[4].name, "Sidetone");
  EXPECT_EQ(five.rows[5].name, "Microphone Boosting");
  EXPECT_EQ(backupSummary(0x5070, 1, backup, 0).rows.size(), 4u);

  // French titles and values.
  backup.setDeviceVersionMajor(4);
  backup.setDeviceVersionMinor(1);
  const Summary french = backupSummary(0x4D10, 1, backup, 1);
  ASSERT_EQ(french.rows.size(), 6u);
  EXPECT_EQ(french.rows[0].name, "VOX téléphone");
  EXPECT_EQ(french.rows[0].value, "Activé");
  EXPECT_EQ(french.rows[1].value, "Désactivé");
}

TEST(BackupSummary, TabsChooseRowsFmRadioOrSpeedDial) {
  const ORVABluetoothDeviceData backup = backupAt(0x4D10, 4, 2);
  struct Case {
    int model;
    int tab;
    SummaryKind kind;
    int presets;
  };
  const Case cases[] = {
      {0x4D10, 3, SummaryKind::kFmRadio, 10},  {0x4D10, 0, SummaryKind::kFmRadio, 10},
      {0x4D10, 2, SummaryKind::kSpeedDial, 0}, {0x6010, 3, SummaryKind::kFmRadio, 6},
      {0x6010, 5, SummaryKind::kNothing, 0},   {0x3310, 3, SummaryKind::kFmRadio, 10},
      {0x6430, 3, SummaryKind::kNothing, 0},   {0x4040, 2, SummaryKind::kNothing, 0},
      {0x5410, 1, SummaryKind::kNothing, 0},   {0x5210, 3, SummaryKind::kRows, 0},
      {0x9999, 1, SummaryKind::kNothing, 0},   {0x4D85, 3, SummaryKind::kFmRadio, 10},
  };
  for (const Case& c : cases) {
    const Summary summary = backupSummary(c.model, c.tab, backup, 0);
    EXPECT_EQ(summary.kind, c.kind) << std::hex << c.model << std::dec << " tab " << c.tab;
    EXPECT_EQ(summary.fmPresets, c.presets) << std::hex << c.model;
  }
  EXPECT_TRUE(backupSummary(0x5010, 3, backup, 0).regionTitleWithBlank);
  EXPECT_FALSE(backupSummary(0x4D85, 3, backup, 0).regionTitleWithBlank);
}

TEST(BackupSummary, ValueReadings) {
  ORVABluetoothDeviceData backup = backupAt(0x4210, 1, 1);
  backup.setRadioTransmitGain(12);
  backup.setAudioChannelTimeout(30);
  EXPECT_EQ(lines(backupSummary(0x5210, 2, backup, 0)),
            (std::vector<std::string>{"1: Radio Transmit Gain = Low",
                                      "2: Audio Channel Timeout = 30 seconds"}));
  for (const auto& [gain, text] :
       std::vector<std::pair<int, std::string>>{{15, "Medium"}, {17, "High"}, {20, "Medium"}}) {
    backup.setRadioTransmitGain(gain);
    EXPECT_EQ(backupSummary(0x5210, 1, backup, 0).rows[0].value, text) << gain;
  }

  // Motion sensor levels: 1 "Disable", 2 low, 3 high, else the number.
  for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{
           {1, "Disable"}, {2, "Low"}, {3, "High"}, {4, "4"}}) {
    device_data::setBasicSettingTOVASKMotionSensorSensitivity(backup, level);
    const Summary summary = backupSummary(0x4210, 1, backup, 0);
    ASSERT_EQ(summary.rows.size(), 6u);
    EXPECT_EQ(summary.rows[2].value, text) << level;
  }
  backup.setDeviceVersionMinor(0);
  device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(backup, 7);
  const Summary older = backupSummary(0x4210, 1, backup, 0);
  ASSERT_EQ(older.rows.size(), 4u);
  EXPECT_EQ(older.rows[3].value, "7");

  // Only a stored 1 enables the station guide; audio boost and noise control are stored inverted.
  backup.setFmStationGuide(2);
  backup.setAdvancedNoiseControl(1);
  EXPECT_EQ(lines(backupSummary(0x3030, 1, backup, 0)),
            (std::vector<std::string>{"1: FM Station Guide = Disabled",
                                      "2: Advanced Noise Control™ = Disabled"}));
  backup.setAudioBoost(0);
  EXPECT_EQ(backupSummary(0x3310, 1, backup, 0).rows[0].value, "Enabled");
}

TEST(BackupSummary, FmPresetTexts) {
  EXPECT_EQ(fmPresetText(8750, 0), "  87.5 MHz");
  EXPECT_EQ(fmPresetText(10790, 0), "107.9 MHz");
  EXPECT_EQ(fmPresetText(0, 0), "Empty");
  EXPECT_EQ(fmPresetText(0, 2), "Leer");
  EXPECT_EQ(fmPresetFieldText(0, 8750, 0), std::string(20, ' ') + "  1:   87.5 MHz");
  EXPECT_EQ(fmPresetFieldText(1, 10790, 0), "  2: 107.9 MHz");
  EXPECT_EQ(fmPresetFieldText(9, 0, 0), "10: Empty");
}

TEST(RestoreTable, RowsByModelAndBackupFirmware) {
  struct Case {
    int model;
    int major;
    int minor;
    std::size_t rows;
  };
  const Case cases[] = {
      {0x3110, 3, 0, 16}, {0x3110, 3, 1, 18}, {0x3110, 1, 0, 15}, {0x5550, 1, 1, 6},
      {0x5550, 1, 2, 5},  {0x5550, 2, 0, 7},  {0x4210, 1, 5, 13}, {0x5510, 1, 5, 18},
      {0x5510, 2, 0, 22}, {0x3500, 2, 1, 0},  {0x3500, 2, 2, 1},  {0x4D16, 9, 9, 4},
      {0x9999, 1, 0, 0},  {0x3050, 1, 3, 3},  {0x3050, 1, 4, 2},
  };
  for (const Case& c : cases) {
    const ORVABluetoothDeviceData backup = backupAt(c.model, c.major, c.minor);
    EXPECT_EQ(restoreTableRows(c.model, &backup, 3, 0).size(), c.rows)
        << std::hex << c.model << std::dec << " " << c.major << "." << c.minor;
  }
  const ORVABluetoothDeviceData wemblor = backupAt(0x3110, 3, 1);
  const auto rows = names(restoreTableRows(0x3110, &wemblor, 3, 0));
  EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
            (std::vector<std::string>{"Audio Boost", "HD Speaker Accessory", "Audio Equalizer"}));
  const ORVABluetoothDeviceData thirty = backupAt(0x3110, 3, 0);
  for (const std::string& name : names(restoreTableRows(0x3110, &thirty, 3, 0))) {
    EXPECT_NE(name, "Guest Mode");
  }
  // The models without cells give empty rows.
  for (const TableRow& row : restoreTableRows(0x4D16, nullptr, 3, 0)) {
    EXPECT_TRUE(row.name.empty() && row.value.empty());
  }
}

TEST(RestoreTable, EveryListedRowHasItsKind) {
  const ORVABluetoothDeviceData backup = backupAt(0, 9, 9);
  const ORVABluetoothDeviceData old = backupAt(0, 1, 0);
  for (int model = 0x2000; model < 0x7000; ++model) {
    const bool noCells = model == 0x4D06 || model == 0x4D16 || model == 0x4D86 || model == 0x6461 ||
                         model == 0x6481 || model == 0x6491 || model == 0x6600 || model == 0x6700;
    for (const auto* data : {&backup, &old}) {
      for (const TableRow& row : restoreTableRows(model, data, 3, 0)) {
        EXPECT_EQ(row.name.empty(), noCells) << std::hex << model;
        EXPECT_EQ(row.value.empty(), noCells) << std::hex << model;
      }
    }
  }
}

TEST(RestoreTable, FmRadioRowsAndValueReadings) {
  ORVABluetoothDeviceData backup = backupAt(0x3124, 1, 0);
  const auto hidden = names(restoreTableRows(0x3124, &backup, 4, 0));
  ASSERT_EQ(hidden.size(), 4u);
  EXPECT_EQ(hidden[3], "Voice Command");
  EXPECT_EQ(restoreTableRows(0x3124, &backup, 3, 0).size(), 5u);

  // The overlay sensitivity of the two-slot units is stored as 11 minus the shown level.
  backup = backupAt(0x4210, 1, 5);
  device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(backup, 0);
  EXPECT_EQ(restoreTableRows(0x4210, &backup, 3, 0)[1].value, "11");
  device_data::setBasicSettingTOVASKAudioMultitaskingSensitivity(backup, 10);
  EXPECT_EQ(restoreTableRows(0x4210, &backup, 3, 0)[1].value, "1");

  // Voice prompt stored inverted in the record, plainly in the settings word.
  backup = backupAt(0x3030, 1, 0);
  backup.setVoicePrompt(0);
  EXPECT_EQ(restoreTableRows(0x3030, &backup, 3, 0)[0].value, "Enabled");
  backup.setVoicePrompt(1);
  EXPECT_EQ(restoreTableRows(0x3030, &backup, 3, 1)[0].value, "Désactivé");

  // Public channels 1..9 by their item; a pattern the getter does not list reads 0, shown as 0.
  backup = backupAt(0x3128, 1, 0);
  device_data::SetBasicSettingOBREVANPirrowMeshPublicChannel(backup, 1);
  EXPECT_EQ(restoreTableRows(0x3128, &backup, 3, 0)[0].value, "CH 1 (Common)");
  device_data::SetBasicSettingOBREVANPirrowMeshPublicChannel(backup, 9);
  EXPECT_EQ(restoreTableRows(0x3128, &backup, 3, 0)[0].value, "CH 9");
  backup.setBasicSetting20At(3, 0xF << 6);
  ASSERT_EQ(device_data::GetBasicSettingOBREVANPirrowMeshPublicChannel(backup), 0);
  EXPECT_EQ(restoreTableRows(0x3128, &backup, 3, 0)[0].value, "0");

  // Smart volume: "Disable" for 0, high from 3 up.
  backup = backupAt(0x5410, 2, 0);
  for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{
           {0, "Disable"}, {1, "Low"}, {2, "Medium"}, {3, "High"}}) {
    backup.setBasicSettingHURROWSmartVolumeControl(0, level);
    EXPECT_EQ(restoreTableRows(0x5410, &backup, 3, 0)[1].value, text) << level;
  }
}

}  // namespace
}  // namespace app::restore
