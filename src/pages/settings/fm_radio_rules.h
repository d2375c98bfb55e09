// The rules of the FM radio page on the edited record: which presets a model has, what counts as a
// change, what a region change and a checkbox do to the presets, and how a typed frequency becomes
// a preset. Plain C++; frequencies are in units of 10 kHz (8750 = 87.5 MHz).
#pragma once

#include "device_data/device_data.h"

#include <optional>
#include <string_view>

namespace settings {

using FmRecord = device_data::ORVABluetoothDeviceData;

// The presets the page edits for `model`: 6 for the six-preset models, else 10.
int fmPresetsOf(int model);
// The model shows no region (its stored region still decides which presets are valid).
bool hidesFmRegion(int model);

// Whether the edited record differs from the recognized one in what an FM save writes (nothing
// for a model without an FM page).
bool fmSettingsChanged(int model, const FmRecord& current, const FmRecord& reference);

// The record takes every FM setting of `source` (marker, current frequency and preset, the ten
// presets, RDS AF, region) and keeps everything else.
void takeFmSettings(FmRecord& record, const FmRecord& source);

// The region becomes `region`; the model's presets that it does not accept become empty (0).
void changeFmRegion(FmRecord& record, int model, int region);

// The value a preset takes when its checkbox is turned on: the nearest earlier preset valid in
// the record's region (from `index` - 1 down to the first), else the nearest later one (up to the
// model's last), else the region's minimum.
int presetForCheckedBox(const FmRecord& record, int model, int index);

// A typed frequency in MHz as a preset: its hundredths as typed, rounded half up to 0.1 MHz
// (87.55 -> 8760, 87.54 -> 8750). Nothing for text that is not a number, not finite, negative or
// far beyond any band; the caller still checks the value against the region.
std::optional<int> presetFromEntry(std::string_view text);

}  // namespace settings
