// The unit's voice-prompt language: the language tables, the image file-name rule and the
// read-modify-write of key 0x04 against a simulated unit.
#include "pages/update/worker/unit_language.h"

#include "sim/hid_rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace update_worker {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

TEST(UnitLanguage, NamesGiveTheCodesOfTheirList) {
  struct Case {
    const char* name;
    int ten;
    int twenty;
  };
  const Case cases[] = {{"French", 1, 1},  {"Finnish", 10, 10}, {"Czech", 0, 11},
                        {"Danish", 0, 1},  {"Polish", 0, 4},    {"Greek", 0, 9},
                        {"English", 0, 0}, {"", 0, 0},          {"french", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnitLanguageCodeFromString(c.name), c.ten) << c.name;
    EXPECT_EQ(UnitLanguageCodeFromStringForBelvorsk(c.name), c.twenty) << c.name;
  }
}

TEST(UnitLanguage, ImageFileNamesGiveTheirLanguageAndItsCommandCode) {
  struct Case {
    const char* path;
    int index;
    int commandCode;
  };
  const Case cases[] = {
      {"/home/u/Downloads/UNIT_v2.1_fr.img", 1, 1},
      {"fw-jp.img", 4, 6},
      {"fw-cn.img", 9, 9},
      {"/a/b/unit_de.img", 2, 4},
      {"update.img", 0, 0},       // "ate": no separator
      {"unit_fr.img.img", 0, 0},  // only the first ".img" goes
      {"dir_fr/unit.img", 0, 0},  // only the last component counts
      {"x_fr", 1, 1},
      {"fr.img", 0, 0},  // shorter than three characters
      {"a.img", 0, 0},
      {"unit_xx.img", 0, 0},
  };
  for (const Case& c : cases) {
    const int index = imageLanguageIndex(c.path);
    EXPECT_EQ(index, c.index) << c.path;
    EXPECT_EQ(LanguageCodeFromString(index), c.commandCode) << c.path;
  }
  EXPECT_EQ(LanguageCodeFromString(11), 0);
  EXPECT_EQ(LanguageCodeFromString(-1), 0);
}

class UnitLanguageWrite : public ::testing::Test {
 protected:
  UnitLanguageWrite() {
    int pid = 0;
    std::string message;
    device_link::DeviceHidOpen(pid, message);
  }
  ~UnitLanguageWrite() override { device_link::DeviceHidCloseAll(); }

  std::vector<std::uint8_t> commands() const { return unit.commandsReceived(); }

  sim::HidRig rig;
  sim::HidUnit& unit = rig.hid.addUnit(0x3310);
};

TEST_F(UnitLanguageWrite, KeepsTheFlagsAndTheOtherWords) {
  struct Case {
    std::vector<std::uint16_t> before;
    int code;
    std::vector<std::uint16_t> after;
  };
  const Case cases[] = {
      // Two words: extended to four, word 2 clear, word 3 the code with the "set" flag.
      {{0x1234, 0x5678}, 4, {0x1234, 0x5678, 0x0000, 0x0024}},
      // Four or more words: only bits 0-4 of word 3's low byte change; the count stays.
      {{1, 2, 3, 0xABE2, 5}, 11, {1, 2, 3, 0xABEB, 5}},
      {{1, 2, 3, 0x00FF}, 0, {1, 2, 3, 0x00E0}},
      {{1, 2, 3, 0x0000}, 0x3F, {1, 2, 3, 0x001F}},  // the code keeps its five bits
  };
  for (const Case& c : cases) {
    unit.setKey(0x04, c.before);
    EXPECT_TRUE(bt_set_unit_language(0, c.code));
    EXPECT_THAT(*unit.key(0x04), ElementsAreArray(c.after));
  }
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("bt_set_unit_language[4]\n"));
  unit.setKey(0x04, {1, 2, 3, 0});
  EXPECT_TRUE(bt_set_unit_language_belvorsk(0, 7));
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("belvorsk bt_set_unit_language[7]\n"));
}

TEST_F(UnitLanguageWrite, KeysItCannotExtendAreLeftAlone) {
  const std::vector<std::vector<std::uint16_t>> refused = {
      {}, {1}, {1, 2, 3}, std::vector<std::uint16_t>(32, 0x0101)};
  for (const auto& words : refused) {
    unit.setKey(0x04, words);
    unit.clearTranscript();
    EXPECT_FALSE(bt_set_unit_language(0, 1));
    EXPECT_THAT(commands(), ElementsAreArray({0x03})) << words.size() << " words";
    EXPECT_THAT(*unit.key(0x04), ElementsAreArray(words));
  }
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("size error"));
}

TEST_F(UnitLanguageWrite, FailedExchangesAreReported) {
  unit.setKey(0x04, {1, 2, 3, 4});
  unit.setStatus(0x03, 2);
  EXPECT_FALSE(bt_set_unit_language(0, 1));
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("read fail"));

  unit.setStatus(0x03, 0);
  unit.setStatus(0x04, 2);
  EXPECT_FALSE(bt_set_unit_language(0, 1));
  EXPECT_THAT(rig.log.stdoutText(), HasSubstr("write error"));
}

}  // namespace
}  // namespace update_worker
