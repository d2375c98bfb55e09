// Writing a restored settings backup into a CSR unit's persistent store before it is read back.
#pragma once

#include "device_data/archived_settings.h"
#include "device_data/device_data.h"

#include <vector>

namespace recognition {

// The backup's values that the write-back into a unit of `deviceTarget` takes, in key order.
std::vector<device_data::SettingValue> usbWriteBackValues(
    int deviceTarget, const device_data::ORVABluetoothDeviceData& backup);

// Writes the keys of the selected model `deviceTarget` from `backup` into the selected USB unit,
// each only after the one before succeeded. Returns the key whose write failed, or 0. When a
// value the keys take is out of range nothing is written and the key that takes it is returned.
int writeBackOverUsb(int deviceTarget, const device_data::ORVABluetoothDeviceData& backup);

}  // namespace recognition
