// Setting-key values as the maker's HID units keep them, for scripting simulated units.
#pragma once

#include "sim/csr_unit.h"
#include "sim/hid_unit.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sim {

// The unit's name key: a leading word, then one byte of the UTF-8 name per word.
inline std::vector<std::uint16_t> nameKeyWords(std::string_view name) {
  std::vector<std::uint16_t> words{0};
  for (char c : name) words.push_back(static_cast<std::uint8_t>(c));
  return words;
}

// A speed-dial key: one byte of the number per word.
inline std::vector<std::uint16_t> speedDialKeyWords(std::string_view number) {
  std::vector<std::uint16_t> words;
  for (char c : number) words.push_back(static_cast<std::uint8_t>(c));
  return words;
}

// An FM block of ten presets: marker, frequency, current preset, presets 0-9, RDS, region.
inline std::vector<std::uint16_t> fmBlockWords(std::uint16_t marker, std::uint16_t frequency,
                                               std::uint16_t preset,
                                               const std::vector<std::uint16_t>& presets,
                                               std::uint16_t rds, std::uint16_t region) {
  std::vector<std::uint16_t> words{marker, frequency, preset};
  for (std::size_t i = 0; i < 10; ++i) words.push_back(i < presets.size() ? presets[i] : 0);
  words.push_back(rds);
  words.push_back(region);
  return words;
}

// A CSR unit's local name key: two bytes to a word, low byte first.
inline std::vector<std::uint16_t> csrNameWords(std::string_view name) {
  std::vector<std::uint16_t> words((name.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < name.size(); ++i) {
    words[i / 2] |= static_cast<std::uint16_t>(static_cast<std::uint8_t>(name[i]) << (8 * (i % 2)));
  }
  return words;
}

// A CSR unit's Bluetooth address key for the address a[0]..a[5] (most significant first): the
// lower part, its upper byte and the top two bytes, as the unit keeps them.
inline std::vector<std::uint16_t> csrAddressWords(const std::array<std::uint8_t, 6>& a) {
  return {a[3], static_cast<std::uint16_t>(a[4] << 8 | a[5]), a[2],
          static_cast<std::uint16_t>(a[0] << 8 | a[1])};
}

// The identity a CSR unit keeps: product id, firmware version (major.minor, as the unit stores
// it), local name and address.
inline void setCsrIdentity(CsrUnit& unit, std::uint16_t productId, int major, int minor,
                           std::string_view name, const std::array<std::uint8_t, 6>& address) {
  unit.store[0x02A3] = {productId};
  unit.store[0x02A4] = {static_cast<std::uint16_t>(major * 10 + minor), 0};
  unit.store[0x0108] = csrNameWords(name);
  unit.store[0x0001] = csrAddressWords(address);
}

// The unit the recognition and settings tests know: firmware 2.3 (secondary type 0, version 1),
// the name "Rider", an address, settings words, an FM block and the speed-dial number "0123";
// every read of recognition and the saves finds its answer.
inline constexpr std::array<std::uint8_t, 6> kRiderAddress{0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
inline HidUnit& withRiderData(HidUnit& unit) {
  return unit.setVersion({2, 3, 0, 1})
      .setAddress(kRiderAddress)
      .setKey(0x1D, nameKeyWords("Rider"))
      .setKey(0x04, {0x1234, 0x0583, 0x0010, 0x0002})
      .setKey(0x15, fmBlockWords(0x66E9, 9870, 2, {8750, 9010}, 1, 4))
      .setKey(0x5A, speedDialKeyWords("0123"));
}

}  // namespace sim
