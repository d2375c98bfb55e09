/*
 * Decides from a unit's model and the first six hex digits of its lower Bluetooth address whether
 * corrected radio keys go in, and writes them over USB. The model is looked up in the threshold
 * table to get its address threshold and its key group. writePowerTable writes that group's keys
 * in table order only when the address value is strictly above the threshold. writeSecondPowerList
 * writes one replacement power list for 0x4D35 and 0x4D55 only when the address is at or below it.
 * The 0x4210 variant-key check reads the address the same way and tests it against two fixed
 * ranges.
 */
#include "pages/recognition/power_table.h"

#include "pages/recognition/recognition_models.h"

#include "device_link/bccmd.h"

#include <array>
#include <vector>

namespace recognition {
namespace {

// One row of the threshold table: the models it covers, the address value they must exceed, and a
// 1-based group number that indexes groupKeys' five groups.
struct Threshold {
  std::vector<int> models;
  unsigned above;  // the lower address must be greater
  int group;
};

// Built on first call. Rows are scanned in order, so a model listed twice would take its first
// row; each model appears in exactly one row here.
const std::vector<Threshold>& thresholds() {
  static const std::vector<Threshold> table = {
      {{0x4D05, 0x4D35, 0x4D55}, 0x2DD49E, 2},
      {{0x4D15, 0x4D65, 0x4D45, 0x5040, 0x5050}, 0x2DE43E, 1},
      {{0x4D85}, 0x2E037E, 2},
      {{0x4D10, 0x4D30, 0x4D40}, 0x2C9BD1, 3},
      {{0x4D20, 0x4D50}, 0x2CAF59, 3},
      {{0x6110}, 0x34FD7D, 4},
      {{0x6120}, 0x358E08, 5},
  };
  return table;
}

// Returns a pointer into the static table, valid for the program's life. A model in no row gives
// null, which changePSKeyPowerTableWith turns into no.
const Threshold* thresholdOf(int model) {
  for (const Threshold& row : thresholds()) {
    if (isIn(row.models, model)) return &row;
  }
  return nullptr;
}

// Address ranges of model 0x4210 that need the variant key, both ends included.
constexpr std::array<std::pair<unsigned, unsigned>, 2> kVariantKeyRanges{{
    {0x2E9057, 0x2E90BA},
    {0x333D55, 0x334B7D},
}};

// One key shared by every group's list entry and by writeSecondPowerList, so both write their list
// under the same key.
constexpr std::uint16_t kKeyPowerList = 0x0031;

// One key of a power table: the key and its words.
struct PowerKey {
  std::uint16_t key;
  std::vector<std::uint16_t> words;
};

// Group n writes kList n for n from 1 to 5; kList6 is written only by writeSecondPowerList.
const std::vector<std::uint16_t> kList1 = {0x0B00, 0x0000, 0x1100, 0x0000, 0x0000,
                                           0x1600, 0x0000, 0x1100, 0x0000, 0x0800,
                                           0x2700, 0x0000, 0x1600, 0x0000, 0x1000};
const std::vector<std::uint16_t> kList2 = {0x0B00, 0x0000, 0x1100, 0x0000, 0x0000,
                                           0x1200, 0x0000, 0x1100, 0x0000, 0x0400,
                                           0x1900, 0x0000, 0x1600, 0x0000, 0x0800};
const std::vector<std::uint16_t> kList3 = {
    0x1600, 0x0050, 0x1900, 0x0050, 0xFC00, 0x1E00, 0x0050, 0x2000, 0x0050, 0x0000,
    0x1C00, 0x0040, 0x1E00, 0x0040, 0x0400, 0x1D00, 0x0030, 0x1F00, 0x0030, 0x0800,
    0x1F00, 0x0020, 0x2100, 0x0020, 0x0C00, 0x2000, 0x0000, 0x2200, 0x0000, 0x1000};
const std::vector<std::uint16_t> kList4 = {0x0500, 0x0000, 0x0600, 0x0000, 0xFA00, 0x0A00, 0x0000,
                                           0x0A00, 0x0000, 0xFE00, 0x0F00, 0x0000, 0x1100, 0x0000,
                                           0x0200, 0x1500, 0x0000, 0x1700, 0x0000, 0x0600, 0x1C00,
                                           0x0000, 0x1E00, 0x0000, 0x0A00};
const std::vector<std::uint16_t> kList5 = {0x0F00, 0x0000, 0x1100, 0x0000, 0x0200, 0x1500, 0x0000,
                                           0x1700, 0x0000, 0x0600, 0x1C00, 0x0000, 0x1E00, 0x0000,
                                           0x0A00, 0x0000, 0x2200, 0x0000, 0x1000};
const std::vector<std::uint16_t> kList6 = {
    0x2A00, 0x0050, 0x3100, 0x0050, 0xFC00, 0x2700, 0x0040, 0x2E00, 0x0040, 0x0000,
    0x2800, 0x0030, 0x2E00, 0x0030, 0x0400, 0x2B00, 0x0020, 0x3100, 0x0020, 0x0800,
    0x2E00, 0x0010, 0x3600, 0x0010, 0x0C00, 0x3800, 0x0000, 0x3A00, 0x0000, 0x1000};

// The keys of each group, in the order they are written.
const std::vector<PowerKey>& groupKeys(int group) {
  // Indexed by group minus one. Group 1 writes three keys; groups 2 to 5 write seven each, and
  // these end with the same three keys and values after their list.
  static const std::array<std::vector<PowerKey>, 5> groups = {{
      {{0x0017, {0x0010}}, {0x0021, {0x0008}}, {kKeyPowerList, kList1}},
      {{0x0017, {0x0008}},
       {0x0021, {0x0008}},
       {0x002D, {0x0008}},
       {kKeyPowerList, kList2},
       {0x01F6, {0x0027}},
       {0x0209, {0x0001}},
       {0x0242, {0x0000}}},
      {{0x0017, {0x0010}},
       {0x0021, {0x000C}},
       {0x002D, {0x0010}},
       {kKeyPowerList, kList3},
       {0x01F6, {0x0027}},
       {0x0209, {0x0001}},
       {0x0242, {0x0000}}},
      {{0x0017, {0x000A}},
       {0x0021, {0x000A}},
       {0x002D, {0x0010}},
       {kKeyPowerList, kList4},
       {0x01F6, {0x0027}},
       {0x0209, {0x0001}},
       {0x0242, {0x0000}}},
      {{0x0017, {0x000A}},
       {0x0021, {0x000A}},
       {0x002D, {0x000A}},
       {kKeyPowerList, kList5},
       {0x01F6, {0x0027}},
       {0x0209, {0x0001}},
       {0x0242, {0x0000}}},
  }};
  // .at throws std::out_of_range for a group outside 1 to 5, but every row's group is in range;
  // e.g. model 0x6120 has group 5 and takes index 4.
  return groups.at(static_cast<std::size_t>(group - 1));
}

// Both models are in group 2's row, so they share the threshold 0x2DD49E.
constexpr int kSecondListModels[] = {0x4D35, 0x4D55};

}  // namespace

// The value is built one hex digit at a time, shifting four bits per digit, so at most 24 bits are
// used and nothing overflows. E.g. "2DD49F" gives 0x2DD49F, "2DZ" stops at Z and gives 0x2D, and
// characters past the sixth are ignored.
unsigned lowerAddressValue(const std::string& lowerAddress) {
  unsigned value = 0;
  for (std::size_t i = 0; i < lowerAddress.size() && i < 6; ++i) {
    const char c = lowerAddress[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    value = value << 4 | static_cast<unsigned>(digit);
  }
  return value;
}

bool changePSKeyPowerTableWith(int model, const std::string& lowerAddress) {
  const Threshold* row = thresholdOf(model);
  // The comparison is strict: for model 0x4D05, "2DD49E" gives no and "2DD49F" gives yes.
  return row != nullptr && lowerAddressValue(lowerAddress) > row->above;
}

bool addPSKeyTOVASKForGlimmarchPellowynWith(int deviceTarget, const std::string& lowerAddress) {
  // Only the 0x4210 target can qualify. Both ends of each range count, so "333D55" qualifies and
  // "333D54" does not.
  if (deviceTarget != kTwoModuleWithVariants) return false;
  const unsigned address = lowerAddressValue(lowerAddress);
  for (const auto& [first, last] : kVariantKeyRanges) {
    if (address >= first && address <= last) return true;
  }
  return false;
}

void writePowerTable(int model, const std::string& lowerAddress) {
  if (!changePSKeyPowerTableWith(model, lowerAddress)) return;
  // changePSKeyPowerTableWith has already found this model's row, so thresholdOf cannot return
  // null here. The keys are written one after another, with no stop when one fails.
  for (const PowerKey& key : groupKeys(thresholdOf(model)->group)) {
    device_link::DeviceUsbSetPsKey(key.key, key.words);
  }
}

bool usesSecondPowerList(int model) {
  return isIn(kSecondListModels, model);
}

void writeSecondPowerList(int model, const std::string& lowerAddress) {
  // For 0x4D35 and 0x4D55 the test here is the opposite of writePowerTable's. For any one address,
  // only one of the two functions writes.
  if (usesSecondPowerList(model) && !changePSKeyPowerTableWith(model, lowerAddress)) {
    device_link::DeviceUsbSetPsKey(kKeyPowerList, kList6);
  }
}

}  // namespace recognition
