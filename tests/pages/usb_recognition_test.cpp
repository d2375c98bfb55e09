// The recognition worker's USB road, the power table and the USB write-back, against simulated
// CSR units on fake time.
#include "pages/recognition/power_table.h"
#include "pages/recognition/recognition_worker.h"

#include "device_data/setting_words.h"
#include "device_link/bccmd.h"
#include "device_link/operation_deadline.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include "app/app_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace recognition {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Keys = std::vector<std::uint16_t>;

constexpr std::array<std::uint8_t, 6> kAddress{0x00, 0x02, 0x5B, 0x2C, 0x9B, 0xD1};

std::uint16_t keyOf(const sim::BccmdRecord& r) {
  return static_cast<std::uint16_t>(r.payload[0] | r.payload[1] << 8);
}

// The persistent-store keys the unit was asked about (a read starts by asking a key's size) or
// given (writes), in order.
Keys reads(const sim::CsrUnit& unit) {
  Keys keys;
  for (const sim::BccmdRecord& r : unit.requests()) {
    if (r.varid == 0x3006 && r.pduType == 0) keys.push_back(keyOf(r));
  }
  return keys;
}
Keys writes(const sim::CsrUnit& unit) {
  Keys keys;
  for (const sim::BccmdRecord& r : unit.requests()) {
    if (r.varid == 0x7003 && r.pduType == 2) keys.push_back(keyOf(r));
  }
  return keys;
}
bool has(const Keys& list, std::uint16_t key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

sim::CsrUnit& csrUnit(sim::DeviceRig& rig, std::uint16_t pid, int major, int minor,
                      const std::array<std::uint8_t, 6>& address = kAddress) {
  sim::CsrUnit& unit = rig.addCsrUnit(pid).unit;
  sim::setCsrIdentity(unit, pid, major, minor, "Helmet", address);
  return unit;
}

RecognitionRequest requestFor(int target, int callerMode = 5) {
  RecognitionRequest request;
  request.deviceTarget = target;
  request.callerMode = callerMode;
  request.record.initializeObjectWithDevice(0, 0, 0);
  request.sameModel = &app::ZADIDivezidizAzerideAppController::isModelSameAs;
  request.tabSet = [](int model, int major, int minor, int) {
    return TabSet{1, {model & 0xFF, major * 10 + minor, 0}, 0};
  };
  return request;
}

TEST(UsbRecognition, VersionDependentUnitsReadTheKeysOfTheirFirmware) {
  const struct {
    int major;
    int minor;
    Keys settings;  // settings keys read
    bool speedDial;
  } cases[] = {
      {3, 2, {0x0298, 0x0299, 0x00EF}, false},
      {4, 1, {0x028E}, false},
      {4, 3, {0x028E}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.major * 10 + c.minor);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x4D10, c.major, c.minor);
    unit.store[0x0298] = {1};
    unit.store[0x00EF] = {0xFEFF, 0xF88F, 0x1E18, 0x8359};
    unit.store[0x028E] = {0x0071, 0};
    unit.store[0x2280] = sim::speedDialKeyWords("777");
    const RecognitionOutcome outcome = recognize(requestFor(0x4D10));
    ASSERT_EQ(outcome.code, kRecognized);
    const Keys read = reads(unit);
    for (std::uint16_t key : {0x0298, 0x0299, 0x00EF, 0x028E}) {
      EXPECT_EQ(has(read, key), has(c.settings, key)) << std::hex << key;
    }
    EXPECT_EQ(has(read, 0x2280), c.speedDial);
    EXPECT_EQ(has(read, 0x2282), c.speedDial);
    const auto& data = *outcome.record;
    EXPECT_EQ(data.deviceRecognized(), 0x4D10);
    EXPECT_EQ(data.deviceName(), "Helmet");
    EXPECT_EQ(data.bdAddress(), "00025B[2C9BD1]");
    EXPECT_EQ(data.lastSixBDAddress(), "2C9BD1");
    EXPECT_EQ(data.deviceVersionMajor(), c.major);
    EXPECT_EQ(data.speedDialAt(0), c.speedDial ? "777" : "");
    if (c.major == 3) {
      EXPECT_EQ(data.intercomVOX(), 1);
      EXPECT_EQ(data.edr(), 1);
      EXPECT_EQ(data.plc(), 0);
    } else {
      EXPECT_EQ(data.handsfreeVOX(), 1);
      EXPECT_EQ(data.plc(), 1);
      EXPECT_EQ(data.intercomVOX(), 0);
    }
    EXPECT_EQ(outcome.usbStatus, 0x4D10);
    EXPECT_EQ(outcome.status[0], "Device recognized successfully. Ready for FIRMWARE UPDATE");
    EXPECT_EQ(rig.bus.openHandles(), 0);
  }
}

