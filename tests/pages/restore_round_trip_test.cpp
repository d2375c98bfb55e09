// A backup the update run wrote from a unit restores into it: for every model the restore serves,
// a simulated unit holding values that units report and the settings pages never give (a preset
// outside its region, RDS 2, no current frequency as 0xFFFF, the raw VOX words of firmware 3, a
// speed-dial text longer than the page takes) is recognized, its backup is written as the update
// run writes it and read by the restore page, the unit loses its settings as a flash does, and the
// restore gives it back every word it held.
#include "update_page_fixture.h"

#include "pages/recognition/hid_settings_read.h"
#include "pages/recognition/hid_write_back.h"
#include "pages/recognition/recognition_run.h"
#include "pages/recognition/recognition_worker.h"
#include "pages/update/worker/worker_files.h"

#include "device_data/setting_words.h"
#include "device_link/hid_transport.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include <map>
#include <optional>

namespace app_test {
namespace {

using device_data::ORVABluetoothDeviceData;
using Words = std::vector<std::uint16_t>;

// Every model whose restore writes persistent-store keys over USB, by the keys it writes.
constexpr int kVersionDependent[] = {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020,
                                     0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
constexpr int kSettingsWordOnly[] = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040,
    0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D35, 0x4D55, 0x4D75, 0x5011, 0x6000,
    0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
constexpr int kSettingsWordAndFm[] = {0x4D15, 0x4D45, 0x4D65, 0x4D85};
constexpr int kFmOfTheVersionDependent[] = {0x5040, 0x5050};
// The attached unit of these models takes no backup of firmware below 4.2 (or 1.2).
constexpr int kNoBackupBelowFourTwo[] = {0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080};

bool isIn(std::span<const int> models, int model) {
  return std::ranges::find(models, model) != models.end();
}

// The FM block of the table's unit: no current frequency (0xFFFF), preset 1 at 76.0 MHz, which
// Europe (region 4) does not take, and RDS AF stored as 2.
Words fmBlock(std::uint16_t marker) {
  return sim::fmBlockWords(marker, 0xFFFF, 3, {7600, 8750, 10800, 9010}, 2, 4);
}

// The settings word of a model at a firmware: every bit its record carries set (recognition reads
// some of them).
Words settingsWord(int model, int major, int minor) {
  ORVABluetoothDeviceData record;
  record.setDeviceRecognized(model);
  record.setDeviceVersionMajorMinor(major, minor);
  std::uint16_t word = 0;
  for (int bit = 0; bit < 16; ++bit) {
    if (device_data::settingsWordFieldAt(record, bit)) word |= static_cast<std::uint16_t>(1 << bit);
  }
  return {word, 0};
}

// A CSR unit of the model and its firmware, and the keys its restore writes with what they hold.
struct CsrCase {
  int model;
  int major;
  std::map<std::uint16_t, Words> keys;
};

std::vector<CsrCase> csrCases() {
  std::vector<CsrCase> cases;
  for (int model : kVersionDependent) {
    // Firmware 3 keeps the VOX settings in keys of their own, as raw words.
    if (!isIn(kNoBackupBelowFourTwo, model)) {
      cases.push_back({model, 3, {{0x0298, {2}}, {0x0299, {1}}}});
    }
    cases.push_back({model, 4, {{0x028E, settingsWord(model, 4, 3)}}});
  }
  for (CsrCase& c : cases) {
    if (isIn(kFmOfTheVersionDependent, c.model)) c.keys[0x029F] = fmBlock(0x56E9);
  }
  for (int model : kSettingsWordOnly)
    cases.push_back({model, 2, {{0x028E, settingsWord(model, 2, 3)}}});
  for (int model : kSettingsWordAndFm) {
    cases.push_back({model, 2, {{0x028E, settingsWord(model, 2, 3)}, {0x029F, fmBlock(0x66E9)}}});
  }
  cases.push_back({0x5210, 1, {{0x02AC, {15}}, {0x02AA, {45000}}}});
  return cases;
}

// The edition's HID units: the keys they hold, and the keys their restore writes with what they
// must hold afterwards (0x3340 reads its settings word from key 0x04 and takes it back in key 0x36,
// with word 1 of that read as its second word). The speed-dial texts are what a unit's twenty words
// carry.
struct HidCase {
  std::uint16_t model;
  std::map<std::uint8_t, Words> held;
  std::map<std::uint8_t, Words> restored;
  bool mesh = false;
  bool keyboardFirst = false;
};

std::vector<HidCase> hidCases() {
  const std::map<std::uint8_t, Words> tenPresetFamily = {
      {0x04, {0x1234, 0x0583, 0x0010, 0x0002}},
      {0x15, fmBlock(0x66E9)},
      {0x5A, sim::speedDialKeyWords("+3584012345678901234")},
      {0x5B, sim::speedDialKeyWords("*31#")},
      {0x5C, sim::speedDialKeyWords("0")},
  };
  std::map<std::uint8_t, Words> secondKeys = {
      {0x44, fmBlock(0x66E9)},
      {0x37, sim::speedDialKeyWords("112")},
      {0x38, sim::speedDialKeyWords("+4912")},
      {0x39, sim::speedDialKeyWords("#")},
  };
  std::map<std::uint8_t, Words> secondHeld = secondKeys;
  secondHeld[0x04] = {0x0000, 0x0583};
  secondKeys[0x36] = {0x0000, 0x0583};
  return {
      {0x3310, tenPresetFamily, tenPresetFamily},
      {0x3320, tenPresetFamily, tenPresetFamily, true},
      {0x3330, tenPresetFamily, tenPresetFamily},
      {0x3340, secondHeld, secondKeys, false, true},
  };
}

class RestoreRoundTrip : public UpdatePage {
 protected:
  // Recognition of the attached unit (the page's caller `callerMode`, with a backup to write back
  // or none), as the recognition page asks for it.
  static recognition::RecognitionOutcome recognizeUnit(int model, int callerMode,
                                                       recognition::Backup backup = nullptr) {
    recognition::RecognitionRequest request;
    request.deviceTarget = model;
    request.callerMode = callerMode;
    request.record.initializeObjectWithDevice(0, 0, 0);
    request.sameModel = &app::ZADIDivezidizAzerideAppController::isModelSameAs;
    request.backup = std::move(backup);
    return recognition::recognize(request);
  }

  // The backup the update run writes from `unit`, as the restore page of a unit of its model
  // takes it (none when the page refuses it).
  recognition::Backup backupThroughThePage(const ORVABluetoothDeviceData& unit) {
    const int model = unit.deviceRecognized();
    auto& controller = recognized(model, -1, unit.deviceVersionMajor(), unit.deviceVersionMinor());
    restorePage().setServices(countingServices());
    EXPECT_TRUE(update_worker::writeSettingsBackup(
        UpdateViewController::settingsBackupPath(model).toStdString(), unit));
    controller.firmwareRestore();
    restorePage().joinListWorker();
    recognition::Backup backup = restorePage().dataToUnarchive();
    controller_.reset();  // before the simulated unit goes
    QDir(app::ZADIDivezidizAzerideAppController::archiveFolderPath()).removeRecursively();
    return backup;
  }
};

TEST_F(RestoreRoundTrip, EveryCsrModelGetsBackEveryWordItHeld) {
  for (const CsrCase& c : csrCases()) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.model << " at " << std::dec << c.major);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = rig.addCsrUnit(static_cast<std::uint16_t>(c.model)).unit;
    sim::setCsrIdentity(unit, static_cast<std::uint16_t>(c.model), c.major, 3, "Helmet",
                        {0x00, 0x02, 0x5B, 0x2C, 0x9B, 0xD1});
    for (const auto& [key, words] : c.keys) unit.store[key] = words;

    const recognition::RecognitionOutcome before = recognizeUnit(c.model, 5);
    ASSERT_EQ(before.code, recognition::kRecognized);
    const recognition::Backup backup = backupThroughThePage(*before.record);
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->valuesNotToRestore().empty());

