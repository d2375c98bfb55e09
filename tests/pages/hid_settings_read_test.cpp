// The settings read over HID by model family. Only four models open over HID today; the rows of
// the other families run here on a simulated unit opened in slot 0 and read as the model named.
#include "pages/recognition/hid_settings_read.h"

#include "device_data/setting_words.h"
#include "device_link/hid_transport.h"
#include "device_link/operation_deadline.h"
#include "pages/recognition/recognition_worker.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>

namespace recognition {
namespace {

using device_data::ORVABluetoothDeviceData;
using device_data::SettingsWordField;
using ::testing::ElementsAre;
using F = SettingsWordField;

std::vector<int> onFields(const ORVABluetoothDeviceData& data) {
  std::vector<int> on;
  for (int i = 0; i < device_data::kSettingsWordFieldCount; ++i) {
    if (device_data::settingsWordField(data, static_cast<F>(i)) != 0) on.push_back(i);
  }
  return on;
}
int f(F field) {
  return static_cast<int>(field);
}

// An Airoha unit's address, settings words and first two speed-dial entries.
void withAirohaData(sim::HidUnit& u) {
  u.setAirohaAddress({1, 2, 3, 4, 5, 6});
  sim::Bytes settings(58, 0);
  settings[0] = 0x34;
  settings[1] = 0x12;
  settings[4] = 0x22;
  u.setAirohaItem(3, settings);
  for (const auto& [item, text] : {std::pair{5, "12"}, std::pair{6, "55"}}) {
    sim::Bytes dial(58, 0);
    std::copy_n(text, std::strlen(text), dial.begin());
    u.setAirohaItem(static_cast<std::uint8_t>(item), dial);
  }
}

// The fields the Airoha queries fill, for a readable comparison.
std::string airohaFields(const ORVABluetoothDeviceData& d) {
  std::ostringstream out;
  out << d.bdAddress().value_or("-") << std::hex;
  for (int i = 0; i < 3; ++i) out << " " << d.basicSettingTOVASK(i);
  for (int i = 0; i < 3; ++i) out << " '" << d.speedDialAt(i).value_or("-") << "'";
  return out.str();
}

struct ReadCase {
  const char* name;
  int model;
  std::pair<int, int> version;  // the record's firmware major.minor
  std::function<void(sim::HidUnit&)> script;
  std::function<void(const ORVABluetoothDeviceData&, const HidSettingsRead&, sim::HidUnit&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

class HidSettingsReadByFamily : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HidSettingsReadByFamily, ReadsAsTheTableSays) {
  const ReadCase& c = GetParam();
  sim::DeviceRig rig;
  sim::HidUnit& unit = rig.addHidUnit(0x3310);
  if (c.script) c.script(unit);
  int pid = 0;
  std::string message;
  ASSERT_EQ(device_link::DeviceHidOpen(pid, message), 0);
  unit.clearTranscript();