TEST(UsbRecognition, AnFmBlockWithAStrangeMarkerIsWrittenAnewWithItsPresets) {
  sim::DeviceRig rig;
  sim::CsrUnit& unit = csrUnit(rig, 0x4D15, 2, 1);
  unit.store[0x029F] = sim::fmBlockWords(0x1234, 9870, 3, {8750, 9010}, 1, 4);
  const RecognitionOutcome outcome = recognize(requestFor(0x4D15));
  ASSERT_EQ(outcome.code, kRecognized);
  EXPECT_EQ(unit.store[0x029F], sim::fmBlockWords(0x56E9, 0, 0, {8750, 9010}, 0, 0));
  const auto& data = *outcome.record;
  EXPECT_EQ(data.fmRadioMagicCode(), 0x56E9);
  EXPECT_EQ(data.fmRadioCurrentFrequency(), 0);
  EXPECT_EQ(data.fmRadioPresetsAt(1), 9010);
  EXPECT_EQ(data.fmRadioRegion(), 0);
}

std::shared_ptr<device_data::ORVABluetoothDeviceData> backupOf(int model, int major, int minor);

// Units whose reads decide what is written into them or kept of them, and one read of each whose
// reply may miss its window.
struct MissedRead {
  const char* what;
  std::function<sim::CsrUnit&(sim::DeviceRig&)> unit;
  std::uint16_t key;
  std::uint16_t varid;   // of the read request whose reply misses its window
  bool beforeWriteBack;  // made before a restored backup is written into the unit
};

// A 4D10 on firmware 3.2 that still keeps the older version key (0x0293 holding 3.0): taken at
// its older version, its version key would be cleared.
sim::CsrUnit& olderVersionKeyUnit(sim::DeviceRig& rig) {
  sim::CsrUnit& unit = csrUnit(rig, 0x4D10, 3, 2);
  unit.store[0x0293] = {30, 0};
  unit.store[0x0298] = {1};
  unit.store[0x00EF] = {0xFEFF, 0xF88F, 0x1E18, 0x8359};
  return unit;
}

// A 4D35 above its power threshold: its power list is the second one (list 2, not list 6).
sim::CsrUnit& secondListUnit(sim::DeviceRig& rig) {
  return csrUnit(rig, 0x4D35, 2, 1, {0, 2, 0x5B, 0x2D, 0xD4, 0x9F});
}

// A 4D15 on firmware 2.0 with its settings word, speed dial and FM block.
sim::CsrUnit& fmUnit(sim::DeviceRig& rig) {
  sim::CsrUnit& unit = csrUnit(rig, 0x4D15, 2, 0);
  unit.store[0x028E] = {0x013F, 0};
  unit.store[0x2280] = sim::speedDialKeyWords("777");
  unit.store[0x2281] = sim::speedDialKeyWords("+4912");
  unit.store[0x2282] = sim::speedDialKeyWords("0123");
  unit.store[0x029F] = sim::fmBlockWords(0x66E9, 9870, 2, {8750, 9010}, 1, 4);
  return unit;
}

const MissedRead kMissedReads[] = {
    {"the version key's size", olderVersionKeyUnit, 0x02A4, 0x3006, true},
    {"the version key's value", olderVersionKeyUnit, 0x02A4, 0x7003, true},
    {"the address", secondListUnit, 0x0001, 0x3006, true},
    {"the product id", fmUnit, 0x02A3, 0x7003, true},
    {"the name", fmUnit, 0x0108, 0x3006, true},
    {"the settings word", fmUnit, 0x028E, 0x3006, false},
    {"the second speed-dial entry", fmUnit, 0x2281, 0x7003, false},
    {"the FM block", fmUnit, 0x029F, 0x7003, false},
};

// How a reply misses its window: it comes late (with the reply to the next request) or never;
// or only its first 16-byte packet comes in time, and the rest 40 ms later or never.
enum class Miss { kLate, kLost, kCutRestLate, kCutRestLost };

// The first `times` requests for `read` miss their window as `how` says.
void missReplies(sim::CsrUnit& unit, const MissedRead& read, int times, Miss how) {
  auto picked = [&read, left = times](const sim::BccmdRecord& r) mutable {
    return r.pduType == device_link::kBccmdGetReq && r.key() == read.key && r.varid == read.varid &&
           left-- > 0;
  };
  if (how == Miss::kLate || how == Miss::kLost) {
    unit.missesWindow = picked;
    unit.lateRepliesLost = how == Miss::kLost;
    return;
  }
  unit.chunkSize = 16;
  const auto rest = how == Miss::kCutRestLate ? std::optional<std::uint32_t>(40) : std::nullopt;
  unit.cutReply = [picked, rest](const sim::BccmdRecord& r) mutable {
    return picked(r) ? std::optional(sim::CsrUnit::Cut{16, rest}) : std::nullopt;
  };
}

