// A command reply that comes after its wait ran out: on the same open, across a close of any
// length, and lost across the close as the system loses it. The unit answers in order on one pipe,
// so a late reply taken for the next request's would shift every reply after it; each request must
// get its own reply, and a clean unit must pay nothing for the rule.
#include "device_link/hid_transport.h"
#include "device_link/operation_deadline.h"
#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace device_link;
using sim::HidUnit;
using ::testing::ElementsAre;

constexpr std::uint64_t kOperationMs = 120'000;
constexpr std::uint8_t kLateKey = 0x10;

// Each key holds one word that names it: key 0x11 holds 0x1111.
int wordOfKey(std::uint8_t key) {
  return key * 0x101;
}

void giveEveryKeyItsWord(HidUnit& unit) {
  for (std::uint8_t key = 0x10; key < 0x20; ++key) {
    unit.setKey(key, {static_cast<std::uint16_t>(wordOfKey(key))});
  }
}

HidRequest keyRead(std::uint8_t key) {
  return HidRequest{1, 0x03, key, 1};
}

HidRequest keyWrite(std::uint8_t key, std::uint16_t word) {
  return HidRequest{1,
                    0x04,
                    key,
                    1,
                    static_cast<std::uint8_t>(word >> 8),
                    static_cast<std::uint8_t>(word & 0xFF)};
}

// The word a key read returned, -1 for a read that failed.
int wordRead(int slot, std::uint8_t key) {
  HidReply reply{};
  if (DeviceHidCommand(slot, keyRead(key), reply) != 1) return -1;
  return reply[5] << 8 | reply[6];
}

class HidLateReply : public ::testing::Test {
 protected:
  HidLateReply() : unit(rig.hid.addUnit(0x3310)) {
    giveEveryKeyItsWord(unit);
    open();
  }
  ~HidLateReply() override { EXPECT_TRUE(rig.hid.misuse().empty()); }

  void open() {
    int pid = 0;
    std::string message;
    ASSERT_EQ(DeviceHidOpen(pid, message), 0);
  }

  // The unit is closed, and opened again `closedMs` later.
  void reopen(std::uint64_t closedMs) {
    DeviceHidCloseAll();
    rig.timing.advance(closedMs);
    open();
  }

  // One operation reading `keys` in slot `slot`: the words read, whether it ended, its cost.
  struct Reads {
    std::vector<int> words;
    bool over = false;
    std::uint64_t costMs = 0;
  };
  Reads readKeys(std::initializer_list<std::uint8_t> keys, int slot = 0) {
    const OperationDeadline operation(kOperationMs);
    const std::uint64_t start = rig.timing.nowMs();
    Reads reads;
    for (std::uint8_t key : keys) reads.words.push_back(wordRead(slot, key));
    reads.over = operation.over();
    reads.costMs = rig.timing.nowMs() - start;
    return reads;
  }

  // The read of kLateKey is answered `lateMs` after its ask (kNoAnswer: never): its operation
  // ends when the wait runs out, kHidReplyTimeoutMs after the ask.
  void readLate(std::uint64_t lateMs) {
    unit.answerCommandsLate([](auto request) { return request[2] == kLateKey; }, {lateMs});
    const Reads failed = readKeys({kLateKey});
    EXPECT_THAT(failed.words, ElementsAre(-1));
    EXPECT_TRUE(failed.over);
  }

  sim::HidRig rig;
  HidUnit& unit;
};

struct LateCase {
  const char* name;
  std::uint64_t lateMs;                   // the reply after its ask (kNoAnswer: never)
  std::uint64_t beforeCloseMs;            // from the failure to the close
  std::optional<std::uint64_t> closedMs;  // closed this long and opened again; none: same open
  bool systemDrops;  // what the unit sent is lost across the close, as the system loses it
  bool goneBefore;   // the late reply is gone before the next operation starts
};

void PrintTo(const LateCase& c, std::ostream* out) {
  *out << c.name;
}

class HidLateReplyCase : public HidLateReply, public ::testing::WithParamInterface<LateCase> {};

// After the late reply, the next operation and the one after it (the unit closed and opened again
// between them) read every key's own word. The quiet time is paid once: where the late reply was
// gone before the next operation, that operation costs a clean one plus kHidReplyQuietMs, and the
// one after it costs exactly a clean one.
TEST_P(HidLateReplyCase, TheReadsAfterItGetTheirOwnWords) {
  const LateCase& c = GetParam();
  const Reads clean = readKeys({0x14, 0x15, 0x16});
  ASSERT_THAT(clean.words, ElementsAre(0x1414, 0x1515, 0x1616));
  unit.setRepliesLostWhileClosed(c.systemDrops);

  readLate(c.lateMs);
  rig.timing.advance(c.beforeCloseMs);
  if (c.closedMs) reopen(*c.closedMs);
  const Reads next = readKeys({0x11, 0x12, 0x13});
  EXPECT_THAT(next.words, ElementsAre(0x1111, 0x1212, 0x1313));
  EXPECT_FALSE(next.over);
  if (c.goneBefore) {
    EXPECT_EQ(next.costMs, clean.costMs + kHidReplyQuietMs);
  }

  reopen(0);
  const Reads after = readKeys({0x14, 0x15, 0x16});
  EXPECT_THAT(after.words, ElementsAre(0x1414, 0x1515, 0x1616));
  EXPECT_FALSE(after.over);
  EXPECT_EQ(after.costMs, clean.costMs);
  EXPECT_THAT(unit.commandsReceived(), ::testing::Each(0x03));  // nothing sent twice or added
  EXPECT_EQ(unit.commandsReceived().size(), 10u);
}

constexpr std::uint64_t kMinute = 60'000;