    // The flash leaves the unit with settings of its own.
    for (const auto& [key, words] : c.keys) unit.store[key] = Words(words.size(), 0x0101);
    const recognition::RecognitionOutcome after = recognizeUnit(c.model, 6, backup);
    ASSERT_EQ(after.code, recognition::kRecognized);
    EXPECT_FALSE(after.warning) << after.status[0];
    for (const auto& [key, words] : c.keys) {
      // The settings word comes back with the bits recognition reads of the model's firmware.
      const Words held =
          key == 0x028E
              ? Words{static_cast<std::uint16_t>(device_data::getSettings40(*before.record)), 0}
              : words;
      EXPECT_EQ(unit.store[key], held) << "key " << std::hex << key;
    }
  }
}

TEST_F(RestoreRoundTrip, EveryHidUnitGetsBackEveryWordItHeld) {
  for (const HidCase& c : hidCases()) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.model);
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(c.model).setVersion({2, 3, 0, 1});
    if (c.keyboardFirst) unit.setEntries({{0x0001, 0x0006, false}, {0xFF00, 0x0001, true}});
    for (const auto& [key, words] : c.held) unit.setKey(key, words);
    if (c.mesh) {
      sim::HidUnit& mesh = rig.addHidUnit(0x3120).setVersion({1, 4, 0, 0});
      mesh.vanish();
      unit.onCommand(0x50, [&mesh](sim::HidUnit&, std::span<const std::uint8_t>) {
        mesh.restartAs(0x3120, 3'500);
        return sim::CommandReply{};
      });
    }

    const recognition::RecognitionOutcome before = recognizeUnit(c.model, 5);
    ASSERT_EQ(before.code, recognition::kRecognized);
    const recognition::Backup backup = backupThroughThePage(*before.record);
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->valuesNotToRestore().empty());

    for (const auto& [key, words] : c.restored) unit.setKey(key, Words(words.size(), 0x0101));
    const recognition::RecognitionOutcome after = recognizeUnit(c.model, 6, backup);
    ASSERT_EQ(after.code, recognition::kRecognized);
    EXPECT_FALSE(after.warning) << after.status[0];
    for (const auto& [key, words] : c.restored) {
      EXPECT_EQ(unit.key(key), words) << "key " << std::hex << int(key);
    }
  }
}