// A recognition of a unit without faults: its outcome, the unit's store after it and the requests
// the unit received.
struct CleanRun {
  RecognitionOutcome outcome;
  std::map<std::uint16_t, std::vector<std::uint16_t>> store;
  std::vector<sim::BccmdRecord> requests;
};

CleanRun cleanRun(const MissedRead& unitOf) {
  sim::DeviceRig rig;
  sim::CsrUnit& unit = unitOf.unit(rig);
  RecognitionOutcome outcome = recognize(requestFor(unit.store[0x02A3][0]));
  return CleanRun{std::move(outcome), unit.store, unit.requests()};
}

// Recognizes `unit`, which plays a fault, and expects the clean run's outcome, record and store.
void expectCleanRun(sim::DeviceRig& rig, sim::CsrUnit& unit, const CleanRun& clean) {
  const RecognitionOutcome outcome = recognize(requestFor(unit.store[0x02A3][0]));
  EXPECT_EQ(outcome.code, kRecognized);
  EXPECT_EQ(outcome.status, clean.outcome.status);
  EXPECT_EQ(outcome.record, clean.outcome.record);
  EXPECT_EQ(unit.store, clean.store);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

// A reply that is only late, or of which only the first packet came in time, is never data: the
// read is asked again, and the unit is recognized exactly as in a clean run, with the same record
// and the same words written into it.
TEST(UsbRecognition, AReadWhoseReplyWasLateIsAskedAgainAndEndsAsACleanRun) {
  for (const MissedRead& read : kMissedReads) {
    const CleanRun clean = cleanRun(read);
    ASSERT_EQ(clean.outcome.code, kRecognized) << read.what;
    for (const Miss how : {Miss::kLate, Miss::kLost, Miss::kCutRestLate, Miss::kCutRestLost}) {
      SCOPED_TRACE(testing::Message() << read.what << ", miss " << static_cast<int>(how));
      sim::DeviceRig rig;
      sim::CsrUnit& unit = read.unit(rig);
      missReplies(unit, read, 1, how);
      expectCleanRun(rig, unit, clean);
    }
  }
  // What the clean runs hold, so that the table cannot pass on defaults.
  sim::DeviceRig rig;
  sim::CsrUnit& unit = olderVersionKeyUnit(rig);
  EXPECT_EQ(recognize(requestFor(0x4D10)).record->deviceVersionMinor(), 2);
  EXPECT_EQ(unit.store[0x02A4], (std::vector<std::uint16_t>{32, 0}));
  sim::DeviceRig second;
  secondListUnit(second);
  recognize(requestFor(0x4D35));
  EXPECT_EQ(second.csrDevices.front().unit.store[0x0031].size(), 15u);  // list 2
}

// A read whose reply misses its window twice comes from a unit that has stopped: the recognition
// fails as not answering, keeps nothing, writes nothing into the unit (neither what the read would
// decide nor a restored backup), and asks it nothing more.
TEST(UsbRecognition, AReadMissedTwiceEndsTheRecognitionWithNothingWrittenOrKept) {
  for (const MissedRead& read : kMissedReads) {
    SCOPED_TRACE(read.what);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = read.unit(rig);
    const auto store = unit.store;
    missReplies(unit, read, 2, Miss::kLost);
    RecognitionRequest request = requestFor(unit.store[0x02A3][0]);
    if (read.beforeWriteBack) request.backup = backupOf(unit.store[0x02A3][0], 2, 0);
    const RecognitionOutcome outcome = recognize(request);
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_EQ(outcome.status[0], "The device does not respond. Reconnect it and try again");
    EXPECT_FALSE(outcome.record);
    EXPECT_FALSE(outcome.usbStatus);
    EXPECT_THAT(writes(unit), IsEmpty());
    EXPECT_EQ(unit.store, store);
    const auto requests = unit.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().key(), read.key);
    EXPECT_EQ(requests[requests.size() - 2].key(), read.key);
    EXPECT_EQ(rig.bus.openHandles(), 0);
  }
}

