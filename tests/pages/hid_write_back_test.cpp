// Writing a restored backup into a HID unit: end to end on the units that open over HID, and the
// per-model rows on a unit opened in both slots.
#include "pages/recognition/hid_write_back.h"
#include "pages/recognition/recognition_worker.h"

#include "app/app_controller.h"
#include "device_link/hid_transport.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace recognition {
namespace {

using device_data::ORVABluetoothDeviceData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds a backup whose values all differ from what belvorskFour's unit holds, so a read-back
// shows whether each write took: ten words 0x1100 + i, FM marker 0x56E9 at 10110 with preset 4,
// presets 8800 to 8890, RDS 1, region 3, and three speed-dial entries with the middle one empty. A
// model other than 0x3310 no longer matches restoreOf's target.
std::shared_ptr<ORVABluetoothDeviceData> belvorskBackup(int model = 0x3310) {
  auto backup = std::make_shared<ORVABluetoothDeviceData>();
  backup->setDeviceRecognized(model);
  backup->setDeviceVersionMajorMinor(2, 3);
  for (int i = 0; i < 10; ++i) backup->setBasicSetting20At(i, 0x1100 + i);
  backup->setFmRadioMagicCode(0x56E9);
  backup->setFmRadioCurrentFrequency(10110);
  backup->setFmRadioCurrentPreset(4);
  for (int i = 0; i < 10; ++i) backup->setFmRadioPresetsAt(i, 8800 + 10 * i);
  backup->setFmRadioRDS(1);
  backup->setFmRadioRegion(3);
  backup->setSpeedDialAt(0, std::string("+4912"));
  backup->setSpeedDialAt(1, std::string());
  backup->setSpeedDialAt(2, std::string("*31#"));
  return backup;
}

// The simulated unit at 0x3310 keeps only four settings words (1 to 4), an FM block with marker
// 0x66E9 at 9000 and speed dial "1"; each setKey returns the unit, so the calls chain.
sim::HidUnit& belvorskFour(sim::DeviceRig& rig) {
  return rig.addHidUnit(0x3310)
      .setVersion({2, 3, 0, 0})
      .setKey(0x04, {1, 2, 3, 4})
      .setKey(0x15, sim::fmBlockWords(0x66E9, 9000, 0, {}, 0, 0))
      .setKey(0x5A, sim::speedDialKeyWords("1"));
}

// Every request targets 0x3310 and carries the backup; tests of other models overwrite
// deviceTarget afterwards.
RecognitionRequest restoreOf(std::shared_ptr<ORVABluetoothDeviceData> backup) {
  RecognitionRequest request;
  request.deviceTarget = 0x3310;
  request.callerMode = 6;
  request.record.initializeObjectWithDevice(0, 0, 0);
  request.sameModel = &app::ZADIDivezidizAzerideAppController::isModelSameAs;
  request.backup = std::move(backup);
  return request;
}

// Keeps only the Write records, in order, so an index here counts writes and not reads.
std::vector<sim::Bytes> writesOf(const sim::HidUnit& unit) {
  std::vector<sim::Bytes> writes;
  for (const sim::HidRecord& record : unit.transcript()) {
    if (record.op == sim::HidOp::Write) writes.push_back(record.bytes);
  }
  return writes;
}

// The setting keys the unit was given (command 0x04), in order.
std::vector<std::uint8_t> keysWritten(const sim::HidUnit& unit) {
  // A key write carries its command in byte 1 and the key in byte 2; the size check skips writes
  // too short to hold a key.
  std::vector<std::uint8_t> keys;
  for (const sim::Bytes& write : writesOf(unit)) {
    if (write.size() > 2 && write[1] == 0x04) keys.push_back(write[2]);
  }
  return keys;
}

// End to end: recognition writes the backup and then reads the unit again, so the record holds
// what the unit stored, not a copy of the backup.
TEST(HidWriteBack, ABackupWrittenIsWhatTheUnitReadsBack) {
  sim::DeviceRig rig;
  belvorskFour(rig);
  const auto backup = belvorskBackup();
  const RecognitionOutcome outcome = recognize(restoreOf(backup));
  ASSERT_EQ(outcome.code, kRecognized);
  EXPECT_FALSE(outcome.warning);
  const ORVABluetoothDeviceData& data = *outcome.record;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data.basicSettingTOVASK(i), 0x1100 + i) << i;
  EXPECT_EQ(data.basicSettingTOVASK(4), 0);    // the unit keeps four words
  EXPECT_EQ(data.fmRadioMagicCode(), 0x66E9);  // the marker the write gives
  EXPECT_EQ(data.fmRadioCurrentFrequency(), 10110);
  EXPECT_EQ(data.fmRadioCurrentPreset(), 4);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(data.fmRadioPresetsAt(i), 8800 + 10 * i) << i;
  EXPECT_EQ(data.fmRadioRDS(), 1);
  EXPECT_EQ(data.fmRadioRegion(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data.speedDialAt(i), backup->speedDialAt(i)) << i;
  // Word 3 of the backup is 0x1100 + 3, which the log shows in hex as 1103.
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("len[4] belvorsk data2[3] = 1103"));
}