INSTANTIATE_TEST_SUITE_P(
    Cases, HidLateReplyCase,
    ::testing::Values(
        LateCase{"TwelveSecondsLate_ReopenedFiveSecondsLater", 12'000, 0, 5'000, false, true},
        LateCase{"TwelveSecondsLate_ReopenedAMinuteLater", 12'000, 0, kMinute, false, true},
        LateCase{"TwelveSecondsLate_ReopenedTenMinutesLater", 12'000, 0, 10 * kMinute, false, true},
        LateCase{"TwelveSecondsLate_ClosedFiveSecondsAfterItCame", 12'000, 7'000, 1'000, false,
                 true},
        // The unit is still at work when the retry starts: the reply comes during the retry's
        // first wait, after the new handle is open, so the system hands it over too.
        LateCase{"ThirtySecondsLate_RetriedFifteenSecondsAfterTheFailure", 30'000, 0, 15'000, false,
                 false},
        LateCase{"ThirtySecondsLate_RetriedFifteenSecondsAfterTheFailure_SystemDrops", 30'000, 0,
                 15'000, true, false},
        LateCase{"FourteenSecondsLate_NextOperationAtOnceOnTheSameOpen", 14'000, 0, std::nullopt,
                 false, false},
        // Controls: the reply never comes, on the same open or lost across a close as the system
        // loses it; the next operation reads right at once, for the quiet time and nothing more.
        LateCase{"Control_LostOnTheSameOpen", HidUnit::kNoAnswer, 0, std::nullopt, false, true},
        LateCase{"Control_TwelveSecondsLate_LostAcrossTheClose_SystemDrops", 12'000, 0, 5'000, true,
                 true},
        LateCase{"Control_TwelveSecondsLate_CameBeforeTheClose_SystemDrops", 12'000, 7'000, 1'000,
                 true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The split form the update paths use: a write sent now and its status read next. After a late
// reply and a reopen, the status read is the write's own, refused or taken, and the reads after
// it get their own words.
TEST_F(HidLateReply, AWriteStatusReadAfterALateReplyIsTheWritesOwn) {
  const struct {
    const char* name;
    std::uint8_t key;
    bool refused;
  } cases[] = {{"refused", 0x1A, true}, {"taken", 0x1B, false}};
  unit.refuseKeyWrites(0x1A);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    readLate(12'000);
    reopen(5'000);
    const OperationDeadline operation(kOperationMs);
    EXPECT_EQ(DeviceHidWrite(0, keyWrite(c.key, 0xBEEF)), 1);
    EXPECT_EQ(DeviceHidReadStatus(0), c.refused ? 0 : 1);
    const auto word = static_cast<std::uint16_t>(c.refused ? wordOfKey(c.key) : 0xBEEF);
    EXPECT_EQ(unit.key(c.key), std::vector<std::uint16_t>{word});
    EXPECT_EQ(wordRead(0, 0x11), 0x1111);
    EXPECT_EQ(wordRead(0, 0x12), 0x1212);
    EXPECT_FALSE(operation.over());
  }
}

// A clean unit: every exchange sends its request and reads one reply, and costs the unit's reply
// time alone, the split form included; so does a unit once a reply stood alone after a late one.
TEST_F(HidLateReply, ACleanUnitPaysNothing) {
  const auto exchanges = [&] {
    unit.clearTranscript();
    const std::uint64_t start = rig.timing.nowMs();
    EXPECT_EQ(wordRead(0, 0x11), 0x1111);
    EXPECT_EQ(DeviceHidWrite(0, keyWrite(0x1C, 0x0102)), 1);
    EXPECT_EQ(DeviceHidReadStatus(0), 1);
    EXPECT_EQ(wordRead(0, 0x12), 0x1212);
    EXPECT_THAT(unit.commandsReceived(), ElementsAre(0x03, 0x04, 0x03));
    EXPECT_EQ(unit.readsServed(), 3u);
    EXPECT_EQ(rig.timing.nowMs() - start, 3u);  // 1 ms a reply
  };
  {
    SCOPED_TRACE("clean");
    exchanges();
  }
  readLate(12'000);
  reopen(5'000);
  EXPECT_EQ(wordRead(0, 0x13), 0x1313);
  {
    SCOPED_TRACE("after a reply stood alone");
    exchanges();
  }
}

// Each module of a two-module unit keeps its own mark, across a close too: the module whose reply
// was late confirms its next reply, the other pays nothing.
TEST(HidLateReplyTwoModules, EachModuleKeepsItsOwnMark) {
  sim::HidRig rig;
  std::array<HidUnit*, 2> modules{&rig.hid.addUnit(0x4310), &rig.hid.addUnit(0x4310)};
  for (HidUnit* module : modules) giveEveryKeyItsWord(*module);
  const auto openPair = [] {
    std::array<int, 2> pids{};
    std::string message;
    ASSERT_EQ(DeviceHidOpenProductPair(std::array<std::uint16_t, 1>{0x4310}, pids, message), 0);
  };
  openPair();
  modules[1]->answerCommandsLate([](auto request) { return request[2] == kLateKey; }, {12'000});
  EXPECT_EQ(wordRead(1, kLateKey), -1);
  DeviceHidCloseAll();
  rig.timing.advance(5'000);
  openPair();

  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    const std::uint64_t start = rig.timing.nowMs();
    EXPECT_EQ(wordRead(slot, 0x11), 0x1111);
    EXPECT_EQ(wordRead(slot, 0x12), 0x1212);
    EXPECT_EQ(rig.timing.nowMs() - start, 2 + (slot == 1 ? kHidReplyQuietMs : 0));
  }
  EXPECT_TRUE(rig.hid.misuse().empty());
}

}  // namespace
