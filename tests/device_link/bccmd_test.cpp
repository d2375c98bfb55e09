// BCCMD exchanges and PS-key reads against the simulated CSR unit.
#include "device_link/bccmd.h"
#include "device_link/operation_deadline.h"
#include "device_link/usb_units.h"
#include "sim/csr_unit.h"
#include "sim/usb_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace device_link {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Bytes = std::vector<std::uint8_t>;

// One CSR unit opened in mode 0.
struct CsrRig {
  explicit CsrRig(std::uint16_t productId = 0x4D10) : device(rig.unit(productId)), csr(device) {}
  void open() {
    UsbProductIds pid{};
    std::string message;
    ASSERT_EQ(DeviceUsbOpen(pid, message, 0), 0);
  }
  sim::UsbRig rig;
  sim::UsbDevice& device;
  sim::CsrUnit csr;
};

// The units deliver their replies in 16-byte interrupt packets; a read may also take a whole
// reply at once. Every test of the fixture runs with both.
constexpr std::size_t kPacketSizes[] = {16, 254};

std::string packetName(const ::testing::TestParamInfo<std::size_t>& info) {
  return "Packets" + std::to_string(info.param);
}

class Bccmd : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    unit.open();
    csr.chunkSize = GetParam();
  }
  CsrRig unit;
  sim::CsrUnit& csr = unit.csr;
  sim::UsbBus& bus = unit.rig.bus;
};

INSTANTIATE_TEST_SUITE_P(Replies, Bccmd, ::testing::ValuesIn(kPacketSizes), packetName);

std::vector<std::uint16_t> sequence(std::size_t n) {
  std::vector<std::uint16_t> words(n);
  for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<std::uint16_t>(0x1000 + i);
  return words;
}

bool isWrite(const sim::BccmdRecord& r) {
  return r.pduType == 2;
}

std::size_t writesTo(const sim::CsrUnit& csr) {
  const std::vector<sim::BccmdRecord> requests = csr.requests();
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                [](const auto& r) { return r.pduType == 2; }));
}