// Answers key writes like the unit, except for `refused`.
sim::CommandHandler refusingKey(std::uint8_t refused) {
  // For any other key the handler decodes request[3] words, big-endian from byte 4 (bytes 0x11,
  // 0x03 give 0x1103), and stores them, so a later read returns what was written; the refused key
  // gets a reply built from 2 and stores nothing.
  return [refused](sim::HidUnit& unit,
                   std::span<const std::uint8_t> request) -> std::optional<sim::CommandReply> {
    if (request[2] == refused) return sim::CommandReply{2, {}};
    std::vector<std::uint16_t> words;
    for (int i = 0; i < request[3]; ++i) {
      words.push_back(static_cast<std::uint16_t>(request[4 + 2 * i] << 8 | request[5 + 2 * i]));
    }
    unit.setKey(request[2], words);
    return sim::CommandReply{};
  };
}

TEST(HidWriteBack, AFailedWriteStopsAndNamesTheSetting) {
  const struct {
    std::uint8_t refused;
    const char* english;
    const char* german;
  } cases[] = {
      {0x04, "Cannot restore Device Setting", "Geräteeinstellungs-Zurücksetzung nicht möglich"},
      {0x15, "Cannot restore FM Radio Setting",
       "FM-Radio-Einstellungs-Zurücksetzung nicht möglich"},
      {0x5B, "Cannot restore Speed Dial", nullptr},
  };
  // Each case builds its own rig, so the transcript and open handles of one case never reach the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    sim::DeviceRig rig;
    sim::HidUnit& unit = belvorskFour(rig);
    // Every key goes in through command 0x04, so this one handler answers all the writes.
    unit.onCommand(0x04, refusingKey(c.refused));
    const RecognitionOutcome outcome = recognize(restoreOf(belvorskBackup()));
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_TRUE(outcome.warning);
    EXPECT_FALSE(outcome.record);
    EXPECT_FALSE(outcome.recognized);
    EXPECT_EQ(outcome.status[0], c.english);
    if (c.german) {
      EXPECT_EQ(outcome.status[2], c.german);
    }
    // Nothing is written after the failed key, and nothing is read.
    const auto commands = unit.commandsReceived();
    // The last command is the refused write, and the unit is left with no open handle.
    EXPECT_EQ(commands.back(), 0x04);
    EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  }
}

// The backup is of 0x5530 while the unit is 0x3310: no key is written, the outcome carries a
// warning, and word 0 is the unit's own 1.
TEST(HidWriteBack, ABackupOfAnotherModelIsNotWrittenAndTheUnitIsStillRecognized) {
  sim::DeviceRig rig;
  sim::HidUnit& unit = belvorskFour(rig);
  const RecognitionOutcome outcome = recognize(restoreOf(belvorskBackup(0x5530)));
  ASSERT_EQ(outcome.code, kRecognized);
  EXPECT_TRUE(outcome.warning);
  for (std::uint8_t command : unit.commandsReceived()) EXPECT_NE(command, 0x04);
  EXPECT_EQ(outcome.status[0],
            "Device recognized successfully. Ready for FIRMWARE UPDATE. Not the recognized device");
  EXPECT_EQ(outcome.record->basicSettingTOVASK(0), 1);  // the unit's own settings
}

