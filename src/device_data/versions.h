// Firmware versions: parsing from text and ordering.
//
// A version has four numbers: major, minor, secondary version type and secondary version. Every
// comparison returns a negative number when the first version is older, 0 when equal and a
// positive number when newer. Differences wrap like 32-bit integers (computed in unsigned
// arithmetic, so extreme values never overflow).
#pragma once

#include <string_view>

namespace device_data {

// The leading decimal integer of a text: white space and a sign may lead, reading stops at the
// first non-digit, no digits gives 0, and values beyond the int range saturate.
int leadingInteger(std::string_view text);

// "major.minor": true and both outputs set when the text has exactly 2 parts separated by ".";
// otherwise false and the outputs untouched. Each part reads as its leading decimal integer
// (leading white space and a sign allowed, no digits gives 0, out-of-range values saturate).
bool getVersionFromString(std::string_view text, int& major_version, int& minor_version);

// "type.secondary.major.minor": true and all four set when the text has exactly 4 parts;
// otherwise false and the outputs untouched.
bool getVersionFromString(std::string_view text, int& secondary_type, int& secondary_version,
                          int& major_version, int& minor_version);

// The difference of the majors when they differ, else the difference of the minors.
int compareVersionUpToMinorMajor(int major_a, int minor_a, int major_b, int minor_b);

// Four-part order. Without the camera flag: major/minor first, then the secondary type (type 1
// ranks below every other type), then the secondary version; the last two steps give +1 or -1.
// With the camera flag: the (type, secondary) pair is compared as a major/minor pair first, then
// the major/minor pair.
int compareVersionMajor(int major_a, int minor_a, int secondary_type_a, int secondary_version_a,
                        int major_b, int minor_b, int secondary_type_b, int secondary_version_b,
                        bool for_malvoran = false);

// Major/minor difference; when 0, the difference of the secondary versions (types ignored).
int downGradeZORAVIRAZCompareVersionMajor(int major_a, int minor_a, int secondary_type_a,
                                          int secondary_version_a, int major_b, int minor_b,
                                          int secondary_type_b, int secondary_version_b);

// a - b with 32-bit wrap-around.
constexpr int wrappingDifference(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

}  // namespace device_data
