// Memory reads and writes, GO, protection, the ACK wait and its BUSY bytes.
#include "flasher/stm32.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/rig.h"

#include <gtest/gtest.h>

namespace {

using namespace flasher;
using Bytes = std::vector<std::uint8_t>;
using sim::BootloaderRig;

// Flash start in the rig; the memory tests address everything from here.
constexpr std::uint32_t kFlash = 0x08000000;

// The write sends three frames. First comes the command 0x31 with its complement. Next comes the
// address big-endian plus its XOR: 0x08 ^ 0x00 ^ 0x00 ^ 0x08 = 0x00. Last comes the length minus
// one, the data padded with 0xFF to 4 bytes, and the XOR of those five bytes, 0x03 ^ 0x11 ^ 0x22 ^
// 0x33 ^ 0xFF = 0xFC.
TEST(Stm32Memory, ThreeByteWriteIsPaddedToAWord) {
  BootloaderRig rig;
  auto h = rig.opened();
  const Bytes data = {0x11, 0x22, 0x33};
  ASSERT_EQ(stm32_write_memory(*h, kFlash + 8, data.data(), data.size()), STM32_ERR_OK);
  const std::uint8_t sum = 0x03 ^ 0x11 ^ 0x22 ^ 0x33 ^ 0xFF;
  EXPECT_EQ(rig.port.written, (std::vector<Bytes>{{0x31, 0xCE},
                                                  {0x08, 0x00, 0x00, 0x08, 0x00},
                                                  {0x03, 0x11, 0x22, 0x33, 0xFF, sum}}));
  EXPECT_EQ(rig.unit.memory(kFlash + 8, 4), (Bytes{0x11, 0x22, 0x33, 0xFF}));
}

// 256 bytes are the most one write or read takes. The read at 0x401 returns data[1] to data[3].
TEST(Stm32Memory, ReadsBackWhatWasWritten) {
  BootloaderRig rig;
  auto h = rig.opened();
  const Bytes data = sim::pattern(256);
  ASSERT_EQ(stm32_write_memory(*h, kFlash + 0x400, data.data(), data.size()), STM32_ERR_OK);
  Bytes back(256);
  ASSERT_EQ(stm32_read_memory(*h, kFlash + 0x400, back.data(), back.size()), STM32_ERR_OK);
  EXPECT_EQ(back, data);
  // Reading has no alignment rule.
  Bytes odd(3);
  ASSERT_EQ(stm32_read_memory(*h, kFlash + 0x401, odd.data(), odd.size()), STM32_ERR_OK);
  EXPECT_EQ(odd, Bytes(data.begin() + 1, data.begin() + 4));
}

// A write address that is not a multiple of 4 and a length of 257 are refused before any frame is
// sent. A length of 0 succeeds without an exchange, which is why nothing at all was written.
TEST(Stm32Memory, RefusesBeforeSendingAnything) {
  BootloaderRig rig;
  auto h = rig.opened();
  std::uint8_t buffer[300] = {};
  EXPECT_EQ(stm32_write_memory(*h, kFlash + 2, buffer, 4), STM32_ERR_FAILED);
  EXPECT_EQ(stm32_write_memory(*h, kFlash, buffer, 257), STM32_ERR_FAILED);
  EXPECT_EQ(stm32_read_memory(*h, kFlash, buffer, 257), STM32_ERR_FAILED);
  EXPECT_EQ(stm32_write_memory(*h, kFlash, buffer, 0), STM32_ERR_OK);
  EXPECT_EQ(stm32_read_memory(*h, kFlash, buffer, 0), STM32_ERR_OK);
  EXPECT_TRUE(rig.port.written.empty());
  EXPECT_EQ(rig.err(),
            "Error: WRITE address must be 4 byte aligned\nError: READ length limit at 256 bytes\n");
}

// Only GET, GET VERSION and GET ID are offered. Every other operation returns STM32_ERR_NO_COMMAND
// without sending anything and logs one "not implemented" line, in call order.
TEST(Stm32Memory, CommandsTheBootloaderDoesNotOfferAreNeverSent) {
  sim::BootloaderSetup setup;
  setup.commands = {0x00, 0x01, 0x02};
  BootloaderRig rig(setup);
  auto h = rig.opened();
  std::uint8_t buffer[4] = {};
  std::uint32_t crc = 0;
  EXPECT_EQ(stm32_read_memory(*h, kFlash, buffer, 4), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_write_memory(*h, kFlash, buffer, 4), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_go(*h, kFlash), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_erase_memory(*h, 0, 1), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_write_protect(*h), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_readout_unprotect(*h), STM32_ERR_NO_COMMAND);
  EXPECT_EQ(stm32_device_crc(*h, kFlash, 4, crc), STM32_ERR_NO_COMMAND);
  EXPECT_TRUE(rig.port.written.empty());
  EXPECT_EQ(rig.err(),
            "Error: READ command not implemented in bootloader.\n"
            "Error: WRITE command not implemented in bootloader.\n"
            "Error: GO command not implemented in bootloader.\n"
            "Error: ERASE command not implemented in bootloader.\n"
            "Error: WRITE PROTECT command not implemented in bootloader.\n"
            "Error: READOUT UNPROTECT command not implemented in bootloader.\n"
            "Error: CRC command not implemented in bootloader.\n");
}

// The unit NACKs the first write, and the call fails with nothing stored. The next identical write
// succeeds and its bytes land in memory.
TEST(Stm32Memory, RefusedWriteFails) {
  BootloaderRig rig;
  rig.unit.faults.nackWrites = {0};
  auto h = rig.opened();
  const Bytes data = {1, 2, 3, 4};
  EXPECT_EQ(stm32_write_memory(*h, kFlash, data.data(), 4), STM32_ERR_FAILED);
  EXPECT_EQ(stm32_write_memory(*h, kFlash, data.data(), 4), STM32_ERR_OK);
  EXPECT_EQ(rig.unit.memory(kFlash, 4), data);
}

// BUSY bytes are skipped, but they count against the wait's deadline: the write's 1 s, or the
// fixed bound of a wait without time-out.
TEST(Stm32Memory, BusyBytesCountAgainstTheDeadline) {
  // busy is how many BUSY bytes come before the reply, with sim::kEndless meaning they never stop.
  // flags are the link's flags, and lastsAtLeastUs is the shortest time the write may take.
  struct Case {
    const char* name;
    std::uint8_t command;
    std::size_t busy;
    std::uint32_t flags;
    bool ok;
    std::uint64_t lastsAtLeastUs;
  };
  // 500 BUSY bytes still end inside the write's deadline. An endless stream fails after the
  // write's 1 s. Without PORT_ACK_TIMEOUTS on the link, the wait is bounded by
  // kBusyWithoutTimeoutS seconds instead.
  const Case cases[] = {
      {"a burst on a write", 0x31, 500, sim::kSerialFlags, true, 0},
      {"endless on a write", 0x31, sim::kEndless, sim::kSerialFlags, false, 1'000'000},
      {"endless, no time-outs on the link", 0x31, sim::kEndless,
       sim::kSerialFlags & ~PORT_ACK_TIMEOUTS, false, kBusyWithoutTimeoutS * 1'000'000ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootloaderRig rig({}, c.flags);
    auto h = rig.opened();
    rig.unit.faults.busyCommand = c.command;
    rig.unit.faults.busyBytes = c.busy;
    const std::uint64_t start = rig.fx.clock.nowUs();
    const Bytes data = {1, 2, 3, 4};
    EXPECT_EQ(stm32_write_memory(*h, kFlash, data.data(), 4) == STM32_ERR_OK, c.ok);
    const std::uint64_t took = rig.fx.clock.nowUs() - start;
    EXPECT_GE(took, c.lastsAtLeastUs);
    // The wait must also stop within one second of its deadline.
    EXPECT_LT(took, c.lastsAtLeastUs + 1'000'000);
    EXPECT_EQ(rig.err(), c.ok ? "" : "Failed to read ACK byte\n");
  }
}

TEST(Stm32Memory, AckWaitRepeatsTimedOutReadsWithinItsTimeOut) {
  BootloaderRig rig;
  auto h = rig.opened();
  // Nothing arrives: a 3 s wait reads until the time-out has run out, a wait without time-out
  // gives up at the first silent read.
  std::uint64_t start = rig.fx.clock.nowUs();
  // The upper bound allows the last silent read to overrun the 3 s by less than 0.6 s.
  EXPECT_EQ(stm32_wait_ack(*h, 3), STM32_ERR_FAILED);
  EXPECT_GE(rig.fx.clock.nowUs() - start, 3'000'000u);
  EXPECT_LT(rig.fx.clock.nowUs() - start, 3'600'000u);
  start = rig.fx.clock.nowUs();
  EXPECT_EQ(stm32_wait_ack(*h, 0), STM32_ERR_FAILED);
  // A time-out of 0 costs exactly one silent read of sim::kReadSilenceUs.
  EXPECT_EQ(rig.fx.clock.nowUs() - start, sim::kReadSilenceUs);

  // The two 0x76 bytes are skipped as BUSY, and 0x1F then ends the wait with STM32_ERR_NACK.
  rig.unit.output().push_back({0x76, 0x76, 0x1F});
  EXPECT_EQ(stm32_wait_ack(*h, 0), STM32_ERR_NACK);
  rig.unit.output().push_back({0x42});
  // forget() drops the messages logged so far, so err() holds only the line for 0x42, a byte that
  // is neither ACK, NACK nor BUSY.
  rig.forget();
  EXPECT_EQ(stm32_wait_ack(*h, 0), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(), "Got byte 0x42 instead of ACK\n");
}

// GO records the jump address in the unit and leaves it running.
TEST(Stm32Memory, GoJumpsToTheAddress) {
  BootloaderRig rig;
  auto h = rig.opened();
  ASSERT_EQ(stm32_go(*h, kFlash + 0x100), STM32_ERR_OK);
  EXPECT_EQ(rig.unit.goAddresses, (std::vector<std::uint32_t>{kFlash + 0x100}));
  EXPECT_TRUE(rig.unit.running);
}

// Each protection command ends with the unit resetting, so the handle is reopened before the next
// one. Four commands give four resets. Readout protection sends only the command pair, with no
// further frame. Lifting it wipes the flash, so the bytes set at kFlash read back as 0xFF.
TEST(Stm32Memory, ProtectionCommands) {
  sim::BootloaderSetup setup;
  setup.commands = {0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x44, 0x64, 0x74, 0x83, 0x93};
  BootloaderRig rig(setup);
  rig.unit.set(kFlash, {1, 2, 3, 4});

  auto h = rig.opened();
  EXPECT_EQ(stm32_write_protect(*h), STM32_ERR_OK);
  EXPECT_TRUE(rig.unit.writeProtected);
  h = rig.opened();
  EXPECT_EQ(stm32_write_unprotect(*h), STM32_ERR_OK);
  EXPECT_FALSE(rig.unit.writeProtected);
  h = rig.opened();
  EXPECT_EQ(stm32_readout_protect(*h), STM32_ERR_OK);
  EXPECT_TRUE(rig.unit.readoutProtected);
  EXPECT_EQ(rig.port.written, (std::vector<Bytes>{{0x83, 0x7C}}));
  h = rig.opened();
  std::uint8_t buffer[4];
  // A protected unit refuses the read.
  EXPECT_EQ(stm32_read_memory(*h, kFlash, buffer, 4), STM32_ERR_FAILED);
  EXPECT_EQ(stm32_readout_unprotect(*h), STM32_ERR_OK);
  EXPECT_FALSE(rig.unit.readoutProtected);
  EXPECT_EQ(rig.unit.memory(kFlash, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(rig.unit.resets, 4);
}

// On a link that needs clock stretching, failures of the commands that rely on it explain why.
TEST(Stm32Memory, StretchingNoticeOnFailedWrite) {
  // With PORT_STRETCH_NOTICE on the link, the refused first write logs the clock-stretching
  // explanation as its whole error text.
  BootloaderRig rig({}, sim::kSerialFlags | PORT_STRETCH_NOTICE);
  rig.unit.faults.nackWrites = {0};
  auto h = rig.opened();
  const Bytes data = {1, 2, 3, 4};
  EXPECT_EQ(stm32_write_memory(*h, kFlash, data.data(), 4), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(),
            "Attention !!!\n"
            "\tThis write error could be caused by your I2C\n"
            "\tcontroller not accepting \"clock stretching\"\n"
            "\tas required by bootloader.\n"
            "\tCheck the I2C notes in this flasher's documentation.\n");
}

}  // namespace