// A unit busy for a moment (writing its store) at any read of its recognition, for up to the
// link's wait for an owed reply, costs time and nothing else: the recognition ends as the clean
// run, with the same record and the same words written. A unit busy at every request has stopped
// answering: the recognition fails as not answering, and nothing is written into it.
TEST(UsbRecognition, AUnitBusyOnceAtAnyReadEndsAsACleanRun) {
  for (const MissedRead& unitOf : {kMissedReads[0], kMissedReads[3]}) {  // a 4D10, a 4D15
    const CleanRun clean = cleanRun(unitOf);
    ASSERT_EQ(clean.outcome.code, kRecognized);
    int reads = 0;
    for (std::size_t at = 0; at < clean.requests.size(); ++at) {
      if (clean.requests[at].pduType != device_link::kBccmdGetReq) continue;
      ++reads;
      for (const std::uint32_t busy : {25u, 100u, device_link::kBccmdOwedReplyWaitMs}) {
        SCOPED_TRACE(testing::Message() << unitOf.what << ", request " << at << ", " << busy);
        sim::DeviceRig rig;
        sim::CsrUnit& unit = unitOf.unit(rig);
        unit.chunkSize = 16;
        unit.busyMs = [at, busy, n = std::size_t{0}](const sim::BccmdRecord&) mutable {
          return n++ == at ? busy : 0u;
        };
        expectCleanRun(rig, unit, clean);
      }
    }
    EXPECT_GT(reads, 10);

    sim::DeviceRig rig;
    sim::CsrUnit& unit = unitOf.unit(rig);
    const auto store = unit.store;
    unit.busyMs = [](const sim::BccmdRecord&) { return 25u; };
    const RecognitionOutcome outcome = recognize(requestFor(unit.store[0x02A3][0]));
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_EQ(outcome.status[0], "The device does not respond. Reconnect it and try again");
    EXPECT_FALSE(outcome.record);
    EXPECT_THAT(writes(unit), IsEmpty());
    EXPECT_EQ(unit.store, store);
  }
}

// A 4D10 whose older version key holds 2.5 (and its version key 2.2) has its version key cleared
// and is recorded at 2.5. A clear whose reply missed its window is read back: the unit cleared
// the key, so it is recorded at 2.5; a refused clear keeps 2.2; a unit that leaves the key's read
// unanswered is not recognized.
TEST(UsbRecognition, TheVersionKeysClearIsReadBackWhenItsReplyMissed) {
  const auto isWrite = [](const sim::BccmdRecord& r) { return r.pduType == 2; };
  const struct {
    const char* name;
    std::function<void(sim::CsrUnit&)> play;
    int minor;  // recorded as 2.minor; 0: not recognized
  } cases[] = {
      {"clean", [](sim::CsrUnit&) {}, 5},
      {"reply late",
       [&](sim::CsrUnit& u) {
         u.busyMs = [&](const sim::BccmdRecord& r) { return isWrite(r) ? 100u : 0u; };
       },
       5},
      {"reply lost",
       [&](sim::CsrUnit& u) {
         u.missesWindow = isWrite;
         u.lateRepliesLost = true;
       },
       5},
      {"refused", [](sim::CsrUnit& u) { u.refusedKeys = {0x02A4}; }, 2},
      {"read back unanswered",
       [&](sim::CsrUnit& u) {
         u.missesWindow = [&, stopped = false](const sim::BccmdRecord& r) mutable {
           return stopped = stopped || isWrite(r);
         };
         u.lateRepliesLost = true;
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x4D10, 2, 2);
    unit.store[0x0293] = {25, 0};
    unit.chunkSize = 16;
    c.play(unit);
    const RecognitionOutcome outcome = recognize(requestFor(0x4D10));
    if (c.minor == 0) {
      EXPECT_EQ(outcome.code, kFailed);
      EXPECT_FALSE(outcome.record);
      continue;
    }
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_EQ(outcome.record->deviceVersionMajor(), 2);
    EXPECT_EQ(outcome.record->deviceVersionMinor(), c.minor);
    EXPECT_EQ(unit.store[0x02A4], (c.minor == 5 ? std::vector<std::uint16_t>{0, 0}
                                                : std::vector<std::uint16_t>{22, 0}));
  }
}

// A unit that stops answering at any request of its recognition is never recognized once a read
// came after the stop, whatever defaults those reads would have left.
TEST(UsbRecognition, AUnitThatStopsBeforeAReadIsNeverRecognized) {
  for (const MissedRead& unitOf : {kMissedReads[0], kMissedReads[2], kMissedReads[3]}) {
    std::vector<sim::BccmdRecord> clean;
    {
      sim::DeviceRig rig;
      sim::CsrUnit& unit = unitOf.unit(rig);
      ASSERT_EQ(recognize(requestFor(unit.store[0x02A3][0])).code, kRecognized);
      clean = unit.requests();
    }
    for (std::size_t stop = 0; stop < clean.size(); ++stop) {
      SCOPED_TRACE(testing::Message() << unitOf.what << ", stopped at request " << stop);
      sim::DeviceRig rig;
      sim::CsrUnit& unit = unitOf.unit(rig);
      unit.missesWindow = [stop, n = std::size_t{0}](const sim::BccmdRecord&) mutable {
        return n++ >= stop;
      };
      unit.lateRepliesLost = true;
      const RecognitionOutcome outcome = recognize(requestFor(unit.store[0x02A3][0]));
      const bool readAfterStop =
          std::any_of(clean.begin() + static_cast<std::ptrdiff_t>(stop), clean.end(),
                      [](const sim::BccmdRecord& r) { return r.pduType == 0; });
      if (readAfterStop) {
        EXPECT_EQ(outcome.code, kFailed);
        EXPECT_FALSE(outcome.record);
      }
    }
  }
}

TEST(UsbRecognition, GainAndTimeoutMappings) {
  const struct {
    std::optional<std::uint16_t> gain;
    std::optional<std::uint16_t> timeout;
    int expectedGain;
    int expectedTimeout;
  } cases[] = {
      {13, 45000, 12, 45}, {14, 2000, 15, 5},  {16, 3000, 15, 3},
      {17, 60999, 17, 60}, {{}, 61000, 15, 5}, {{}, {}, 15, 5},
  };
  for (const auto& c : cases) {
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x5210, 1, 0);
    if (c.gain) unit.store[0x02AC] = {*c.gain};
    if (c.timeout) unit.store[0x02AA] = {*c.timeout};
    const RecognitionOutcome outcome = recognize(requestFor(0x5210));
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_EQ(outcome.record->radioTransmitGain(), c.expectedGain);
    EXPECT_EQ(outcome.record->audioChannelTimeout(), c.expectedTimeout);
  }
}

