// Opening a bootloader connection: the sync exchange, GET VERSION, GET, GET ID and the chip lookup.
#include "flasher/stm32.h"
#include "sim/flasher/rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;
using sim::BootloaderRig;

// The list names both codes of two pairs, 0x31/0x32 and 0x44/0x43. The handle keeps 0x32 and 0x44,
// and CRC, which is not offered, is 0xFF. The option bytes and bootloader version come from the
// GET VERSION reply.
TEST(Stm32Open, IdentifiesTheChipAndTheCommandSet) {
  sim::BootloaderSetup setup;
  setup.commands = {0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x32, 0x44, 0x43, 0x63, 0x73, 0x82, 0x92};
  setup.bootloaderVersion = 0x31;
  setup.option1 = 0x05;
  setup.option2 = 0x06;
  BootloaderRig rig(setup);
  auto h = rig.open();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->product_id, 0x410);
  EXPECT_STREQ(h->chip->name, "STM32F10xxx Medium-density");
  EXPECT_EQ(h->bootloader_version, 0x31);
  EXPECT_EQ(h->option1, 0x05);
  EXPECT_EQ(h->option2, 0x06);
  EXPECT_EQ(h->version, 0x22);
  // The highest code of a pair is kept, whatever order the bootloader lists them in.
  EXPECT_EQ(h->commands.write_memory, 0x32);
  EXPECT_EQ(h->commands.erase, 0x44);
  EXPECT_EQ(h->commands.crc, 0xFF);
  // Each sync attempt logs its number, the port result and the byte received; here the first
  // attempt got 0x79.
  EXPECT_EQ(rig.err(), "1.p_err(0), byte(79).\n");
  // The unit sees the sync byte 0x7F and then each command with its complement: GET VERSION 0x01,
  // GET 0x00 and GET ID 0x02, in that order.
  EXPECT_EQ(rig.unit.transcript,
            (std::vector<Bytes>{{0x7F}, {0x01, 0xFE}, {0x00, 0xFF}, {0x02, 0xFD}}));
}

// prepare changes the rig before open; err is the exact error text expected.
struct InitCase {
  const char* name;
  std::function<void(BootloaderRig&)> prepare;
  bool opens;
  std::string err;
};

TEST(Stm32Open, SyncExchange) {
  // Three sync attempts that each time out, with port result 2 and byte 00.
  const std::string timedOut =
      "1.p_err(2), byte(00).\n2.p_err(2), byte(00).\n3.p_err(2), byte(00).\n";
  // A NACK on sync still opens the connection after two attempts, with a warning. A silent unit, a
  // first write that is dropped, and a stray byte 0x55 all fail, after three attempts plus the
  // follow-up exchange shown. A failing port write stops at once with "Failed to send init".
  const InitCase cases[] = {
      {"answered by NACK", [](BootloaderRig& r) { r.unit.faults.nackSync = true; }, true,
       "1.p_err(0), byte(1F).\n2.p_err(0), byte(1F).\n"
       "Warning: the interface was not closed properly.\n"},
      // An already synced bootloader takes the sync byte for a command and waits for its
      // complement; the second sync byte completes a bad pair, answered by NACK.
      {"already synced", [](BootloaderRig& r) { r.unit.markSynced(); }, true,
       timedOut + "p_err(0), byte(1F).\nPORT_ERR_OK(0), STM#@_NACK(1F).\n"},
      {"silent", [](BootloaderRig& r) { r.unit.faults.silent = true; }, false,
       timedOut +
           "p_err(2), byte(00).\nPORT_ERR_OK(0), STM#@_NACK(1F).\nFailed to init device(353).\n"},
      {"time-out, then ACK", [](BootloaderRig& r) { r.port.dropWrites = 1; }, false,
       timedOut +
           "p_err(0), byte(79).\nPORT_ERR_OK(0), STM#@_NACK(1F).\nFailed to init device(353).\n"},
      {"another byte", [](BootloaderRig& r) { r.unit.output().push_back({0x55}); }, false,
       "1.p_err(0), byte(55).\n2.p_err(0), byte(55).\n3.p_err(0), byte(55).\n"
       "2. Failed to init device(336).\n"},
      {"write fails", [](BootloaderRig& r) { r.port.failWrites = true; }, false,
       "Failed to send init to device\n"},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per case, so faults and logged text do not carry over.
    BootloaderRig rig;
    c.prepare(rig);
    auto h = rig.open();
    EXPECT_EQ(h != nullptr, c.opens);
    EXPECT_EQ(rig.err(), c.err);
  }
}

