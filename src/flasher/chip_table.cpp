/*
 * Holds the table of supported STM32 devices, each row giving RAM, flash, option-byte and
 * system-memory ranges, flags and a list of flash page sizes, and converts between flash addresses
 * and page numbers. The table ends with a row whose id is 0: the lookup stops there and
 * stm32_chips leaves that row out. All page arithmetic goes through PageWalk, which steps through
 * a chip's page-size list and keeps repeating the last size, so a chip with uniform pages needs a
 * one-entry list.
 */
#include "flasher/chip_table.h"

#include <algorithm>
#include <array>

namespace flasher {
namespace {

// Page-size lists, each ended by 0. A single size covers a flash of uniform pages, while a longer
// list gives the first pages' sizes in order and its last size repeats for the rest. P3, for
// instance, gives four 16384-byte pages, one of 65536, then 131072 for every later page.
constexpr std::uint32_t P1[] = {1024, 0};
constexpr std::uint32_t P2[] = {2048, 0};
constexpr std::uint32_t P3[] = {16384, 16384, 16384, 16384, 65536, 131072, 0};
constexpr std::uint32_t P4[] = {16384, 16384, 16384, 16384, 65536, 131072, 131072, 131072,
                                16384, 16384, 16384, 16384, 65536, 131072, 0};
constexpr std::uint32_t P5[] = {32768, 32768, 32768, 32768, 131072, 262144, 0};
constexpr std::uint32_t P6[] = {128, 0};
constexpr std::uint32_t P7[] = {256, 0};

// clang-format off
constexpr stm32_chip kChips[] = {
  // id     name                               RAM                      flash                   pps sizes option bytes             system memory            flags
  {0x440, "STM32F030x8/F05xxx",              0x20000800, 0x20002000, 0x08000000, 0x08010000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFEC00, 0x1FFFF800, 0},
  {0x442, "STM32F030xC/F09xxx",              0x20001800, 0x20008000, 0x08000000, 0x08040000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC800, 0x1FFFF800, CHIP_RESET_BY_OPTION_RELOAD},
  {0x444, "STM32F03xx4/6",                   0x20000800, 0x20001000, 0x08000000, 0x08008000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFEC00, 0x1FFFF800, 0},
  {0x445, "STM32F04xxx/F070x6",              0x20001800, 0x20001800, 0x08000000, 0x08008000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC400, 0x1FFFF800, 0},
  {0x448, "STM32F070xB/F071xx/F72xx",        0x20001800, 0x20004000, 0x08000000, 0x08020000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFC800, 0x1FFFF800, 0},
  {0x412, "STM32F10xxx Low-density",         0x20000200, 0x20002800, 0x08000000, 0x08008000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x410, "STM32F10xxx Medium-density",      0x20000200, 0x20005000, 0x08000000, 0x08020000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x414, "STM32F10xxx High-density",        0x20000200, 0x20010000, 0x08000000, 0x08080000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x420, "STM32F10xxx Medium-density VL",   0x20000200, 0x20002000, 0x08000000, 0x08020000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x428, "STM32F10xxx High-density VL",     0x20000200, 0x20008000, 0x08000000, 0x08080000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x418, "STM32F105xx/F107xx",              0x20001000, 0x20010000, 0x08000000, 0x08040000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFB000, 0x1FFFF800, 0},
  {0x430, "STM32F10xxx XL-density",          0x20000800, 0x20018000, 0x08000000, 0x08100000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFE000, 0x1FFFF800, 0},
  {0x411, "STM32F2xxxx",                     0x20002000, 0x20020000, 0x08000000, 0x08100000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x432, "STM32F373xx/F378xx",              0x20001400, 0x20008000, 0x08000000, 0x08040000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
  {0x422, "STM32F302xB(C)/F303xB(C)/F358xx", 0x20001400, 0x2000A000, 0x08000000, 0x08040000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
  {0x439, "STM32F301xx/F302x4(6/8)/F318xx",  0x20001800, 0x20004000, 0x08000000, 0x08010000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
  {0x438, "STM32F303x4(6/8)/F334xx/F328xx",  0x20001800, 0x20003000, 0x08000000, 0x08010000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
  {0x446, "STM32F302xD(E)/F303xD(E)/F398xx", 0x20001800, 0x20010000, 0x08000000, 0x08080000,  2, P2, 0x1FFFF800, 0x1FFFF80F, 0x1FFFD800, 0x1FFFF800, 0},
  {0x413, "STM32F40xxx/41xxx",               0x20003000, 0x20020000, 0x08000000, 0x08100000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x419, "STM32F42xxx/43xxx",               0x20003000, 0x20030000, 0x08000000, 0x08200000,  1, P4, 0x1FFEC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x423, "STM32F401xB(C)",                  0x20003000, 0x20010000, 0x08000000, 0x08040000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x433, "STM32F401xD(E)",                  0x20003000, 0x20018000, 0x08000000, 0x08080000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x458, "STM32F410xx",                     0x20003000, 0x20008000, 0x08000000, 0x08020000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x431, "STM32F411xx",                     0x20003000, 0x20020000, 0x08000000, 0x08080000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x421, "STM32F446xx",                     0x20003000, 0x20020000, 0x08000000, 0x08080000,  1, P3, 0x1FFFC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x434, "STM32F469xx",                     0x20003000, 0x20060000, 0x08000000, 0x08200000,  1, P4, 0x1FFEC000, 0x1FFFC00F, 0x1FFF0000, 0x1FFF7800, 0},
  {0x449, "STM32F74xxx/75xxx",               0x20004000, 0x20050000, 0x08000000, 0x08100000,  1, P5, 0x1FFF0000, 0x1FFF001F, 0x1FF00000, 0x1FF0EDC0, 0},
  {0x425, "STM32L031xx/041xx",               0x20001000, 0x20002000, 0x08000000, 0x08008000, 32, P6, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
  {0x417, "STM32L05xxx/06xxx",               0x20001000, 0x20002000, 0x08000000, 0x08010000, 32, P6, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
  {0x447, "STM32L07xxx/08xxx",               0x20002000, 0x20005000, 0x08000000, 0x08030000, 32, P6, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF02000, 0},
  {0x416, "STM32L1xxx6(8/B)",                0x20000800, 0x20004000, 0x08000000, 0x08020000, 16, P7, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, CHIP_NO_MASS_ERASE},
  {0x429, "STM32L1xxx6(8/B)A",               0x20001000, 0x20008000, 0x08000000, 0x08020000, 16, P7, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF01000, 0},
  {0x427, "STM32L1xxxC",                     0x20001000, 0x20008000, 0x08000000, 0x08040000, 16, P7, 0x1FF80000, 0x1FF8001F, 0x1FF00000, 0x1FF02000, 0},
  {0x436, "STM32L1xxxD",                     0x20001000, 0x2000C000, 0x08000000, 0x08060000, 16, P7, 0x1FF80000, 0x1FF8009F, 0x1FF00000, 0x1FF02000, 0},
  {0x437, "STM32L1xxxE",                     0x20001000, 0x20014000, 0x08000000, 0x08080000, 16, P7, 0x1FF80000, 0x1FF8009F, 0x1FF00000, 0x1FF02000, CHIP_NO_MASS_ERASE},
  {0x415, "STM32L476xx/486xx",               0x20003100, 0x20018000, 0x08000000, 0x08100000,  1, P2, 0x1FFF7800, 0x1FFFF80F, 0x1FFF0000, 0x1FFF7000, 0},
  {0x641, "Medium_Density PL",               0x20000200, 0x20005000, 0x08000000, 0x08020000,  4, P1, 0x1FFFF800, 0x1FFFF80F, 0x1FFFF000, 0x1FFFF800, 0},
  {0x9A8, "STM32W-128K",                     0x20000200, 0x20002000, 0x08000000, 0x08020000,  4, P1, 0x08040800, 0x0804080F, 0x08040000, 0x08040800, 0},
  {0x9B0, "STM32W-256K",                     0x20000200, 0x20004000, 0x08000000, 0x08040000,  4, P2, 0x08040800, 0x0804080F, 0x08040000, 0x08040800, 0},
  {0, nullptr, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0},
};
// clang-format on

// Walks the page sizes: the size of the current page, then moves on (staying on the last entry).
struct PageWalk {
  // The chip must be a real row: the terminating row's list is null.
  explicit PageWalk(const stm32_chip& chip) : size(chip.page_sizes) {}
  // Returns the current size and steps forward only while the following entry is nonzero, so the
  // walk never reaches the terminating 0. With P3, the calls give 16384 four times, then 65536,
  // then 131072 on every later call.
  std::uint32_t next() {
    const std::uint32_t current = *size;
    if (size[1] != 0) ++size;
    return current;
  }
  const std::uint32_t* size;
};

}  // namespace

// The span is one row shorter than the array, dropping the terminator, so callers can iterate it
// without checking ids.
std::span<const stm32_chip> stm32_chips() {
  return {kChips, std::size(kChips) - 1};
}

// Stops at the row with id 0, so an unknown id, and id 0 itself, gives null.
const stm32_chip* stm32_find_chip(std::uint16_t id) {
  for (const stm32_chip* row = kChips; row->id != 0; ++row) {
    if (row->id == id) return row;
  }
  return nullptr;
}

// The range test includes flash_end, which is one past the flash, so that address counts as inside
// and yields the page count.
std::uint32_t flash_address_to_page(const stm32_chip& chip, std::uint32_t address) {
  if (address < chip.flash_start || address > chip.flash_end) return 0;
  std::uint32_t offset = address - chip.flash_start;
  std::uint32_t page = 0;
  PageWalk walk(chip);
  // Subtracts whole page sizes while the remaining offset covers the current page, counting the
  // pages that lie fully below the address.
  for (std::uint32_t size = walk.next(); offset >= size; size = walk.next()) {
    offset -= size;
    ++page;
  }
  // A remainder means the address falls inside a page, so the result rounds up to the next page
  // start. For 0x440 (1024-byte pages), 0x08000400 gives 1, 0x08000401 gives 2 and flash_end
  // 0x08010000 gives 64. For 0x411 with P3, flash_end gives 4 + 1 + 7 = 12 pages. An address equal
  // to flash_start gives 0, the same as one outside the flash.
  return offset != 0 ? page + 1 : page;
}

// Adds the first `page` sizes to flash_start in 64 bits, so page numbers past the flash keep
// adding the last size without wrapping. With P3, page 5 starts at 0x08000000 + 4*16384 + 65536 =
// 0x08020000.
std::uint64_t flash_page_start(const stm32_chip& chip, std::uint32_t page) {
  std::uint64_t address = chip.flash_start;
  PageWalk walk(chip);
  for (std::uint32_t i = 0; i < page; ++i) address += walk.next();
  return address;
}

// Compares every real row; with this table the result is 0x200000 bytes, from the rows whose flash
// ends at 0x08200000.
std::uint32_t largest_flash_size() {
  std::uint32_t largest = 0;
  for (const stm32_chip& chip : stm32_chips()) {
    largest = std::max(largest, chip.flash_end - chip.flash_start);
  }
  return largest;
}

}  // namespace flasher
