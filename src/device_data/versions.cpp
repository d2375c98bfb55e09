// Firmware version parsing and ordering.
#include "device_data/versions.h"

#include <array>
#include <cstdint>
#include <limits>

namespace device_data {

// Reads in the manner of atoi: skips leading whitespace, takes one optional sign and the digits
// after it, and stops at any other character. So " 12abc" gives 12 and "x" gives 0. The magnitude
// is held at 2^31 while reading, which yields INT_MIN for a negative and clamps a positive to
// INT_MAX.
int leadingInteger(std::string_view part) {
  std::size_t i = 0;
  auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (i < part.size() && is_space(part[i])) ++i;
  bool negative = false;
  if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
    negative = part[i] == '-';
    ++i;
  }
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t value = 0;
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
    value = value * 10 + (part[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(value > std::numeric_limits<int>::max() ? value - 1 : value);
}

namespace {

// Splits at every "." and reads exactly N parts; false for any other count.
template <std::size_t N>
bool parseParts(std::string_view text, std::array<int, N>& out) {
  // Fails as soon as an extra part would start, so "1.2.3" is refused for N = 2 rather than read
  // in part. Empty parts are kept and read as 0, so "1." gives 1 and 0.
  std::array<std::string_view, N> parts{};
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    if (count == N) return false;
    parts[count++] = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (count != N) return false;
  for (std::size_t i = 0; i < N; ++i) out[i] = leadingInteger(parts[i]);
  return true;
}

// Type 1 (release candidate) counts as -1, every other type as itself.
int typeRank(int secondary_type) {
  return secondary_type == 1 ? -1 : secondary_type;
}

}  // namespace

bool getVersionFromString(std::string_view text, int& major_version, int& minor_version) {
  std::array<int, 2> values{};
  if (!parseParts(text, values)) return false;
  major_version = values[0];
  minor_version = values[1];
  return true;
}

bool getVersionFromString(std::string_view text, int& secondary_type, int& secondary_version,
                          int& major_version, int& minor_version) {
  std::array<int, 4> values{};
  if (!parseParts(text, values)) return false;
  secondary_type = values[0];
  secondary_version = values[1];
  major_version = values[2];
  minor_version = values[3];
  return true;
}

// Minors are compared only when the majors are equal.
int compareVersionUpToMinorMajor(int major_a, int minor_a, int major_b, int minor_b) {
  if (major_a != major_b) return wrappingDifference(major_a, major_b);
  return wrappingDifference(minor_a, minor_b);
}

int compareVersionMajor(int major_a, int minor_a, int secondary_type_a, int secondary_version_a,
                        int major_b, int minor_b, int secondary_type_b, int secondary_version_b,
                        bool for_malvoran) {
  // With for_malvoran set, secondary type and version form the leading pair, ahead of major and
  // minor.
  if (for_malvoran) {
    const int secondary = compareVersionUpToMinorMajor(secondary_type_a, secondary_version_a,
                                                       secondary_type_b, secondary_version_b);
    if (secondary != 0) return secondary;
    return compareVersionUpToMinorMajor(major_a, minor_a, major_b, minor_b);
  }
  // Otherwise major and minor lead, then the type rank. So type 1 (rank -1) sorts before type 0 at
  // the same major and minor.
  const int main = compareVersionUpToMinorMajor(major_a, minor_a, major_b, minor_b);
  if (main != 0) return main;
  // Types that differ but rank the same (1 and -1) fall through to the secondary version, so the
  // order stays antisymmetric.
  const int rank_a = typeRank(secondary_type_a);
  const int rank_b = typeRank(secondary_type_b);
  if (rank_a != rank_b) return rank_a > rank_b ? 1 : -1;
  if (secondary_version_a != secondary_version_b) {
    return secondary_version_a > secondary_version_b ? 1 : -1;
  }
  return 0;
}

// Both secondary types are ignored: equal major and minor fall through to the secondary versions
// alone.
int downGradeZORAVIRAZCompareVersionMajor(int major_a, int minor_a, int /*secondary_type_a*/,
                                          int secondary_version_a, int major_b, int minor_b,
                                          int /*secondary_type_b*/, int secondary_version_b) {
  const int main = compareVersionUpToMinorMajor(major_a, minor_a, major_b, minor_b);
  if (main != 0) return main;
  return wrappingDifference(secondary_version_a, secondary_version_b);
}

}  // namespace device_data
