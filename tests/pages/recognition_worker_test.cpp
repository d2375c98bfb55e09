// The recognition worker over HID, run against simulated units on fake time.
#include "pages/recognition/recognition_worker.h"

#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include "text/recognition_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace recognition {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::array<std::uint8_t, 6> kAddress{0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};

// A unit of the edition with its version, name, address, settings words, FM block and speed dial.
sim::HidUnit& fullUnit(sim::DeviceRig& rig, std::uint16_t pid) {
  return rig.addHidUnit(pid)
      .setVersion({2, 3, 0, 1})
      .setAddress(kAddress)
      .setKey(0x1D, sim::nameKeyWords("Rider"))
      .setKey(0x3C, sim::nameKeyWords("Rider"))
      .setKey(0x04, {0x1234, 0x0583, 0x0010, 0x0002})
      .setKey(0x15, sim::fmBlockWords(0x66E9, 9870, 2, {8750, 9010, 10800}, 1, 4))
      .setKey(0x44, sim::fmBlockWords(0x66E9, 9870, 2, {8750, 9010, 10800}, 1, 4))
      .setKey(0x5A, sim::speedDialKeyWords("0123"))
      .setKey(0x5B, sim::speedDialKeyWords("+4567"))
      .setKey(0x37, sim::speedDialKeyWords("89"));
}

RecognitionRequest requestFor(int target, int callerMode = 0) {
  RecognitionRequest request;
  request.deviceTarget = target;
  request.callerMode = callerMode;
  request.mode = 4;
  request.record.initializeObjectWithDevice(0, 0, 0);
  request.tabSet = [](int model, int major, int minor, int fm) {
    return TabSet{3, {model & 0xFF, major * 10 + minor, fm}, 0};
  };
  return request;
}

TEST(RecognitionWorker, BelvorskFourOverHidFillsTheRecordAndClosesEverything) {
  sim::DeviceRig rig;
  fullUnit(rig, 0x3310);
  const RecognitionOutcome outcome = recognize(requestFor(0x4D10));

  EXPECT_EQ(outcome.code, kRecognized);
  EXPECT_TRUE(outcome.goOn);
  EXPECT_FALSE(outcome.warning);
  EXPECT_EQ(outcome.deviceTarget, 0x3310);
  EXPECT_EQ(outcome.usbStatus, 0x3310);
  EXPECT_EQ(outcome.recognized, true);
  EXPECT_EQ(outcome.fmRadioShowAndHide, 3);
  EXPECT_EQ(outcome.motionSensorShowAndHide, 6);
  EXPECT_EQ(outcome.deviceInfoStatus, 0);
  // The tab set of the unit's model and firmware with its FM radio code.
  EXPECT_EQ(outcome.tabs, (TabSet{3, {0x10, 23, 3}, 0}));
  EXPECT_EQ(outcome.status[0], "Device recognized successfully. Ready for FIRMWARE UPDATE");
  EXPECT_EQ(outcome.status[1],
            "Périph. détecté avec succès. Prêt pour MISE À JOUR DU MICROLOGICIEL");
  EXPECT_EQ(outcome.status[9], "已成功识别设备。固件更新已就绪");

  ASSERT_TRUE(outcome.record);
  const auto& data = *outcome.record;
  EXPECT_EQ(data.deviceRecognized(), 0x3310);
  EXPECT_EQ(data.managerVersionMajor(), 1);
  EXPECT_EQ(data.managerVersionMinor(), 1);
  EXPECT_EQ(data.deviceName(), "Rider");
  EXPECT_EQ(data.deviceVersionMajor(), 2);
  EXPECT_EQ(data.deviceVersionMinor(), 3);
  EXPECT_EQ(data.deviceSecondaryVersion(), 1);
  EXPECT_EQ(data.bdAddress(), "001B2C[3D4E5F]");
  EXPECT_EQ(data.deviceBdAddress(), "001B2C3D4E5F");
  EXPECT_EQ(data.basicSettingTOVASK(0), 0x1234);
  EXPECT_EQ(data.basicSettingTOVASK(3), 0x0002);
  EXPECT_EQ(data.fmRadioMagicCode(), 0x66E9);
  EXPECT_EQ(data.fmRadioCurrentFrequency(), 9870);
  EXPECT_EQ(data.fmRadioPresetsAt(2), 10800);
  EXPECT_EQ(data.fmRadioRDS(), 1);
  EXPECT_EQ(data.fmRadioRegion(), 4);
  EXPECT_EQ(data.speedDialAt(0), "0123");
  EXPECT_EQ(data.speedDialAt(1), "+4567");
  EXPECT_EQ(data.speedDialAt(2), "");  // key 0x5C missing: an empty entry

  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  EXPECT_TRUE(rig.hid.misuse().empty());
}

