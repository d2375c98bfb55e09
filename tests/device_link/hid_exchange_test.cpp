// Command exchanges with a unit in a slot: 1023/67-byte and 65/65-byte reports, busy replies,
// failures, the bounds on waiting, and the word swaps.
#include "device_link/hid_transport.h"
#include "sim/hid_rig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace device_link;
using sim::Bytes;
using sim::HidUnit;

HidRequest command(std::uint8_t code, std::initializer_list<std::uint8_t> args = {}) {
  HidRequest request{1, code};
  std::copy(args.begin(), args.end(), request.begin() + 2);
  return request;
}

// Fixture with one unit of product 0x3310 opened through DeviceHidOpen, so the exchanges below
// address slot 0. The log is cleared after opening, so each test's expected log text holds only
// its own exchanges.
class HidExchange : public ::testing::Test {
 protected:
  HidExchange() : unit(rig.hid.addUnit(0x3310)) {
    int pid = 0;
    std::string message;
    EXPECT_EQ(DeviceHidOpen(pid, message), 0);
    rig.log.clear();
  }
  // Each test also fails if the rig recorded any misuse of the device calls during it.
  ~HidExchange() override { EXPECT_TRUE(rig.hid.misuse().empty()); }

  // Uses the rig's simulated clock, so the bound tests can compare exact millisecond counts.
  std::uint64_t elapsedSince(std::uint64_t start) { return rig.timing.nowMs() - start; }

  // Must stay declared before `unit`: members are initialized in declaration order, and the
  // constructor binds `unit` through `rig.hid`.
  sim::HidRig rig;
  HidUnit& unit;
  HidReply reply{};
};

// Request bytes are: report id 1, command 0x04, key 0x07, word count 2, then the words 0x1234 and
// 0xABCD in little-endian host order. Swapping turns them into 12 34 AB CD before sending.
TEST_F(HidExchange, KeyWordsTravelBigEndianAndAreSwappedToHostOrder) {
  // The caller fills words in host order and swaps them before sending.
  HidRequest write = command(0x04, {0x07, 2, 0x34, 0x12, 0xCD, 0xAB});
  EXPECT_EQ(DeviceHidSwapRequestWords(write), 1);
  ASSERT_EQ(DeviceHidCommand(0, write, reply), 1);
  EXPECT_EQ(unit.key(0x07), (std::vector<std::uint16_t>{0x1234, 0xABCD}));

  // Reply layout for a key read: byte 1 is the command echo, byte 2 the status, byte 3 the key,
  // byte 4 the count, and the words from byte 5 on in big-endian order.
  ASSERT_EQ(DeviceHidCommand(0, command(0x03, {0x07, 2}), reply), 1);
  EXPECT_EQ(Bytes(reply.begin() + 1, reply.begin() + 9),
            (Bytes{3, 0, 7, 2, 0x12, 0x34, 0xAB, 0xCD}));
  ASSERT_EQ(DeviceHidSwapReplyWords(reply), 1);
  EXPECT_EQ(Bytes(reply.begin() + 5, reply.begin() + 9), (Bytes{0x34, 0x12, 0xCD, 0xAB}));
  // Each full exchange logs one line with the sent code, the code echoed in the reply and the
  // final status, all in decimal.
  EXPECT_EQ(rig.log.stdoutText(), "com[4] lsatcom[4] status[0]\ncom[3] lsatcom[3] status[0]\n");
}

