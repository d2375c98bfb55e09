// Writing a restored settings backup into a CSR unit's persistent store before it is read back.
#pragma once

#include "device_data/archived_settings.h"
#include "device_data/device_data.h"

#include <vector>

namespace recognition {

// The backup's values that the write-back into a unit of `deviceTarget` takes, in key order.
std::vector<device_data::SettingValue> usbWriteBackValues(
    int deviceTarget, const device_data::ORVABluetoothDeviceData& backup);

struct UsbWriteBackResult {
  int failed = 0;   // the key whose write failed (nothing is written after it), or 0
  int leftOut = 0;  // the first key passed over for a value the restore leaves out, or 0
};

// Writes the keys of the selected model `deviceTarget` from `backup` into the selected USB unit,
// each only after the one before succeeded. A key that takes a value the restore leaves out
// (valuesNotToRestore) is passed over; the other keys go in.
UsbWriteBackResult writeBackOverUsb(int deviceTarget,
                                    const device_data::ORVABluetoothDeviceData& backup);

}  // namespace recognition