TEST(RecognitionWorker, NoUnitTriesThreeOpensASecondApartThenFailsOverUsb) {
  sim::DeviceRig rig;
  const auto before = rig.timing.nowMs();
  const RecognitionOutcome outcome = recognize(requestFor(0x4D10));
  EXPECT_EQ(rig.hid.enumerateCount(), 3u);
  // Three HID opens a second apart, then the firmware-management probe's twenty tries.
  constexpr unsigned kProbeTries = 20;
  EXPECT_EQ(rig.timing.nowMs() - before, 3 * kHidOpenPauseMs + kProbeTries * 1000);
  EXPECT_EQ(outcome.code, kFailed);
  EXPECT_TRUE(outcome.warning);
  EXPECT_FALSE(outcome.goOn);
  EXPECT_EQ(outcome.status[0], "Cannot open USB [1]");  // the probe's "not available"
  EXPECT_EQ(outcome.deviceTarget, 0);  // the user started it: whatever is attached counts
  EXPECT_FALSE(outcome.record);
  EXPECT_FALSE(outcome.recognized);

  // Asked for by a page, the selected model stays.
  EXPECT_FALSE(recognize(requestFor(0x4D10, 5)).deviceTarget.has_value());
}

TEST(RecognitionWorker, BelvorskThreeTalksOnItsVendorCollectionAndHonoursItsValueQuery) {
  const struct {
    std::uint8_t value;  // answer to command 0x12
    std::uint8_t fm;     // answer to command 0x1A
    int code;
    int fmRadio;
  } cases[] = {
      {0, 1, kRecognized, 3},
      {0, 0, kRecognized, 4},
      {7, 1, kFailed, 0},  // a non-zero value sends the unit to the USB road
  };
  for (const auto& c : cases) {
    sim::DeviceRig rig;
    sim::HidUnit& unit = fullUnit(rig, 0x3340);
    unit.setEntries({{0x0001, 0x0006, false}, {0xFF00, 0x0001, true}});  // keyboard first
    unit.setValue(0x12, c.value).setValue(0x1A, c.fm);
    const RecognitionOutcome outcome = recognize(requestFor(0x3340, 7));
    SCOPED_TRACE(c.value * 10 + c.fm);
    EXPECT_EQ(outcome.code, c.code);
    ASSERT_FALSE(rig.hid.openedPaths().empty());
    EXPECT_EQ(rig.hid.openedPaths().front(), unit.path(1));
    if (c.code == kRecognized) {
      EXPECT_EQ(outcome.fmRadioShowAndHide, c.fmRadio);
      EXPECT_EQ(outcome.record->deviceName(), "Rider");            // key 0x3C
      EXPECT_EQ(outcome.record->speedDialAt(0), "89");             // keys 0x37-0x39
      EXPECT_EQ(outcome.record->fmRadioCurrentFrequency(), 9870);  // key 0x44
    } else {
      EXPECT_EQ(outcome.deviceTarget, 0);
    }
  }
}

TEST(RecognitionWorker, BelvorskSixteenReadsItsMeshModuleAndReopensTheUnit) {
  sim::DeviceRig rig;
  sim::HidUnit& unit = fullUnit(rig, 0x3320);
  sim::HidUnit& mesh = rig.addHidUnit(0x3120).setVersion({1, 4, 0, 0});
  mesh.vanish();
  unit.onCommand(0x50, [&mesh](sim::HidUnit&, std::span<const std::uint8_t>) {
    mesh.restartAs(0x3120, 3500);  // appears 3.5 s after the command
    return sim::CommandReply{};
  });
  const RecognitionOutcome outcome = recognize(requestFor(0x3320, 5));

  ASSERT_EQ(outcome.code, kRecognized);
  const auto& data = *outcome.record;
  EXPECT_EQ(data.deviceVersionMajor02(), 1);
  EXPECT_EQ(data.deviceVersionMinor02(), 4);
  EXPECT_EQ(data.deviceVersionMajor01(), 2);
  EXPECT_EQ(data.deviceVersionMinor01(), 3);
  EXPECT_EQ(data.deviceVersionMajor(), 2);
  // After the module, the unit itself is opened again and read.
  EXPECT_EQ(rig.hid.openedPaths().back(), unit.path());
  EXPECT_EQ(data.fmRadioCurrentFrequency(), 9870);
  EXPECT_EQ(outcome.usbStatus, 0x3320);
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
}

TEST(RecognitionWorker, AMeshModuleThatNeverAppearsCostsTwentyTriesAndTheUnitIsStillRecognized) {
  sim::DeviceRig rig;
  fullUnit(rig, 0x3320);
  const auto before = rig.timing.sleptMs();
  const RecognitionOutcome outcome = recognize(requestFor(0x3320, 5));
  EXPECT_EQ(outcome.code, kRecognized);
  EXPECT_EQ(rig.timing.sleptMs() - before,
            kMeshModeSettleMs + kMeshOpenAttempts * kMeshOpenPauseMs);
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("-----Mesh Error\n"));
  EXPECT_EQ(outcome.record->deviceVersionMajor02(), 0);  // never read
  EXPECT_EQ(outcome.record->speedDialAt(0), "0123");     // the unit was read after all
}