  ORVABluetoothDeviceData data;
  data.setDeviceVersionMajorMinor(c.version.first, c.version.second);
  for (int i = 0; i < device_data::kBasicSettingWordCount; ++i) data.setBasicSetting20At(i, 0x7777);
  data.setSpeedDialAt(0, std::string("stale"));
  HidSettingsRead read;
  readHidSettings(c.model, data, read);
  c.check(data, read, unit);
  EXPECT_TRUE(rig.hid.misuse().empty());
}

const ReadCase kReadCases[] = {
    {"SettingsWordTakesTheBitsItsModelCarries",
     0x5530,
     {1, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x04, {0xA413, 0x0042});  // bits 0, 1, 4, 10, 13, 15
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_THAT(onFields(d),
                   ElementsAre(f(F::kHandsfreeVOX), f(F::kIntercomVOX), f(F::kPlc),
                               f(F::kAudioBoost), f(F::kHdVoice), f(F::kAudioOverlay)));
       EXPECT_EQ(d.basicSettingTOVASK(1), 0x7777);  // 0x5530 keeps no word 1
       EXPECT_EQ(d.fmRadioMagicCode(), 0x56E9);     // no FM key: failure defaults
     }},
    {"AFailedSettingsWordTurnsOnTheFamilysDefaults",
     0x5530,
     {1, 0},
     nullptr,
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_THAT(onFields(d), ElementsAre(f(F::kHandsfreeVOX), f(F::kPlc), f(F::kBitpoolRate),
                                            f(F::kMicrophoneBoost), f(F::kAudioBoost),
                                            f(F::kHdIntercom), f(F::kFmStationGuide)));
     }},
    {"AWordWithoutAVoxBitLeavesTheVoxFieldsOff",
     0x5550,
     {1, 0},
     nullptr,
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.handsfreeVOX(), 0);
       EXPECT_EQ(d.plc(), 1);
     }},
    {"SixPresetUnitsPrepareEveryKeyAndReadTheirShortFmBlock",
     0x6010,
     {1, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x04, {0x2001, 0x0000, 0x0077, 0x0088});  // bits 0 and 13 (smart navi)
       u.setKey(0x14, {5, 1});
       u.setKey(0x15, {0x56E9, 9000, 1, 8800, 8900, 9100, 9200, 9300, 9400, 1, 2});
       u.setKey(0x5A, sim::speedDialKeyWords("112"));
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit& u) {
       EXPECT_EQ(d.smartNaviSystem(), 1);
       EXPECT_EQ(d.handsfreeVOX(), 1);
       EXPECT_EQ(d.basicSettingTOVASK(2), 0x77);
       EXPECT_EQ(d.basicSettingTOVASK(3), 0x88);
       EXPECT_EQ(d.basicSettingDOVRINVOXSensitivityAt(0), 5);
       EXPECT_EQ(d.fmRadioPresetsAt(5), 9400);
       EXPECT_EQ(d.fmRadioPresetsAt(6), 0);
       EXPECT_EQ(d.fmRadioRDS(), 1);
       EXPECT_EQ(d.fmRadioRegion(), 2);
       EXPECT_EQ(d.speedDialAt(0), "112");
       EXPECT_THAT(u.commandsReceived(), ElementsAre(0x02, 0x10, 0x10, 0x03, 0x03, 0x10, 0x03, 0x10,
                                                     0x03, 0x10, 0x03, 0x10, 0x03));
     }},
    {"SixPresetUnitsWithoutAnAnswerTakeTheirCalibrationDefaults",
     0x6014,
     {1, 0},
     nullptr,
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.basicSettingTOVASK(2), 0x6B);
       EXPECT_EQ(d.basicSettingTOVASK(3), 0);
       EXPECT_EQ(d.fmStationGuide(), 0);
       EXPECT_EQ(d.basicSettingDOVRINVOXSensitivityAt(0), 2);
     }},
    {"TwoModuleUnitsTakeTheirVersionsDefaultsWhenSlotOneIsEmpty",
     0x4210,
     {1, 5},
     [](sim::HidUnit& u) { u.setKey(0x05, {0x0107}); },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       const int expected[] = {5, 3, 0xEDA0, 3, 0, 0, 0, 0, 0, 0};
       for (int i = 0; i < 10; ++i) EXPECT_EQ(d.basicSettingTOVASK(i), expected[i]) << i;
       EXPECT_EQ(d.divisionZORAVIrazValue(), 7);
       EXPECT_EQ(d.bdAddress(), "000000[000000] _ ");
       EXPECT_EQ(d.fmRadioMagicCode(), 0x56E9);
     }},
    {"GroupSWithoutItsSettingsWordSkipsTheVoxAndSmartVolumeReads",
     0x5410,
     {1, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x14, {1, 1});
       u.setKey(0x03, {2, 2});
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit& u) {
       EXPECT_EQ(d.basicSettingDOVRINVOXSensitivityAt(0), 3);
       EXPECT_EQ(d.basicSettingHURROWSmartVolumeControlAt(0), 0);
       EXPECT_EQ(d.fmRadioMagicCode(), 0);  // 0x5410 keeps no FM block
       for (std::uint8_t code : u.commandsReceived()) EXPECT_NE(code, 0x00);
     }},
    {"CameraWordsTwoAndThreeOnlyFromFirmwareTwo",
     0x5510,
     {1, 9},
     [](sim::HidUnit& u) {
       u.setKey(0x07, {0x0123, 0x0001});
       u.setKey(0x1C, {9, 9});
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.basicSettingHALMUNCameraAt(0), 0x0123);
       EXPECT_EQ(d.basicSettingHALMUNCameraAt(2), 0);
     }},
    {"CameraWordsFromFirmwareTwoFallBackWhenTheirKeyFails",
     0x5510,
     {2, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x07, {0x0123, 0x0001});
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.basicSettingHALMUNCameraAt(2), 20);
       EXPECT_EQ(d.basicSettingHALMUNCameraAt(3), 0);
     }},
    {"MeshOnlyUnitsReadChannelAndVolume",
     0x3560,
     {1, 0},
     [](sim::HidUnit& u) { u.setKey(0x20, {4}); },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.basicSettingTOVASK(0), 4);
       EXPECT_EQ(d.basicSettingTOVASK(1), 10);
     }},
    {"SpeakerAccessoryFromTheRawWords",
     0x3132,
     {1, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x04, {1, 2, 3, 4, 0x000B});
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead& read, sim::HidUnit&) {
       EXPECT_EQ(d.basicSettingTOVASK(4), 0x000B);
       EXPECT_EQ(read.device50SpeakerType, 0x0B);
       EXPECT_EQ(d.handsfreeVOX(), 0);  // raw-word families keep no settings word
     }},
    {"AShortFmBlockIsNoBlock",
     0x3310,
     {1, 0},
     [](sim::HidUnit& u) {
       auto block = sim::fmBlockWords(0x66E9, 9870, 2, {8750}, 1, 4);
       block.pop_back();
       u.setKey(0x15, block);
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.fmRadioMagicCode(), 0x56E9);
       EXPECT_EQ(d.fmRadioCurrentFrequency(), 0);
       EXPECT_EQ(d.fmRadioPresetsAt(0), 0);
       EXPECT_EQ(d.speedDialAt(0), "");  // a failed read empties the entry
     }},
    {"AutoStartRecordingTakesBitZeroOfWordOne",
     0x5576,
     {1, 0},
     [](sim::HidUnit& u) {
       u.setKey(0x04, {0x0000, 0x0003});
     },
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit&) {
       EXPECT_EQ(d.autoStartRecording(), 1);
     }},
    {"AirohaUnitsReadEverythingThroughQueries",
     0x6800,
     {1, 0},
     withAirohaData,
     [](const ORVABluetoothDeviceData& d, const HidSettingsRead&, sim::HidUnit& u) {
       EXPECT_EQ(d.bdAddress(), "010203[040506]");
       EXPECT_EQ(d.basicSettingTOVASK(0), 0x1234);
       EXPECT_EQ(d.basicSettingTOVASK(2), 0x22);
       EXPECT_EQ(d.speedDialAt(0), "12");
       EXPECT_EQ(d.speedDialAt(1), "55");
       EXPECT_EQ(d.speedDialAt(2), "");
       EXPECT_EQ(d.fmRadioMagicCode(), 0);
       EXPECT_TRUE(u.commandsReceived().empty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Families, HidSettingsReadByFamily, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Airoha unit as the recognition reads it, within the recognition's operation. A query whose
// answer does not come whole within its bound is asked again: an answer that was only late costs
// nothing, and the value read is the unit's. A query left incomplete twice means the unit has
// stopped: the operation ends and the unit is asked nothing more.
class AirohaSettingsRead : public ::testing::Test {
 protected:
  AirohaSettingsRead() : unit(rig.addHidUnit(0x3310)) {
    withAirohaData(unit);
    sim::Bytes dial(58, 0);
    dial[0] = '9';
    unit.setAirohaItem(7, dial);
    int pid = 0;
    std::string message;
    EXPECT_EQ(device_link::DeviceHidOpen(pid, message), 0);
  }

  // Reads the unit as model 0x6800 inside an operation of the recognition's deadline; whether
  // the operation ended.
  bool read(ORVABluetoothDeviceData& data) {
    const device_link::OperationDeadline operation(kRecognitionDeadlineMs);
    HidSettingsRead read;
    readHidSettings(0x6800, data, read);
    return operation.over();
  }

  // The next `times` answers to query `command` (item `item`) come in part; the rest late or
  // never.
  void cutAnswers(std::uint8_t command, std::uint8_t item, int times, bool late) {
    unit.cutQueryAnswers(
        [=](std::span<const std::uint8_t> request) {
          return request[2] == command && request[3] == item;
        },
        times, late);
  }

  struct Query {
    const char* name;
    std::uint8_t command;
    std::uint8_t item;
    std::size_t before;  // queries made before it
  };
  static constexpr Query kQueries[] = {{"address", 2, 0, 0},
                                       {"settings words", 3, 3, 1},
                                       {"second speed-dial entry", 3, 6, 3},
                                       {"third speed-dial entry", 3, 7, 4}};

  // The recognition is over: the unit is closed and opened again, as the next page does,
  // `closedMs` later.
  void reopen(std::uint64_t closedMs = 0) {
    device_link::DeviceHidCloseAll();
    rig.timing.advance(closedMs);
    int pid = 0;
    std::string message;
    EXPECT_EQ(device_link::DeviceHidOpen(pid, message), 0);
  }

  sim::DeviceRig rig;
  sim::HidUnit& unit;
};

TEST_F(AirohaSettingsRead, AnAnswerThatCameInPartIsAskedAgainAndGivesTheUnitsValue) {
  ORVABluetoothDeviceData clean;
  EXPECT_FALSE(read(clean));
  EXPECT_EQ(clean.bdAddress(), "010203[040506]");
  EXPECT_EQ(clean.speedDialAt(1), "55");
  for (const Query& q : kQueries) {
    for (const bool late : {true, false}) {
      SCOPED_TRACE(testing::Message() << q.name << (late ? ", rest late" : ", rest never"));
      cutAnswers(q.command, q.item, 1, late);
      unit.clearTranscript();
      ORVABluetoothDeviceData data;
      EXPECT_FALSE(read(data));
      EXPECT_EQ(unit.queriesReceived().size(), 6u);  // address, settings, three entries; again
      EXPECT_EQ(data, clean);
    }
  }
}

// A query answered 10.5 s late: its first ask misses, its answer comes while the second ask waits,
// and the answer to the other ask comes at once behind it, later than the next query's drop, or
// never. The query after it is of another command (after the address), of the next item (after
// the settings words and a speed-dial entry), or the first of the next read after the unit was
// closed and opened again (after the last entry): the reads are the clean one, never a default or
// another item's data.
class AirohaSettingsReadOtherAnswer
    : public AirohaSettingsRead,
      public ::testing::WithParamInterface<std::tuple<std::size_t, std::uint64_t>> {};

TEST_P(AirohaSettingsReadOtherAnswer, IsNotTakenForTheNextQuerys) {
  const auto [index, otherMs] = GetParam();
  const Query& q = kQueries[index];
  ORVABluetoothDeviceData clean;
  EXPECT_FALSE(read(clean));
  unit.answerQueriesLate(
      [=](std::span<const std::uint8_t> request) {
        return request[2] == q.command && request[3] == q.item;
      },
      {device_link::kAirohaQueryBudgetMs + 500, otherMs});
  ORVABluetoothDeviceData data;
  EXPECT_FALSE(read(data));
  EXPECT_EQ(airohaFields(data), airohaFields(clean));
  EXPECT_EQ(data, clean);
  reopen();
  ORVABluetoothDeviceData next;
  EXPECT_FALSE(read(next));
  EXPECT_EQ(airohaFields(next), airohaFields(clean));
  EXPECT_EQ(next, clean);
}

std::string otherAnswerCaseName(
    const ::testing::TestParamInfo<AirohaSettingsReadOtherAnswer::ParamType>& info) {
  const char* const queries[] = {"Address", "SettingsWords", "SpeedDialEntry",
                                 "LastSpeedDialEntry"};
  const std::uint64_t otherMs = std::get<1>(info.param);
  return std::string(queries[std::get<0>(info.param)]) + (otherMs == 0 ? "_OtherAtOnce"
                                                          : otherMs == sim::HidUnit::kNoAnswer
                                                              ? "_OtherNever"
                                                              : "_OtherLater");
}

INSTANTIATE_TEST_SUITE_P(LateQueries, AirohaSettingsReadOtherAnswer,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 4),
                                            ::testing::Values(0, 1'000, sim::HidUnit::kNoAnswer)),
                         otherAnswerCaseName);

// Two reads of the unit 1 s, 10.5 s or a minute apart, the unit closed between them; in the first,
// the last speed-dial entry is answered 10.5 s late and its other answer comes right behind or 3 s
// after its ask. The unit keeps what it queued while it was closed: however long the close, the
// second read is the clean one, its address, settings words and speed dial included.
class AirohaSettingsReadsApart
    : public AirohaSettingsRead,
      public ::testing::WithParamInterface<std::tuple<std::uint64_t, std::uint64_t>> {};

TEST_P(AirohaSettingsReadsApart, TheSecondIsTheClean) {
  const auto [apartMs, otherMs] = GetParam();
  ORVABluetoothDeviceData clean;
  EXPECT_FALSE(read(clean));
  unit.answerQueriesLate(
      [](std::span<const std::uint8_t> request) { return request[2] == 3 && request[3] == 7; },
      {device_link::kAirohaQueryBudgetMs + 500, otherMs});
  ORVABluetoothDeviceData first;
  EXPECT_FALSE(read(first));
  EXPECT_EQ(first, clean);
  reopen(apartMs);
  ORVABluetoothDeviceData second;
  EXPECT_FALSE(read(second));
  EXPECT_EQ(airohaFields(second), airohaFields(clean));
  EXPECT_EQ(second, clean);
}

INSTANTIATE_TEST_SUITE_P(
    LateLastEntry, AirohaSettingsReadsApart,
    ::testing::Combine(::testing::Values(1'000, 10'500, 60'000), ::testing::Values(0, 3'000)),
    [](const ::testing::TestParamInfo<AirohaSettingsReadsApart::ParamType>& info) {
      const std::uint64_t otherMs = std::get<1>(info.param);
      return std::to_string(std::get<0>(info.param)) + "msApart_Other" +
             (otherMs == 0 ? std::string("RightBehind") : "ThreeSecondsLate");
    });

TEST_F(AirohaSettingsRead, AQueryLeftIncompleteTwiceEndsTheOperation) {
  for (const Query& q : kQueries) {
    SCOPED_TRACE(q.name);
    cutAnswers(q.command, q.item, 2, false);
    unit.clearTranscript();
    ORVABluetoothDeviceData data;
    EXPECT_TRUE(read(data));
    EXPECT_EQ(unit.queriesReceived().size(), q.before + 2);
  }
}

}  // namespace
}  // namespace recognition
