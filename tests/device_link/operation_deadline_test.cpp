// The deadline of a whole operation: exchanges cut to the time left, the first exchange that runs
// out its bound ends the operation, and a unit that stopped answering is not asked again.
#include "device_link/operation_deadline.h"
#include "device_link/bccmd.h"
#include "device_link/dfu.h"
#include "device_link/hid_transport.h"
#include "device_link/usb_units.h"
#include "sim/device_rig.h"
#include "sim/dfu_unit.h"
#include "sim/usb_rig.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <thread>

namespace device_link {
namespace {

constexpr std::uint64_t kBudgetMs = 30'000;

HidRequest command(std::uint8_t code) {
  return HidRequest{1, code};
}

class OperationOnHid : public ::testing::Test {
 protected:
  OperationOnHid() : unit(rig.addHidUnit(0x3310)) {
    int pid = 0;
    std::string message;
    EXPECT_EQ(DeviceHidOpen(pid, message), 0);
  }

  sim::DeviceRig rig;
  sim::HidUnit& unit;
  HidReply reply{};
};

// How one exchange of an operation ends: its result, the time it took and whether it ended the
// operation (a bound ran out) or not (the unit answered, a refusal included).
struct ExchangeCase {
  const char* name;
  std::function<void(sim::HidUnit&)> setup;
  int result;
  std::uint64_t elapsedMs;
  bool over;
  friend void PrintTo(const ExchangeCase& c, std::ostream* out) { *out << c.name; }
};

class OperationExchanges : public OperationOnHid,
                           public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(OperationExchanges, EndTheOperationOnlyWhenABoundRanOut) {
  const ExchangeCase& c = GetParam();
  c.setup(unit);
  OperationDeadline operation(kBudgetMs);
  const std::uint64_t start = rig.timing.nowMs();
  EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), c.result);
  EXPECT_EQ(rig.timing.nowMs() - start, c.elapsedMs);
  EXPECT_EQ(operation.over(), c.over);
  EXPECT_EQ(operation.boundRanOut(), c.over);

