// The reset through a stub run from RAM, and the CRC of a range (device command or read-back).
#include "flasher/stm32.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/rig.h"

#include <gtest/gtest.h>

namespace {

using namespace flasher;
using Bytes = std::vector<std::uint8_t>;
using sim::BootloaderRig;

// For each chip, the reset writes 24 bytes at that chip's RAM address and then sends GO to that
// address, and the unit resets once. The 24 bytes are an 8-byte header and then 16 code bytes.
TEST(Stm32Reset, WritesTheStubOfTheChipIntoRamAndRunsIt) {
  struct Case {
    std::uint16_t chip;
    std::uint32_t ram;
    Bytes code;
  };
  const Case cases[] = {
      {0x410,
       0x20000200,
       {0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7, 0x0C, 0xED, 0x00, 0xE0, 0x04, 0x00, 0xFA,
        0x05}},
      {0x442,
       0x20001800,
       {0x01, 0x49, 0x02, 0x4A, 0x0A, 0x60, 0xFE, 0xE7, 0x10, 0x20, 0x02, 0x40, 0x00, 0x20, 0x00,
        0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    sim::BootloaderSetup setup;
    setup.productId = c.chip;
    BootloaderRig rig(setup);
    auto h = rig.opened();
    ASSERT_EQ(stm32_reset_device(*h), STM32_ERR_OK);
    // The header's second word is the RAM address plus 9, stored little-endian. For 0x20000200 the
    // bytes are 0x09, 0x02, 0x00, 0x20.
    const std::uint32_t entry = c.ram + 9;
    Bytes block = {0x00,
                   0x20,
                   0x00,
                   0x20,
                   static_cast<std::uint8_t>(entry),
                   static_cast<std::uint8_t>(entry >> 8),
                   static_cast<std::uint8_t>(entry >> 16),
                   static_cast<std::uint8_t>(entry >> 24)};
    block.insert(block.end(), c.code.begin(), c.code.end());
    EXPECT_EQ(rig.unit.memory(c.ram, 24), block);
    EXPECT_EQ(rig.unit.goAddresses, (std::vector<std::uint32_t>{c.ram}));
    EXPECT_EQ(rig.unit.resets, 1);
  }
}

// Chip 0x445 has no RAM range to spare: nothing is written anywhere.
TEST(Stm32Reset, RefusedWhenTheRamCannotHoldTheStub) {
  // The error shows chip 0x445's usable RAM as the single address 0x20001800, too small for the
  // 24-byte stub, so nothing is sent.
  sim::BootloaderSetup setup;
  setup.productId = 0x445;
  BootloaderRig rig(setup);
  auto h = rig.opened();
  EXPECT_EQ(stm32_reset_device(*h), STM32_ERR_FAILED);
  EXPECT_TRUE(rig.port.written.empty());
  EXPECT_EQ(rig.err(),
            "Error: the device's RAM (0x20001800 to 0x20001800) cannot hold 24 bytes of code at "
            "0x20001800\n");

  std::uint8_t code[16] = {};
  // Clearing the log leaves only the alignment message from stm32_run_code.
  rig.forget();
  EXPECT_EQ(stm32_run_code(*h, 0x20001802, code), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(), "Error: code address must be 4 byte aligned\n");
}

// From 0xFFFFFFFF, the single word 0x12345678 updates the CRC to 0xDF8A8A2B. A length of 3 returns
// 0 and logs the multiple-of-4 rule.
TEST(Stm32Crc, UpdateFollowsTheCrcUnit) {
  sim::FlasherEnv fx;
  const Bytes word = {0x78, 0x56, 0x34, 0x12};  // 0x12345678, little-endian
  EXPECT_EQ(stm32_crc_update(0xFFFFFFFF, word.data(), 4, fx.env), 0xDF8A8A2Bu);
  EXPECT_EQ(stm32_crc_update(0xFFFFFFFF, word.data(), 3, fx.env), 0u);
  EXPECT_EQ(fx.err.text, "Buffer length must be multiple of 4 bytes\n");
}

// The same 1000 bytes are checked twice: once with the bootloader's CRC command (0xA1 offered),
// and once without it, where the flasher reads the range back.
TEST(Stm32Crc, DeviceCommandAndReadBackAgree) {
  const Bytes data = sim::pattern(1000);
  std::uint32_t viaDevice = 0;
  std::uint32_t viaReadBack = 0;
  {
    sim::BootloaderSetup setup;
    setup.commands.push_back(0xA1);
    BootloaderRig rig(setup);
    rig.unit.set(0x08000000, data);
    auto h = rig.opened();
    ASSERT_EQ(stm32_compute_crc(*h, 0x08000000, 1000, viaDevice), STM32_ERR_OK);
    // The three frames are the command 0xA1 with its complement, then address 0x08000000 with XOR
    // 0x08, then length 1000 = 0x000003E8 with XOR 0x03 ^ 0xE8 = 0xEB.
    EXPECT_EQ(rig.port.written,
              (std::vector<Bytes>{
                  {0xA1, 0x5E}, {0x08, 0x00, 0x00, 0x00, 0x08}, {0x00, 0x00, 0x03, 0xE8, 0xEB}}));
    EXPECT_EQ(rig.err(), "");
  }
  {
    BootloaderRig rig;
    rig.unit.set(0x08000000, data);
    auto h = rig.opened();
    ASSERT_EQ(stm32_compute_crc(*h, 0x08000000, 1000, viaReadBack), STM32_ERR_OK);
    // The read-back goes in 256-byte chunks, logging progress and flushing after each. 0x100 of
    // 1000 is 25.60%, and the last chunk ends at 0x3E8, 100%. That gives four flushes.
    EXPECT_EQ(rig.err(),
              "\rCRC address 0x08000100 (25.60%) \rCRC address 0x08000200 (51.20%) "
              "\rCRC address 0x08000300 (76.80%) \rCRC address 0x080003e8 (100.00%) Done.\n");
    EXPECT_EQ(rig.fx.err.flushes, 4);
    EXPECT_EQ(viaReadBack, rig.unit.crc(0x08000000, 1000));
  }
  // Both ways must give the same CRC.
  EXPECT_EQ(viaDevice, viaReadBack);
}

TEST(Stm32Crc, EmptyAndMisalignedRanges) {
  BootloaderRig rig;
  auto h = rig.opened();
  std::uint32_t crc = 0;
  // An empty range reads nothing, logs "Done." and leaves the CRC at its start value 0xFFFFFFFF.
  ASSERT_EQ(stm32_compute_crc(*h, 0x08000000, 0, crc), STM32_ERR_OK);
  EXPECT_EQ(crc, 0xFFFFFFFFu);
  // A start address that is not a multiple of 4 is refused before any frame is sent.
  EXPECT_EQ(stm32_compute_crc(*h, 0x08000002, 4, crc), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(), "Done.\nStart and end addresses must be 4 byte aligned\n");
  EXPECT_TRUE(rig.port.written.empty());
}

TEST(Stm32Crc, ReadBackFailureNamesTheAddress) {
  BootloaderRig rig;
  auto h = rig.opened();
  rig.unit.readoutProtected = true;
  std::uint32_t crc = 0;
  // The read command 0x11 is NACKed, and the failure names the address of the chunk that could not
  // be read.
  EXPECT_EQ(stm32_compute_crc(*h, 0x08000100, 8, crc), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(),
            "Got NACK from device on command 0x11\n"
            "Failed to read memory at address 0x08000100, target write-protected?\n");
}

}  // namespace
