// The basic save worker run directly against simulated units: the routes the window cannot reach
// or that need a unit the page never offers.
#include "pages/settings/basic_save_worker.h"

#include "device_data/setting_words.h"
#include "pages/settings_fixture.h"
#include "sim/device_rig.h"

#include <gtest/gtest.h>

namespace app_test {
namespace {

using settings::BasicSaveRequest;
using settings::Record;

// Keys in the simulated CSR store that csrUnit fills with the model and the version code.
constexpr std::uint16_t kPsKeyProductId = 0x02A3;
constexpr std::uint16_t kPsKeyVersion = 0x02A4;

// Reference and current start out equal, so each test decides which edit the save carries by
// changing `current`.
BasicSaveRequest requestFor(const Record& reference, int usbStatus) {
  BasicSaveRequest request;
  request.deviceTarget = reference.deviceRecognized();
  request.usbStatus = usbStatus;
  request.reference = reference;
  request.current = reference;
  return request;
}

// Adds a CSR unit on `usbProductId` whose store answers `model` as its product and `{code, 0}` as
// its version. The reference returned points into the rig.
sim::CsrDevice& csrUnit(sim::DeviceRig& rig, int usbProductId, int model, int code) {
  sim::CsrDevice& unit = rig.addCsrUnit(static_cast<std::uint16_t>(usbProductId));
  unit.unit.store[kPsKeyProductId] = {static_cast<std::uint16_t>(model)};
  unit.unit.store[kPsKeyVersion] = {static_cast<std::uint16_t>(code), 0};
  return unit;
}

// The two-interface unit shows two USB devices; the second must be the recognized unit too
// before either is written.
TEST(BasicSaveWorker, EveryCsrUnitIsCheckedBeforeTheFirstIsWritten) {
  sim::DeviceRig rig;
  sim::CsrDevice& first = csrUnit(rig, 0x5310, 0x5310, 10);
  // The second interface answers another model, 0x4D10.
  sim::CsrDevice& second = csrUnit(rig, 0x5310, 0x4D10, 10);
  BasicSaveRequest request = requestFor(recognizedRecord(0x5310, 1, 0), 0x5310);
  request.current.setEdr(1);
  // The mismatch fails the save before either unit is written, the first one included.
  EXPECT_EQ(settings::saveBasicSettings(request), settings::kNotRecognizedUnit);
  EXPECT_TRUE(psWrites(first.unit).empty());
  EXPECT_TRUE(psWrites(second.unit).empty());

  // Once the second unit answers the recognized model, each unit receives the single EDR write.
  second.unit.store[kPsKeyProductId] = {0x5310};
  EXPECT_EQ(settings::saveBasicSettings(request), settings::kSaved);
  EXPECT_EQ(psWrites(first.unit).size(), 1u);
  EXPECT_EQ(psWrites(second.unit).size(), 1u);
  // Every handle the save opened is closed again.
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

// Only 3 to 60 seconds ever reach the unit; a timeout outside (which the stepper can store) fails
// the save before anything is written.
TEST(BasicSaveWorker, TimeoutsOutsideTheirRangeAreNeverWritten) {
  const struct {
    int timeout;
    int result;
    std::vector<KeyWords> writes;
  } cases[] = {
      {2, settings::kAudioChannelTimeoutNotSaved, {}},
      {61, settings::kAudioChannelTimeoutNotSaved, {}},
      {70, settings::kAudioChannelTimeoutNotSaved, {}},
      {3, settings::kSaved, {{0x02AC, {12}}, {0x02AA, {3000}}}},
      {60, settings::kSaved, {{0x02AC, {12}}, {0x02AA, {60000}}}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh rig and unit, so the writes of one case do not mix with the next.
    sim::DeviceRig rig;
    sim::CsrDevice& unit = csrUnit(rig, 0x5210, 0x5210, 10);
    BasicSaveRequest request = requestFor(recognizedRecord(0x5210, 1, 0), 0x5210);
    request.current.setRadioTransmitGain(12);
    request.current.setAudioChannelTimeout(c.timeout);
    EXPECT_EQ(settings::saveBasicSettings(request), c.result) << c.timeout;
    EXPECT_EQ(psWrites(unit.unit), c.writes) << c.timeout;
  }
}

// A write whose reply missed its window is read back, never sent again: a unit busy for a moment
// at any write takes it and the save ends clean; a write refused with its reply lost fails the
// save as a refusal of that setting; a unit that stops at a write does not answer.
TEST(BasicSaveWorker, AWriteWhoseReplyMissedIsReadBack) {
  // Three edits, EDR, gain and timeout, give three writes in a fixed order.
  BasicSaveRequest request = requestFor(recognizedRecord(0x5210, 1, 0), 0x5210);
  request.current.setEdr(1);
  request.current.setRadioTransmitGain(12);
  request.current.setAudioChannelTimeout(30);
  std::vector<KeyWords> all;
  {
    sim::DeviceRig rig;
    sim::CsrDevice& unit = csrUnit(rig, 0x5210, 0x5210, 10);
    ASSERT_EQ(settings::saveBasicSettings(request), settings::kSaved);
    all = psWrites(unit.unit);
  }
  // The refusal code for each of the three writes, in write order.
  const int refused[] = {settings::kEdrNotSaved, settings::kRadioTransmitGainNotSaved,
                         settings::kAudioChannelTimeoutNotSaved};
  ASSERT_EQ(all.size(), std::size(refused));
  for (std::size_t at = 0; at < all.size(); ++at) {
    for (const sim::MissedWrite how : sim::kMissedWrites) {
      SCOPED_TRACE(testing::Message() << "write " << at << ", case " << static_cast<int>(how));
      sim::DeviceRig rig;
      sim::CsrUnit& unit = csrUnit(rig, 0x5210, 0x5210, 10).unit;
      // Only the write at position `at` has its reply missed, in the way `how` describes.
      unit.missWrite(all[at].key, how);
      const int result = settings::saveBasicSettings(request);
      const std::vector<KeyWords> sent = psWrites(unit);
      // A late reply: the save still succeeds, no write is sent twice, and the unit holds every
      // value.
      if (how == sim::MissedWrite::kLate) {
        EXPECT_EQ(result, settings::kSaved);
        EXPECT_EQ(sent, all);
        for (const KeyWords& write : all) EXPECT_EQ(unit.store[write.key], write.words);
        continue;
      }
      // A stopped unit gives "not answering"; any other miss gives the refusal code of the setting
      // whose write was missed.
      EXPECT_EQ(result,
                how == sim::MissedWrite::kStopped ? settings::kUnitNotAnswering : refused[at]);
      // Nothing is written after the missed write: exactly at + 1 writes were sent. Example: a
      // miss at write 1 leaves writes 0 and 1.
      EXPECT_EQ(sent, std::vector<KeyWords>(all.begin(), all.begin() + static_cast<long>(at + 1)));
      if (how == sim::MissedWrite::kRefusedAndLost) {
        // A refused write whose reply was lost leaves the key unset in the unit.
        EXPECT_FALSE(unit.store.contains(all[at].key));
      }
    }
  }
}

// ---- The HID routes
// ------------------------------------------------------------------------------

// A recorded unit of `model` at major.minor whose modules answer the same version, with words the
// reports can be told apart by.
Record hidReference(int model, int major, int minor) {
  // Both module versions equal the recognized version, so only an adjustment makes them differ.
  // Words 0x1100 + i, VOX 4, smart volume 2 and camera 0x0A00 + i make each word in a report
  // recognizable.
  Record record = recognizedRecord(model, major, minor);
  record.setDeviceVersionMajor01(major);
  record.setDeviceVersionMinor01(minor);
  record.setDeviceVersionMajor02(major);
  record.setDeviceVersionMinor02(minor);
  for (int i = 0; i < 10; ++i) record.setBasicSetting20At(i, 0x1100 + i);
  record.setBasicSettingDOVRINVOXSensitivity(0, 4);
  record.setBasicSettingHURROWSmartVolumeControl(0, 2);
  for (int i = 0; i < 4; ++i) record.setBasicSettingHALMUNCamera(i, 0x0A00 + i);
  return record;
}

// Swaps the two bytes. Example: 0x1102 becomes 0x0211.
std::uint16_t swapped(std::uint16_t word) {
  return static_cast<std::uint16_t>(word << 8 | word >> 8);
}

// One HID save route: the model as the save's target, the version the unit answers, an adjustment
// of the record and the unit, the expected result and the expected reports.
struct HidFamily {
  const char* name;
  int model;
  int major;
  int minor;
  // Runs before the request is built, so it can change the recorded versions or the unit's
  // answers.
  void (*adjust)(Record& reference, sim::HidUnit& unit);
  int result;
  // The reports the unit receives, from the recorded words.
  std::vector<HidCommandSent> (*sent)(const Record& r);
};

std::uint16_t raw(const Record& r, int i) {
  return static_cast<std::uint16_t>(r.basicSettingTOVASK(i));
}
std::uint16_t settings40(const Record& r) {
  return static_cast<std::uint16_t>(device_data::getSettings40(r));
}
std::uint16_t vox(const Record& r) {
  return static_cast<std::uint16_t>(r.basicSettingDOVRINVOXSensitivityAt(0));
}
std::uint16_t smart(const Record& r) {
  return static_cast<std::uint16_t>(r.basicSettingHURROWSmartVolumeControlAt(0));
}
std::uint16_t camera(const Record& r, int i) {
  return static_cast<std::uint16_t>(r.basicSettingHALMUNCameraAt(i));
}
HidCommandSent versionRead() {
  return {0x01, 0x00, {}};
}
HidCommandSent valueQuery() {
  return {0x12, 0x00, {}};
}
HidCommandSent commitOf(HidCommandSent write) {
  // A commit repeats its write under command 0x11 with each word byte-swapped. Example: 0x1100
  // becomes 0x0011.
  write.command = 0x11;
  for (std::uint16_t& word : write.words) word = swapped(word);  // swapped a second time
  return write;
}

void noAdjust(Record&, sim::HidUnit&) {}

class HidFamilies : public testing::TestWithParam<HidFamily> {};

// The routes of the families recognition does not reach, run on a unit the opener accepts: the
// reports each sends, in order.
TEST_P(HidFamilies, SendTheirReports) {
  const HidFamily& c = GetParam();
  sim::DeviceRig rig;
  // Every family is run on a 0x3310 unit; only the request's target, set from `model`, varies.
  sim::HidUnit& unit = rig.addHidUnit(0x3310).setVersion(
      {static_cast<std::uint8_t>(c.major), static_cast<std::uint8_t>(c.minor), 0, 0});
  Record reference = hidReference(c.model, c.major, c.minor);
  c.adjust(reference, unit);
  BasicSaveRequest request = requestFor(reference, 0x3310);
  request.deviceTarget = c.model;
  EXPECT_EQ(settings::saveBasicSettings(request), c.result);
  // The reports must match in content and in order.
  EXPECT_EQ(hidCommands(unit), c.sent(reference));
  // Every HID handle is closed when the save returns.
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BasicSaveWorker, HidFamilies,
    testing::Values(
        // Nothing opens the third module's slot: its version read fails (and reads as 1.0.0.0).
        HidFamily{"TwoModule", 0x4310, 2, 0, noAdjust, 9,
                  [](const Record&) { return std::vector{versionRead()}; }},
        HidFamily{"TwoModuleRecordedAsFirstVersion", 0x4310, 2, 0,
                  [](Record& r, sim::HidUnit&) {
                    r.setDeviceVersionMajor02(1);
                    r.setDeviceVersionMinor02(0);
                  },
                  8, [](const Record&) { return std::vector{versionRead()}; }},
        HidFamily{"Keys20And1F", 0x3560, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{
                        versionRead(), {0x04, 0x20, {raw(r, 0)}}, {0x04, 0x1F, {raw(r, 1)}}};
                  }},
        HidFamily{"Key20", 0x3500, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(), {0x04, 0x20, {raw(r, 0)}}};
                  }},
        HidFamily{"Key36", 0x4D16, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{{0x04, 0x36, {raw(r, 0), raw(r, 1)}}};
                  }},
        HidFamily{"Key36AfterTheValueQuery", 0x6510, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{valueQuery(),
                                                       {0x04, 0x36, {raw(r, 0), raw(r, 1)}}};
                  }},
        HidFamily{"ValueQueryRefuses", 0x6510, 1, 0,
                  [](Record&, sim::HidUnit& unit) { unit.setValue(0x12, 2); }, 8,
                  [](const Record&) { return std::vector{valueQuery()}; }},
        HidFamily{"Key36WithTheSettingsWord", 0x5590, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{valueQuery(),
                                                       {0x04, 0x36, {settings40(r), raw(r, 1)}}};
                  }},
        HidFamily{"MeshBefore21", 0x3110, 2, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {raw(r, 0), raw(r, 1)}}};
                  }},
        HidFamily{"MeshFrom21", 0x3110, 2, 1, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{
                        versionRead(), {0x04, 0x04, {raw(r, 0), raw(r, 1), raw(r, 2), raw(r, 3)}}};
                  }},
        HidFamily{"MeshOtherModule", 0x3110, 2, 1,
                  [](Record& r, sim::HidUnit&) { r.setDeviceVersionMinor01(2); }, 9,
                  [](const Record&) { return std::vector{versionRead()}; }},
        HidFamily{"CommittedWithVoxWord", 0x6010, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    const HidCommandSent settings{0x04, 0x04, {settings40(r), 0, raw(r, 2), 0}};
                    const HidCommandSent voxWord{0x04, 0x14, {vox(r)}};
                    return std::vector{versionRead(), settings, commitOf(settings), voxWord,
                                       commitOf(voxWord)};
                  }},
        HidFamily{"SettingsWordAndRawWord", 0x3070, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {settings40(r), raw(r, 1)}}};
                  }},
        HidFamily{"VoxAndSmartVolumeUncommitted", 0x5424, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {settings40(r), raw(r, 1)}},
                                                       {0x04, 0x14, {vox(r)}},
                                                       {0x04, 0x03, {smart(r)}}};
                  }},
        HidFamily{"VoxOnKey12", 0x6020, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    const HidCommandSent settings{0x04, 0x04, {settings40(r), 0, 0, 0}};
                    const HidCommandSent voxWord{0x04, 0x12, {vox(r)}};
                    return std::vector{versionRead(), settings, commitOf(settings), voxWord,
                                       commitOf(voxWord)};
                  }},
        HidFamily{"EveryWriteCommitted", 0x5410, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    const HidCommandSent settings{0x04, 0x04, {settings40(r), 0}};
                    const HidCommandSent voxWord{0x04, 0x14, {vox(r)}};
                    const HidCommandSent smartWord{0x04, 0x03, {smart(r)}};
                    return std::vector{versionRead(),     settings,  commitOf(settings), voxWord,
                                       commitOf(voxWord), smartWord, commitOf(smartWord)};
                  }},
        HidFamily{"CameraWordsFrom20", 0x5510, 2, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {settings40(r), 0}},
                                                       {0x04, 0x07, {camera(r, 0), camera(r, 1)}},
                                                       {0x04, 0x1C, {camera(r, 2), camera(r, 3)}}};
                  }},
        HidFamily{"CameraFirstWriteRefused", 0x5510, 2, 0,
                  [](Record&, sim::HidUnit& unit) {
                    // Command 0x04 requests whose byte 2 is 0x07, the first camera key, are
                    // answered with status 2. The save ends with 8, and the key 0x1C write is
                    // never sent.
                    unit.onCommand(0x04,
                                   [](sim::HidUnit&, std::span<const std::uint8_t> request)
                                       -> std::optional<sim::CommandReply> {
                                     if (request[2] == 0x07) return sim::CommandReply{2, {}};
                                     return sim::CommandReply{};
                                   });
                  },
                  8,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {settings40(r), 0}},
                                                       {0x04, 0x07, {camera(r, 0), camera(r, 1)}}};
                  }},
        HidFamily{"SmartVolumeThenVoxFrom11", 0x5622, 1, 1, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{versionRead(),
                                                       {0x04, 0x04, {settings40(r), 0}},
                                                       {0x04, 0x03, {smart(r)}},
                                                       {0x04, 0x14, {vox(r)}}};
                  }},
        HidFamily{"SmartVolumeBefore11", 0x5622, 1, 0, noAdjust, 0,
                  [](const Record& r) {
                    return std::vector<HidCommandSent>{
                        versionRead(), {0x04, 0x04, {settings40(r), 0}}, {0x04, 0x03, {smart(r)}}};
                  }},
        HidFamily{
            "SecondSettingsWord", 0x5576, 1, 0,
            [](Record& r, sim::HidUnit&) { r.setAutoStartRecording(1); }, 0,
            [](const Record& r) {
              return std::vector<HidCommandSent>{versionRead(), {0x04, 0x04, {settings40(r), 1}}};
            }},
        HidFamily{"OtherMainVersion", 0x3070, 1, 0,
                  [](Record&, sim::HidUnit& unit) {
                    // The unit answers 1.1 against a recorded 1.0, so the version read is the only
                    // report and the result is 9.
                    unit.setVersion({1, 1, 0, 0});
                  },
                  9, [](const Record&) { return std::vector{versionRead()}; }}),
    [](const testing::TestParamInfo<HidFamily>& info) { return std::string(info.param.name); });

