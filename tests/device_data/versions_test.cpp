// Version parsing and ordering.
#include "device_data/versions.h"
#include "device_data/device_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace device_data {
namespace {

// Every output starts at this value, so a case that expects kUntouched checks that a failed parse
// leaves its outputs alone.
constexpr int kUntouched = 77;

struct TwoPartCase {
  std::string text;
  bool ok;
  int versionMajor;
  int versionMinor;
};

// The cases show the rules. The text needs exactly one dot: "1.2.3", "", "12" and "1.." fail. A
// side with no digits reads as 0. Signs and surrounding whitespace are accepted, and trailing junk
// is ignored. Out-of-range values clamp: -99999999999 becomes INT_MIN and 2147483648 becomes
// INT_MAX.
TEST(VersionsTest, ParsesTwoPartTextLeniently) {
  const std::vector<TwoPartCase> cases = {
      {"1.10", true, 1, 10},
      {"2.9", true, 2, 9},
      {"1.", true, 1, 0},
      {".", true, 0, 0},
      {"a.5", true, 0, 5},
      {" 2.-3", true, 2, -3},
      {"+4.7x", true, 4, 7},
      {"\t3 .\n8", true, 3, 8},
      {"99999999999.1", true, INT_MAX, 1},
      {"-99999999999.2147483648", true, INT_MIN, INT_MAX},
      {"1.2.3", false, kUntouched, kUntouched},
      {"", false, kUntouched, kUntouched},
      {"12", false, kUntouched, kUntouched},
      {"1..", false, kUntouched, kUntouched},
  };
  for (const TwoPartCase& c : cases) {
    // These are reset on each pass so that one case's outputs cannot carry into the next case's
    // check.
    int versionMajor = kUntouched;
    int versionMinor = kUntouched;
    EXPECT_EQ(getVersionFromString(c.text, versionMajor, versionMinor), c.ok) << c.text;
    EXPECT_EQ(versionMajor, c.versionMajor) << c.text;
    EXPECT_EQ(versionMinor, c.versionMinor) << c.text;
  }
}

TEST(VersionsTest, ParsesFourPartTextTypeAndSecondaryFirst) {
  int type = kUntouched, secondary = kUntouched, versionMajor = kUntouched,
      versionMinor = kUntouched;
  ASSERT_TRUE(getVersionFromString("2.3.1.10", type, secondary, versionMajor, versionMinor));
  EXPECT_EQ(type, 2);
  EXPECT_EQ(secondary, 3);
  EXPECT_EQ(versionMajor, 1);
  EXPECT_EQ(versionMinor, 10);

  for (const char* bad : {"1.2.3", "1.2.3.4.5", "", "1.2"}) {
    type = secondary = versionMajor = versionMinor = kUntouched;
    EXPECT_FALSE(getVersionFromString(bad, type, secondary, versionMajor, versionMinor)) << bad;
    EXPECT_EQ(type, kUntouched);
    EXPECT_EQ(secondary, kUntouched);
    EXPECT_EQ(versionMajor, kUntouched);
    EXPECT_EQ(versionMinor, kUntouched);
  }
}

struct PairCase {
  int a0, a1, b0, b1;
  int expected;
};

// The result is the major difference, or the minor difference when the majors match, in wrapping
// int arithmetic. For 1.2 against 1.5 that gives 2 - 5 = -3. For INT_MIN.0 against 1.0 it gives
// INT_MIN - 1, which wraps to INT_MAX.
TEST(VersionsTest, ComparesMajorThenMinorWithWrapAround) {
  const std::vector<PairCase> cases = {
      {2, 10, 2, 9, 1},  // the minor is a number, not a decimal fraction
      {1, 0, 1, 0, 0},
      {3, 0, 2, 9, 1},
      {1, 2, 1, 5, -3},
      {0, 0, 4, 7, -4},
      {INT_MIN, 0, 1, 0, INT_MAX},
      {INT_MAX, 0, -1, 0, INT_MIN},
      {5, INT_MIN, 5, 1, INT_MAX},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(compareVersionUpToMinorMajor(c.a0, c.a1, c.b0, c.b1), c.expected)
        << c.a0 << "." << c.a1 << " vs " << c.b0 << "." << c.b1;
  }
}

// The arrays hold major, minor, type, secondary, which is not the order getVersionFromString
// produces.
struct FourPartCase {
  int a[4];  // major, minor, type, secondary
  int b[4];
  bool camera;
  int expected;
};

int compare(const FourPartCase& c) {
  return compareVersionMajor(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3],
                             c.camera);
}

