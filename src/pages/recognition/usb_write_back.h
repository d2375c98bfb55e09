// Writing a restored settings backup into a CSR unit's persistent store before it is read back.
#pragma once

#include "device_data/device_data.h"

namespace recognition {

// Writes the keys of the selected model `deviceTarget` from `backup` into the selected USB unit,
// each only after the one before succeeded. Returns the key whose write failed, or 0.
int writeBackOverUsb(int deviceTarget, const device_data::ORVABluetoothDeviceData& backup);

}  // namespace recognition
