// Erasing pages and whole chips, with the standard (0x43) and extended (0x44) framing.
#include "flasher/stm32.h"
#include "sim/flasher/rig.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace flasher;
using Bytes = std::vector<std::uint8_t>;
using sim::BootloaderRig;

// Builds a bootloader whose offered commands end with the chosen erase code. The product id picks
// the chip and so its page count, letting each case choose both the chip and the erase framing.
sim::BootloaderSetup withErase(std::uint16_t chip, std::uint8_t eraseCode) {
  sim::BootloaderSetup setup;
  setup.productId = chip;
  setup.commands = {0x00, 0x01, 0x02, 0x11, 0x21, 0x31, eraseCode};
  return setup;
}

// Returns count consecutive page numbers starting at first; for example pages(2, 3) is {2, 3, 4}.
std::vector<std::uint32_t> pages(std::uint32_t first, std::uint32_t count) {
  std::vector<std::uint32_t> list(count);
  std::iota(list.begin(), list.end(), first);
  return list;
}

// written[0] is the erase command with its complement, and written[1] is the page frame. The
// extended frame has a 16-bit count minus one (3 pages give 0x0002) and each page as 16 bits
// big-endian. The standard frame uses 8 bits for the count and for each page. Both end with the
// XOR of all preceding bytes.
TEST(Stm32Erase, FramesOfBothKinds) {
  {
    BootloaderRig rig(withErase(0x410, 0x44));
    auto h = rig.opened();
    ASSERT_EQ(stm32_erase_memory(*h, 2, 3), STM32_ERR_OK);
    // Zero bytes leave the XOR unchanged, so the sum is 0x02 ^ 0x02 ^ 0x03 ^ 0x04 = 0x07, the same
    // as the standard frame's checksum.
    const std::uint8_t sum = 0x00 ^ 0x02 ^ 0x00 ^ 0x02 ^ 0x00 ^ 0x03 ^ 0x00 ^ 0x04;
    EXPECT_EQ(rig.port.written[1], (Bytes{0x00, 0x02, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, sum}));
    EXPECT_EQ(rig.unit.erasedPages, pages(2, 3));
  }
  {
    BootloaderRig rig(withErase(0x410, 0x43));
    auto h = rig.opened();
    ASSERT_EQ(stm32_erase_memory(*h, 2, 3), STM32_ERR_OK);
    EXPECT_EQ(rig.port.written[1], (Bytes{0x02, 0x02, 0x03, 0x04, 0x02 ^ 0x02 ^ 0x03 ^ 0x04}));
    EXPECT_EQ(rig.unit.erasedPages, pages(2, 3));
  }
}

// Pages on this chip are 0x400 bytes in the rig. Erasing pages 1 and 2 sets 0x08000400 to
// 0x08000BFF to 0xFF, and the zeroed pages on either side stay as they were.
TEST(Stm32Erase, ErasedPagesReadAsOnes) {
  BootloaderRig rig(withErase(0x410, 0x44));
  rig.unit.set(0x08000000, Bytes(0x1000, 0x00));
  auto h = rig.opened();
  ASSERT_EQ(stm32_erase_memory(*h, 1, 2), STM32_ERR_OK);
  EXPECT_EQ(rig.unit.memory(0x08000000, 0x400), Bytes(0x400, 0x00));
  EXPECT_EQ(rig.unit.memory(0x08000400, 0x800), Bytes(0x800, 0xFF));
  EXPECT_EQ(rig.unit.memory(0x08000C00, 0x400), Bytes(0x400, 0x00));
}

// One erase request together with what the unit should observe. globalErases counts the whole-chip
// erases the unit performed, and err is the exact error text expected.
struct EraseCase {
  const char* name;
  std::uint16_t chip;
  std::uint8_t code;
  std::uint32_t first;
  std::uint32_t count;
  stm32_err result;
  std::vector<std::uint32_t> erased;  // pages the unit erased one by one
  int globalErases;
  std::size_t commands;  // erase commands sent
  std::string err;
};