  // A unit whose operation is over is not asked again; one that refused is.
  unit.setSilent(false).setBusyReplies(0x05, 0).setStatus(0x05, 0);
  const std::size_t written = unit.commandsReceived().size();
  EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), c.over ? 0 : 1);
  EXPECT_EQ(unit.commandsReceived().size(), written + (c.over ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OperationExchanges,
    ::testing::Values(
        ExchangeCase{"Answered", [](sim::HidUnit&) {}, 1, 1, false},
        ExchangeCase{"Refused", [](sim::HidUnit& u) { u.setStatus(0x05, 3); }, 0, 1, false},
        ExchangeCase{"Silent", [](sim::HidUnit& u) { u.setSilent(true); }, 0,
                     static_cast<std::uint64_t>(kHidReplyTimeoutMs), true},
        // Busy without end: the exchange's 180 s are cut to the operation's time.
        ExchangeCase{"BusyWithoutEnd",
                     [](sim::HidUnit& u) { u.setBusyReplies(0x05, sim::kEndless); }, 0, kBudgetMs,
                     true},
        ExchangeCase{"BusyThenDone",
                     [](sim::HidUnit& u) { u.setBusyReplies(0x05, 3).setBusyIntervalMs(1'000); }, 1,
                     3'001, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OperationOnHid, TheFirstReplyWaitIsCutToTheTimeLeftAndThenNothingIsSent) {
  unit.setSilent(true);
  OperationDeadline operation(4'000);
  const std::uint64_t start = rig.timing.nowMs();
  EXPECT_EQ(DeviceHidCommand(0, command(0x01), reply), 0);
  EXPECT_EQ(rig.timing.nowMs() - start, 4'000u);
  EXPECT_EQ(operation.remainingMs(), 0u);
  // Write-only sends, status reads and Airoha queries are refused alike, at once.
  unit.setSilent(false);
  EXPECT_EQ(DeviceHidWrite(0, command(0x06)), 0);
  EXPECT_EQ(DeviceHidReadStatus(0), 0);
  HidQueryFrame query{1, 0, 1};
  HidQueryFrame answer{};
  EXPECT_EQ(DeviceHidQuery(0, query, answer), 0);
  EXPECT_EQ(unit.transcript().size(), 1u);
  EXPECT_EQ(rig.timing.nowMs() - start, 4'000u);
}

// A query whose answer does not come whole within its bound fails: a reply missed, which ends the
// operation only when several come in a row (below). A unit that answers a command, a query with
// a wrong status or with a malformed chunk answered: the count starts again.
TEST_F(OperationOnHid, AnIncompleteAirohaQueryIsAReplyMissedAnyReplyResetsTheCount) {
  sim::HidUnit& mesh = rig.addHidUnit(kMeshAiroha);
  int pid = 0;
  std::string message;
  ASSERT_EQ(DeviceHidOpenMeshAiroha(pid, message), 0);
  HidQueryFrame query{1, 0, 1};
  HidQueryFrame answer{};
  const std::function<bool()> replies[] = {
      [&] { return DeviceHidCommand(0, command(0x05), reply) == 1; },
      [&] {
        mesh.onQuery(1, [](sim::HidUnit&, auto) { return sim::CommandReply{3, sim::Bytes(5, 0)}; });
        return DeviceHidQuery(0, query, answer) == 1;
      },
      [&] {
        mesh.setQueryChunks({{.size = 4, .lengthByte = 200}});
        return DeviceHidQuery(0, query, answer) == 1;
      },
  };
  OperationDeadline operation(4 * kAirohaQueryBudgetMs);
  for (std::size_t i = 0; i < std::size(replies); ++i) {
    SCOPED_TRACE(i);
    mesh.setSilent(true);
    EXPECT_EQ(DeviceHidQuery(0, query, answer), 0);
    EXPECT_EQ(operation.repliesMissedInARow(), 1);
    mesh.setSilent(false);
    EXPECT_EQ(replies[i](), i == 0);
    EXPECT_EQ(operation.repliesMissedInARow(), 0);
    EXPECT_EQ(operation.exchangesAnswered(), static_cast<int>(i) + 1);
  }
  EXPECT_FALSE(operation.over());
}

// A unit whose device has left (a write or a read the system fails) has stopped answering like one
// that is silent; a final reply shorter than its report is malformed, not an answer that ends the
// operation. The operation counts the exchanges it sent and those that succeeded.
TEST_F(OperationOnHid, AUnitThatLeftEndsTheOperationAMalformedReplyDoesNot) {
  {
    OperationDeadline operation(kBudgetMs);
    EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), 1);
    unit.setShortReplies(true);
    EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), 0);
    EXPECT_FALSE(operation.over());
    EXPECT_EQ(operation.exchangesSent(), 2);
    EXPECT_EQ(operation.exchangesDone(), 1);
    unit.setShortReplies(false);
  }
  const std::function<void(sim::HidUnit&)> losses[] = {
      [](sim::HidUnit& u) { u.failNextWrites(1); },
      [](sim::HidUnit& u) { u.failNextReads(1); },
  };
  for (const auto& lose : losses) {
    OperationDeadline operation(kBudgetMs);
    lose(unit);
    EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), 0);
    EXPECT_TRUE(operation.unitLost());
    EXPECT_FALSE(operation.boundRanOut());
    EXPECT_TRUE(operation.over());
    const std::size_t written = unit.commandsReceived().size();
    EXPECT_EQ(DeviceHidCommand(0, command(0x05), reply), 0);
    EXPECT_EQ(unit.commandsReceived().size(), written);
    EXPECT_EQ(operation.exchangesDone(), 0);
  }
}

TEST_F(OperationOnHid, OnlyTheOpeningThreadsExchangesAndOnlyWhileItLasts) {
  unit.setSilent(true);
  {
    OperationDeadline operation(kBudgetMs);
    EXPECT_EQ(DeviceHidCommand(0, command(0x01), reply), 0);
    ASSERT_TRUE(operation.over());
    unit.setSilent(false);
    // Another thread's exchange is its own business.
    int other = -1;
    std::thread([&] {
      HidReply mine{};
      other = DeviceHidCommand(0, command(0x01), mine);
    }).join();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(DeviceHidCommand(0, command(0x01), reply), 0);
  }
  // The next operation, or none, asks the unit again.
  EXPECT_EQ(DeviceHidCommand(0, command(0x01), reply), 1);
  OperationDeadline next(kBudgetMs);
  EXPECT_EQ(DeviceHidCommand(0, command(0x01), reply), 1);
  EXPECT_FALSE(next.over());
}

// A CSR unit opened over USB.
class OperationOnUsb : public ::testing::Test {
 protected:
  OperationOnUsb() : csr(rig.addCsrUnit(0x4D10).unit) {
    csr.store[kPsKeyProductId] = {0x4D10};
    UsbProductIds pids{};
    std::string message;
    EXPECT_EQ(DeviceUsbOpen(pids, message, 0), 0);
  }
  ~OperationOnUsb() override { DeviceUsbCloseAll(); }

  sim::DeviceRig rig;
  sim::CsrUnit& csr;
};

// A reply that misses its window fails the exchange without ending the operation (only several in
// a row do, below); a transfer that timed out ends it. Each exchange first drains the endpoint
// (2 ms); a reply's window is 10 ms. A write whose reply missed is read back (after its reply was
// awaited, up to kBccmdOwedReplyWaitMs): a unit that answers nothing more has stopped.
TEST_F(OperationOnUsb, ATimedOutTransferEndsTheOperationOneMissedReplyOrARefusalDoesNot) {
  const struct {
    const char* name;
    std::function<void(sim::CsrUnit&)> fault;
    std::uint64_t elapsedMs;
    bool over;
  } cases[] = {
      {"refused, its reply lost",
       [](sim::CsrUnit& c) { c.missWrite(0x0298, sim::MissedWrite::kRefusedAndLost); },
       2 + 10 + kBccmdOwedReplyWaitMs, false},
      {"stalled", [](sim::CsrUnit& c) { c.stalled = true; }, 2 + 1'000, true},
      {"refused", [](sim::CsrUnit& c) { c.refuseWrites = true; }, 2, false},
      {"no reply", [](sim::CsrUnit& c) { c.noReply = true; },
       2 + 10 + 2 * (kBccmdOwedReplyWaitMs + 10), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    csr.noReply = csr.stalled = csr.refuseWrites = false;
    csr.refusedKeys.clear();
    csr.missesWindow = nullptr;
    c.fault(csr);
    OperationDeadline operation(kBudgetMs);
    const std::uint64_t start = rig.timing.nowMs();
    const std::array<std::uint16_t, 1> word{1};
    EXPECT_NE(DeviceUsbSetPsKey(0x0298, word), 0);
    EXPECT_EQ(rig.timing.nowMs() - start, c.elapsedMs);
    EXPECT_EQ(operation.over(), c.over);

    // Once over, nothing more is sent to the unit.
    csr.noReply = csr.stalled = csr.refuseWrites = false;
    csr.refusedKeys.clear();
    csr.missesWindow = nullptr;
    const std::size_t sent = csr.requests().size();
    errno = 0;
    std::array<std::uint16_t, 8> words{};
    EXPECT_EQ(DeviceUsbGetPsKeyU16(kPsKeyProductId, words), c.over ? 0 : 2);
    EXPECT_EQ(csr.requests().size(), sent + (c.over ? 0 : 2));
    EXPECT_EQ(errno, c.over ? ETIMEDOUT : 0);
  }
}

// One late reply costs one exchange: a BCCMD reply that misses its window and an Airoha answer
// not whole within its bound fail their exchange, and only kMissedRepliesInARow of them in a row
// end the operation, after which the unit is asked nothing more. Any reply resets the count.
// A CSR unit opened over USB and an Airoha unit over HID.
class OperationMissedReplies : public ::testing::Test {
 protected:
  OperationMissedReplies() : csr(rig.addCsrUnit(0x4D10).unit), airoha(rig.addHidUnit(kMeshAiroha)) {
    UsbProductIds pids{};
    std::string message;
    int pid = 0;
    EXPECT_EQ(DeviceUsbOpen(pids, message, 0), 0);
    EXPECT_EQ(DeviceHidOpenMeshAiroha(pid, message), 0);
  }
  ~OperationMissedReplies() override { DeviceUsbCloseAll(); }

  sim::DeviceRig rig;
  sim::CsrUnit& csr;
  sim::HidUnit& airoha;
};

TEST_F(OperationMissedReplies, OnlySeveralInARowEndTheOperationAReplyResetsTheCount) {
  const struct {
    const char* name;
    std::function<void(bool)> missReplies;
    std::function<bool()> exchange;  // true when it succeeded
    std::function<std::size_t()> sent;
  } transports[] = {
      {"BCCMD", [&](bool miss) { csr.noReply = miss; },
       [] {
         std::array<std::uint8_t, 8> value{1};
         return DeviceUsbSetVarid(0x5000, value) == 0;
       },
       [&] { return csr.requests().size(); }},
      {"Airoha query", [&](bool miss) { airoha.setSilent(miss); },
       [] {
         HidQueryFrame query{1, 0, 1};
         HidQueryFrame answer{};
         return DeviceHidQuery(0, query, answer) == 1;
       },
       [&] { return airoha.queriesReceived().size(); }},
  };
  csr.varids[0x5000] = std::vector<std::uint8_t>(8);
  for (const auto& t : transports) {
    SCOPED_TRACE(t.name);
    OperationDeadline operation(4 * kMissedRepliesInARow * kAirohaQueryBudgetMs);
    for (int round = 0; round < 2; ++round) {
      t.missReplies(true);
      for (int missed = 1; missed < kMissedRepliesInARow; ++missed) {
        EXPECT_FALSE(t.exchange());
        EXPECT_EQ(operation.repliesMissedInARow(), missed);
      }
      EXPECT_FALSE(operation.over());
      t.missReplies(false);
      EXPECT_TRUE(t.exchange());
      EXPECT_EQ(operation.repliesMissedInARow(), 0);
    }
    t.missReplies(true);
    for (int missed = 0; missed < kMissedRepliesInARow; ++missed) EXPECT_FALSE(t.exchange());
    EXPECT_TRUE(operation.boundRanOut());
    t.missReplies(false);
    const std::size_t sent = t.sent();
    EXPECT_FALSE(t.exchange());
    EXPECT_EQ(t.sent(), sent);
  }
}

// A read whose reply missed its window is asked once more: a reply that was only late (coming with
// the next reply, or never) costs nothing, and the read gives the unit's value. A second reply
// missed means the unit has stopped: the read fails unanswered, the operation ends, and nothing
// more is sent. A refusal is an answer and is not asked again; nor is a write whose reply missed.
TEST_F(OperationMissedReplies, OfAReadAreAskedOnceMoreASecondMissEndsTheOperation) {
  csr.store[0x0200] = {0x1234};
  airoha.setAirohaVersion({1, 2, 3, 4, 5});
  struct Transport {
    const char* name;
    std::function<void(int misses, bool late)> missReplies;  // of the next `misses` requests
    std::function<bool()> read;                              // true with the unit's value
    std::function<std::size_t()> sent;
  };
  int csrMisses = 0;
  csr.missesWindow = [&csrMisses](const sim::BccmdRecord&) { return csrMisses-- > 0; };
  const Transport transports[] = {
      {"BCCMD", [&](int misses, bool late) { csrMisses = misses, csr.lateRepliesLost = !late; },
       [] {
         std::array<std::uint16_t, 8> words{};
         return DeviceUsbGetPsKeyU16(0x0200, words) == 2 && words[0] == 0x1234;
       },
       [&] { return csr.requests().size(); }},
      {"Airoha query",
       [&](int misses, bool late) {
         airoha.cutQueryAnswers([](auto) { return true; }, misses, late);
       },
       [] {
         HidQueryFrame query{1, 0, 1};
         HidQueryFrame answer{};
         return DeviceHidReadQuery(0, query, answer) == 1 &&
                sim::Bytes(answer.begin() + 4, answer.begin() + 9) == sim::Bytes{1, 2, 3, 4, 5};
       },
       [&] { return airoha.queriesReceived().size(); }},
  };
  for (const Transport& t : transports) {
    for (const bool late : {true, false}) {
      SCOPED_TRACE(testing::Message() << t.name << (late ? ", late" : ", lost"));
      OperationDeadline operation(4 * kAirohaQueryBudgetMs);
      std::size_t sent = t.sent();
      t.missReplies(1, late);
      EXPECT_TRUE(t.read());
      EXPECT_EQ(t.sent() - sent, t.name[0] == 'B' ? 3u : 2u);  // BCCMD: size asked twice, value
      EXPECT_FALSE(operation.over());
      EXPECT_EQ(operation.repliesMissedInARow(), 0);
      EXPECT_TRUE(t.read());  // a late reply is never taken for the next one

      sent = t.sent();
      t.missReplies(2, late);
      EXPECT_FALSE(t.read());
      EXPECT_EQ(t.sent() - sent, 2u);
      EXPECT_TRUE(operation.boundRanOut());
      t.missReplies(0, late);
      sent = t.sent();
      EXPECT_FALSE(t.read());
      EXPECT_EQ(t.sent(), sent);
    }
  }

  // A refused read and a write whose reply missed are sent once, and end nothing: the write's key
  // is read back.
  OperationDeadline operation(kBudgetMs);
  std::array<std::uint16_t, 8> words{};
  std::size_t sent = csr.requests().size();
  EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0201, words), 0);  // no such key
  csrMisses = 1;
  csr.lateRepliesLost = true;
  EXPECT_EQ(DeviceUsbSetPsKey(0x0200, std::array<std::uint16_t, 1>{7}), 0);
  EXPECT_EQ(csr.requests().size() - sent, 4u);  // the read, the write, the read back
  EXPECT_EQ(csr.store[0x0200], std::vector<std::uint16_t>{7});  // the unit took it
  EXPECT_FALSE(operation.over());
}

// A DFU class request: a transfer that timed out ends the operation (its time-out cut to the time
// left); a stalled request was answered; once over, nothing is sent.
TEST(OperationOnDfu, ATimedOutRequestEndsTheOperationAStallDoesNot) {
  sim::UsbRig rig;
  sim::UsbDevice& device = rig.unit(0xD020);
  sim::DfuUnit unit(device, 0x5020, 0xD020, rig.timing);
  unit.startInFirmwareMode(device);
  std::vector<Usb01Device*> devices;
  rig.bus.usb01().listDevices(devices);
  Usb01Handle* handle = rig.bus.usb01().open(devices.at(0));

  OperationDeadline refused(kBudgetMs);
  EXPECT_LT(DeviceDfuClearStatus(handle, 0), 0);  // no error to clear: a stall
  EXPECT_FALSE(refused.over());

  unit.silentAfterBlocks = 0;
  OperationDeadline operation(4'000);
  const std::uint64_t start = rig.timing.nowMs();
  DfuStatus status;
  EXPECT_EQ(DeviceDfuGetStatus(handle, 0, &status), -ETIMEDOUT);
  EXPECT_EQ(rig.timing.nowMs() - start, 4'000u);
  EXPECT_TRUE(operation.boundRanOut());
  const std::size_t sent = device.controls.size();
  EXPECT_EQ(DeviceDfuGetStatus(handle, 0, &status), -ETIMEDOUT);
  EXPECT_EQ(device.controls.size(), sent);

  // A unit whose device has left.
  unit.silentAfterBlocks = -1;
  unit.vanishAfterBlocks = 0;
  OperationDeadline lost(kBudgetMs);
  EXPECT_EQ(DeviceDfuGetStatus(handle, 0, &status), -ENODEV);
  EXPECT_TRUE(lost.unitLost());
  rig.bus.usb01().close(handle);
}

TEST_F(OperationOnUsb, AUnitWhoseDeviceLeftEndsTheOperation) {
  csr.requestsBeforeVanishing = 0;
  OperationDeadline operation(kBudgetMs);
  std::array<std::uint16_t, 8> words{};
  EXPECT_NE(DeviceUsbGetPsKeyU16(kPsKeyProductId, words), 2);
  EXPECT_TRUE(operation.unitLost());
  EXPECT_TRUE(operation.over());
}

TEST(OperationOpenRetries, StopPausingOnceTheOperationIsOver) {
  sim::DeviceRig rig;
  OperationDeadline operation(3'500);
  UsbProductIds pids{};
  std::string message;
  const std::uint64_t start = rig.timing.nowMs();
  // The firmware-management probe finds no unit: five tries a second apart, not twenty.
  EXPECT_EQ(DeviceUsbOpenRetry(pids, message, 20, 1), kProbeNotAvailable);
  EXPECT_EQ(rig.timing.nowMs() - start, 4'000u);
}

}  // namespace
}  // namespace device_link
