#include "text/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ui_text {
namespace {

TEST(FormatText, FillsPlaceholdersInOrder) {
  EXPECT_EQ(formatText("%@ selected. %@", {"TAZUM", "Ready for NEXT"}),
            "TAZUM selected. Ready for NEXT");
  EXPECT_EQ(formatText("Firmware%@ fortsetzen", {"-Update"}), "Firmware-Update fortsetzen");
  EXPECT_EQ(formatText("len = %d hardware version v%1d.%1d", {2, 1, 3}),
            "len = 2 hardware version v1.3");
  EXPECT_EQ(formatText("%s: 0x%04X %02x%%", {std::string("key"), 0x2AAu, 10}), "key: 0x02AA 0a%");
  EXPECT_EQ(formatText("%ld of %lu, %.1f", {-5L, 7UL, 2.25}), "-5 of 7, 2.2");
}

TEST(FormatText, NeverRereadsWhatItInserted) {
  // A placeholder inside an argument stays as it is and takes no argument.
  EXPECT_EQ(formatText("%@ and %@", {"100%@ %d", "second"}), "100%@ %d and second");
}

TEST(FormatText, MismatchedAndMissingArgumentsStaySafe) {
  EXPECT_EQ(formatText("%d items", {"five"}), "five items");
  EXPECT_EQ(formatText("%@ left", {42}), "42 left");
  EXPECT_EQ(formatText("%@ and %@", {"one"}), "one and %@");
  EXPECT_EQ(formatText("%@", {"a", "b"}), "a");
  EXPECT_EQ(formatText("%@", {static_cast<const char*>(nullptr)}), "(null)");
  EXPECT_EQ(formatText("100%! 50%", {"x"}), "100%! 50%");
  EXPECT_EQ(formatText("%", {}), "%");
  EXPECT_EQ(formatText("%999999d", {1}).size(), 511u);
  // A floating argument for an integer conversion is truncated and held to the integer's range.
  EXPECT_EQ(
      formatText("%d %d %d %d", {2.9, -1e300, 1e300, std::numeric_limits<double>::quiet_NaN()}),
      "2 -9223372036854775808 9223372036854775807 0");
}

}  // namespace
}  // namespace ui_text