// open(false) skips the sync byte: the first frame the unit sees is GET VERSION, and no sync
// attempt is logged.
TEST(Stm32Open, ResumesWithoutTheSyncByte) {
  sim::BootloaderSetup setup;
  setup.synced = true;
  BootloaderRig rig(setup);
  auto h = rig.open(false);
  ASSERT_TRUE(h);
  EXPECT_EQ(rig.unit.transcript.front(), (Bytes{0x01, 0xFE}));
  EXPECT_EQ(rig.err(), "");
}

// Codes the flasher does not know are appended to the GET list. They are reported together on one
// line in lowercase hex, and open still succeeds.
TEST(Stm32Open, ReportsUnknownCodesOnOneLine) {
  for (const auto& [extra, line] : std::vector<std::pair<Bytes, std::string>>{
           {{0x99}, "GET returns unknown commands (0x99)\n"},
           {{0x99, 0xAB}, "GET returns unknown commands (0x99, 0xab)\n"}}) {
    sim::BootloaderSetup setup;
    setup.commands.insert(setup.commands.end(), extra.begin(), extra.end());
    BootloaderRig rig(setup);
    EXPECT_TRUE(rig.open());
    EXPECT_EQ(rig.err(), "1.p_err(0), byte(79).\n" + line);
  }
}

// The first two ID bytes, 0x04 and 0x10, give product id 0x410. The extra-bytes line is logged and
// open still succeeds.
TEST(Stm32Open, ExtraIdBytesAreShownAndTheFirstTwoNameTheChip) {
  sim::BootloaderSetup setup;
  setup.idBytes = {0x04, 0x10, 0x55};
  BootloaderRig rig(setup);
  auto h = rig.open();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->product_id, 0x410);
  EXPECT_EQ(rig.err(),
            "1.p_err(0), byte(79).\nThis bootloader returns 3 extra bytes in PID: 10 55\n");
}

TEST(Stm32Open, RefusesWhatCannotBeUsed) {
  struct Case {
    const char* name;
    std::function<void(sim::BootloaderSetup&, sim::BootloaderFaults&)> prepare;
    std::string message;
  };
  // Each case makes open fail. Its message follows the first sync line, and a GET count of 20
  // fails with no further message.
  const Case cases[] = {
      {"unknown product",
       [](auto& s, auto&) {
         // 0x04 and 0x99 give id 0x499, which names no chip.
         s.idBytes = {0x04, 0x99};
       },
       "Unknown/unsupported device (Device ID: 0x499)\n"},
      {"one id byte", [](auto& s, auto&) { s.idBytes = {0x04}; },
       "Only 1 bytes sent in the PID, unknown/unsupported device\n"},
      {"no GET ID",
       [](auto& s, auto&) {
         // Without GET ID (0x02) in the GET list, open stops after GET.
         s.commands = {0x00, 0x01, 0x11};
       },
       "Error: bootloader did not returned correct information from GET command\n"},
      {"GET VERSION refused", [](auto&, auto& f) { f.nackCommand = 0x01; },
       "Got NACK from device on command 0x01\nstm32_send_command Error !!"},
      // The count byte promises more codes than follow: the reply times out.
      {"GET count too large", [](auto&, auto& f) { f.getCount = 20; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::BootloaderSetup setup;
    sim::BootloaderFaults faults;
    c.prepare(setup, faults);
    BootloaderRig rig(setup);
    rig.unit.faults = faults;
    EXPECT_FALSE(rig.open());
    EXPECT_EQ(rig.err(), "1.p_err(0), byte(79).\n" + c.message);
  }
}

// A link that reads each reply as one frame expects a GET reply of 17 bytes; a bootloader that
// lists fewer commands is resynchronised and asked again with its own count.
TEST(Stm32Open, FrameLinkRereadsAGetReplyOfAnotherLength) {
  // The frame link (third argument) expects a 17-byte GET reply. The rig's default list gives 11
  // bytes, so the link resyncs and asks again with that length before the open succeeds.
  BootloaderRig rig({}, flasher::PORT_SEND_INIT | flasher::PORT_ACK_TIMEOUTS, true);
  auto h = rig.open();
  ASSERT_TRUE(h);
  EXPECT_EQ(h->product_id, 0x410);
  EXPECT_EQ(h->commands.erase, 0x44);
  EXPECT_EQ(rig.err(), "1.p_err(0), byte(79).\nRe sync (len = 11)\n");
}

TEST(Stm32Open, FrameLinkTakesTheCountFromItsReplyLengthTable) {
  // The table pairs a value with a GET reply length and ends with {0, 0}. With this table the
  // reply is read without a resync, as the single sync line shows.
  static const flasher::get_reply_length lengths[] = {{0x10, 9}, {0x22, 11}, {0, 0}};
  BootloaderRig rig({}, flasher::PORT_SEND_INIT, true);
  rig.port.get_reply_lengths = lengths;
  EXPECT_TRUE(rig.open());
  EXPECT_EQ(rig.err(), "1.p_err(0), byte(79).\n");
}

}  // namespace
