#include "device_data/fm_region.h"

#include <array>

namespace device_data {
namespace {

constexpr std::array<FmRegionLimits, kFmRegionCount> kLimits{{
    {7600, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {7600, 9500, 10},
}};

}  // namespace

FmRegionLimits fmRegionLimits(int region) {
  return kLimits[static_cast<std::size_t>(limitFmRegion(region))];
}

int checkFmPresetValid(int region, int preset) {
  const FmRegionLimits limits = fmRegionLimits(region);
  if (preset < limits.minimum || preset > limits.maximum) return kFmPresetOutOfRange;
  if (limits.minimum % limits.step != preset % limits.step) return kFmPresetOffGrid;
  return kFmPresetValid;
}

}  // namespace device_data
