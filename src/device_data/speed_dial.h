// The 20-word form of a speed-dial number as it travels to and from the unit: one byte of the
// number's UTF-8 text per 16-bit word, in text order, padded with words of 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "device_data/utf8.h"

namespace device_data {

inline constexpr std::size_t kSpeedDialWords = 20;
using SpeedDialWords = std::array<std::uint16_t, kSpeedDialWords>;

// Text to words (`getSpeedDialArray:FromString:`). An absent, empty or invalid UTF-8 text gives 0
// and leaves the words untouched. Otherwise at most 20 bytes are carried, cut before a character
// that would not fit whole; each byte becomes a word as a signed 8-bit value (0x80 and above give
// 0xFF80 to 0xFFFF), the remaining words are 0, and the result is twice the bytes carried.
int speedDialWordsFromText(std::span<std::uint16_t, kSpeedDialWords> words,
                           const std::optional<std::string>& text);

// Words to text (`getSpeedDialString:FromArray:`): the low bytes of the words up to the first zero
// byte, read as UTF-8. Returns the text's length in UTF-16 units; bytes that are not valid UTF-8
// give the empty text and 0.
int speedDialTextFromWords(std::string& text,
                           std::span<const std::uint16_t, kSpeedDialWords> words);

}  // namespace device_data
