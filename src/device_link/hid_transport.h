// HID command transport: the two process-wide HID slots and the command exchanges.
#pragma once

#include <array>
#include <cstdint>

namespace device_link {

using HidRequest = std::array<std::uint8_t, 1023>;
using HidReply = std::array<std::uint8_t, 67>;
using HidReport65 = std::array<std::uint8_t, 65>;
using HidQueryFrame = std::array<std::uint8_t, 62>;

}  // namespace device_link
