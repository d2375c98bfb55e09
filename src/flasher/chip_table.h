// The STM32 devices the flasher knows, by the product id that the bootloader's GET ID returns.
#pragma once

#include <cstdint>
#include <span>

namespace flasher {

constexpr std::uint32_t CHIP_NO_MASS_ERASE = 1u << 0;  // whole-chip erase goes page by page
constexpr std::uint32_t CHIP_RESET_BY_OPTION_RELOAD = 1u << 1;  // reset stub reloads option bytes

struct stm32_chip {
  std::uint16_t id;  // 0 only in the row that ends the table
  const char* name;
  std::uint32_t ram_start, ram_end;
  std::uint32_t flash_start, flash_end;  // flash_end: first address past the flash
  std::uint16_t pages_per_sector;
  const std::uint32_t* page_sizes;  // ended by 0; the last size repeats for every further page
  std::uint32_t option_start, option_end;  // option_end is the last address of the area
  std::uint32_t sysmem_start, sysmem_end;
  std::uint32_t flags;
};

// Every row, without the terminating row of zeros.
std::span<const stm32_chip> stm32_chips();

// The row of `id`, or null when the device is not supported.
const stm32_chip* stm32_find_chip(std::uint16_t id);

// The number of the first page that starts at or after `address`; flash_end gives the number of
// pages of the whole flash. Addresses outside the flash give 0.
std::uint32_t flash_address_to_page(const stm32_chip& chip, std::uint32_t address);

// The start address of page `page` (pages past the end continue with the last page size).
std::uint64_t flash_page_start(const stm32_chip& chip, std::uint32_t page);

// The largest flash of the table, in bytes.
std::uint32_t largest_flash_size();

}  // namespace flasher