// A unit that refuses a read answered: its default is taken and the unit is recognized. A unit
// that goes quiet in the middle is not asked again, and nothing read from it is kept, least of all
// the defaults of the reads it did not answer.
TEST(RecognitionWorker, AUnitThatStopsAnsweringIsNotRecognizedOneThatRefusesAReadIs) {
  {
    sim::DeviceRig rig;
    fullUnit(rig, 0x3310).setStatus(0x02, 3);  // refuses its address
    const RecognitionOutcome outcome = recognize(requestFor(0x3310, 5));
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_EQ(outcome.record->bdAddress(), "");
    EXPECT_EQ(outcome.record->speedDialAt(0), "0123");
  }
  sim::DeviceRig rig;
  sim::HidUnit& unit = fullUnit(rig, 0x3310);
  unit.onCommand(0x02, [](sim::HidUnit& u, std::span<const std::uint8_t>) {
    u.setSilent(true);  // from its address on, the unit answers nothing
    return std::optional<sim::CommandReply>();
  });
  const auto before = rig.timing.nowMs();
  const RecognitionOutcome outcome = recognize(requestFor(0x3310, 5));
  // One reply wait, not one per read left.
  EXPECT_LT(rig.timing.nowMs() - before, 2u * device_link::kHidReplyTimeoutMs);
  EXPECT_EQ(outcome.code, kFailed);
  EXPECT_TRUE(outcome.warning);
  EXPECT_FALSE(outcome.goOn);
  EXPECT_EQ(outcome.status[0], "The device does not respond. Reconnect it and try again");
  EXPECT_EQ(outcome.status[4], "デバイスが応答しません。接続し直してから、もう一度お試しください");
  EXPECT_FALSE(outcome.record);
  EXPECT_FALSE(outcome.tabs);
  EXPECT_FALSE(outcome.recognized);
  EXPECT_FALSE(outcome.usbStatus);
  EXPECT_FALSE(outcome.fmRadioShowAndHide);
  EXPECT_FALSE(outcome.deviceInfoStatus);
  EXPECT_EQ(unit.commandsReceived().back(), 0x02);  // nothing after the read that ran out
  EXPECT_EQ(rig.hid.openHandleCount(), 0u);
  EXPECT_EQ(rig.bus.deviceLists, 0);  // and no USB road for a unit that was found
}

// A recognition whose settings-word read is answered 12 s late fails as a unit that does not
// respond. Tried again 3 s or a minute later, whether the unit kept that reply across the close or
// the system lost it, the recognition reads the clean record: no reply is taken for the next
// request's.
TEST(RecognitionWorker, ATryAfterALateReplyReadsTheCleanRecord) {
  for (const bool systemDrops : {false, true}) {
    for (const std::uint64_t apartMs : {3'000, 60'000}) {
      SCOPED_TRACE(testing::Message() << apartMs << " ms apart, system drops: " << systemDrops);
      sim::DeviceRig rig;
      sim::HidUnit& unit = fullUnit(rig, 0x3310).setRepliesLostWhileClosed(systemDrops);
      const RecognitionOutcome clean = recognize(requestFor(0x3310, 5));
      ASSERT_EQ(clean.code, kRecognized);
      unit.answerCommandsLate(
          [](std::span<const std::uint8_t> request) {
            return request[1] == 0x03 && request[2] == 0x04;
          },
          {12'000});
      EXPECT_EQ(recognize(requestFor(0x3310, 5)).code, kFailed);
      rig.timing.advance(apartMs);
      const RecognitionOutcome retried = recognize(requestFor(0x3310, 5));
      ASSERT_EQ(retried.code, kRecognized);
      ASSERT_TRUE(retried.record);
      EXPECT_EQ(retried.record->deviceName(), "Rider");
      EXPECT_EQ(retried.record->bdAddress(), "001B2C[3D4E5F]");
      EXPECT_EQ(*retried.record, *clean.record);
      EXPECT_TRUE(rig.hid.misuse().empty());
    }
  }
}

TEST(RecognitionWorker, RepliesThatStateMoreWordsThanTheyCarryAreReadOnlyAsFarAsTheyGo) {
  const struct {
    std::vector<std::uint16_t> name;
    const char* expected;
  } names[] = {
      {{0}, ""},  // a count of 1: an empty name, not the model's
      {sim::nameKeyWords(std::string(199, 'x') + "y"), nullptr},  // states 200, carries 31
      {sim::nameKeyWords("\xC3"), "\xEF\xBF\xBD"},                // a cut character
  };
  for (const auto& c : names) {
    sim::DeviceRig rig;
    fullUnit(rig, 0x3310).setKey(0x1D, c.name).setKey(0x04, std::vector<std::uint16_t>(20, 0x0101));
    const RecognitionOutcome outcome = recognize(requestFor(0x3310, 5));
    ASSERT_EQ(outcome.code, kRecognized);
    const auto& data = *outcome.record;
    EXPECT_EQ(data.deviceName(), c.expected ? std::string(c.expected) : std::string(30, 'x'));
    for (int i = 0; i < device_data::kBasicSettingWordCount; ++i) {
      EXPECT_EQ(data.basicSettingTOVASK(i), 0x0101) << i;
    }
  }
}

}  // namespace
}  // namespace recognition