TEST(Stm32Erase, Requests) {
  // The 2048-page chip is erased in four commands of 512 pages each. Chip 0x416 has 512 pages, so
  // starting at 510 erases only 510 and 511, and starting at 512 sends nothing. A count of 0 sends
  // nothing. The standard framing sends 256 pages as two commands. It refuses, before sending
  // anything, any page above 255: 250 + 7 reaches 256. The extended framing refuses any page at or
  // above 65535: 0xFFF0 + 0x10 ends at 65535. Chip 0x410 ends at page 127, so the single command
  // fails after page 127 is erased.
  const EraseCase cases[] = {
      {"mass, extended", 0x410, 0x44, 0, STM32_MASS_ERASE, STM32_ERR_OK, {}, 1, 1, ""},
      {"mass, standard", 0x410, 0x43, 0, STM32_MASS_ERASE, STM32_ERR_OK, {}, 1, 1, ""},
      // No mass erase on this chip: every page from the first, in batches of at most 512.
      {"mass by pages", 0x416, 0x44, 0, STM32_MASS_ERASE, STM32_ERR_OK, pages(0, 512), 0, 1, ""},
      {"mass by pages, 2048 pages", 0x437, 0x44, 0, STM32_MASS_ERASE, STM32_ERR_OK, pages(0, 2048),
       0, 4, ""},
      // A whole-chip erase from a later page stops at the end of the flash.
      {"mass by pages from 510",
       0x416,
       0x44,
       510,
       STM32_MASS_ERASE,
       STM32_ERR_OK,
       {510, 511},
       0,
       1,
       ""},
      {"mass by pages past the end",
       0x416,
       0x44,
       512,
       STM32_MASS_ERASE,
       STM32_ERR_OK,
       {},
       0,
       0,
       ""},
      {"nothing to erase", 0x410, 0x44, 3, 0, STM32_ERR_OK, {}, 0, 0, ""},
      // 256 pages from 0 with the standard command: never the bytes of a global erase.
      {"standard, 256 pages", 0x414, 0x43, 0, 256, STM32_ERR_OK, pages(0, 256), 0, 2, ""},
      {"standard, page 256",
       0x414,
       0x43,
       250,
       7,
       STM32_ERR_FAILED,
       {},
       0,
       0,
       "Error: the bootloader's erase command cannot name page 256 (pages 0 to 255 only)\n"},
      {"standard, whole 512-page chip by pages",
       0x416,
       0x43,
       0,
       STM32_MASS_ERASE,
       STM32_ERR_FAILED,
       {},
       0,
       0,
       "Error: the bootloader's erase command cannot name page 511 (pages 0 to 255 only)\n"},
      {"first page above 0xFFFF",
       0x410,
       0x44,
       0x10000,
       1,
       STM32_ERR_FAILED,
       {},
       0,
       0,
       "Error: cannot erase pages 65536 to 65536: the bootloader takes page numbers below 65535\n"},
      {"range above 0xFFFF",
       0x410,
       0x44,
       0xFFF0,
       0x10,
       STM32_ERR_FAILED,
       {},
       0,
       0,
       "Error: cannot erase pages 65520 to 65535: the bootloader takes page numbers below 65535\n"},
      {"mass from above 0xFFFF",
       0x410,
       0x44,
       0x10000,
       STM32_MASS_ERASE,
       STM32_ERR_FAILED,
       {},
       0,
       0,
       "Error: cannot erase pages 65536 to 65536: the bootloader takes page numbers below 65535\n"},
      {"page past the flash",
       0x410,
       0x44,
       127,
       2,
       STM32_ERR_FAILED,
       {127},
       0,
       1,
       "Page-by-page erase failed. Check the maximum pages your device supports.\n"},
  };
  // Each case gets a fresh rig so the erase records and the written frames start empty.
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.name);
    BootloaderRig rig(withErase(c.chip, c.code));
    auto h = rig.opened();
    EXPECT_EQ(stm32_erase_memory(*h, c.first, c.count), c.result);
    EXPECT_EQ(rig.unit.erasedPages, c.erased);
    EXPECT_EQ(rig.unit.globalErases, c.globalErases);
    std::size_t commands = 0;
    // A frame that equals the command code followed by its complement marks one erase command.
    // This counts the commands for either framing.
    for (const Bytes& frame : rig.port.written)
      commands += frame == Bytes{c.code, static_cast<std::uint8_t>(~c.code)};
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(rig.err(), c.err);
  }
}

// With 0x44 refused, the NACK line is followed by the mass-erase message, and no page erase is
// tried.
TEST(Stm32Erase, RefusedMassEraseExplains) {
  BootloaderRig rig(withErase(0x410, 0x44));
  rig.unit.faults.nackCommand = 0x44;
  auto h = rig.opened();
  EXPECT_EQ(stm32_erase_memory(*h, 0, STM32_MASS_ERASE), STM32_ERR_FAILED);
  EXPECT_EQ(rig.err(), "Got NACK from device on command 0x44\nCan't initiate chip mass erase!\n");
}

}  // namespace
