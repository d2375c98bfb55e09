/*
 * Writes a backup's settings back into a HID unit, driven by a table of model families, each
 * holding an ordered list of steps: setting keys, an FM block, speed-dial entries, or one query
 * frame. writeBackOverHid finds the family of the target model and runs HidWriteBack over its
 * steps in order. A step is skipped when its firmware gate or camera words rule it out, and also
 * skipped, but noted in the run, when the restore leaves out any value it takes. The first failed
 * write stops the run and sets the outcome text for every language. hidWriteBackValues walks the
 * same steps with the same runs and stepValues, so the values it lists match what a write would
 * take.
 */
#include "pages/recognition/hid_write_back.h"

#include "pages/recognition/hid_commands.h"
#include "pages/recognition/recognition_models.h"
#include "pages/recognition/usb_keys.h"
#include "pages/settings/basic_save_worker.h"

#include "device_data/archived_settings.h"
#include "device_data/fm_block.h"
#include "device_data/setting_words.h"
#include "device_data/speed_dial.h"
#include "device_link/hid_setting_keys.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"

#include <algorithm>
#include <vector>

namespace recognition {
namespace {

using device_data::ArchivedSetting;
using device_data::ORVABluetoothDeviceData;
using device_data::SettingValue;
using device_link::logOut;
using settings::Word;

// The backup's values a word takes.
std::vector<SettingValue> wordValues(const ORVABluetoothDeviceData& b, Word word) {
  // kZero maps to no values, so a zero word never keeps a key from being written.
  switch (word) {
    case Word::kZero:
      return {};
    case Word::kSettings40:
      return device_data::settingsWordValues(b);
    case Word::kSettings40Second:
      return device_data::secondSettingsWordValues(b);
    case Word::kVoxSensitivity:
      return {{ArchivedSetting::kVoxSensitivityWords, 0}};
    case Word::kSmartVolume:
      return {{ArchivedSetting::kSmartVolumeWords, 0}};
    case Word::kCamera0:
    case Word::kCamera1:
    case Word::kCamera2:
    case Word::kCamera3:
      // The index is the distance from kCamera0, so kCamera2 takes camera word 2.
      return {{ArchivedSetting::kCameraWords,
               static_cast<int>(word) - static_cast<int>(Word::kCamera0)}};
    default:
      // Every other word is taken as a raw word indexed from kRaw0, so kRaw3 takes setting word 3;
      // this holds only while the raw enumerators follow kRaw0 in order.
      return {
          {ArchivedSetting::kSettingWords, static_cast<int>(word) - static_cast<int>(Word::kRaw0)}};
  }
}

// The word count of some keys follows the backup's firmware version: below each version the
// count given, else `otherwise`.
struct CountByVersion {
  // Pairs of {major, minor} version and word count, checked in order; the first version the backup
  // is below gives the count. For model 0x4210 ({1,1}→3, {1,2}→4, otherwise 10), a 1.0 backup
  // writes 3 words, 1.1 writes 4 and 1.2 writes 10.
  std::vector<std::pair<std::pair<int, int>, int>> below;
  int otherwise = 0;
};

enum class StepKind { kKey, kFmBlock, kSixPresetFmBlock, kSpeedDialA, kSpeedDialB, kAiroha };
struct Step {
  StepKind kind;
  std::uint8_t key = 0;
  std::vector<Word> words{};
  CountByVersion count{};      // empty `below`: every word counted
  std::pair<int, int> from{};  // written only from this firmware version on ({0, 0}: always)
  bool needsCameraWords23 = false;
};

constexpr std::uint8_t kKeySettings = 0x04;
constexpr std::uint8_t kKeySecondSettings = 0x36;
constexpr std::uint8_t kKeyVox = 0x14;
constexpr std::uint8_t kKeyVoxSecond = 0x12;
constexpr std::uint8_t kKeySmartVolume = 0x03;
constexpr std::uint8_t kKeyCamera = 0x07;
constexpr std::uint8_t kKeyCamera23 = 0x1C;
constexpr std::uint8_t kKeyMeshChannel = 0x20;
constexpr std::uint8_t kKeyMeshVolume = 0x1F;
constexpr std::uint8_t kKeyFm = 0x15;
constexpr std::uint8_t kKeyFmSecond = 0x44;
// The FM block's marker word: families default to kMarker, and the six-preset block always uses
// kSecondMarker.
constexpr int kMarker = 0x66E9;
constexpr int kSecondMarker = 0x56E9;
constexpr std::uint8_t kQueryWriteItem = 0x04;
constexpr std::uint8_t kAirohaSettingsItem = 3;
constexpr int kAirohaWords = 3;
constexpr std::array<std::uint8_t, 3> kSpeedDialKeysA{0x5A, 0x5B, 0x5C};
constexpr std::array<std::uint8_t, 3> kSpeedDialKeysB{0x37, 0x38, 0x39};

const std::vector<Word> kRaw0To9 = {Word::kRaw0, Word::kRaw1, Word::kRaw2, Word::kRaw3,
                                    Word::kRaw4, Word::kRaw5, Word::kRaw6, Word::kRaw7,
                                    Word::kRaw8, Word::kRaw9};
const std::vector<Word> kRaw0To3 = {Word::kRaw0, Word::kRaw1, Word::kRaw2, Word::kRaw3};
const std::vector<Word> kRaw0To1 = {Word::kRaw0, Word::kRaw1};
const std::vector<Word> kWordAndRaw1 = {Word::kSettings40, Word::kRaw1};

// Built by aggregate order, so `from` stays {0, 0} and the step always runs.
Step key(std::uint8_t key, std::vector<Word> words, CountByVersion count = {}) {
  return Step{StepKind::kKey, key, std::move(words), std::move(count)};
}
Step keyFrom(std::uint8_t k, std::vector<Word> words, std::pair<int, int> from) {
  Step step = key(k, std::move(words));
  step.from = from;
  return step;
}
Step fm(std::uint8_t key) {
  return Step{StepKind::kFmBlock, key};
}
// Speed-dial steps carry no key; their keys come from kSpeedDialKeysA or kSpeedDialKeysB when
// written.
const Step kSpeedDialA{StepKind::kSpeedDialA};
const Step kSpeedDialB{StepKind::kSpeedDialB};

// A family: its models, its steps, and how they are written.
struct Family {
  std::vector<int> models;
  std::vector<Step> steps;
  bool followUps = false;         // every key write is followed by its follow-up report
  bool emptyDialOneWord = false;  // an empty speed-dial entry goes as one zero word
  int marker = kMarker;
  bool logWords = false;
};

// Rows are matched first-hit by familyOf, so a model listed twice takes the earlier row. The
// trailing row fields are, in order, followUps, emptyDialOneWord, marker and logWords. The local
// steps are built on each call, but the static table copies them only on the first.
const std::vector<Family>& families() {
  const Step vox = key(kKeyVox, {Word::kVoxSensitivity});
  const Step smart = key(kKeySmartVolume, {Word::kSmartVolume});
  const std::vector<Step> row5 = {key(kKeySecondSettings, kRaw0To1), fm(kKeyFmSecond), kSpeedDialB};
  const std::vector<Step> row10 = {key(kKeySettings, kRaw0To3), fm(kKeyFm), kSpeedDialA};
  static const std::vector<Family> table = {
      {{0x4210},
       {key(kKeySettings, kRaw0To9, {{{{1, 1}, 3}, {{1, 2}, 4}}, 10}), fm(kKeyFm), kSpeedDialA}},
      {{kTwoUnitModule}, {}},
      {{0x4310, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030},
       {key(kKeySettings, kRaw0To9), fm(kKeyFm), kSpeedDialA}},
      {{0x6461, 0x6481, 0x6700, 0x6600, 0x6491}, {kSpeedDialB}},
      {{0x4D16, 0x4D86}, row5},
      {{0x4D06}, {key(kKeySecondSettings, kRaw0To1), kSpeedDialB}},
      {{0x6800, 0x6801, 0x6802, 0x6803}, {Step{StepKind::kAiroha}}},
      {{0x6510, 0x6500, 0x3150}, row5},
      {{0x3132, 0x3260, 0x3210, 0x3212, 0x3216, 0x3211, 0x3264, 0x3232, 0x3134},
       {fm(kKeyFm), kSpeedDialA}},
      {{0x3320, 0x3310, 0x3330}, row10, false, false, kMarker, true},
      {{0x3148, 0x3170, 0x3156, 0x3213, 0x3240}, row10},
      {{0x3560}, {key(kKeyMeshChannel, {Word::kRaw0}), key(kKeyMeshVolume, {Word::kRaw1})}},
      {{0x3570, 0x3500, 0x3540}, {key(kKeyMeshChannel, {Word::kRaw0})}},
      {{0x3110}, {key(kKeySettings, kRaw0To3, {{{{2, 1}, 2}}, 4}), fm(kKeyFm), kSpeedDialA}},
      {{0x3146, 0x3140, 0x3116, 0x3118, 0x3124, 0x3144, 0x3152, 0x3126, 0x3128}, row10},
      {{0x3142}, {key(kKeySettings, kRaw0To3), fm(kKeyFm)}},
      {{0x3112, 0x3114},
       {key(kKeySettings, kRaw0To3, {{{{3, 0}, 3}}, 4}), fm(kKeyFm), kSpeedDialA}},
      {{0x5580, 0x5570, 0x5534}, {key(kKeySettings, kWordAndRaw1), fm(kKeyFm), kSpeedDialA}},
      {{0x5590, 0x3340, 0x4023},
       {key(kKeySecondSettings, kWordAndRaw1), fm(kKeyFmSecond), kSpeedDialB}},
      {{0x3300}, {key(kKeySettings, kWordAndRaw1), kSpeedDialA}},
      {{0x3070, 0x3080}, {key(kKeySettings, kWordAndRaw1), fm(kKeyFm)}},
      {{0x6310, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050}, {key(kKeySettings, kWordAndRaw1)}},
      {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428, 0x5426},
       {key(kKeySettings, kWordAndRaw1), vox, smart, fm(kKeyFm), kSpeedDialA}},
      // Row 23 in sub-groups: the settings word, the sub-group's keys, the FM block, speed dial.
      {{0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x6400},
       {key(kKeySettings, {Word::kSettings40, Word::kSettings40Second}), vox, fm(kKeyFm),
        kSpeedDialA},
       false,
       true},
      {{0x5510},
       {key(kKeySettings, {Word::kSettings40, Word::kSettings40Second}),
        key(kKeyCamera, {Word::kCamera0, Word::kCamera1}),
        Step{StepKind::kKey, kKeyCamera23, {Word::kCamera2, Word::kCamera3}, {}, {2, 0}, true},
        fm(kKeyFm), kSpeedDialA},
       false,
       true},
      {{0x5622, 0x5624},
       {key(kKeySettings, {Word::kSettings40, Word::kSettings40Second}), smart,
        keyFrom(kKeyVox, {Word::kVoxSensitivity}, {1, 1}), fm(kKeyFm), kSpeedDialA},
       false,
       true},
      {{0x5623},
       {key(kKeySettings, {Word::kSettings40, Word::kSettings40Second}),
        keyFrom(kKeyVox, {Word::kVoxSensitivity}, {1, 1}), fm(kKeyFm), kSpeedDialA},
       false,
       true},
      {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5576, 0x5530, 0x5532, 0x5550,
        0x5710, 0x5524, 0x5560, 0x5562, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050,
        0x3060, 0x3040, 0x6210, 0x5320, 0x5330, 0x3550, 0x5910, 0x5920},
       {key(kKeySettings, {Word::kSettings40, Word::kSettings40Second}), fm(kKeyFm), kSpeedDialA},
       false,
       true},
      {{0x5410},
       {key(kKeySettings, {Word::kSettings40, Word::kZero}), vox, smart, kSpeedDialA},
       true,
       true},
      {{0x5412, 0x5414, 0x5420, 0x5418, 0x5416},
       {key(kKeySettings, {Word::kSettings40, Word::kZero}), vox, smart, fm(kKeyFm), kSpeedDialA},
       true,
       true,
       kSecondMarker},
      {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
       {key(kKeySettings, {Word::kSettings40, Word::kZero, Word::kRaw2, Word::kZero}), vox,
        Step{StepKind::kSixPresetFmBlock, kKeyFm}, kSpeedDialA},
       true,
       true,
       kSecondMarker},
      {{0x6020, 0x6022, 0x6024},
       {key(kKeySettings, {Word::kSettings40, Word::kZero, Word::kZero, Word::kZero}),
        key(kKeyVoxSecond, {Word::kVoxSensitivity}), kSpeedDialA},
       true,
       true},
  };
  return table;
}