// Version, address and one-byte values all start at reply byte 3, after the echo and the status.
TEST_F(HidExchange, VersionAddressAndValueQueriesAnswerFromByteThree) {
  unit.setVersion({1, 2, 3, 4}).setAddress({0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6});
  unit.setValue(0x12, 9).setValue(0x1A, 1).setValue(0x1B, 0);
  ASSERT_EQ(DeviceHidCommand(0, command(0x01), reply), 1);
  EXPECT_EQ(Bytes(reply.begin() + 3, reply.begin() + 7), (Bytes{1, 2, 3, 4}));
  ASSERT_EQ(DeviceHidCommand(0, command(0x02), reply), 1);
  EXPECT_EQ(Bytes(reply.begin() + 3, reply.begin() + 9),
            (Bytes{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}));
  for (auto [code, value] :
       std::initializer_list<std::pair<int, int>>{{0x12, 9}, {0x1A, 1}, {0x1B, 0}}) {
    ASSERT_EQ(DeviceHidCommand(0, command(static_cast<std::uint8_t>(code)), reply), 1);
    EXPECT_EQ(reply[3], value) << code;
  }
}

// Three busy replies plus the final one make four reads. Only the final status reaches the log.
TEST_F(HidExchange, ReadsAgainWhileTheUnitIsBusy) {
  unit.setBusyReplies(0x0E, 3);
  EXPECT_EQ(DeviceHidCommand(0, command(0x0E), reply), 1);
  EXPECT_EQ(unit.readsServed(), 4u);
  EXPECT_EQ(rig.log.stdoutText(), "com[14] lsatcom[14] status[0]\n");
}

// `reads` is the number of reads the unit served; a failed read is not counted.
struct FailureCase {
  const char* name;
  std::function<void(HidUnit&)> setup;
  int result;
  const char* log;
  std::size_t reads;
};

class HidExchangeFailure : public HidExchange, public ::testing::WithParamInterface<FailureCase> {};

