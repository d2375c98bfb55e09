// The recognized-device panel's texts: the product line and the version line of a recognized unit
// (plain text, built from the device data).
#pragma once

#include "device_data/device_data.h"

#include <string>

namespace app {

// The unit's name; a name holding a period is cut before its last space (a version number after
// the name is left out). One model shows a fixed name.
std::string recognizedProductLine(const device_data::ORVABluetoothDeviceData& data);

// The firmware version: "v1.2", "v1.2.3" for a secondary version, "v1.2rc3" for a release
// candidate; a unit with two modules whose versions differ shows both, "v1.2 / v1.3rc4".
std::string recognizedVersionLine(const device_data::ORVABluetoothDeviceData& data);

// The window title key of a target model on a page of `mode`: 0 up to the selection page, else
// the model's own id or its family's; 0 for other models.
int titleKey(int mode, int deviceTarget);

}  // namespace app