// What a failed write names.
enum class Setting { kNone, kSettings, kFmRadio, kSpeedDial };

// Plain keys and the Airoha write both report as the settings word.
Setting settingOf(const Step& step) {
  switch (step.kind) {
    case StepKind::kFmBlock:
    case StepKind::kSixPresetFmBlock:
      return Setting::kFmRadio;
    case StepKind::kSpeedDialA:
    case StepKind::kSpeedDialB:
      return Setting::kSpeedDial;
    default:
      return Setting::kSettings;
  }
}

// Whether a step runs for the backup: some only from a firmware version on, the camera words 2
// and 3 only when the backup carries them.
bool runs(const Step& step, const ORVABluetoothDeviceData& backup) {
  // A gated step runs only when the backup is not below `from`: the 0x5622 VOX key, gated at 1.1,
  // is skipped for a 1.0 backup.
  if ((step.from.first != 0 || step.from.second != 0) &&
      backup.compareVersionUpToMinorWithMajor(step.from.first, step.from.second) < 0) {
    return false;
  }
  return !step.needsCameraWords23 || backup.hasCameraWords23();
}

// The backup's values a step takes (a key carries all its words, counted or not).
std::vector<SettingValue> stepValues(const Step& step, const ORVABluetoothDeviceData& backup) {
  // A key lists the values of all its words, even those its version count leaves unwritten, so the
  // restore check covers the whole key.
  std::vector<SettingValue> values;
  switch (step.kind) {
    case StepKind::kKey:
      for (Word word : step.words) {
        const std::vector<SettingValue> taken = wordValues(backup, word);
        values.insert(values.end(), taken.begin(), taken.end());
      }
      return values;
    case StepKind::kFmBlock:
      return device_data::fmBlockValues(device_data::kFmPresetCount, false);
    case StepKind::kSixPresetFmBlock:
      return device_data::fmBlockValues(device_data::kSixPresetCount, false);
    case StepKind::kSpeedDialA:
    case StepKind::kSpeedDialB:
      // Lists kSpeedDialCount entries, while writeSpeedDial walks the three keys of its array.
      for (int entry = 0; entry < device_data::kSpeedDialCount; ++entry) {
        values.push_back({ArchivedSetting::kSpeedDial, entry});
      }
      return values;
    case StepKind::kAiroha:
      for (int i = 0; i < kAirohaWords; ++i) values.push_back({ArchivedSetting::kSettingWords, i});
      return values;
  }
  // Reached only for a kind outside the enum's listed values.
  return values;
}

