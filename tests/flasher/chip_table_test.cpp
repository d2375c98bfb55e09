/*
 * Checks flash_address_to_page on chosen addresses for several chip ids. For every row of
 * stm32_chips() it checks a unique id, ordered RAM and flash bounds, and a page layout that ends
 * exactly at flash_end. It also checks stm32_find_chip, where unknown ids give nullptr, and
 * largest_flash_size().
 */
#include "flasher/chip_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace flasher;

TEST(ChipTable, AddressToPage) {
  struct Case {
    std::uint16_t chip;
    std::uint32_t address;
    std::uint32_t page;
  };
  // For 0x440, the result counts the 0x400-byte pages needed to reach the address from flash
  // start. 0x08000400 gives 1, 0x08000401 gives 2 and 0x08010000 gives 64, while addresses below
  // the start or past the end give 0.
  const Case cases[] = {
      {0x440, 0x08000000, 0},  {0x440, 0x08000001, 1},  {0x440, 0x08000400, 1},
      {0x440, 0x08000401, 2},  {0x440, 0x08010000, 64}, {0x440, 0x08010001, 0},
      {0x440, 0x07FFFFFF, 0},  {0x413, 0x08010000, 4},  {0x413, 0x08020000, 5},
      {0x413, 0x08100000, 12}, {0x419, 0x08200000, 24}, {0x416, 0x08020000, 512},
      {0x449, 0x08100000, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.chip << " " << c.address);
    const stm32_chip* chip = stm32_find_chip(c.chip);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(flash_address_to_page(*chip, c.address), c.page);
  }
}

TEST(ChipTable, RowsAreConsistent) {
  EXPECT_EQ(stm32_chips().size(), 39u);
  std::set<std::uint16_t> ids;
  for (const stm32_chip& chip : stm32_chips()) {
    SCOPED_TRACE(chip.name);
    EXPECT_TRUE(ids.insert(chip.id).second);
    EXPECT_LE(chip.ram_start, chip.ram_end);
    EXPECT_LT(chip.flash_start, chip.flash_end);
    // The page layout ends exactly at the end of the flash.
    const std::uint32_t pages = flash_address_to_page(chip, chip.flash_end);
    EXPECT_EQ(flash_page_start(chip, pages), chip.flash_end);
  }
  EXPECT_STREQ(stm32_find_chip(0x641)->name, "Medium_Density PL");
  EXPECT_EQ(stm32_find_chip(0x999), nullptr);
  EXPECT_EQ(stm32_find_chip(0), nullptr);
  // Largest flash span across all rows.
  EXPECT_EQ(largest_flash_size(), 0x200000u);
}

}  // namespace
