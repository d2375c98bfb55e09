/*
 * Converts a speed-dial number between text and its fixed 20-word form. The encoder carries whole
 * UTF-8 characters only, one sign-extended byte per word. The decoder takes back each word's low
 * byte up to the first zero. Together they round-trip valid text without zero bytes that fits.
 */
#include "device_data/speed_dial.h"

#include <algorithm>

namespace device_data {
int speedDialWordsFromText(std::span<std::uint16_t, kSpeedDialWords> words,
                           const std::optional<std::string>& text) {
  if (!text || text->empty() || !isValidUtf8(*text)) return 0;
  // Carry whole characters only: a cut inside a character would come back as no text at all.
  std::size_t carried = 0;
  while (carried < text->size()) {
    const std::size_t n = utf8SequenceLength(*text, carried);
    // For example, 19 ASCII bytes followed by "é" (2 bytes) stop at 19, since 19 + 2 > 20.
    if (carried + n > kSpeedDialWords) break;
    carried += n;
  }
  for (std::size_t i = 0; i < kSpeedDialWords; ++i) {
    const auto byte = i < carried ? static_cast<std::int8_t>((*text)[i]) : std::int8_t{0};
    words[i] = static_cast<std::uint16_t>(static_cast<std::int16_t>(byte));
  }
  return static_cast<int>(2 * carried);
}

int speedDialTextFromWords(std::string& text,
                           std::span<const std::uint16_t, kSpeedDialWords> words) {
  std::string bytes;
  for (const std::uint16_t word : words) {
    const auto byte = static_cast<char>(word & 0xFF);
    if (byte == '\0') break;
    bytes.push_back(byte);
  }
  if (!isValidUtf8(bytes)) {
    text.clear();
    return 0;
  }
  text = std::move(bytes);
  return utf16Length(text);
}

}  // namespace device_data