// A value the restore leaves out (an older backup's value the settings pages would not give)
// passes over the key that takes it: the other keys go in, the unit is recognized, and the status
// names the setting that was not restored.
TEST(HidWriteBack, AValueLeftOutPassesOverItsKeyOnly) {
  using device_data::ArchivedSetting;
  // Each case names the values left out, the keys that must then be skipped, and the setting the
  // status must name, or null when no key takes the value.
  const struct {
    const char* what;
    std::vector<device_data::SettingValue> leftOut;
    std::vector<std::uint8_t> notWritten;
    const char* status;
  } cases[] = {
      {"a settings word", {{ArchivedSetting::kSettingWords, 3}}, {0x04}, "Device Setting"},
      {"a preset and RDS",
       {{ArchivedSetting::kFmPresets, 7}, {ArchivedSetting::kFmRds}},
       {0x15},
       "FM Radio Setting"},
      {"the second speed-dial entry", {{ArchivedSetting::kSpeedDial, 1}}, {0x5B}, "Speed Dial"},
      {"a value no key takes", {{ArchivedSetting::kRadioTransmitGain}}, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    sim::HidUnit& unit = belvorskFour(rig);
    auto backup = belvorskBackup();
    backup->setValuesNotToRestore(c.leftOut);
    const RecognitionOutcome outcome = recognize(restoreOf(backup));
    ASSERT_EQ(outcome.code, kRecognized);
    std::vector<std::uint8_t> expected;
    // Keys 0x5A, 0x5B and 0x5C take speed-dial entries 0, 1 and 2, so leaving out entry 1 drops
    // only 0x5B.
    for (std::uint8_t key : {0x04, 0x15, 0x5A, 0x5B, 0x5C}) {
      if (std::ranges::find(c.notWritten, key) == c.notWritten.end()) expected.push_back(key);
    }
    EXPECT_EQ(keysWritten(unit), expected);
    const std::string ready = "Device recognized successfully. Ready for FIRMWARE UPDATE";
    EXPECT_EQ(outcome.status[0], c.status ? ready + ". Cannot restore " + c.status : ready);
    // A warning is raised only when the status names a setting.
    EXPECT_EQ(outcome.warning, c.status != nullptr);
  }
}

// ---- Rows of other models, on a unit open in both slots ---------------------------------------

struct RowCase {
  const char* name;
  int model;
  std::pair<int, int> version;
  std::function<void(sim::HidUnit& first, sim::HidUnit& second)> check;
};

void PrintTo(const RowCase& c, std::ostream* out) {
  *out << c.name;
}

class HidWriteBackRows : public ::testing::TestWithParam<RowCase> {};

// The unit is opened as a pair of slots, and both transcripts are cleared, so only write-back
// traffic is checked; the backup's model and version come from the row, and the write-back runs
// alone within the recognition's deadline.
TEST_P(HidWriteBackRows, WritesTheRowsKeys) {
  const RowCase& c = GetParam();
  sim::DeviceRig rig;
  sim::HidUnit& first = rig.addHidUnit(0x5345);
  sim::HidUnit& second = rig.addHidUnit(0x5346);
  std::array<int, 2> pids{};
  std::string message;
  ASSERT_EQ(device_link::DeviceHidOpenCUZZELPair(pids, message, 3), 0);
  first.clearTranscript();
  second.clearTranscript();

  auto backup = belvorskBackup(c.model);
  backup->setDeviceVersionMajorMinor(c.version.first, c.version.second);
  RecognitionRequest request = restoreOf(backup);
  request.deviceTarget = c.model;
  const device_link::OperationDeadline operation(recognition::kRecognitionDeadlineMs);
  recognition::Run run(request, operation);
  EXPECT_TRUE(writeBackOverHid(run));
  c.check(first, second);
}

const RowCase kRows[] = {
    {"TwoModuleUnitBelowOnePointOneCountsThreeWordsButCarriesTen",
     0x4210,
     {1, 0},
     [](sim::HidUnit& first, sim::HidUnit& second) {
       // Slot 1 gets the settings words and the FM block, slot 0 the speed dial.
       const auto writes = writesOf(second);
       ASSERT_EQ(writes.size(), 2u);  // the settings words and the FM block on slot 1
       EXPECT_EQ(writes[0][2], 0x04);
       EXPECT_EQ(writes[0][3], 3);
       // Word 9 of the backup is 0x1109; its bytes appear low byte first.
       EXPECT_EQ(writes[0][4 + 2 * 9], 0x09);  // word 9 in host order (not counted, not swapped)
       EXPECT_EQ(writes[0][5 + 2 * 9], 0x11);
       EXPECT_EQ(writes[1][4], 0x66);          // marker 0x66E9, big-endian
       EXPECT_EQ(writesOf(first).size(), 3u);  // speed dial on slot 0
     }},
    {"SixPresetUnitsFollowEveryKeyAndSendOneWordForAnEmptyEntry",
     0x6010,
     {1, 0},
     [](sim::HidUnit& first, sim::HidUnit&) {
       // Each of the first three writes is followed by command 0x11; the last three (the
       // speed-dial entries) are not.
       EXPECT_THAT(first.commandsReceived(),
                   ElementsAre(0x04, 0x11, 0x04, 0x11, 0x04, 0x11, 0x04, 0x04, 0x04));
       const auto writes = writesOf(first);
       // Counting the 0x11 commands, the fifth write is the FM key with its 11 words, led by the
       // backup's own marker 0x56E9.
       EXPECT_EQ(writes[4][2], 0x15);
       EXPECT_EQ(writes[4][3], 11);
       EXPECT_EQ(writes[4][4], 0x56);
       // The eighth write is the middle speed-dial entry, which the backup holds empty.
       EXPECT_EQ(writes[7][3], 1);  // the empty entry
     }},
    {"ModelsOfTheSettingsWordGroupWriteOnlyTheirWord",
     0x6320,
     {1, 0},
     [](sim::HidUnit& first, sim::HidUnit& second) {
       // A single settings-word write on slot 0, and nothing on slot 1.
       EXPECT_THAT(first.commandsReceived(), ElementsAre(0x04));
       EXPECT_TRUE(writesOf(second).empty());
     }},
    {"OtherRowsSendNoWordForAnEmptyEntry",
     0x3300,
     {1, 0},
     [](sim::HidUnit& first, sim::HidUnit&) {
       const auto writes = writesOf(first);
       // The third write carries a count of zero, where the six-preset row sends one word.
       ASSERT_EQ(writes.size(), 4u);
       EXPECT_EQ(writes[2][3], 0);
     }},
    {"CameraWordsTwoAndThreeFromFirmwareTwo",
     0x5510,
     {2, 0},
     [](sim::HidUnit& first, sim::HidUnit&) {
       // With firmware 2.0 the camera keys 0x07 and 0x1C follow the settings-word write.
       const auto writes = writesOf(first);
       ASSERT_GE(writes.size(), 3u);
       EXPECT_EQ(writes[1][2], 0x07);
       EXPECT_EQ(writes[2][2], 0x1C);
     }},
    {"AirohaUnitsWriteTheirWordsInOneQuery",
     0x6800,
     {1, 0},
     [](sim::HidUnit& first, sim::HidUnit&) {
       // Airoha units take one query, number 4; item 3 then holds word 0 (0x1100) low byte first.
       EXPECT_THAT(first.queriesReceived(), ElementsAre(4));
       EXPECT_EQ(first.airohaItem(3)[0], 0x00);
       EXPECT_EQ(first.airohaItem(3)[1], 0x11);
     }},
};

// Each instance is named by its row's name.
INSTANTIATE_TEST_SUITE_P(Families, HidWriteBackRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recognition