TEST(UsbRecognition, TheTwoInterfaceUnitCombinesItsAddressesOrIsNotTaken) {
  for (bool sameUnit : {true, false}) {
    SCOPED_TRACE(sameUnit);
    sim::DeviceRig rig;
    csrUnit(rig, 0x5310, 1, 0);
    sim::CsrUnit& second = csrUnit(rig, 0x5310, 1, 0, {0, 2, 0x5B, 0x11, 0x22, 0x33});
    if (!sameUnit) sim::setCsrIdentity(second, 0x5310, 1, 1, "Helmet", kAddress);
    const RecognitionOutcome outcome = recognize(requestFor(0x5310));
    if (sameUnit) {
      ASSERT_EQ(outcome.code, kRecognized);
      EXPECT_EQ(outcome.record->bdAddress(), "00025B[2C9BD1] _ 00025B[112233]");
      EXPECT_EQ(outcome.usbStatus, 0x5310);
      EXPECT_FALSE(outcome.tabs);
    } else {
      EXPECT_EQ(outcome.code, kOtherModel);
      EXPECT_FALSE(outcome.goOn);
      EXPECT_EQ(outcome.recognized, false);
      EXPECT_FALSE(outcome.record);
      EXPECT_EQ(outcome.deviceTarget.value_or(0x5310), 0x5310);
    }
  }
}

// A second interface that answers none of the reads of its model is not another unit: the unit
// does not answer, though its first interface did.
TEST(UsbRecognition, ATwoInterfaceUnitWhoseSecondInterfaceIsSilentDoesNotAnswer) {
  sim::DeviceRig rig;
  csrUnit(rig, 0x5310, 1, 0);
  csrUnit(rig, 0x5310, 1, 0).noReply = true;
  const RecognitionOutcome outcome = recognize(requestFor(0x5310));
  EXPECT_EQ(outcome.code, kFailed);
  EXPECT_EQ(outcome.status[0], "The device does not respond. Reconnect it and try again");
  EXPECT_FALSE(outcome.record);
  EXPECT_FALSE(outcome.usbStatus);
  EXPECT_EQ(rig.bus.openHandles(), 0);
}

TEST(UsbRecognition, AnotherModelGetsNothingWrittenAndNothingKept) {
  sim::DeviceRig rig;
  sim::CsrUnit& unit = csrUnit(rig, 0x4D20, 4, 3, {0, 2, 0x5B, 0xFF, 0xFF, 0xFF});
  RecognitionRequest request = requestFor(0x4D10);
  auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
  backup->setDeviceRecognized(0x4D10);
  request.backup = backup;
  const RecognitionOutcome outcome = recognize(request);
  EXPECT_EQ(outcome.code, kOtherModel);
  EXPECT_THAT(writes(unit), IsEmpty());
  EXPECT_FALSE(outcome.record);
  EXPECT_FALSE(outcome.recognized);
  EXPECT_FALSE(outcome.usbStatus);
  EXPECT_FALSE(outcome.tabs);
}

