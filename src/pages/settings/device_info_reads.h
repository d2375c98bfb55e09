// Two reads of the basic settings page that recognition makes right after it has opened a unit
// over HID (slot 0) and knows its model: whether the unit has an FM radio, and which speaker
// accessory information it reports. They neither open nor close the unit.
#pragma once

#include "app/tab_sets.h"  // the FM radio display codes

namespace app {

// The FM radio display code of the attached unit of model `model`; 3 without a read for the models
// that always have the radio, and whenever the read fails.
int get_device_info_for_fm_radio_with_pskey(int model);

// The device-information code of the attached unit of model `model` (0, 1, 2, 6 or 7); 0 without
// a read for the models that report none, and whenever the read fails.
int get_device_info_for_hd_speaker_with_pskey(int model);

}  // namespace app
