/*
 * Checks two pure conversions with case tables: the FM preset check and region clamp against each
 * region's limits and tuning grid, and the speed-dial codec between text and a fixed array of
 * 16-bit words, in each direction and as a round trip. Every loop names its case in the failure
 * message.
 */
#include <gtest/gtest.h>

#include "device_data/fm_region.h"
#include "device_data/speed_dial.h"

namespace device_data {
namespace {

// In region 1, 8750 and 8770 pass and 8760 fails, so a preset between grid points is refused even
// inside the limits, and an upper limit can be exclusive there, as 10800 shows.
TEST(FmRegion, PresetCheckFollowsEachRegionsLimitsAndGrid) {
  struct Case {
    int region;
    int preset;
    int expected;
  };
  const Case cases[] = {
      {0, 7600, kFmPresetValid},
      {0, 7599, kFmPresetOutOfRange},
      {0, 10800, kFmPresetValid},
      {0, 7605, kFmPresetOffGrid},
      {1, 8750, kFmPresetValid},
      {1, 8760, kFmPresetOffGrid},
      {1, 8770, kFmPresetValid},
      {1, 10790, kFmPresetValid},
      {1, 10800, kFmPresetOutOfRange},
      {2, 10800, kFmPresetValid},
      {2, 8740, kFmPresetOutOfRange},
      {3, 8790, kFmPresetValid},
      {3, 8800, kFmPresetOffGrid},
      {4, 8760, kFmPresetValid},
      {5, 9500, kFmPresetValid},
      {5, 9510, kFmPresetOutOfRange},
      {5, 0, kFmPresetOutOfRange},
      {0, -10, kFmPresetOutOfRange},
      // A region no record can hold is taken as region 0 instead of reading past the table.
      {6, 7600, kFmPresetValid},
      {-1, 7600, kFmPresetValid},
      {99, 10800, kFmPresetValid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkFmPresetValid(c.region, c.preset), c.expected)
        << "region " << c.region << " preset " << c.preset;
  }
  // limitFmRegion keeps 0 to 5 and maps anything else to 0, matching the region 6, -1 and 99 cases
  // above.
  EXPECT_EQ(limitFmRegion(5), 5);
  EXPECT_EQ(limitFmRegion(6), 0);
  EXPECT_EQ(limitFmRegion(-1), 0);
}

// Zero-fills the array, then copies head over its start; callers pass at most the array's length.
SpeedDialWords wordsOf(std::initializer_list<std::uint16_t> head) {
  SpeedDialWords words{};
  std::copy(head.begin(), head.end(), words.begin());
  return words;
}

// The return value counts bytes, two per word; a failure returns 0 and leaves the words untouched,
// which the sentinel shows.
TEST(SpeedDial, TextToWords) {
  const SpeedDialWords sentinel = wordsOf({0x1111, 0x2222, 0x3333});
  struct Case {
    const char* name;
    std::optional<std::string> text;
    int expected;
    SpeedDialWords words;
  };
  const Case cases[] = {
      {"absent", std::nullopt, 0, sentinel},
      {"empty", "", 0, sentinel},
      {"digits", "+0123", 10, wordsOf({'+', '0', '1', '2', '3'})},
      {"25 digits carry 20", "0123456789012345678901234", 40,
       wordsOf({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
                '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})},
      // Bytes of 0x80 and above widen as signed bytes.
      {"two-byte character", "\xC3\xA9", 4, wordsOf({0xFFC3, 0xFFA9})},
      {"four-byte character", "\xF0\x9F\x93\x9E", 8, wordsOf({0xFFF0, 0xFF9F, 0xFF93, 0xFF9E})},
      // 19 digits and a two-byte character: the character does not fit whole and is left out.
      {"cut before a character", "0123456789012345678\xC3\xA9", 38,
       wordsOf({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6',
                '7', '8'})},
      {"invalid UTF-8",
       "12\xFF"
       "3",
       0, sentinel},
      {"overlong form", "\xC0\xAF", 0, sentinel},
      {"lone continuation byte", "\x80", 0, sentinel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpeedDialWords words = sentinel;
    EXPECT_EQ(speedDialWordsFromText(words, c.text), c.expected);
    EXPECT_EQ(words, c.words);
  }
}

// Each word's low byte is read as UTF-8 up to the first zero word or the end; the result is the
// UTF-16 length of the text, and on failure the text becomes empty, which replacing "old" shows.
TEST(SpeedDial, WordsToText) {
  struct Case {
    const char* name;
    SpeedDialWords words;
    std::string text;
    int expected;
  };
  SpeedDialWords full{};
  full.fill('7');
  const Case cases[] = {
      {"four digits", wordsOf({'0', '1', '2', '3'}), "0123", 4},
      {"first word zero", wordsOf({0, '1', '2'}), "", 0},
      {"twenty digits", full, std::string(20, '7'), 20},
      {"high bytes ignored", wordsOf({0x1230, 0xAB31}), "01", 2},
      {"signed-widened character", wordsOf({0xFFC3, 0xFFA9, '1'}),
       "\xC3\xA9"
       "1",
       2},
      {"character outside the BMP", wordsOf({0xF0, 0x9F, 0x93, 0x9E}), "\xF0\x9F\x93\x9E", 2},
      {"invalid UTF-8", wordsOf({'1', 0xFF, '2'}), "", 0},
      {"truncated character", wordsOf({'1', 0xE6, 0x97}), "", 0},
      {"surrogate", wordsOf({0xED, 0xA0, 0x80}), "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "old";
    EXPECT_EQ(speedDialTextFromWords(text, c.words), c.expected);
    EXPECT_EQ(text, c.text);
  }
}

// Each UTF-8 byte takes one word, so the 9-byte "０１２" writes 18 and reads back as 3 UTF-16 units,
// and the 20 digits fill the array exactly.
TEST(SpeedDial, RoundTripsNumbersBothWays) {
  for (const std::string number :
       {"0", "+44 20 7946 0958", "*31#", "０１２", "12345678901234567890"}) {
    SpeedDialWords words{};
    ASSERT_EQ(speedDialWordsFromText(words, number), 2 * static_cast<int>(number.size()));
    std::string back;
    EXPECT_EQ(speedDialTextFromWords(back, words), utf16Length(number));
    EXPECT_EQ(back, number);
  }
}

}  // namespace
}  // namespace device_data