TEST(UsbRecognition, UnitsInFirmwareManagementModeAndUnitsThatCannotBeOpened) {
  {
    sim::DeviceRig rig;
    rig.addCsrUnit(0xCD10);
    const RecognitionOutcome outcome = recognize(requestFor(0x4D10));
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.deviceTarget, 0x4D10);
    EXPECT_EQ(outcome.usbStatus, 0xCD10);
    EXPECT_EQ(outcome.record->deviceRecognized(), 0x4D10);
    EXPECT_EQ(outcome.record->deviceVersionMajor(), 0);
    EXPECT_EQ(outcome.status[0], "Firmware management mode. Ready for FIRMWARE UPDATE");
    EXPECT_FALSE(outcome.isFirst);  // the probe found it
  }
  {
    sim::DeviceRig rig;
    rig.addCsrUnit(0x4D10).device.claimErrorAll = sim::UsbError::Busy;
    RecognitionRequest request = requestFor(0x4D10);
    request.isFirst = false;
    const RecognitionOutcome outcome = recognize(request);
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.status[0], "Cannot open USB [-3]");
  }
  {
    sim::DeviceRig rig;
    csrUnit(rig, 0x3020, 1, 0);
    const RecognitionOutcome outcome = recognize(requestFor(0x3020));
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_EQ(outcome.status[0], "Check your SD Card [1000]");
    EXPECT_EQ(outcome.usbStatus, 0);
  }
}

TEST(UsbRecognition, AUnitTheProbeDoesNotKnowIsStillRecognizedAndTheProbeIsNotRepeated) {
  sim::DeviceRig rig;
  csrUnit(rig, 0x6000, 1, 0);
  const RecognitionOutcome outcome = recognize(requestFor(0x6000));
  ASSERT_EQ(outcome.code, kRecognized);
  EXPECT_FALSE(outcome.isFirst);
  EXPECT_EQ(outcome.record->deviceRecognized(), 0x6000);
}

// ---- Power table ----------------------------------------------------------------------------

TEST(PowerTable, ThresholdsAndRanges) {
  EXPECT_FALSE(changePSKeyPowerTableWith(0x4D10, "2C9BD1"));
  EXPECT_TRUE(changePSKeyPowerTableWith(0x4D10, "2C9BD2"));
  EXPECT_TRUE(changePSKeyPowerTableWith(0x6120, "358e09"));
  EXPECT_FALSE(changePSKeyPowerTableWith(0x5010, "FFFFFF"));
  EXPECT_FALSE(changePSKeyPowerTableWith(0x4D10, "zz"));
  for (const char* end : {"2E9057", "2E90BA", "333D55", "334B7D"}) {
    EXPECT_TRUE(addPSKeyTOVASKForGlimmarchPellowynWith(0x4210, end)) << end;
    EXPECT_FALSE(addPSKeyTOVASKForGlimmarchPellowynWith(0x4310, end)) << end;
  }
  EXPECT_FALSE(addPSKeyTOVASKForGlimmarchPellowynWith(0x4210, "2E9056"));
  EXPECT_FALSE(addPSKeyTOVASKForGlimmarchPellowynWith(0x4210, "334B7E"));
}

TEST(PowerTable, WrittenByTheUnitsModelAboveItsThresholdAndNeverStopsARecognition) {
  const struct {
    const char* what;
    std::uint16_t pid;
    std::array<std::uint8_t, 6> address;
    bool refuse;
    Keys written;
  } cases[] = {
      {"at the threshold", 0x4D10, {0, 2, 0x5B, 0x2C, 0x9B, 0xD1}, false, {}},
      {"above it",
       0x4D10,
       {0, 2, 0x5B, 0x2C, 0x9B, 0xD2},
       false,
       {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242}},
      {"group 1", 0x4D15, {0, 2, 0x5B, 0x2E, 0, 0}, false, {0x0017, 0x0021, 0x0031}},
      {"refused",
       0x4D10,
       {0, 2, 0x5B, 0x2C, 0x9B, 0xD2},
       true,
       {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242}},
      {"second list at or below", 0x4D35, {0, 2, 0x5B, 0x2D, 0xD4, 0x9E}, false, {0x0031}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, c.pid, 2, 1, c.address);
    unit.refuseWrites = c.refuse;
    const RecognitionOutcome outcome = recognize(requestFor(c.pid));
    EXPECT_EQ(outcome.code, kRecognized);
    EXPECT_EQ(writes(unit), c.written);
  }
  sim::DeviceRig rig;
  sim::CsrUnit& unit = csrUnit(rig, 0x4D10, 2, 1, {0, 2, 0x5B, 0x2C, 0x9B, 0xD2});
  recognize(requestFor(0x4D10));
  EXPECT_EQ(unit.store[0x0031].size(), 30u);
  EXPECT_EQ(unit.store[0x0031][4], 0xFC00);
}

// ---- Write-back of a restored backup ----------------------------------------------------------

std::shared_ptr<device_data::ORVABluetoothDeviceData> backupOf(int model, int major, int minor) {
  auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
  backup->initializeObjectWithDevice(model, major, minor);
  backup->setDeviceRecognized(model);
  backup->setDeviceVersionMajorMinor(major, minor);
  backup->setIntercomVOX(1);
  backup->setPlc(1);
  backup->setAudioChannelTimeout(30);
  backup->setFmRadioMagicCode(0x56E9);
  backup->setFmRadioCurrentFrequency(9870);
  return backup;
}