// The Airoha units take raw words 0 to 2 in one settings query, least significant byte first.
TEST(BasicSaveWorker, AirohaUnitsTakeTheirWordsInOneQuery) {
  // Status 0 answers the settings query as accepted; status 1 as refused.
  for (std::uint8_t status : {0, 1}) {
    sim::DeviceRig rig;
    sim::HidUnit& unit = rig.addHidUnit(0x3310);
    std::vector<std::uint8_t> frame;
    // Keeps the bytes of the query frame and replies with `status`.
    unit.onQuery(0x04, [&frame, status](sim::HidUnit&, std::span<const std::uint8_t> request) {
      frame.assign(request.begin(), request.end());
      return std::optional<sim::CommandReply>(sim::CommandReply{status, {}});
    });
    BasicSaveRequest request = requestFor(hidReference(0x6800, 1, 0), 0x3310);
    // A refused query fails the save with the device-setting code.
    EXPECT_EQ(settings::saveBasicSettings(request),
              status == 0 ? settings::kSaved : settings::kDeviceSettingNotSaved);
    ASSERT_GE(frame.size(), 10u);
    // After four leading bytes come raw words 0x1100, 0x1101 and 0x1102 as 00 11, 01 11 and 02 11.
    EXPECT_EQ(
        std::vector<std::uint8_t>(frame.begin(), frame.begin() + 10),
        (std::vector<std::uint8_t>{0x01, 0x3C, 0x04, 0x03, 0x00, 0x11, 0x01, 0x11, 0x02, 0x11}));
    // The query is the only traffic: no command reports are sent.
    EXPECT_TRUE(unit.commandsReceived().empty());
  }
}

}  // namespace
}  // namespace app_test
