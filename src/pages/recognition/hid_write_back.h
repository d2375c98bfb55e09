// Writing a restored settings backup into a unit found over HID, before its settings are read.
#pragma once

#include "pages/recognition/recognition_run.h"

namespace recognition {

enum class HidWriteBackResult {
  kWritten,      // every key of the model's family went in (or the model has none)
  kNotThisUnit,  // the backup is of another model: nothing was written
  kFailed,       // a write failed: the run's texts name the setting, with a warning
};

// Writes the run's backup into the unit of the run's target model, each key only after the one
// before went in.
HidWriteBackResult writeBackOverHid(Run& run);

}  // namespace recognition