// Returns null for a model in no row; callers then treat the write as done.
const Family* familyOf(int model) {
  for (const Family& row : families()) {
    if (isIn(row.models, model)) return &row;
  }
  return nullptr;
}

std::string cannotRestore(Setting setting, int language) {
  switch (setting) {
    case Setting::kFmRadio:
      // FM and settings failures share one message, differing only in the key named.
      return ui_text::vexa_string_cannot_restore(kPsKeyFmBlock, language);
    case Setting::kSpeedDial:
      return ui_text::stringCannotRestoreSpeedDial(language);
    default:
      return ui_text::vexa_string_cannot_restore(kPsKeySettingsWord, language);
  }
}

class HidWriteBack {
 public:
  // The backup must be present, since run.request.backup is dereferenced here without a check.
  HidWriteBack(Run& run, int model, const Family& family)
      : run_(run),
        backup_(*run.request.backup),
        family_(family),
        // The keys go where the settings read finds them: slot 1 only for a second module.
        slot_(isIn(kTwoModuleGroup, model) ? kSecondSlot : kUnitSlot),
        logged_(family.logWords) {}

  // Writes every step; a key that takes a value the restore leaves out is passed over and noted in
  // the run. Stops at the first write that fails and names its setting.
  Setting run() {
    // Steps run in table order; a step skipped for its gate or for unrestored values does not stop
    // the ones after it.
    for (const Step& step : family_.steps) {
      if (!runs(step, backup_)) continue;
      if (!write(step)) return settingOf(step);
    }
    return Setting::kNone;
  }

