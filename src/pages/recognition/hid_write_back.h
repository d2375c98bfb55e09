// Writing a restored settings backup into a unit found over HID, before its settings are read.
#pragma once

#include "pages/recognition/recognition_run.h"

namespace recognition {

// Writes the run's backup into the unit of the run's target model.
void writeBackOverHid(Run& run);

}  // namespace recognition
