// HID setting keys of the maker's units: reading a key (command 0x03) and writing one (command
// 0x04, optionally followed by the same report as command 0x11), with the words brought to and
// from the big-endian order of the wire.
#pragma once

#include "hid_transport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace device_link {

inline constexpr std::uint8_t kHidCommandReadKey = 0x03;
inline constexpr std::uint8_t kHidCommandWriteKey = 0x04;
inline constexpr std::uint8_t kHidCommandWriteFollowUp = 0x11;
// Words a key-read reply can carry (bytes 5 to 66 of the 67-byte reply).
inline constexpr int kHidReplyWords = 31;
// Words a key write can carry (bytes 4 to 1022 of the request).
inline constexpr int kHidRequestWords = 509;

struct HidKeyReply {
  int declaredCount = 0;  // the word count the reply states (byte 4)
  int count = 0;          // the words it carries: the stated count, at most kHidReplyWords
  std::array<std::uint16_t, kHidReplyWords> words{};  // host order; 0 past `count`

  // Whether the reply carries every word it states.
  bool whole() const { return declaredCount == count; }
  // Word i, or 0 past the words carried.
  std::uint16_t at(int i) const {
    return i >= 0 && i < count ? words[static_cast<std::size_t>(i)] : std::uint16_t{0};
  }
};

// Reads `key` on HID slot `slot`; `requestByte3` goes into byte 3 of the request (the word count
// asked for, where a unit wants one). Nothing when the command fails.
std::optional<HidKeyReply> readHidSettingKey(int slot, std::uint8_t key,
                                             std::uint8_t requestByte3 = 0);

// Writes a key: `words` from byte 4 (at most kHidRequestWords; the rest of the report is 0) and
// `count` in byte 3; the first `count` words travel big-endian, as the unit reads them. With
// `followUp` the same report goes once more as command 0x11 after a write that succeeded (its
// reply is not looked at; the second pass of the word swap sends its words low byte first). 1 when
// the write succeeded, 0 otherwise.
int writeHidSettingKey(int slot, std::uint8_t key, std::span<const std::uint16_t> words, int count,
                       bool followUp = false);
// The same with every word counted.
inline int writeHidSettingKey(int slot, std::uint8_t key, std::span<const std::uint16_t> words) {
  return writeHidSettingKey(slot, key, words, static_cast<int>(words.size()));
}

}  // namespace device_link