// Command 0x22 is 34 in the log. The result is 0 on any failure.
TEST_P(HidExchangeFailure, GivesTheResultAndLogsTheFinalStatus) {
  GetParam().setup(unit);
  EXPECT_EQ(DeviceHidCommand(0, command(0x22), reply), GetParam().result);
  EXPECT_EQ(rig.log.stdoutText(), GetParam().log);
  EXPECT_EQ(unit.readsServed(), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidExchangeFailure,
    ::testing::Values(FailureCase{"FailureStatus", [](HidUnit& u) { u.setStatus(0x22, 2); }, 0,
                                  "com[34] lsatcom[34] status[2]\n", 1},
                      FailureCase{"WriteFails", [](HidUnit& u) { u.failNextWrites(1); }, 0, "", 0},
                      FailureCase{"FirstReadFails", [](HidUnit& u) { u.failNextReads(1); }, 0, "",
                                  0},
                      FailureCase{"ReReadAfterBusyFails",
                                  [](HidUnit& u) { u.setBusyReplies(0x22, 1).failNextReads(1, 1); },
                                  0, "com[34] lsatcom[34] status[255]\n", 1},
                      FailureCase{"EchoIsLoggedNotCompared",
                                  [](HidUnit& u) {
                                    // The 0x99 placed in this reply shows up in the log as
                                    // lsatcom[153], yet the exchange still returns 1.
                                    u.onCommand(0x22, [](HidUnit&, std::span<const std::uint8_t>) {
                                      return sim::CommandReply{0, {}, 0x99};
                                    });
                                  },
                                  1, "com[34] lsatcom[153] status[0]\n", 1}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A unit that stops answering, or answers busy without end, no longer blocks the caller: the first
// reply must come within 10 s, and a busy unit gets until 180 s after the request.
struct BoundCase {
  // `elapsedMs` is measured exactly on the simulated clock from just before the command until it
  // returns.
  const char* name;
  std::function<void(HidUnit&)> setup;
  int result;
  std::uint64_t elapsedMs;
};

class HidExchangeBound : public HidExchange, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(HidExchangeBound, EndsWithinTheBounds) {
  GetParam().setup(unit);
  std::uint64_t start = rig.timing.nowMs();
  EXPECT_EQ(DeviceHidCommand(0, command(0x05, {1}), reply), GetParam().result);
  EXPECT_EQ(elapsedSince(start), GetParam().elapsedMs);
}

// SilentUnit ends exactly at the 10 s bound, while a first reply at 9 999 ms, one below it, is
// still accepted. Busy replies extend the wait to 180 s counted from the request. An erase of 150
// s answers at 150 001 ms, and 1 000 busy replies 170 ms apart end at 170 001 ms, both within that
// bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, HidExchangeBound,
    ::testing::Values(
        BoundCase{"SilentUnit", [](HidUnit& u) { u.setSilent(true); }, 0, 10'000},
        BoundCase{"SlowFirstReply", [](HidUnit& u) { u.setReplyDelayMs(9'999); }, 1, 9'999},
        BoundCase{"BusyWithoutEnd",
                  [](HidUnit& u) { u.setBusyReplies(0x05, sim::kEndless).setBusyIntervalMs(700); },
                  0, 180'000},
        BoundCase{"QuietAfterBusy",
                  [](HidUnit& u) {
                    // One queued reply with byte 2 set to 1 arrives after 5 ms, then nothing more.
                    // The expected 180 000 ms shows that it counts as busy, so the 180 s bound
                    // applies instead of the 10 s one.
                    u.setSilent(true).queueReply({1, 0x05, 1}, 5);
                  },
                  0, 180'000},
        BoundCase{"EraseOfTwoAndAHalfMinutes",
                  [](HidUnit& u) { u.setBusyReplies(0x05, 1).setBusyIntervalMs(150'000); }, 1,
                  150'001},
        BoundCase{"ManyBusyRepliesDuringAnErase",
                  [](HidUnit& u) { u.setBusyReplies(0x05, 1'000).setBusyIntervalMs(170); }, 1,
                  170'001}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// The first read gives up at 10 s, before the unit's 12 s answer arrives. The second exchange must
// return key 0x20 and its word 0x2222, not the stale answer about key 0x10.
TEST_F(HidExchange, LateReplyIsNotTakenForTheNextAnswer) {
  // The unit answers the first key read only after the exchange has given up on it.
  unit.setKey(0x10, {0x1111}).setKey(0x20, {0x2222}).setReplyDelayMs(12'000);
  HidRequest first = command(0x03, {0x10, 1});
  EXPECT_EQ(DeviceHidCommand(0, first, reply), 0);
  rig.timing.advance(5'000);  // the late answer has arrived by now
  unit.setReplyDelayMs(1);
  HidRequest second = command(0x03, {0x20, 1});
  ASSERT_EQ(DeviceHidCommand(0, second, reply), 1);
  ASSERT_EQ(DeviceHidSwapReplyWords(reply), 1);
  EXPECT_EQ(reply[3], 0x20);
  EXPECT_EQ(reply[5] | reply[6] << 8, 0x2222);
}

// DeviceHidWrite only sends and DeviceHidReadStatus only reads until the unit is no longer busy.
// Each ReadStatus reads past the busy replies, so the unit serves six reads in all.
TEST_F(HidExchange, WriteAndReadStatusSplitTheExchange) {
  unit.setBusyReplies(0x06, 2);
  HidRequest chunk = command(0x06, {0, 3, 0xA, 0xB, 0xC});
  EXPECT_EQ(DeviceHidWrite(0, chunk), 1);
  EXPECT_EQ(DeviceHidWrite(0, chunk), 1);
  EXPECT_EQ(DeviceHidReadStatus(0), 1);
  EXPECT_EQ(DeviceHidReadStatus(0), 1);
  EXPECT_EQ(unit.readsServed(), 6u);
  EXPECT_EQ(unit.transcript().at(0).bytes, Bytes(chunk.begin(), chunk.end()));

  // A non-zero final status of 3 makes ReadStatus return 0. Neither split call writes a log line.
  unit.setStatus(0x06, 3);
  EXPECT_EQ(DeviceHidWrite(0, chunk), 1);
  EXPECT_EQ(DeviceHidReadStatus(0), 0);
  unit.failNextWrites(1);
  EXPECT_EQ(DeviceHidWrite(0, chunk), 0);
  EXPECT_EQ(DeviceHidReadStatus(0), 0);  // nothing was sent, nothing comes back
  EXPECT_EQ(rig.log.stdoutText(), "");
}

// The 65-byte path also puts the version at byte 3, after echo 1 and status 0. The busy reply to
// 0x07 is read past, and status 2 later fails the full command.
TEST(HidExchange65, MeshModulesTalkIn65ByteReportsWithoutLogLine) {
  sim::HidRig rig;
  auto& module = rig.hid.addUnit(0x6511).setVersion({2, 0, 1, 7}).setBusyReplies(0x07, 1);
  int pid = 0;
  std::string message;
  ASSERT_EQ(DeviceHidOpenMeshQcc(pid, message), 0);
  rig.log.clear();

  HidReport65 request{1, 0x01};
  HidReport65 reply{};
  ASSERT_EQ(DeviceHidCommand65(0, request, reply), 1);
  EXPECT_EQ(Bytes(reply.begin() + 1, reply.begin() + 7), (Bytes{1, 0, 2, 0, 1, 7}));
  request[1] = 0x07;
  EXPECT_EQ(DeviceHidWrite65(0, request), 1);
  EXPECT_EQ(DeviceHidReadStatus65(0), 1);
  module.setStatus(0x07, 2);
  EXPECT_EQ(DeviceHidCommand65(0, request, reply), 0);

  EXPECT_EQ(module.transcript().at(0).bytes.size(), 65u);
  EXPECT_EQ(module.commandsReceived(), (Bytes{0x01, 0x07, 0x07}));
  EXPECT_EQ(rig.log.stdoutText(), "");
}

// Opening the pair returns -1 because slot 1 has no unit. Slots 1, 2 and -1 must all fail without
// the unit in slot 0 seeing any bytes, and a failed command still sets reply byte 2 to 0xFF.
TEST(HidEmptySlot, EveryExchangeFailsWithoutTouchingADevice) {
  sim::HidRig rig;
  rig.hid.addUnit(0x5345);
  std::array<int, 2> pids{};
  std::string message;
  ASSERT_EQ(DeviceHidOpenCUZZELPair(pids, message, 3), -1);  // slot 1 stays empty

  for (int slot : {1, 2, -1}) {
    HidReply reply{};
    HidReport65 reply65{};
    HidQueryFrame query{1, 0, 1};
    HidQueryFrame answer{};
    EXPECT_EQ(DeviceHidCommand(slot, command(0x30), reply), 0);
    EXPECT_EQ(reply[2], 0xFF);
    EXPECT_EQ(DeviceHidWrite(slot, command(0x30)), 0);
    EXPECT_EQ(DeviceHidReadStatus(slot), 0);
    EXPECT_EQ(DeviceHidCommand65(slot, HidReport65{1, 0x30}, reply65), 0);
    EXPECT_EQ(DeviceHidWrite65(slot, HidReport65{1, 0x30}), 0);
    EXPECT_EQ(DeviceHidReadStatus65(slot), 0);
    EXPECT_EQ(DeviceHidQuery(slot, query, answer), 0);
  }
  EXPECT_EQ(rig.hid.unit(0).transcript().size(), 0u);
  EXPECT_TRUE(rig.hid.misuse().empty());
}

// --- word swaps ---------------------------------------------------------------------------------

// A key-read reply's word count comes from the unit; words that would run past the reply are
// refused and the reply is left as it was.
TEST_F(HidExchange, ReplyCountThatDoesNotFitFailsTheSwap) {
  // The unit reports 40 words, which would need 80 bytes from byte 5, past the end of the 67-byte
  // reply. The swap returns 0 and leaves every byte as it was.
  unit.setKey(0x06, std::vector<std::uint16_t>(40, 0x0102));
  ASSERT_EQ(DeviceHidCommand(0, command(0x03, {0x06, 40}), reply), 1);
  EXPECT_EQ(reply[4], 40);
  HidReply before = reply;
  EXPECT_EQ(DeviceHidSwapReplyWords(reply), 0);
  EXPECT_EQ(reply, before);
}

// Each byte is set to its own index so any byte the swap moves is visible, then the count byte is
// overwritten.
template <typename Report>
Report withCount(std::size_t countAt, std::uint8_t count) {
  Report report{};
  for (std::size_t i = 0; i < report.size(); ++i) report[i] = static_cast<std::uint8_t>(i);
  report[countAt] = count;
  return report;
}

// Size 1023 selects a request and size 67 a reply; for size 65, `isReply` chooses which. `result`
// is the expected return of the swap.
struct SwapCase {
  std::size_t size;
  bool isReply;
  std::uint8_t count;
  int result;
};

class HidSwap : public ::testing::TestWithParam<SwapCase> {};

// Swaps `count` words from `first` or refuses; returns what the swap function gave and checks the
// bytes: swapped up to the last word, untouched after it (or everywhere on refusal).
template <typename Report, typename Swap>
void checkSwap(const SwapCase& c, std::size_t countAt, Swap swap) {
  Report report = withCount<Report>(countAt, c.count);
  const Report before = report;
  EXPECT_EQ(swap(report), c.result);
  const std::size_t first = countAt + 1;
  // On refusal the range is empty, so every byte must equal its value before the swap.
  const std::size_t end = c.result == 1 ? first + 2 * std::size_t{c.count} : first;
  for (std::size_t i = 0; i < report.size(); ++i) {
    // Words are byte pairs starting at `first`, so each byte's partner is the other byte of its
    // pair. Outside the swapped range the partner is computed but not used.
    const std::size_t partner = (i - first) % 2 == 0 ? i + 1 : i - 1;
    const std::uint8_t expected = i >= first && i < end ? before[partner] : before[i];
    ASSERT_EQ(report[i], expected) << "byte " << i;
  }
}

TEST_P(HidSwap, SwapsWordsThatFitAndRefusesTheRest) {
  const SwapCase& c = GetParam();
  if (c.size == 1023) {
    checkSwap<HidRequest>(c, 3, [](HidRequest& r) { return DeviceHidSwapRequestWords(r); });
  } else if (c.size == 67) {
    checkSwap<HidReply>(c, 4, [](HidReply& r) { return DeviceHidSwapReplyWords(r); });
  } else if (c.isReply) {
    checkSwap<HidReport65>(c, 4, [](HidReport65& r) { return DeviceHidSwapReplyWords(r); });
  } else {
    checkSwap<HidReport65>(c, 3, [](HidReport65& r) { return DeviceHidSwapRequestWords(r); });
  }
}

// These are the boundary cases. A 67-byte reply has words from byte 5, so 31 words end at 67 and
// fit while 32 do not. A 65-byte reply fits 30 words (5 + 60 = 65). A 65-byte request, with words
// from byte 4, fits 30 words but not 31 (4 + 62 = 66). In a 1023-byte request even 255 words fit,
// and 0 words also succeeds.
INSTANTIATE_TEST_SUITE_P(Sizes, HidSwap,
                         ::testing::Values(SwapCase{1023, false, 255, 1},
                                           SwapCase{1023, false, 0, 1}, SwapCase{67, true, 31, 1},
                                           SwapCase{67, true, 32, 0}, SwapCase{67, true, 255, 0},
                                           SwapCase{65, true, 30, 1}, SwapCase{65, true, 31, 0},
                                           SwapCase{65, false, 30, 1}, SwapCase{65, false, 31, 0}),
                         [](const auto& info) {
                           // Produces names such as Reply67Words31 or Request65Words30.
                           const SwapCase& c = info.param;
                           return (c.isReply ? "Reply" : "Request") + std::to_string(c.size) +
                                  "Words" + std::to_string(c.count);
                         });

}  // namespace
