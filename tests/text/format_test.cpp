#include "text/format.h"

#include <gtest/gtest.h>

#include "../comma_locale.h"

#include <cstdio>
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
  // A floating argument for an integer conversion is truncated and held to the integer's range.
  EXPECT_EQ(
      formatText("%d %d %d %d", {2.9, -1e300, 1e300, std::numeric_limits<double>::quiet_NaN()}),
      "2 -9223372036854775808 9223372036854775807 0");
}

TEST(FormatText, LengthModifiersAndCharactersAsPrintf) {
  const struct {
    const char* pattern;
    FormatArg arg;
    const char* expected;
  } cases[] = {
      {"%hhd", 300, "44"},
      {"%hhd", 200, "-56"},
      {"%hhu", -1, "255"},
      {"%hd", 70000, "4464"},
      {"%hx", -1, "ffff"},
      {"%02hhX", 0x1FF, "FF"},
      {"%ld", -5000000000LL, "-5000000000"},
      {"%hd", 2.9, "2"},
      {"[%c]", 65, "[A]"},
      {"[%3c]", 'x', "[  x]"},
      {"[%-3c]", 'x', "[x  ]"},
      {"[%c]", 0xE9, "[\u00e9]"},
      {"[%c]", 0, "[\uFFFD]"},
      {"[%c]", 0x141, "[A]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatText(c.pattern, {c.arg}), c.expected) << c.pattern;
  }
}

// Widths and precisions are held to a bound, and what they ask for is written whole.
TEST(FormatText, LargeWidthsAreHeldAndNothingIsCut) {
  EXPECT_EQ(formatText("%2147483647d|", {1}), std::string(kMaxFieldWidth - 1, ' ') + "1|");
  EXPECT_EQ(formatText("%99999999999999999999d|", {1}).size(), std::size_t(kMaxFieldWidth) + 1);
  EXPECT_EQ(formatText("%-1500s|", {"a"}), "a|");  // strings are inserted as they stand
  const std::string wide = formatText("%.600f", {1e300});
  EXPECT_EQ(wide.size(), 301u + 1u + 600u);
  EXPECT_EQ(wide.substr(0, 4), "1000");
  EXPECT_EQ(formatText("%.2147483647f", {0.5}).size(), 2u + std::size_t(kMaxFieldWidth));
  EXPECT_EQ(formatText("%1200.2f", {87.5}).size(), std::size_t(kMaxFieldWidth));
}

// The process locale may write a decimal comma ("87,5"); texts always use the point, whatever
// the language of the interface.
TEST(FormatText, NumbersIgnoreTheProcessLocale) {
  const odm_test::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "localedef could not build a locale (package locales)";
  char check[16];
  std::snprintf(check, sizeof check, "%.1f", 87.5);
  ASSERT_STREQ(check, "87,5");

  EXPECT_EQ(formatText("%.1f MHz", {87.5}), "87.5 MHz");
  EXPECT_EQ(formatText("%@ / %g / %e", {0.25, 1.5, 2.0}), "0.25 / 1.5 / 2.000000e+00");
}

}  // namespace
}  // namespace ui_text
