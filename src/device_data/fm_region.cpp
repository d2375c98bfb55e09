/*
 * Looks up a region's limits, reading an unknown region as region 0, and checks presets against
 * them.
 */
#include "device_data/fm_region.h"

namespace device_data {

FmRegionLimits fmRegionLimits(int region) {
  return kFmRegionLimits[static_cast<std::size_t>(limitFmRegion(region))];
}

int checkFmPresetValid(int region, int preset) {
  const FmRegionLimits limits = fmRegionLimits(region);
  if (preset < limits.minimum || preset > limits.maximum) return kFmPresetOutOfRange;
  // In region 1, 8770 passes, but 8760 is off grid (8750 % 20 = 10, 8760 % 20 = 0).
  if (limits.minimum % limits.step != preset % limits.step) return kFmPresetOffGrid;
  return kFmPresetValid;
}

}  // namespace device_data