TEST(UsbWriteBack, WritesTheKeysOfTheBackupsFirmwareBeforeTheReads) {
  const struct {
    const char* what;
    int model;
    int major;
    Keys written;
  } cases[] = {
      {"before 4.0", 0x4D10, 3, {0x0298, 0x0299}},
      {"from 4.0", 0x4D10, 4, {0x028E}},
      {"with the FM block", 0x5040, 3, {0x0298, 0x0299, 0x029F}},
      {"gain and timeout", 0x5210, 1, {0x02AC, 0x02AA}},
      {"nothing for the camera", 0x3010, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, static_cast<std::uint16_t>(c.model), c.major, 2);
    RecognitionRequest request = requestFor(c.model, 6);
    request.backup = backupOf(c.model, c.major, 2);
    const RecognitionOutcome outcome = recognize(request);
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_EQ(writes(unit), c.written);
    if (has(c.written, 0x028E)) {
      const auto word = static_cast<std::uint16_t>(device_data::getSettings40(*request.backup));
      EXPECT_EQ(unit.store[0x028E], (std::vector<std::uint16_t>{word, 0}));
      EXPECT_EQ(outcome.record->intercomVOX(), 1);  // read back after the write
    }
    if (has(c.written, 0x02AA)) {
      EXPECT_EQ(unit.store[0x02AA], std::vector<std::uint16_t>{30000});
      EXPECT_EQ(outcome.record->audioChannelTimeout(), 30);
    }
  }
}

// A write the unit refuses, or refuses with its reply lost, stops the write-back there. Only a
// write whose reply missed is read back.
TEST(UsbWriteBack, ARefusedKeyStopsTheWriteBackAndNamesTheSetting) {
  const struct {
    std::function<void(sim::CsrUnit&)> fail;
    std::size_t readsBack;
  } failures[] = {
      {[](sim::CsrUnit& unit) { unit.refusedKeys = {0x0298}; }, 0},
      {[](sim::CsrUnit& unit) { unit.missWrite(0x0298, sim::MissedWrite::kRefusedAndLost); }, 1},
  };
  for (const auto& [fail, readsBack] : failures) {
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x4D10, 3, 2);
    fail(unit);
    RecognitionRequest request = requestFor(0x4D10, 6);
    request.backup = backupOf(0x4D10, 3, 2);
    const RecognitionOutcome outcome = recognize(request);
    EXPECT_EQ(outcome.code, kFailed);
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(writes(unit), Keys{0x0298});
    EXPECT_EQ(outcome.status[0], "Cannot restore VOX Intercom");
    EXPECT_EQ(outcome.status[12], "Cannot restore Interkom VOX");
    EXPECT_EQ(outcome.usbStatus, 0);
    const Keys read = reads(unit);
    EXPECT_EQ(static_cast<std::size_t>(std::count(read.begin(), read.end(), 0x0298)), readsBack);
    EXPECT_EQ(rig.bus.openHandles(), 0);
  }
}

// A write of the restore whose reply missed its window is read back, never sent again: a unit
// busy for a moment at any write takes it and is recognized with the backup written; a write
// refused with its reply lost cannot be restored; a unit that stops at a write does not respond.
TEST(UsbWriteBack, AWriteWhoseReplyMissedIsReadBack) {
  RecognitionRequest request = requestFor(0x5040, 6);
  request.backup = backupOf(0x5040, 3, 2);
  const Keys keys = {0x0298, 0x0299, 0x029F};
  const char* const names[] = {"VOX Intercom", "VOX Phone", "FM Radio Setting"};
  std::map<std::uint16_t, std::vector<std::uint16_t>> restored;
  {
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x5040, 3, 2);
    ASSERT_EQ(recognize(request).code, kRecognized);
    ASSERT_EQ(writes(unit), keys);
    restored = unit.store;
  }
  for (std::size_t at = 0; at < keys.size(); ++at) {
    for (const sim::MissedWrite how : sim::kMissedWrites) {
      SCOPED_TRACE(testing::Message() << "write " << at << ", case " << static_cast<int>(how));
      sim::DeviceRig rig;
      sim::CsrUnit& unit = csrUnit(rig, 0x5040, 3, 2);
      unit.missWrite(keys[at], how);
      const RecognitionOutcome outcome = recognize(request);
      if (how == sim::MissedWrite::kLate) {
        EXPECT_EQ(outcome.code, kRecognized);
        EXPECT_FALSE(outcome.warning);
        EXPECT_EQ(writes(unit), keys);
        EXPECT_EQ(unit.store, restored);
        continue;
      }
      EXPECT_EQ(outcome.code, kFailed);
      EXPECT_FALSE(outcome.record);
      EXPECT_EQ(writes(unit), Keys(keys.begin(), keys.begin() + static_cast<long>(at + 1)));
      EXPECT_EQ(outcome.status[0],
                how == sim::MissedWrite::kStopped
                    ? std::string("The device does not respond. Reconnect it and try again")
                    : std::string("Cannot restore ") + names[at]);
    }
  }
}

