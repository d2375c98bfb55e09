// Small UTF-8 helpers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace device_data {

// Length of the well-formed UTF-8 sequence that starts at bytes[i], or 0 when there is none (no
// overlong forms, surrogates or values past U+10FFFF).
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t i);

// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// Length in UTF-16 units of well-formed UTF-8 text.
int utf16Length(std::string_view utf8);

// The text with every byte that is not part of well-formed UTF-8, and every NUL, replaced by
// U+FFFD.
std::string toValidUtf8(std::string_view bytes);

}  // namespace device_data
