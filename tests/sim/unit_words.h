// Setting-key values as the maker's HID units keep them, for scripting simulated units.
#pragma once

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

}  // namespace sim
