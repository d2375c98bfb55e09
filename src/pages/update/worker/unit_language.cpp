/*
 * Turns language names and image file suffixes into the unit's numeric codes through two fixed
 * tables. Writes a chosen code into setting key 0x04 by reading the key, replacing the low five
 * bits of word 3 and writing the key back. The public name lookups share one search, and the two
 * bt_set entry points share one write routine that differs only in its log line. runLanguageStep
 * wraps a caller's whole step in a single ExchangeWatch.
 */
#include "pages/update/worker/unit_language.h"

#include "pages/update/worker/update_run.h"

#include "device_link/hid_setting_keys.h"

#include <array>
#include <string>

namespace update_worker {
namespace {

struct UnitLanguageRow {
  std::string_view name;
  int code;        // the ten-language list
  int codeTwenty;  // the twenty-language list
};

// The last ten names have code 0 in the ten-language list, so UnitLanguageCodeFromString gives
// them 0. Their twenty-list codes restart at 1, so Danish and French both give 1 there.
constexpr std::array<UnitLanguageRow, 20> kUnitLanguages{{
    {"French", 1, 1},    {"Spanish", 2, 2},    {"Italian", 3, 3}, {"German", 4, 4},
    {"Dutch", 5, 5},     {"Russian", 6, 6},    {"Chinese", 7, 7}, {"Korean", 8, 8},
    {"Japanese", 9, 9},  {"Finnish", 10, 10},  {"Czech", 0, 11},  {"Danish", 0, 1},
    {"Norwegian", 0, 2}, {"Swedish", 0, 3},    {"Polish", 0, 4},  {"Turkish", 0, 5},
    {"Hungarian", 0, 6}, {"Portuguese", 0, 7}, {"Hebrew", 0, 8},  {"Greek", 0, 9},
}};

struct ImageLanguageRow {
  std::string_view suffix;
  int index;
  int commandCode;  // what command 0x59 carries
};

// The index and the command code differ for some rows; for example, "de" has index 2 but command
// code 4, and "es" has index 6 but command code 2.
constexpr std::array<ImageLanguageRow, 10> kImageLanguages{{
    {"fr", 1, 1},
    {"de", 2, 4},
    {"it", 3, 3},
    {"jp", 4, 6},
    {"kr", 5, 5},
    {"es", 6, 2},
    {"dc", 7, 7},
    {"rs", 8, 8},
    {"cn", 9, 9},
    {"fn", 10, 10},
}};

// Names are compared whole and case-sensitively, and the first exact match wins.
const UnitLanguageRow* unitLanguageRow(std::string_view name) {
  for (const UnitLanguageRow& row : kUnitLanguages) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

constexpr std::uint8_t kLanguageKey = 0x04;
constexpr int kLanguageWord = 3;
constexpr std::uint16_t kCodeBits = 0x1F;
constexpr std::uint16_t kFlagBits = 0xE0;
constexpr std::uint16_t kLanguageSetFlag = 0x20;

bool setUnitLanguage(int slot, int code, bool twentyLanguages) {
  const std::optional<device_link::HidKeyReply> key =
      device_link::readHidSettingKey(slot, kLanguageKey);
  if (!key) {
    workerLog("read fail\n");
    return false;
  }
  // A reply stating more words than it carries would be written back with words it never held.
  const int count = key->declaredCount;
  // Only a count of exactly 2, or of 4 or more, is accepted, and the reply must also be whole().
  // Counts 0, 1 and 3 are refused.
  if ((count != 2 && count < 4) || !key->whole()) {
    workerLog("size error\n");
    return false;
  }
  std::array<std::uint16_t, device_link::kHidReplyWords> words = key->words;
  // Only the low five bits of the code are used; for example, code 33 (0x21) writes 1.
  const auto language = static_cast<std::uint16_t>(code & kCodeBits);
  int written = count;
  if (count == 2) {
    // The key gains words 2 and 3: nothing but the code and the flag that marks it set.
    words[2] = 0;
    // For example, code 4 sets word 3 to 0x24, and the key is written back with four words.
    words[kLanguageWord] = language | kLanguageSetFlag;
    written = 4;
  } else {
    std::uint16_t& word = words[kLanguageWord];
    // The high byte and flag bits 5 to 7 are kept while bits 0 to 4 are replaced. For example,
    // word 0x12A3 with code 4 becomes 0x12A4.
    word = static_cast<std::uint16_t>((word & 0xFF00) | (word & kFlagBits) | language);
  }
  // The key goes back with its own word count, or 4 when it was extended, and any result other
  // than 1 fails.
  if (device_link::writeHidSettingKey(slot, kLanguageKey, words, written) != 1) {
    workerLog("write error\n");
    return false;
  }
  if (twentyLanguages) {
    workerLog("belvorsk bt_set_unit_language[%d]\n", code);
  } else {
    workerLog("bt_set_unit_language[%d]\n", code);
  }
  return true;
}

}  // namespace

int UnitLanguageCodeFromString(std::string_view name) {
  const UnitLanguageRow* row = unitLanguageRow(name);
  return row != nullptr ? row->code : 0;
}

int UnitLanguageCodeFromStringForBelvorsk(std::string_view name) {
  const std::string text(name);
  workerLog("belvorsk changestrLanguage[%s]\n", text.c_str());
  const UnitLanguageRow* row = unitLanguageRow(name);
  return row != nullptr ? row->codeTwenty : 0;
}

int GetLanguageCodeFromIMGFileNmae(std::string_view suffix) {
  for (const ImageLanguageRow& row : kImageLanguages) {
    if (row.suffix == suffix) return row.index;
  }
  return 0;
}

int LanguageCodeFromString(int index) {
  for (const ImageLanguageRow& row : kImageLanguages) {
    if (row.index == index) return row.commandCode;
  }
  return 0;
}

int imageLanguageIndex(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Only '/' splits off the last path component.
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // Only the first ".img" is removed, wherever it appears in the name.
  if (const std::size_t img = name.find(".img"); img != std::string::npos) name.erase(img, 4);
  if (name.size() < 3) return 0;
  // For example, "voice_fr.img" becomes "voice_fr", whose last three characters "_fr" give suffix
  // "fr" and index 1. A name like "abc_f" gives suffix "f", which maps to 0.
  const std::string_view last = std::string_view(name).substr(name.size() - 3);
  std::size_t separator = last.find('_');
  if (separator == std::string_view::npos) separator = last.find('-');
  if (separator == std::string_view::npos) return 0;
  return GetLanguageCodeFromIMGFileNmae(last.substr(separator + 1));
}

bool bt_set_unit_language(int slot, int code) {
  return setUnitLanguage(slot, code, false);
}

bool bt_set_unit_language_belvorsk(int slot, int code) {
  return setUnitLanguage(slot, code, true);
}

bool runLanguageStep(UpdateRun& run, const std::function<void()>& step) {
  const ExchangeWatch watch(run);
  step();
  // This returns true whenever the watch is not over, even if the step itself failed to write.
  if (!watch.over()) return true;
  workerLog("language: no answer\n");
  return false;
}

}  // namespace update_worker
