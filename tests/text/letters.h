// Letters of the catalogs' scripts (ASCII, Latin-1, Latin Extended-A, Cyrillic) for the checks
// over catalog texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui_text::test {

// Lower case of a letter; other characters stay.
inline char32_t lowerLetter(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x100 && c <= 0x17F) {
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F) return c;
    if ((c % 2 == 1) == oddUpper) return c + 1;
  }
  return c;
}

// Whether the character is a lower-case letter that has a capital.
inline bool isLowerLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return true;
  if (c >= 0xDF && c <= 0xFF && c != 0xF7) return true;
  if (c >= 0x430 && c <= 0x45F) return true;
  return c >= 0x101 && c <= 0x17F && lowerLetter(c - 1) == c;
}

// The characters of a UTF-8 text.
inline std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(c);
    i += n;
  }
  return out;
}

}  // namespace ui_text::test