TEST_P(Bccmd, PacketsAreByteExactAndCarriedInOneClassControlTransfer) {
  csr.store[0x02A3] = {0x4D30};
  std::array<std::uint16_t, 128> words{};
  int length = 0;
  ASSERT_EQ(DeviceUsbGetPsKey(0x02A3, words, length), 0);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(words[0], 0x4D30);
  ASSERT_EQ(unit.device.controls.size(), 2u);
  const sim::ControlRecord& size = unit.device.controls[0];
  EXPECT_EQ(size.requestType, 0x20);
  EXPECT_EQ(size.request, 0);
  EXPECT_EQ(size.value, 0);
  EXPECT_EQ(size.index, 0);
  EXPECT_EQ(size.timeoutMs, 1000);
  // Payload shorter than 8 bytes: PDU of 9 words, 22 bytes sent, the rest zero.
  EXPECT_EQ(size.data, (Bytes{0x00, 0xFC, 0x13, 0xC2, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x06,
                              0x30, 0x00, 0x00, 0xA3, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(unit.device.controls[1].data,
            (Bytes{0x00, 0xFC, 0x13, 0xC2, 0x00, 0x00, 0x09, 0x00, 0x01, 0x00, 0x03,
                   0x70, 0x00, 0x00, 0xA3, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));

  const std::array<std::uint16_t, 3> value = {0x1234, 0xABCD, 0x0001};
  ASSERT_EQ(DeviceUsbSetPsKey(0x0290, value), 0);
  // 12 payload bytes: (12 + 1) / 2 + 5 = 11 words, 26 bytes sent.
  EXPECT_EQ(unit.device.controls.back().data,
            (Bytes{0x00, 0xFC, 0x17, 0xC2, 0x02, 0x00, 0x0B, 0x00, 0x02, 0x00, 0x03, 0x70, 0x00,
                   0x00, 0x90, 0x02, 0x03, 0x00, 0x01, 0x00, 0x34, 0x12, 0xCD, 0xAB, 0x01, 0x00}));
  EXPECT_THAT(csr.store[0x0290], ElementsAreArray(value));

  // An odd payload is padded: 9 bytes -> (9 + 1) / 2 + 5 = 10 words, 24 bytes sent.
  csr.varids[0x1234] = Bytes(9, 0xEE);
  Bytes odd = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  ASSERT_EQ(DeviceUsbGetVarid(0x1234, odd), 0);
  EXPECT_EQ(odd, Bytes(9, 0xEE));
  const Bytes& packet = unit.device.controls.back().data;
  EXPECT_EQ(packet.size(), 24u);
  EXPECT_EQ(packet[2], 0x15);
  EXPECT_EQ(packet[6], 10);
  EXPECT_EQ(packet[22], 9);
  EXPECT_EQ(packet[23], 0);
}

TEST_P(Bccmd, EveryRequestTakesTheNextSequenceNumberWhichWraps) {
  csr.store[0x0001] = {1, 2, 3, 4};
  std::array<std::uint16_t, 128> words{};
  int length = 0;
  unit.rig.link.usb.bccmdSequence = 0xFFFE;
  ASSERT_EQ(DeviceUsbGetPsKey(0x0001, words, length), 0);
  ASSERT_EQ(DeviceUsbGetBdAddress(words), 8);
  std::vector<std::uint16_t> seen;
  for (const sim::BccmdRecord& r : csr.requests()) seen.push_back(r.sequence);
  EXPECT_THAT(seen, ElementsAre(0xFFFE, 0xFFFF, 0x0000, 0x0001));
  Bytes payload(4, 0);
  EXPECT_EQ(BccmdTransact(kBccmdGetReq, 0x7777, 0x3006, payload), -1);  // no such key
  EXPECT_EQ(csr.requests().back().sequence, 0x7777);
  EXPECT_EQ(unit.rig.link.usb.bccmdSequence, 2);  // the caller's number does not count
}

TEST_P(Bccmd, PsValuesUpTo117WordsAreReadAndWrittenLongerOnesRefused) {
  std::array<std::uint16_t, 128> words{};
  int length = -1;
  csr.store[0x0100] = {};
  ASSERT_EQ(DeviceUsbGetPsKey(0x0100, words, length), 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(csr.requests().back().payload.size(), 8u);  // 6-byte payload in a 9-word PDU
  EXPECT_EQ(csr.requests().back().pduWords, 9);

  csr.store[0x0101] = sequence(117);
  ASSERT_EQ(DeviceUsbGetPsKey(0x0101, words, length), 0);
  EXPECT_EQ(length, 234);
  EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + 117), sequence(117));
  EXPECT_EQ(csr.requests().back().packet.size(), 254u);

  for (std::size_t n : {118u, 122u, 123u}) {
    csr.store[0x0102] = sequence(n);
    std::size_t before = csr.requests().size();
    length = -1;
    EXPECT_EQ(DeviceUsbGetPsKey(0x0102, words, length), kPsTooLong) << n;
    EXPECT_EQ(length, 0);
    EXPECT_EQ(csr.requests().size(), before + 1);  // the value itself is never asked for
  }
  // A caller's buffer that cannot hold the value is refused the same way.
  std::array<std::uint16_t, 4> small{};
  EXPECT_EQ(DeviceUsbGetPsKey(0x0101, small, length), kPsTooLong);

  EXPECT_EQ(DeviceUsbSetPsKey(0x0103, sequence(117)), 0);
  EXPECT_EQ(csr.store[0x0103], sequence(117));
  std::size_t before = csr.requests().size();
  EXPECT_EQ(DeviceUsbSetPsKey(0x0104, sequence(118)), kPsTooLong);
  EXPECT_EQ(csr.requests().size(), before);
  EXPECT_EQ(csr.store.count(0x0104), 0u);
}

TEST_P(Bccmd, RepliesArriveInChunksAndAStaleEventIsDrainedFirst) {
  csr.store[0x0108] = sequence(40);
  std::array<std::uint16_t, 128> words{};
  int length = 0;
  ASSERT_EQ(DeviceUsbGetPsKey(0x0108, words, length), 0);
  EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + 40), sequence(40));

  // An earlier exchange's reply is still waiting: a PS size of 5 words for the same key.
  const std::array<std::uint8_t, 8> stale = {0x08, 0x01, 0x05, 0x00, 0, 0, 0, 0};
  csr.queueEvent(sim::CsrUnit::replyEvent(9, 0x4444, 0x3006, 0, stale));
  ASSERT_EQ(DeviceUsbGetPsKey(0x0108, words, length), 0);
  EXPECT_EQ(length, 80);
  EXPECT_EQ(csr.pendingEvents(), 0u);
}

// A reply that is not one whole BCCMD event within its window (none, one shorter than its header
// says, one that does not open with the event's code and channel) missed it: the read is asked
// again, and after a second miss it is left unanswered. A whole event is an answer, whatever it
// says.
struct FaultCase {
  const char* name;
  void (*inject)(sim::CsrUnit&);
  int error;  // errno after the failure; 0: not checked
  std::size_t asked;
};

class BccmdFaults : public ::testing::TestWithParam<std::tuple<FaultCase, std::size_t>> {};

TEST_P(BccmdFaults, FailWithoutTouchingThePayload) {
  const auto& [fault, packets] = GetParam();
  CsrRig unit;
  unit.open();
  unit.csr.chunkSize = packets;
  unit.csr.varids[0x5000] = Bytes{9, 9, 9, 9, 9, 9, 9, 9};
  fault.inject(unit.csr);
  Bytes payload = {1, 2, 3, 4, 5, 6, 7, 8};
  errno = 0;
  EXPECT_EQ(DeviceUsbGetVarid(0x5000, payload), -1);
  if (fault.error != 0) {
    EXPECT_EQ(errno, fault.error);
  }
  EXPECT_EQ(payload, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(unit.csr.requests().size(), fault.asked);
  EXPECT_EQ(unit.rig.bus.transfersInFlight(), 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, BccmdFaults,
                         ::testing::Combine(
                             ::testing::Values(FaultCase{"NoReply",
                                                         [](sim::CsrUnit& c) { c.noReply = true; },
                                                         ETIMEDOUT, 2},
                                               FaultCase{
                                                   "WrongEventCode",
                                                   [](sim::CsrUnit& c) { c.eventCode = 0x0E; },
                                                   ETIMEDOUT, 2},
                                               FaultCase{"WrongChannel",
                                                         [](sim::CsrUnit& c) { c.channel = 0xC3; },
                                                         ETIMEDOUT, 2},
                                               FaultCase{"TruncatedByTwoBytes",
                                                         [](sim::CsrUnit& c) { c.truncateBy = 2; },
                                                         ETIMEDOUT, 2},
                                               FaultCase{"TruncatedToItsHeader",
                                                         [](sim::CsrUnit& c) { c.truncateBy = 8; },
                                                         ETIMEDOUT, 2},
                                               FaultCase{"PduLongerThanItsEvent",
                                                         [](sim::CsrUnit& c) {
                                                           c.replyFilter =
                                                               [](const sim::BccmdRecord&,
                                                                  Bytes& event) {
                                                                 ++event[5];
                                                                 return true;
                                                               };
                                                         },
                                                         5, 1},
                                               // More bytes than its header says: each event starts
                                               // a transfer of its own, so the bytes past its end
                                               // are not another event's; the event is garbled.
                                               FaultCase{"EventLongerThanItsHeader",
                                                         [](sim::CsrUnit& c) {
                                                           c.replyFilter =
                                                               [](const sim::BccmdRecord&,
                                                                  Bytes& event) {
                                                                 event[1] =
                                                                     static_cast<std::uint8_t>(
                                                                         event[1] - 2);
                                                                 return true;
                                                               };
                                                         },
                                                         5, 1},
                                               FaultCase{
                                                   "FailedTransfer",
                                                   [](sim::CsrUnit& c) { c.failTransfer = true; },
                                                   0, 0},
                                               FaultCase{"StatusNotZero",
                                                         [](sim::CsrUnit& c) { c.varids.clear(); },
                                                         6, 1}),
                             ::testing::ValuesIn(kPacketSizes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Packets" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_P(Bccmd, ATruncatedReplyNeverPassesOnStaleBytesOfAnEarlierOne) {
  csr.store[0x0200] = {0x1111, 0x2222};
  csr.store[0x0201] = {0x3333, 0x4444};
  std::array<std::uint16_t, 128> words{};
  int length = 0;
  ASSERT_EQ(DeviceUsbGetPsKey(0x0200, words, length), 0);
  csr.truncateBy = 4;  // the value's last word is lost
  words = {};
  EXPECT_EQ(DeviceUsbGetPsKey(0x0201, words, length), kBccmdUnanswered);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(words[1], 0);
}

// A reply that comes after its window, with the reply to the next request, is never taken for
// that one: the read whose replies missed their window (it is asked twice) fails unanswered, and
// the next reads its own value, whether the replies arrive whole or in pieces.
TEST_P(Bccmd, ALateReplyIsNeverTakenForTheReplyToTheNextRequest) {
  csr.store[0x0200] = {0x1111, 0x2222};
  csr.store[0x0201] = {0x3333};
  for (const std::size_t chunk : {GetParam(), std::size_t{7}}) {
    SCOPED_TRACE(chunk);
    csr.chunkSize = chunk;
    csr.missesWindow = [](const sim::BccmdRecord& r) { return r.key() == 0x0200; };
    std::array<std::uint16_t, 128> words{};
    int length = 0;
    errno = 0;
    EXPECT_EQ(DeviceUsbGetPsKey(0x0200, words, length), kBccmdUnanswered);
    EXPECT_EQ(errno, ETIMEDOUT);
    csr.missesWindow = nullptr;
    ASSERT_EQ(DeviceUsbGetPsKey(0x0201, words, length), 0);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(words[0], 0x3333);
    EXPECT_EQ(csr.pendingEvents(), 0u);
  }
}

// Replies that missed their window pile up while a unit is busy: more of them than the sequence
// numbers remembered, to reads of the same variables, for another key. Once they come, each read
// of another key gives that key's value or ends unanswered: a reply is a request's only when it
// echoes the request's varid and key.
TEST_P(Bccmd, ABacklogOfLateRepliesIsNeverTakenForAnotherKeysReply) {
  csr.store[kPsKeyLocalName] = {0x4241, 0x4241, 0x4241};
  csr.store[kPsKeySecondVersion] = {0x001E, 0};
  csr.store[kPsKeyProductId] = {0x4D10};
  csr.store[kPsKeyVersion] = {32, 0x0103};
  csr.store[kPsKeyBdAddress] = {0x9BD1, 0x5B2C, 0x0002, 0};
  std::array<std::uint16_t, kPsMaxWords> words{};
  int length = 0;
  // Three reads of the name left unanswered, the first at its value, the others at its size: six
  // replies owed, more than the sequence numbers kept.
  for (const std::uint16_t varid : {kVaridPsValue, kVaridPsSize, kVaridPsSize}) {
    OperationDeadline operation(30'000);
    csr.missesWindow = [varid](const sim::BccmdRecord& r) {
      return r.key() == kPsKeyLocalName && r.varid == varid;
    };
    EXPECT_EQ(DeviceUsbGetPsKey(kPsKeyLocalName, words, length), kBccmdUnanswered);
  }
  ASSERT_GT(2u * 3u, kLateBccmdRepliesKept);
  csr.missesWindow = nullptr;
  for (const std::uint16_t key :
       {kPsKeySecondVersion, kPsKeyProductId, kPsKeyVersion, kPsKeyBdAddress}) {
    SCOPED_TRACE(key);
    OperationDeadline operation(30'000);
    words = {};
    const int read = DeviceUsbGetPsKey(key, words, length);
    if (read == kBccmdUnanswered) continue;
    ASSERT_EQ(read, 0);
    EXPECT_EQ(std::vector<std::uint16_t>(words.begin(), words.begin() + length / 2),
              csr.store[key]);
  }
  EXPECT_EQ(csr.pendingEvents(), 0u);
}

// Every interrupt-in read asks for whole 16-byte packets: on a real bus a read of part of a packet
// overflows when a longer packet comes, and that packet is lost. Replies whole, cut and completed
// in their window, cut and completed late.
TEST_P(Bccmd, InterruptReadsAskForWholePackets) {
  csr.store[0x0200] = sequence(40);
  csr.store[0x0201] = {0x3333};
  csr.cutReply = [n = 0](const sim::BccmdRecord&) mutable -> std::optional<sim::CsrUnit::Cut> {
    switch (n++ % 3) {
      case 1:
        return sim::CsrUnit::Cut{16, 5};
      case 2:
        return sim::CsrUnit::Cut{16, 40};
      default:
        return std::nullopt;
    }
  };
  std::array<std::uint16_t, kPsMaxWords> words{};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 80);
    EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0201, words), 2);
  }
  std::array<std::uint8_t, 5> few{};
  DeviceUsbReadEvent(few, 10);
  ASSERT_FALSE(bus.interruptReadLengths.empty());
  for (const std::size_t asked : bus.interruptReadLengths) EXPECT_EQ(asked % 16, 0u) << asked;
  EXPECT_EQ(bus.overflows, 0);
}

// The simulated bus loses a packet longer than what is left of a read that is not a whole number
// of packets, as a real one does.
TEST(SimulatedUsbBus, AReadOfPartOfAPacketOverflowsAndLosesIt) {
  CsrRig unit;
  unit.open();
  unit.csr.chunkSize = 16;
  Bytes event(20);
  for (std::size_t i = 0; i < event.size(); ++i) event[i] = static_cast<std::uint8_t>(i);
  unit.csr.queueEvent(event);
  Usb1Backend& usb = unit.rig.bus.usb1();
  Usb1Transfer* transfer = usb.allocTransfer();
  Bytes buffer(16);
  const auto read = [&](std::size_t length) {
    bool done = false;
    EXPECT_EQ(
        usb.submitInterruptIn(
            transfer, unit.rig.link.usb.handles[0], kEventEndpoint, std::span(buffer).first(length),
            10, [](Usb1Transfer*, void* user) { *static_cast<bool*>(user) = true; }, &done),
        0);
    usb.handleEventsTimeout(10);
    EXPECT_TRUE(done);
    return Bytes(buffer.begin(), buffer.begin() + usb.transferLength(transfer));
  };
  EXPECT_EQ(read(10), Bytes{});
  EXPECT_EQ(unit.rig.bus.overflows, 1);
  EXPECT_EQ(read(10), (Bytes{16, 17, 18, 19}));  // a shorter packet fits
  EXPECT_EQ(unit.rig.bus.overflows, 1);
  usb.freeTransfer(transfer);
}

// A persistent-store write whose reply missed its window is never sent again: the key is read
// back. The same words, the write was taken; other words, it was refused; the read unanswered, the
// unit has stopped answering.
TEST_P(Bccmd, AWriteWhoseReplyMissedIsReadBack) {
  const struct {
    const char* name;
    std::function<void(sim::CsrUnit&)> play;
    int result;
    std::vector<std::uint16_t> stored;
    bool over;
  } cases[] = {
      {"reply late",
       [](sim::CsrUnit& u) { u.missWrite(0x0200, sim::MissedWrite::kLate); },
       0,
       {0x5678},
       false},
      {"reply lost",
       [](sim::CsrUnit& u) {
         u.missesWindow = isWrite;
         u.lateRepliesLost = true;
       },
       0,
       {0x5678},
       false},
      {"refused and its reply lost",
       [](sim::CsrUnit& u) { u.missWrite(0x0200, sim::MissedWrite::kRefusedAndLost); },
       -1,
       {0x1234},
       false},
      {"stopped at the write",
       [](sim::CsrUnit& u) { u.missWrite(0x0200, sim::MissedWrite::kStopped); },
       kBccmdUnanswered,
       {0x5678},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CsrRig unit;
    unit.open();
    unit.csr.chunkSize = GetParam();
    unit.csr.store[0x0200] = {0x1234};
    c.play(unit.csr);
    OperationDeadline operation(30'000);
    EXPECT_EQ(DeviceUsbSetPsKey(0x0200, std::array<std::uint16_t, 1>{0x5678}), c.result);
    EXPECT_EQ(unit.csr.store[0x0200], c.stored);
    EXPECT_EQ(writesTo(unit.csr), 1u);
    EXPECT_EQ(operation.over(), c.over);
  }
}

// A late reply to an earlier read of a key echoes the varid and the key a write of that key sends;
// only the reply that echoes the whole write (key, length, store and words) is the write's. Reads
// of 0x0298 whose replies never came in time, then reads of another key left unanswered, so that
// the first reads' sequence numbers are no longer among those kept; then 0x0298 is written. The
// late replies come ahead of the write's own: a refused write fails, and a write taken is taken,
// once its key is read back; it is sent once. Controls: the late replies are of another key's
// reads, or within the sequence numbers kept.
TEST_P(Bccmd, ALateReplyToAReadOfTheKeyIsNeverTakenForAWritesReply) {
  enum class Write { kRefused, kTakenAnsweredLate, kTakenAnsweredAtOnce };
  const struct {
    const char* name;
    std::uint16_t lateKey;  // the key whose value reads were left unanswered
    bool beyondTheKept;     // reads of 0x0300 left unanswered after them
    Write write;
    int result;
    std::uint16_t stored;
  } cases[] = {
      {"same key, deep, refused", 0x0298, true, Write::kRefused, -1, 0x0001},
      {"same key, deep, taken and answered late", 0x0298, true, Write::kTakenAnsweredLate, 0,
       0x0005},
      {"same key, deep, taken and answered at once", 0x0298, true, Write::kTakenAnsweredAtOnce, 0,
       0x0005},
      {"another key, deep, refused", 0x0299, true, Write::kRefused, -1, 0x0001},
      {"same key, within the numbers kept, refused", 0x0298, false, Write::kRefused, -1, 0x0001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CsrRig unit;
    unit.open();
    sim::CsrUnit& csr = unit.csr;
    csr.chunkSize = GetParam();
    csr.store[0x0298] = {0x0001};
    csr.store[0x0299] = {0x0002};
    csr.store[0x0300] = {0x0003};
    std::array<std::uint16_t, 8> words{};
    int length = 0;
    // Two operations whose value reads of the key go unanswered (each asked twice).
    csr.missesWindow = [key = c.lateKey](const sim::BccmdRecord& r) {
      return r.pduType == kBccmdGetReq && r.varid == kVaridPsValue && r.key() == key;
    };
    for (int operations = 0; operations < 2; ++operations) {
      OperationDeadline operation(30'000);
      EXPECT_EQ(DeviceUsbGetPsKey(c.lateKey, words, length), kBccmdUnanswered);
    }
    if (c.beyondTheKept) {
      // Everything from here on goes unanswered, so no reply comes to drop the backlog: the
      // numbers of the first reads are forgotten.
      csr.missesWindow = [](const sim::BccmdRecord&) { return true; };
      for (int operations = 0; operations < 2; ++operations) {
        OperationDeadline operation(30'000);
        EXPECT_EQ(DeviceUsbGetPsKey(0x0300, words, length), kBccmdUnanswered);
      }
      ASSERT_LE(kLateBccmdRepliesKept, 4u);
    }
    csr.missesWindow = nullptr;
    if (c.write == Write::kRefused) csr.refusedKeys.insert(0x0298);
    if (c.write == Write::kTakenAnsweredLate) csr.missWrite(0x0298, sim::MissedWrite::kLate);
    OperationDeadline operation(30'000);
    EXPECT_EQ(DeviceUsbSetPsKey(0x0298, std::array<std::uint16_t, 1>{0x0005}), c.result);
    EXPECT_EQ(csr.store[0x0298], std::vector<std::uint16_t>{c.stored});
    EXPECT_EQ(writesTo(csr), 1u);
    EXPECT_FALSE(operation.over());
    EXPECT_EQ(csr.pendingEvents(), 0u);
  }
}

// The sequence number of a request whose reply never came is given to a new request once the
// counter comes round: that request's reply, in time, is its own and not dropped as late.
TEST_P(Bccmd, AReplyInTimeIsNeverDroppedAsTheLateReplyOfAnEarlierRequest) {
  csr.store[0x0200] = {0x1111};
  bool lost = true;
  csr.missesWindow = [&lost](const sim::BccmdRecord&) { return std::exchange(lost, false); };
  csr.lateRepliesLost = true;
  std::array<std::uint16_t, 8> words{};
  ASSERT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 2);  // its first request's reply never came
  csr.missesWindow = nullptr;
  const std::size_t sent = csr.requests().size();
  constexpr int kReads = 33'000;  // two requests each: the 16-bit counter comes round
  int read = 0;
  for (int i = 0; i < kReads; ++i) read += DeviceUsbGetPsKeyU16(0x0200, words) == 2 ? 1 : 0;
  EXPECT_EQ(read, kReads);
  EXPECT_EQ(csr.requests().size() - sent, 2u * kReads);  // none asked again
}

// A unit busy for a moment (writing its store) misses a reply's window: its late reply is awaited
// and dropped before the read is asked again, which costs time and nothing else, up to the wait
// for an owed reply. The reply to a write that missed its window is awaited the same way before
// the key is read back. A unit busy at every request has stopped answering.
TEST_P(Bccmd, ABusyUnitCostsTimeNotTheRead) {
  csr.store[0x0200] = {0x1234};
  std::array<std::uint16_t, 8> words{};
  sim::FakeTiming& clock = unit.rig.timing;
  for (const std::uint32_t busy : {25u, 100u, kBccmdOwedReplyWaitMs}) {
    SCOPED_TRACE(busy);
    OperationDeadline operation(30'000);
    csr.busyMs = [busy, n = 0](const sim::BccmdRecord&) mutable { return n++ == 0 ? busy : 0; };
    const std::size_t sent = csr.requests().size();
    const std::uint64_t start = clock.nowMs();
    words = {};
    EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 2);
    EXPECT_EQ(words[0], 0x1234);
    EXPECT_EQ(csr.requests().size() - sent, 3u);  // the size asked twice, the value once
    EXPECT_GE(clock.nowMs() - start, busy);
    EXPECT_FALSE(operation.over());
    EXPECT_EQ(csr.pendingEvents(), 0u);
  }
  {
    OperationDeadline operation(30'000);
    csr.busyMs = [n = 0](const sim::BccmdRecord&) mutable { return n++ == 0 ? 100u : 0u; };
    EXPECT_EQ(DeviceUsbSetPsKey(0x0200, std::array<std::uint16_t, 1>{0x5678}), 0);
    const std::size_t sent = csr.requests().size();
    EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 2);
    EXPECT_EQ(words[0], 0x5678);
    EXPECT_EQ(csr.requests().size() - sent, 2u);
    EXPECT_FALSE(operation.over());
  }
  OperationDeadline operation(30'000);
  csr.busyMs = [](const sim::BccmdRecord&) { return 25u; };
  const std::size_t sent = csr.requests().size();
  EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 0);
  EXPECT_EQ(csr.requests().size() - sent, 2u);
  EXPECT_TRUE(operation.boundRanOut());
}

TEST_P(Bccmd, RefusedWriteAndMissingKeyReportTheStatus) {
  csr.refuseWrites = true;
  const std::array<std::uint16_t, 1> one = {7};
  errno = 0;
  EXPECT_EQ(DeviceUsbSetPsKey(0x0300, one), -1);
  EXPECT_EQ(errno, 6);
  std::array<std::uint16_t, 128> words{};
  EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0301, words), 0);
  EXPECT_EQ(DeviceUsbGetPsKeyU32(0x0301, words), 0u);
}

TEST_P(Bccmd, VaridsWithoutReplyReturnRightAfterTheCommand) {
  int submits = bus.submits;
  Bytes payload(4, 0);
  EXPECT_EQ(DeviceUsbSetVarid(0x4002, payload), 0);
  EXPECT_EQ(bus.submits, submits + 1);  // only the read that takes a pending event off
  EXPECT_EQ(csr.requests().back().varid, 0x4002);
}

TEST(BccmdWithoutUnit, FailsWithoutSending) {
  sim::UsbRig rig;
  Bytes payload(8, 0);
  errno = 0;
  EXPECT_EQ(BccmdTransact(kBccmdGetReq, 1, 0x3006, payload), -1);
  EXPECT_EQ(errno, ENODEV);
  Bytes tooLong(241, 0);
  EXPECT_EQ(BccmdTransact(kBccmdGetReq, 1, 0x3006, tooLong), -1);
  EXPECT_EQ(errno, EINVAL);
}

TEST(BccmdTwoInterfaces, RequestsGoToTheSelectedInterface) {
  sim::UsbRig rig;
  sim::UsbDevice& first = rig.unit(0x5310);
  sim::UsbDevice& second = rig.unit(0x5310);
  sim::CsrUnit a(first);
  sim::CsrUnit b(second);
  a.store[0x02A3] = {0x5310};
  b.store[0x02A3] = {0x5310};
  a.store[0x02A4] = {13, 0};
  b.store[0x02A4] = {24, 0};
  UsbProductIds pid{};
  std::string message;
  ASSERT_EQ(DeviceUsbOpen(pid, message, 0), 0);
  EXPECT_EQ(DeviceUsbCount(), 2);
  std::int32_t major = 0, minor = 0, type = 0, secondary = 0;
  EXPECT_EQ(DeviceUsbSelect(1), 1);
  EXPECT_EQ(DeviceUsbGetVersion(0x5310, major, minor, type, secondary), 0);
  EXPECT_EQ(major * 10 + minor, 24);
  EXPECT_EQ(DeviceUsbSelect(2), 0);
  EXPECT_EQ(DeviceUsbSelect(-1), 0);
  EXPECT_EQ(rig.link.usb.selected, 1);
  EXPECT_EQ(DeviceUsbSelect(0), 1);
  EXPECT_EQ(DeviceUsbGetVersion(0x5310, major, minor, type, secondary), 0);
  EXPECT_EQ(major * 10 + minor, 13);
  EXPECT_EQ(a.requests().size(), 2u);
  EXPECT_EQ(b.requests().size(), 2u);
}

// A test may read what a unit received while a worker thread still talks to it.
TEST_P(Bccmd, TheUnitsTranscriptCanBeReadWhileAnotherThreadTalksToIt) {
  csr.store[0x02A3] = {0x4D10};
  constexpr int kReads = 400;
  std::thread worker([] {
    std::array<std::uint16_t, 8> words{};
    for (int i = 0; i < kReads; ++i) DeviceUsbGetPsKeyU16(0x02A3, words);
  });
  std::size_t seen = 0;
  bool whole = true;
  while (seen < 2 * kReads && whole) {
    const std::vector<sim::BccmdRecord> requests = csr.requests();
    whole = requests.size() >= seen &&
            std::all_of(requests.begin(), requests.end(),
                        [](const sim::BccmdRecord& r) { return r.packet.size() == 22; });
    seen = requests.size();
  }
  worker.join();
  EXPECT_TRUE(whole);
  EXPECT_EQ(seen, 2u * kReads);
}

TEST_P(Bccmd, ACancelledReadIsFinishedBeforeItReturns) {
  bus.cancelRounds = 3;
  std::array<std::uint8_t, 254> buffer{};
  EXPECT_EQ(DeviceUsbReadEvent(buffer, 10), 0);
  EXPECT_EQ(bus.transfersInFlight(), 0);
  EXPECT_EQ(bus.eventRounds, 1 + 4);  // the window, then until the cancellation reports back

  // A cancellation that never reports back: the transfer is neither reused nor freed.
  bus.cancelRounds = 1'000'000;
  EXPECT_EQ(DeviceUsbReadEvent(buffer, 10), 0);
  EXPECT_EQ(bus.transfersInFlight(), 1);
  int submits = bus.submits;
  EXPECT_EQ(DeviceUsbReadEvent(buffer, 10), 0);
  EXPECT_EQ(bus.submits, submits);
  DeviceUsbCloseAll();
  releaseUsbUnits(unit.rig.link);
  EXPECT_EQ(bus.transferMisuse, 0);
}

// Event handling that fails (here refused to the calling thread) ends a read's wait at once
// instead of letting it spin without the clock moving; the transfer it could not cancel is
// finished by the next read.
TEST_P(Bccmd, EventHandlingThatFailsEndsTheWait) {
  csr.store[0x0200] = {0x1234};
  std::array<std::uint16_t, 8> words{};
  bus.threadWatch.forbid(std::this_thread::get_id());
  EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 0);
  bus.threadWatch.forbid({});
  EXPECT_EQ(DeviceUsbGetPsKeyU16(0x0200, words), 2);
  EXPECT_EQ(words[0], 0x1234);
  EXPECT_EQ(bus.transfersInFlight(), 0);
}

std::vector<std::uint16_t> nameWords(const std::string& name) {
  std::vector<std::uint16_t> words((name.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < name.size(); ++i) {
    words[i / 2] |= static_cast<std::uint16_t>(static_cast<std::uint8_t>(name[i]) << (8 * (i % 2)));
  }
  return words;
}

TEST_P(Bccmd, LocalNameIsTwoBytesToAWordLowByteFirst) {
  csr.store[0x0108] = nameWords("Hello");
  std::array<char, 256> name{};
  EXPECT_EQ(DeviceUsbGetLocalName(name), 6);
  EXPECT_EQ(std::string(name.data()), "Hello");
}

struct ProductCase {
  const char* name;
  std::optional<std::vector<std::uint16_t>> productKey;
  std::optional<std::string> localName;
  int result;
};

class UsbProductId : public ::testing::TestWithParam<ProductCase> {};

TEST_P(UsbProductId, ComesFromTheKeyOrTheName) {
  const ProductCase& c = GetParam();
  CsrRig unit;
  unit.open();
  if (c.productKey) unit.csr.store[0x02A3] = *c.productKey;
  if (c.localName) unit.csr.store[0x0108] = nameWords(*c.localName);
  EXPECT_EQ(DeviceUsbGetProductId(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbProductId,
    ::testing::Values(
        ProductCase{"Listed", std::vector<std::uint16_t>{0x4D30}, std::nullopt, 0x4D30},
        ProductCase{"EvenInsteadOfTheTablesOdd", std::vector<std::uint16_t>{0x6020}, std::nullopt,
                    0x6020},
        ProductCase{"NotListed", std::vector<std::uint16_t>{0x6021}, "Headset", -2},
        ProductCase{"NotListedButNamed", std::vector<std::uint16_t>{0x6021}, "My WEXUL 2", 0x4D10},
        ProductCase{"TwoWords", std::vector<std::uint16_t>{0x4D30, 0}, std::nullopt, -1},
        ProductCase{"Unreadable", std::nullopt, std::nullopt, 0},
        ProductCase{"UnreadableButNamed", std::nullopt, "xTAZUMx", 0x5010}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
  const char* name;
  int product;
  std::optional<std::vector<std::uint16_t>> versionKey;  // 0x02A4
  std::optional<std::vector<std::uint16_t>> secondKey;   // 0x0293
  bool refuseWrites;
  int result;
  std::array<std::int32_t, 4> version;  // major, minor, secondary type, secondary version
  std::optional<std::vector<std::uint16_t>> versionKeyAfter;
};

class UsbVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(UsbVersion, FollowsTheKeysAndTheFixedFallbacks) {
  const VersionCase& c = GetParam();
  CsrRig unit;
  unit.open();
  if (c.versionKey) unit.csr.store[0x02A4] = *c.versionKey;
  if (c.secondKey) unit.csr.store[0x0293] = *c.secondKey;
  unit.csr.refuseWrites = c.refuseWrites;
  std::array<std::int32_t, 4> v = {-1, -1, -1, -1};
  EXPECT_EQ(DeviceUsbGetVersion(c.product, v[0], v[1], v[2], v[3]), c.result);
  EXPECT_EQ(v, c.version);
  if (c.versionKeyAfter) {
    EXPECT_EQ(unit.csr.store[0x02A4], *c.versionKeyAfter);
  }
}

using W = std::vector<std::uint16_t>;
constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbVersion,
    ::testing::Values(
        VersionCase{"ZeroCodeTakesTheDefault", 0x5010, W{0, 0}, none, false, 0, {3, 2, 0, 0}, none},
        VersionCase{"StoredCodeAndSecondaryFields",
                    0x5011,
                    W{21, 0x0103},
                    none,
                    false,
                    0,
                    {2, 1, 1, 3},
                    none},
        VersionCase{
            "CameraReadsFourBytes", 0x3020, W{0x0105, 0x0102}, none, false, 0, {1, 2, 1, 5}, none},
        VersionCase{"CameraUnreadable", 0x3020, none, none, false, 1, {1, 0, 1, 0}, none},
        VersionCase{"NoSecondKey", 0x4D30, W{0, 0}, none, false, 0, {3, 0, 0, 0}, none},
        VersionCase{"ShortSecondKey4D30", 0x4D30, W{0, 0}, W{7}, false, 0, {4, 2, 0, 0}, none},
        VersionCase{"ShortSecondKey4D40", 0x4D40, W{0, 0}, W{7}, false, 0, {5, 0, 0, 0}, none},
        VersionCase{"SecondKeyMovesTheCode",
                    0x4D10,
                    W{21, 0x0103},
                    W{12, 0},
                    false,
                    0,
                    {1, 2, 0, 0},
                    W{0, 0}},
        VersionCase{"Code32StaysPut",
                    0x4D10,
                    W{32, 0x0103},
                    W{12, 0},
                    false,
                    0,
                    {3, 2, 0, 0},
                    W{32, 0x0103}},
        VersionCase{
            "RefusedMoveKeepsTheCode", 0x4D10, W{21, 0}, W{12, 0}, true, 0, {2, 1, 0, 0}, none},
        VersionCase{
            "ZeroCodeLargeSecondKey", 0x4D10, W{0, 0}, W{40, 0}, false, 0, {4, 0, 0, 0}, none},
        VersionCase{"ZeroEverywhere", 0x4D10, W{0, 0}, W{0, 0}, false, 1, {0, 0, 0, 0}, none},
        VersionCase{"Default11", 0x4021, none, none, false, 0, {1, 1, 0, 0}, none},
        VersionCase{"UnknownProduct", 0x7777, none, none, false, 1, {0, 0, 0, 0}, none}),
    [](const auto& info) { return std::string(info.param.name); });

// A 4D10 on 3.2 that still keeps the older version key (0x0293 holding 3.0), in 16-byte packets.
// Its version read taken for a refusal would fall back to the older key and clear the version key.
CsrRig& olderVersionKeyUnit(CsrRig& unit) {
  unit.open();
  unit.csr.chunkSize = 16;
  unit.csr.store[0x02A3] = {0x4D10};
  unit.csr.store[0x02A4] = {32, 0};
  unit.csr.store[0x0293] = {30, 0};
  return unit;
}

// A reply of which only its first packet came within its window missed it, like one that did not
// come: nothing of it is kept, and the read is asked again once the rest was awaited (and dropped
// when it came). A second reply that does not come whole means the unit stopped: no version, the
// operation over, nothing written.
struct CutCase {
  const char* name;
  std::uint16_t varid;                       // of the 0x02A4 request whose reply is cut
  std::optional<std::uint32_t> restAfterMs;  // when the rest comes, if it does
  int cuts;                                  // replies cut
  bool ends;
};

class CutVersionReply : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutVersionReply, IsAReplyMissed) {
  const CutCase& c = GetParam();
  CsrRig unit;
  sim::CsrUnit& csr = olderVersionKeyUnit(unit).csr;
  csr.cutReply = [&c, left = c.cuts](const sim::BccmdRecord& r) mutable {
    const bool cut = r.pduType == 0 && r.key() == kPsKeyVersion && r.varid == c.varid && left-- > 0;
    return cut ? std::optional(sim::CsrUnit::Cut{16, c.restAfterMs}) : std::nullopt;
  };
  OperationDeadline operation(30'000);
  std::array<std::int32_t, 4> v = {-1, -1, -1, -1};
  const int result = DeviceUsbGetVersion(0x4D10, v[0], v[1], v[2], v[3]);
  EXPECT_EQ(result, c.ends ? 1 : 0);
  EXPECT_EQ(v, (c.ends ? std::array<std::int32_t, 4>{} : std::array<std::int32_t, 4>{3, 2, 0, 0}));
  EXPECT_EQ(operation.boundRanOut(), c.ends);
  EXPECT_EQ(csr.store[kPsKeyVersion], (std::vector<std::uint16_t>{32, 0}));
  EXPECT_EQ(writesTo(csr), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CutVersionReply,
                         ::testing::Values(CutCase{"SizeRestLost", 0x3006, std::nullopt, 1, false},
                                           CutCase{"SizeRestLate", 0x3006, 40, 1, false},
                                           CutCase{"ValueRestLost", 0x7003, std::nullopt, 1, false},
                                           CutCase{"ValueRestLate", 0x7003, 40, 1, false},
                                           CutCase{"ValueRestLaterThanTheWait", 0x7003, 400, 1,
                                                   true},
                                           CutCase{"ValueCutTwice", 0x7003, std::nullopt, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 4D10 whose older version key holds 0.4 to 3.1 has its version key cleared and takes the older
// key's version. A clear whose reply missed its window is not guessed at: the version key is read
// again. Cleared, the older key's version; not cleared, the stored code, as after a refusal; the
// read unanswered, no version and the operation over.
struct ClearCase {
  const char* name;
  std::function<void(sim::CsrUnit&)> play;
  int result;
  std::array<std::int32_t, 4> version;
  std::vector<std::uint16_t> versionKeyAfter;
  bool over;
};

class VersionClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(VersionClear, IsReadBackWhenItsReplyMissed) {
  const ClearCase& c = GetParam();
  CsrRig unit;
  sim::CsrUnit& csr = olderVersionKeyUnit(unit).csr;
  csr.store[kPsKeyVersion] = {22, 0};
  csr.store[kPsKeySecondVersion] = {25, 0};
  c.play(csr);
  OperationDeadline operation(30'000);
  std::array<std::int32_t, 4> v = {-1, -1, -1, -1};
  EXPECT_EQ(DeviceUsbGetVersion(0x4D10, v[0], v[1], v[2], v[3]), c.result);
  EXPECT_EQ(v, c.version);
  EXPECT_EQ(csr.store[kPsKeyVersion], c.versionKeyAfter);
  EXPECT_EQ(writesTo(csr), 1u);
  EXPECT_EQ(operation.over(), c.over);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionClear,
    ::testing::Values(ClearCase{"Cleared", [](sim::CsrUnit&) {}, 0, {2, 5, 0, 0}, W{0, 0}, false},
                      ClearCase{"ReplyLate",
                                [](sim::CsrUnit& u) {
                                  u.busyMs = [](const sim::BccmdRecord& r) {
                                    return isWrite(r) ? 100u : 0u;
                                  };
                                },
                                0,
                                {2, 5, 0, 0},
                                W{0, 0},
                                false},
                      ClearCase{"ReplyLost",
                                [](sim::CsrUnit& u) {
                                  u.missesWindow = isWrite;
                                  u.lateRepliesLost = true;
                                },
                                0,
                                {2, 5, 0, 0},
                                W{0, 0},
                                false},
                      ClearCase{"Refused",
                                [](sim::CsrUnit& u) { u.refusedKeys = {kPsKeyVersion}; },
                                0,
                                {2, 2, 0, 0},
                                W{22, 0},
                                false},
                      ClearCase{"RefusedAndItsReplyLost",
                                [](sim::CsrUnit& u) {
                                  u.refusedKeys = {kPsKeyVersion};
                                  u.missesWindow = isWrite;
                                  u.lateRepliesLost = true;
                                },
                                0,
                                {2, 2, 0, 0},
                                W{22, 0},
                                false},
                      ClearCase{"UnitStopsAtTheClear",
                                [](sim::CsrUnit& u) {
                                  u.missesWindow = [stopped =
                                                        false](const sim::BccmdRecord& r) mutable {
                                    return stopped = stopped || isWrite(r);
                                  };
                                  u.lateRepliesLost = true;
                                },
                                1,
                                {0, 0, 0, 0},
                                W{0, 0},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace device_link

namespace device_link {
namespace {

TEST_P(Bccmd, AUnitThatVanishesFailsItsExchangesAndComesBackAfterReopening) {
  csr.store[0x02A3] = {0x4D10};
  unit.device.vanish();
  EXPECT_EQ(DeviceUsbGetProductId(), 0);
  EXPECT_EQ(bus.transfersInFlight(), 0);
  unit.device.reenumerate(0x4D10, sim::singleInterface());
  UsbProductIds pid{};
  std::string message;
  ASSERT_EQ(DeviceUsbOpen(pid, message, 0), 0);
  EXPECT_EQ(DeviceUsbGetProductId(), 0x4D10);
  EXPECT_EQ(bus.openHandles(), 1);
}

}  // namespace
}  // namespace device_link
