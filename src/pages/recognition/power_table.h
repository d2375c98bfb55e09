// Units whose radio settings need correcting, told by the lower 24 bits of their Bluetooth
// address.
#pragma once

#include <string>

namespace recognition {

// Model 0x4210 over HID: whether the unit whose address ends in `lowerAddress` (six hex digits)
// needs its variant key set.
bool addPSKeyTOVASKForGlimmarchPellowynWith(int deviceTarget, const std::string& lowerAddress);

}  // namespace recognition
