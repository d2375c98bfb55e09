// Model groups that recognition's per-model tables share.
#pragma once

#include <algorithm>
#include <span>

namespace recognition {

using ModelList = std::span<const int>;

inline bool isIn(ModelList models, int model) {
  return std::find(models.begin(), models.end(), model) != models.end();
}
inline bool isAirohaUnit(int model) {
  return model >= 0x6800 && model <= 0x6803;
}

// Units of two modules: the second answers on HID slot 1.
inline constexpr int kTwoModuleGroup[] = {0x4210, 0x4310, 0x4330, 0x4410, 0x4430,
                                          0x4510, 0x4530, 0x4610, 0x2030};
// The two-unit module (its second unit is 0x5346).
inline constexpr int kTwoUnitModule = 0x5345;
inline constexpr int kTwoModuleWithVariants = 0x4210;

// Six-preset units, and their neighbours that keep ten presets.
inline constexpr int kGroupQ[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                  0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
inline constexpr int kGroupQ2[] = {0x6020, 0x6022, 0x6024};
// Units with an auto on-off bit (part of group Q).
inline constexpr int kGroupQAutoOnOff[] = {0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
inline constexpr int kGroupS[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420};
inline constexpr int kGroupS2[] = {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434};

// Units whose name, settings words, FM block and speed dial sit under the second key set (name
// 0x3C, settings 0x36, FM 0x44, speed dial 0x37-0x39).
inline constexpr int kSecondKeySet[] = {0x6510, 0x6500, 0x3150, 0x6461, 0x6700, 0x6481, 0x6491,
                                        0x6600, 0x3340, 0x5590, 0x4023, 0x4D16, 0x4D06, 0x4D86};

}  // namespace recognition