 private:
  bool write(const Step& step) {
    // A speed-dial step is a key per entry: each entry is looked at as it is written.
    const Setting setting = settingOf(step);
    // A whole step is checked at once, and if any value is left out it counts as done (true) so
    // the run goes on. Speed dial is instead checked entry by entry inside writeSpeedDial.
    if (setting != Setting::kSpeedDial && !restoresAll(stepValues(step, backup_), setting)) {
      return true;
    }
    switch (step.kind) {
      case StepKind::kKey:
        // Keys go to slot_, so a second module receives them in slot 1, while FM uses slot_ too
        // and speed dial and Airoha always use slot 0.
        return writeKey(slot_, step.key, words(step.words), countOf(step), logged_);
      case StepKind::kFmBlock:
      case StepKind::kSixPresetFmBlock:
        // No count is passed, so the whole FM block goes out.
        return writeKey(slot_, step.key, fmBlock(step.kind == StepKind::kSixPresetFmBlock));
      case StepKind::kSpeedDialA:
      case StepKind::kSpeedDialB:
        return writeSpeedDial(step.kind == StepKind::kSpeedDialA ? kSpeedDialKeysA
                                                                 : kSpeedDialKeysB);
      case StepKind::kAiroha:
        return writeAiroha();
    }
    return true;
  }

