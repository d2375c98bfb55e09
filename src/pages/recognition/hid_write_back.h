// Writing a restored settings backup into a unit found over HID, before its settings are read.
#pragma once

#include "pages/recognition/recognition_run.h"

#include "device_data/archived_settings.h"

#include <vector>

namespace recognition {

enum class HidWriteBackResult {
  kWritten,      // every key of the model's family went in (or the model has none)
  kNotThisUnit,  // the backup is of another model: nothing was written
  kFailed,       // a write failed: the run's texts name the setting, with a warning
};

// The backup's values that the write-back into a unit of `model` takes, in write order.
std::vector<device_data::SettingValue> hidWriteBackValues(
    int model, const device_data::ORVABluetoothDeviceData& backup);

// Writes the run's backup into the unit of the run's target model, each key only after the one
// before went in. When a value the keys take is out of range nothing is written and the run's
// texts name the setting that takes it (kFailed).
HidWriteBackResult writeBackOverHid(Run& run);

}  // namespace recognition