// The Airoha unit keeps a speed-dial text longer than the speed-dial page takes; its restore writes
// its three settings words in one query. (No edition opens it over HID for recognition: its
// settings are read and written back here on a unit open in slot 0.)
TEST_F(RestoreRoundTrip, TheAirohaUnitGetsBackItsSettingsWords) {
  sim::DeviceRig rig;
  sim::HidUnit& unit = rig.addHidUnit(0x3310);
  unit.setAirohaAddress({1, 2, 3, 4, 5, 6});
  sim::Bytes settings(58, 0);
  settings[0] = 0x34;
  settings[1] = 0x12;
  settings[4] = 0x22;
  unit.setAirohaItem(3, settings);
  sim::Bytes dial(58, 0);
  std::fill_n(dial.begin(), 22, '5');
  unit.setAirohaItem(6, dial);
  int pid = 0;
  std::string message;
  ASSERT_EQ(device_link::DeviceHidOpen(pid, message), 0);

  ORVABluetoothDeviceData read;
  read.setDeviceRecognized(0x6800);
  read.setDeviceVersionMajorMinor(1, 0);
  read.setManagerVersionMajor(1);
  read.setManagerVersionMinor(1);
  recognition::HidSettingsRead reads;
  recognition::readHidSettings(0x6800, read, reads);
  ASSERT_EQ(read.speedDialAt(1), std::string(22, '5'));
  const recognition::Backup backup = backupThroughThePage(read);
  ASSERT_NE(backup, nullptr);
  ASSERT_TRUE(device_link::DeviceHidOpen(pid, message) == 0);

  unit.setAirohaItem(3, sim::Bytes(58, 0x01));
  recognition::RecognitionRequest request;
  request.deviceTarget = 0x6800;
  request.backup = backup;
  const device_link::OperationDeadline operation(recognition::kRecognitionDeadlineMs);
  recognition::Run run(request, operation);
  EXPECT_TRUE(recognition::writeBackOverHid(run));
  const sim::Bytes restored = unit.airohaItem(3);
  EXPECT_TRUE(std::equal(settings.begin(), settings.begin() + 6, restored.begin()));
  device_link::DeviceHidCloseAll();
}

}  // namespace
}  // namespace app_test
