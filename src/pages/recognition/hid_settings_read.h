// Reading a HID unit's settings into a device record during recognition: its Bluetooth address,
// settings words, VOX, smart-volume and camera words, FM block and speed dial, by per-model tables.
//
// The unit is open in HID slot 0 (a unit of two modules also in slot 1). A read that fails stores
// the defaults its table gives and the reads go on: nothing here fails the recognition.
#pragma once

#include "device_data/device_data.h"

#include <functional>
#include <optional>
#include <string>

namespace recognition {

struct HidSettingsRead {
  // Model 0x4210: whether the unit's address (its last three bytes as six hex digits) calls for
  // the extra key; null answers no.
  std::function<bool(const std::string& lowerAddress)> needsExtraKey;

  // Set by the reads for the models that report their speaker accessory in their settings words.
  std::optional<int> device50SpeakerType;
};

// Reads the settings of a unit of model `model` into `data` (whose firmware version the reads of
// some models depend on).
void readHidSettings(int model, device_data::ORVABluetoothDeviceData& data, HidSettingsRead& read);

}  // namespace recognition