  // One 16-bit word per source, in order, with kZero sources included as placeholders.
  std::vector<std::uint16_t> words(const std::vector<Word>& sources) const {
    std::vector<std::uint16_t> values;
    for (Word source : sources) {
      values.push_back(settings::wordValue(backup_, source));
    }
    return values;
  }

  // With no version table every word is counted. For 0x3110 ({2,1}→2, otherwise 4), a 2.0 backup
  // writes the first 2 of its 4 words.
  int countOf(const Step& step) const {
    if (step.count.below.empty()) return static_cast<int>(step.words.size());
    for (const auto& [version, count] : step.count.below) {
      if (backup_.compareVersionUpToMinorWithMajor(version.first, version.second) < 0) {
        return count;
      }
    }
    return step.count.otherwise;
  }

  bool writeKey(int slot, std::uint8_t key, const std::vector<std::uint16_t>& words, int count = -1,
                bool logged = false) {
    // A negative count means the whole vector.
    if (count < 0) count = static_cast<int>(words.size());
    if (logged) {
      for (int i = 0; i < count; ++i) {
        logOut(workerLog(), "len[%d] belvorsk data2[%d] = %04X\n", count, i,
               words[static_cast<std::size_t>(i)]);
      }
    }
    // Logs the first word of the smart-volume key; at() throws if that key has no words.
    if (key == kKeySmartVolume) logOut(workerLog(), "Set PDate[0] = %d\n", words.at(0));
    // Only a return of exactly 1 counts as success; followUps comes from the family.
    return device_link::writeHidSettingKey(slot, key, words, count, family_.followUps) == 1;
  }

  std::vector<std::uint16_t> fmBlock(bool sixPresets) const {
    return sixPresets
               ? device_data::fmBlockWords(backup_, device_data::kSixPresetCount, kSecondMarker)
               : device_data::fmBlockWords(backup_, device_data::kFmPresetCount,
                                           static_cast<std::uint16_t>(family_.marker));
  }

  // Whether the restore writes every one of `values`; if not, notes `setting` as not restored.
  bool restoresAll(const std::vector<SettingValue>& values, Setting setting) {
    // An empty list passes, so a step whose words take no values is always written.
    if (std::ranges::all_of(
            values, [this](SettingValue v) { return device_data::restoresValue(backup_, v); })) {
      return true;
    }
    // The note keeps a callable, so its text is built per language only when asked for.
    run_.noteNotRestored([setting](int language) { return cannotRestore(setting, language); });
    return false;
  }

