// Writing a restored settings backup into a unit found over HID, before its settings are read.
#pragma once

#include "pages/recognition/recognition_run.h"

#include "device_data/archived_settings.h"

#include <vector>

namespace recognition {

// The backup's values that the write-back into a unit of `model` takes, in write order.
std::vector<device_data::SettingValue> hidWriteBackValues(
    int model, const device_data::ORVABluetoothDeviceData& backup);

// Writes the run's backup into the unit of the run's target model, each key only after the one
// before went in. A backup of another model writes nothing (Run::takesTheBackup). A key that takes
// a value the restore leaves out (valuesNotToRestore) is passed over and noted in the run; the
// other keys go in. False when a write failed: the run's texts then name its setting.
bool writeBackOverHid(Run& run);

}  // namespace recognition