// With the flag set, the results fit the (type, secondary) differences being tried before the
// majors. For 1.0 t2 s4 against 2.0 t2 s9, the types match and the secondaries give 4 - 9 = -5.
// For 1.0 t2 s9 against 2.0 t2 s9, the pair matches, so the majors give 1 - 2 = -1. Without the
// flag, the secondary only gives a sign, so INT_MIN against INT_MAX is -1 rather than a wrapped
// difference.
TEST(VersionsTest, ComparesFourParts) {
  const std::vector<FourPartCase> cases = {
      // Without the camera flag: major/minor difference first.
      {{2, 0, 1, 0}, {1, 9, 5, 5}, false, 1},
      {{1, 2, 0, 0}, {1, 0, 9, 9}, false, 2},
      // Then the type, type 1 ranking below every other type.
      {{1, 0, 1, 5}, {1, 0, 0, 0}, false, -1},
      {{1, 0, 0, 0}, {1, 0, 1, 5}, false, 1},
      {{1, 0, 3, 0}, {1, 0, 2, 9}, false, 1},
      {{1, 0, 2, 9}, {1, 0, 3, 0}, false, -1},
      {{1, 0, 1, 9}, {1, 0, -1, 0}, false, 1},  // same rank: the secondary decides
      // Then the secondary version, as +1 or -1.
      {{1, 0, 2, 1}, {1, 0, 2, 3}, false, -1},
      {{1, 0, 2, 30}, {1, 0, 2, 3}, false, 1},
      {{1, 0, 2, INT_MIN}, {1, 0, 2, INT_MAX}, false, -1},
      {{1, 0, 2, 3}, {1, 0, 2, 3}, false, 0},
      // With the camera flag: the (type, secondary) pair decides first.
      {{1, 0, 3, 0}, {2, 0, 2, 9}, true, 1},
      {{1, 0, 2, 4}, {2, 0, 2, 9}, true, -5},
      {{1, 0, 2, 9}, {2, 0, 2, 9}, true, -1},
      {{3, 5, 2, 9}, {3, 5, 2, 9}, true, 0},
      {{1, 0, INT_MIN, 0}, {1, 0, 1, 0}, true, INT_MAX},
  };
  for (const FourPartCase& c : cases) {
    EXPECT_EQ(compare(c), c.expected)
        << c.a[0] << "." << c.a[1] << " t" << c.a[2] << " s" << c.a[3] << " vs " << c.b[0] << "."
        << c.b[1] << " t" << c.b[2] << " s" << c.b[3] << (c.camera ? " camera" : "");
  }
  // The flag defaults to off.
  EXPECT_EQ(compareVersionMajor(1, 0, 1, 5, 1, 0, 0, 0), -1);
}

// Each ordered pair is tried, including a version against itself, which must give 0.
TEST(VersionsTest, FourPartOrderWithoutCameraFlagIsAntisymmetric) {
  const std::vector<std::array<int, 4>> versions = {
      {1, 0, 0, 0},  {1, 0, 1, 5}, {1, 0, -1, 5}, {1, 0, 2, 3}, {1, 0, 2, 1},
      {1, 0, -2, 0}, {1, 1, 0, 0}, {0, 9, 7, 7},  {1, 0, 1, 0}, {1, 0, -1, 0},
  };
  for (const auto& a : versions) {
    for (const auto& b : versions) {
      const int ab = compareVersionMajor(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
      const int ba = compareVersionMajor(b[0], b[1], b[2], b[3], a[0], a[1], a[2], a[3]);
      // (x > 0) - (x < 0) reduces each result to -1, 0 or 1, so only the signs are compared and
      // not the magnitudes of the differences.
      EXPECT_EQ((ab > 0) - (ab < 0), -((ba > 0) - (ba < 0)))
          << a[0] << "." << a[1] << " t" << a[2] << " s" << a[3] << " vs " << b[0] << "." << b[1]
          << " t" << b[2] << " s" << b[3];
    }
  }
}

// The type is skipped and the secondary difference wraps. Two examples: 1.0 t1 s5 against 1.0 t2
// s3 gives 5 - 3 = 2, and s INT_MIN against s 1 gives INT_MAX.
TEST(VersionsTest, DowngradeComparisonIgnoresTheType) {
  const std::vector<FourPartCase> cases = {
      {{1, 0, 1, 5}, {1, 0, 2, 3}, false, 2},
      {{1, 0, 2, 3}, {1, 0, 1, 5}, false, -2},
      {{1, 1, 0, 0}, {1, 0, 9, 9}, false, 1},
      {{1, 0, 7, 4}, {1, 0, 1, 4}, false, 0},
      {{1, 0, 0, INT_MIN}, {1, 0, 0, 1}, false, INT_MAX},
  };
  for (const FourPartCase& c : cases) {
    EXPECT_EQ(downGradeZORAVIRAZCompareVersionMajor(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1],
                                                    c.b[2], c.b[3]),
              c.expected);
  }
}

// The record's own version (1.0, type 3, secondary 0) is the left side, and the arguments are the
// right side. The recognized value decides whether the flag applies.
TEST(VersionsTest, RecordComparesItsMainFirmware) {
  ORVABluetoothDeviceData data;
  data.setDeviceVersionMajorMinor(1, 0);
  data.setDeviceSecondaryVersionType(3);
  data.setDeviceSecondaryVersion(0);
  // Second-module versions play no part.
  data.setDeviceVersion01MajorMinor(9, 9);

  data.setDeviceRecognized(0x3010);
  EXPECT_EQ(data.compareVersionWithVersionMajor(2, 0, 2, 9), -1);
  // The major and minor match, and the argument's type 1 ranks below the stored type 3, so the
  // result is positive.
  EXPECT_EQ(data.compareVersionWithVersionMajor(1, 0, 1, 9), 1);
  EXPECT_EQ(data.compareVersionWithVersionMajor(1, 0, 3, 0), 0);
  // The camera model compares the secondary pair first.
  data.setDeviceRecognized(0x3020);
  // The stored type 3 against type 2 decides first and gives 1, even though major 1 is below 2.
  EXPECT_EQ(data.compareVersionWithVersionMajor(2, 0, 2, 9), 1);
  // The (type, secondary) pair matches, so the majors decide: 1 - 0 = 1.
  EXPECT_EQ(data.compareVersionWithVersionMajor(0, 1, 3, 0), 1);

  // The stored 1.0 is compared against the argument: 1 - 2 = -1, then equal, then 1 - 0 = 1
  // against 0.7.
  EXPECT_EQ(data.compareVersionUpToMinorWithMajor(2, 0), -1);
  EXPECT_EQ(data.compareVersionUpToMinorWithMajor(1, 0), 0);
  EXPECT_EQ(data.compareVersionUpToMinorWithMajor(0, 7), 1);
}

}  // namespace
}  // namespace device_data