// A value the restore leaves out (an older backup's value the settings pages would not give)
// passes over the key that takes it: the other keys go in, the unit is recognized and read, and the
// status names the key's setting.
TEST(UsbWriteBack, AValueLeftOutPassesOverItsKeyOnly) {
  using device_data::ArchivedSetting;
  const struct {
    const char* what;
    int model;
    int major;
    device_data::SettingValue leftOut;
    Keys written;
    const char* status;
  } cases[] = {
      {"the gain",
       0x5210,
       1,
       {ArchivedSetting::kRadioTransmitGain},
       {0x02AA},
       "Cannot restore Radio Transmit Gain"},
      {"the phone VOX",
       0x4D10,
       3,
       {ArchivedSetting::kHandsfreeVOX},
       {0x0298},
       "Cannot restore VOX Phone"},
      {"a preset",
       0x4D15,
       2,
       {ArchivedSetting::kFmPresets, 2},
       {0x028E},
       "Cannot restore FM Radio Setting"},
      {"a settings word field",
       0x4D15,
       2,
       {ArchivedSetting::kPlc},
       {0x029F},
       "Cannot restore Device Setting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, static_cast<std::uint16_t>(c.model), c.major, 2);
    RecognitionRequest request = requestFor(c.model, 6);
    auto backup = backupOf(c.model, c.major, 2);
    backup->setValuesNotToRestore({c.leftOut});
    request.backup = backup;
    const RecognitionOutcome outcome = recognize(request);
    ASSERT_EQ(outcome.code, kRecognized);
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(writes(unit), c.written);
    EXPECT_TRUE(outcome.record);
    EXPECT_EQ(outcome.usbStatus, c.model);
    EXPECT_THAT(outcome.status[0], ::testing::EndsWith(std::string(". ") + c.status));
    EXPECT_EQ(rig.bus.openHandles(), 0);
  }
}

// The unit keeps the timeout in milliseconds in one word: whatever the backup holds, the unit gets
// a timeout the settings offer, never a wrapped one.
TEST(UsbWriteBack, TheTimeoutNeverWrapsInItsWord) {
  const struct {
    int seconds;
    std::uint16_t written;
  } cases[] = {{45, 45000}, {60, 60000}, {66, 60000}, {3'000'000, 60000}, {0, 3000}, {-5, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x5210, 1, 2);
    RecognitionRequest request = requestFor(0x5210, 6);
    auto backup = backupOf(0x5210, 1, 2);
    backup->setAudioChannelTimeout(c.seconds);
    request.backup = backup;
    ASSERT_EQ(recognize(request).code, kRecognized);
    EXPECT_EQ(unit.store[0x02AA], std::vector<std::uint16_t>{c.written});
  }
}

// A backup of another model is never written: over USB as over HID the unit is recognized with its
// own settings and the status says the backup was not its own. Models that count as one take it.
TEST(UsbWriteBack, ABackupOfAnotherModelWritesNothing) {
  const struct {
    const char* what;
    int backupModel;
    bool written;
  } cases[] = {
      {"another model", 0x3310, false},
      {"a model that counts as the same", 0x4D45, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::DeviceRig rig;
    sim::CsrUnit& unit = csrUnit(rig, 0x4D15, 2, 2);
    unit.store[0x028E] = {0x0001, 0};
    unit.store[0x029F] = sim::fmBlockWords(0x56E9, 9870, 2, {8750, 9010}, 1, 4);
    const auto storeBefore = unit.store;
    RecognitionRequest request = requestFor(0x4D15, 6);
    auto backup = backupOf(0x4D15, 2, 2);
    backup->setDeviceRecognized(c.backupModel);
    backup->setFmRadioRegion(1);
    backup->setFmRadioPresetsAt(0, 10110);
    request.backup = backup;
    const RecognitionOutcome outcome = recognize(request);
    ASSERT_EQ(outcome.code, kRecognized);
    if (c.written) {
      EXPECT_EQ(writes(unit), (Keys{0x028E, 0x029F}));
      EXPECT_EQ(outcome.record->fmRadioPresetsAt(0), 10110);
      EXPECT_FALSE(outcome.warning);
      continue;
    }
    EXPECT_THAT(writes(unit), IsEmpty());
    EXPECT_EQ(unit.store, storeBefore);
    EXPECT_EQ(outcome.record->fmRadioPresetsAt(0), 8750);  // the unit's own
    EXPECT_TRUE(outcome.warning);
    EXPECT_EQ(outcome.status[0],
              "Device recognized successfully. Ready for FIRMWARE UPDATE. Not the recognized "
              "device");
  }
}

}  // namespace
}  // namespace recognition
