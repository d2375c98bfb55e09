// FM regions: the frequency limits of each region and the preset check of the FM radio page.
// Frequencies are in units of 10 kHz (8750 = 87.5 MHz).
#pragma once

#include <array>

#include "device_data/device_data.h"  // kFmRegionCount

namespace device_data {

struct FmRegionLimits {
  int minimum;
  int maximum;
  int step;  // channel step
};

// The regions 0 to 5: Worldwide, Americas, Asia, Australia, Europe, Japan.
inline constexpr std::array<FmRegionLimits, kFmRegionCount> kFmRegionLimits{{
    {7600, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {7600, 9500, 10},
}};

// The band every region lies in: the lowest minimum and the highest maximum (step unused).
constexpr FmRegionLimits fmBandLimits() {
  FmRegionLimits band = kFmRegionLimits[0];
  for (const FmRegionLimits& region : kFmRegionLimits) {
    band.minimum = region.minimum < band.minimum ? region.minimum : band.minimum;
    band.maximum = region.maximum > band.maximum ? region.maximum : band.maximum;
  }
  return band;
}

// The region a record keeps: 0 to 5 as given, any other value becomes 0.
constexpr int limitFmRegion(int region) {
  return region >= 0 && region < kFmRegionCount ? region : 0;
}

// Limits of a region (an unknown region is taken as region 0, as the record would keep it).
FmRegionLimits fmRegionLimits(int region);

enum FmPresetCheck {
  kFmPresetValid = 0,
  kFmPresetOutOfRange = 1,  // below the minimum or above the maximum (an empty preset, 0, too)
  kFmPresetOffGrid = 2,     // inside the limits but off the region's channel grid
};

// `checkFMPresetValidWithRegion:FMRadioPreset:`.
int checkFmPresetValid(int region, int preset);

}  // namespace device_data
