// Rules of the basic settings page that depend on the model alone: which values a save writes
// (and so which differences count as unsaved changes), and how the factory defaults are adjusted
// to the unit before the page's Default applies them.
#pragma once

#include "device_data/device_data.h"

namespace settings {

using Record = device_data::ORVABluetoothDeviceData;

// The values a basic save compares and writes.
enum SavedValue : unsigned {
  kSavedSettings40 = 1u << 0,        // the packed settings word (16 bits)
  kSavedRawWords = 1u << 1,          // the ten raw setting words
  kSavedVoxSensitivity = 1u << 2,    // the two VOX-sensitivity words
  kSavedSmartVolume = 1u << 3,       // the two smart-volume words
  kSavedCameraWords = 1u << 4,       // the camera words (0-1 below firmware 2.0, 0-3 from 2.0)
  kSavedSettings40Second = 1u << 5,  // the second settings word
  kSavedVoxAndEdr = 1u << 6,         // intercomVOX, handsfreeVOX, edr
  kSavedGainAndTimeout = 1u << 7,    // radioTransmitGain, audioChannelTimeout
};

// What the save of `model` writes, for the firmware of the recognized record.
unsigned basicSavedValues(int model, const Record& reference);

// Whether the edited record differs from the recognized one in what the save would write.
bool basicSettingsChanged(int model, const Record& current, const Record& reference);

// The factory defaults made ready for the page's Default: the raw words the unit keeps are copied
// from the recognized record, then the values the model forces are set.
void adjustBasicDefaults(int model, const Record& reference, Record& defaults);

}  // namespace settings