  // Speed-dial reports go to slot 0 without follow-ups; each entry is a key of its own.
  bool writeSpeedDial(const std::array<std::uint8_t, 3>& keys) {
    // Each entry is checked on its own; an unrestored entry is skipped and the later ones are
    // still written.
    for (std::size_t entry = 0; entry < keys.size(); ++entry) {
      if (!restoresAll({{ArchivedSetting::kSpeedDial, static_cast<int>(entry)}},
                       Setting::kSpeedDial)) {
        continue;
      }
      device_data::SpeedDialWords words{};
      // The count is half of what speedDialWordsFromText returns, rounded down.
      int count =
          device_data::speedDialWordsFromText(words, backup_.speedDialAt(static_cast<int>(entry))) /
          2;
      // An empty entry would otherwise send zero words; these families send one word, which is
      // zero because `words` was value-initialised.
      if (count == 0 && family_.emptyDialOneWord) count = 1;
      if (device_link::writeHidSettingKey(kUnitSlot, keys[entry], words, count) != 1) {
        return false;
      }
    }
    return true;
  }

  // Writes three basic settings in one query frame to slot 0, not through a setting key.
  bool writeAiroha() {
    device_link::HidQueryFrame request{};
    request[0] = 1;
    request[2] = kQueryWriteItem;
    request[3] = kAirohaSettingsItem;
    std::array<int, kAirohaWords> values{};
    for (int i = 0; i < kAirohaWords; ++i) {
      // Each value is cut to 16 bits and stored low byte first at bytes 4–9, so 0x1234 sets byte 4
      // to 0x34 and byte 5 to 0x12.
      values[static_cast<std::size_t>(i)] = backup_.basicSettingTOVASK(i) & 0xFFFF;
      request[static_cast<std::size_t>(4 + 2 * i)] =
          static_cast<std::uint8_t>(values[static_cast<std::size_t>(i)] & 0xFF);
      request[static_cast<std::size_t>(5 + 2 * i)] =
          static_cast<std::uint8_t>(values[static_cast<std::size_t>(i)] >> 8);
    }
    logOut(workerLog(), "Set HEX airoha [%04X], 1=[%04X], 2=[%04X]\n", values[0], values[1],
           values[2]);
    device_link::HidQueryFrame reply{};
    // The reply is not read; only a return of 1 counts as success.
    return device_link::DeviceHidQuery(kUnitSlot, request, reply) == 1;
  }

  Run& run_;
  const ORVABluetoothDeviceData& backup_;
  const Family& family_;
  int slot_;
  bool logged_;
};

}  // namespace

// Applies the same gates as a write, but keeps the values of steps a write would skip as
// unrestored. An unknown model gives an empty list.
std::vector<SettingValue> hidWriteBackValues(int model, const ORVABluetoothDeviceData& backup) {
  std::vector<SettingValue> values;
  const Family* family = familyOf(model);
  if (family == nullptr) return values;
  for (const Step& step : family->steps) {
    if (!runs(step, backup)) continue;
    const std::vector<SettingValue> taken = stepValues(step, backup);
    values.insert(values.end(), taken.begin(), taken.end());
  }
  return values;
}

// Returns true when there is nothing to write or every step was written or skipped. Returns false
// only after a failed write, with a warning and with the status text replaced for every language.
bool writeBackOverHid(Run& run) {
  // A backup of another model is not written into this unit.
  if (!run.takesTheBackup()) return true;
  const int model = run.target();
  const Family* family = familyOf(model);
  if (family == nullptr) return true;
  const Setting failed = HidWriteBack(run, model, *family).run();
  if (failed == Setting::kNone) return true;
  for (int language = 0; language < kLanguageCount; ++language) {
    run.outcome.status[static_cast<std::size_t>(language)] = cannotRestore(failed, language);
  }
  run.outcome.warning = true;
  return false;
}

}  // namespace recognition
