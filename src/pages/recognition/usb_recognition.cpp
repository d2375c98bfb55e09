/*
 * Recognizes a unit over USB for one run. It opens the USB interfaces, first probing for a
 * firmware-management unit when the page was prepared anew, then walks each opened interface. For
 * a unit of the selected model it writes the power table and any backup, then reads the address,
 * name, version and the model's settings into the run's record and outcome. UsbRecognition keeps
 * the product ids from the open, the open's message, the target before the walk and the identity
 * of the first interface; a unit with two interfaces is kept only when the second matches the
 * first. Which settings a model reads comes from kWordBits and wordRows.
 */
#include "pages/recognition/usb_recognition.h"

#include "pages/recognition/power_table.h"
#include "pages/recognition/recognition_models.h"
#include "pages/recognition/usb_keys.h"
#include "pages/recognition/usb_write_back.h"

#include "device_data/speed_dial.h"
#include "device_data/utf8.h"
#include "device_data/versions.h"
#include "device_link/bccmd.h"
#include "device_link/device_link.h"
#include "device_link/hid_transport.h"
#include "device_link/usb_units.h"
#include "text/controller_texts.h"
#include "text/recognition_texts.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace recognition {
namespace {

using device_data::ORVABluetoothDeviceData;

// These are the retry budget and the two modes passed as the last arguments of DeviceUsbOpenRetry.
constexpr int kOpenBudget = 20;
constexpr int kOpenMode = 0;
constexpr int kProbeMode = 1;
// Taken when the product id read gives zero or less, so such a unit is still checked against the
// selected model.
constexpr int kUnreadableModel = 0x4D10;  // a unit whose model cannot be read
// The name recorded when the local-name read returns nothing.
constexpr const char* kUnnamedUnit = "WEXUL";
constexpr int kCameraModel = 0x3020;
constexpr int kNoCameraCardCode = 1000;
constexpr int kGainModel = 0x5210;
// The two markers readFmBlock accepts; a block with any other marker is rewritten with the first.
constexpr int kFirstFmMagic = 0x56E9;
constexpr int kSecondFmMagic = 0x66E9;
// A full FM block is 15 words: marker, frequency, current preset, presets from word 3, RDS at word
// 13 and region at word 14.
constexpr int kFmBlockBytes = 30;
// The EDR key reads as on only when it returns 8 bytes equal to these four words in order.
constexpr std::array<std::uint16_t, 4> kEdrOn{0xFEFF, 0xF88F, 0x1E18, 0x8359};

using Buffer = std::array<std::uint16_t, 128>;  // 256 bytes, zeroed before each read

// The unit left a read unanswered (or the run's deadline passed): nothing more is written into it.
bool stopped() {
  // Checked before writeSecondPowerList so that a unit that stopped answering gets no write.
  return device_link::DeviceLink::current().operationOver();
}

int readPs(std::uint16_t key, Buffer& words) {
  // Zeroing keeps words the read leaves unfilled at 0. Callers compare the result with the
  // expected byte length: 2 for one word, 4 for the settings word, 8 for the EDR key, 30 for the
  // FM block.
  words.fill(0);
  return device_link::DeviceUsbGetPsKeyU16(key, words);
}

// readSpeedDial counts any positive result as a read.
int readPsWide(std::uint16_t key, Buffer& words) {
  words.fill(0);
  return static_cast<int>(device_link::DeviceUsbGetPsKeyU32(key, words));
}

// An even byte index is the low byte of word i/2 and an odd one is the high byte; for example, i =
// 3 is the high byte of words[1].
std::uint8_t byteOf(const Buffer& words, int i) {
  const std::uint16_t word = words[static_cast<std::size_t>(i / 2)];
  return static_cast<std::uint8_t>(i % 2 == 0 ? word & 0xFF : word >> 8);
}

// Two uppercase hex digits per listed byte, in list order. {0, 3, 2} gives the low byte of word 0,
// the high byte of word 1, then the low byte of word 1. The pair buffer holds two digits and the
// terminator.
std::string hexBytes(const Buffer& words, std::initializer_list<int> bytes) {
  std::string text;
  char pair[3];
  for (int i : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", byteOf(words, i));
    text += pair;
  }
  return text;
}

// ---- The settings a unit keeps, by model --------------------------------------------------------

// What the reads leave for the record.
struct UsbSettings {
  // Every field starts at zero, and commit writes each one (speed dial only for a whole unit), so
  // a setting that a model's reads skip reaches the record as 0.
  int handsfreeVOX = 0;
  int intercomVOX = 0;
  int edr = 0;
  int voicePrompt = 0;
  int plc = 0;
  int bitpoolRate = 0;
  int microphoneBoost = 0;
  int sidetone = 0;
  int advancedNoiseControl = 0;
  int autoGainControl = 0;
  int radioTransmitGain = 0;
  int audioChannelTimeout = 0;
  int fmMagic = 0;
  int fmFrequency = 0;
  int fmPreset = 0;
  std::array<int, device_data::kFmPresetCount> fmPresets{};
  int fmRds = 0;
  int fmRegion = 0;
  // An entry stays empty when speed dial is not read, and becomes an empty string when its key
  // returned nothing.
  std::array<std::optional<std::string>, device_data::kSpeedDialCount> speedDial{};
};

// The settings word (0x028E): the field of each bit and its value when the word cannot be read.
struct WordBit {
  int bit;
  int UsbSettings::*field;
  // The value the field takes for a set bit when the settings word cannot be read.
  int failed;
};
// Bit 7 has no field. A failed read leaves handsfreeVOX, plc, bitpoolRate and microphoneBoost at 1
// when the model takes their bits.
constexpr WordBit kWordBits[] = {
    {0, &UsbSettings::handsfreeVOX, 1},
    {1, &UsbSettings::intercomVOX, 0},
    {2, &UsbSettings::edr, 0},
    {3, &UsbSettings::voicePrompt, 0},
    {4, &UsbSettings::plc, 1},
    {5, &UsbSettings::bitpoolRate, 1},
    {6, &UsbSettings::microphoneBoost, 1},
    {8, &UsbSettings::sidetone, 0},
    {9, &UsbSettings::advancedNoiseControl, 0},
    {10, &UsbSettings::autoGainControl, 0},
};

// bitRange(0, 6) is 0x7F; adding bit(8) gives 0x17F.
constexpr unsigned bitRange(int first, int last) {
  unsigned set = 0;
  for (int bit = first; bit <= last; ++bit) set |= 1u << bit;
  return set;
}
constexpr unsigned bit(int n) {
  return 1u << n;
}

// kAbove12 reads speed dial only on a version above 1.2.
enum class SpeedDial { kNever, kAlways, kAbove12 };

// Models that keep their settings in the settings word. Below version `from` a model takes
// `bitsBefore`, from it on `bits`.
struct WordRow {
  ModelList models;
  unsigned bits;
  SpeedDial speedDial;
  // When true, the FM block is read after the settings word.
  bool fm = false;
  // Zero means the model has no version split and always takes `bits`.
  unsigned bitsBefore = 0;
  std::pair<int, int> from{0, 0};
  bool failedSidetoneOn = false;  // a failed read turns the side tone on
};

constexpr int kRowFull8[] = {0x4D75, 0x5011};
constexpr int kRow6000[] = {0x6000};
constexpr int kRow4D21[] = {0x4D21};
constexpr int kRow4040[] = {0x4040};
constexpr int kRow4120[] = {0x4120};
constexpr int kRow41[] = {0x4110, 0x4111, 0x4112, 0x4113};
constexpr int kRow4D85[] = {0x4D85};
constexpr int kRowKaddum[] = {0x4D05, 0x4D35, 0x4D55};
constexpr int kRowKaddumFm[] = {0x4D15, 0x4D45, 0x4D65};
constexpr int kRowOld[] = {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030};
constexpr int kRow4021[] = {0x4021};
constexpr int kRow61[] = {0x6110, 0x6111, 0x6120, 0x6121};
constexpr int kRow64[] = {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
constexpr int kRow6430[] = {0x6430};
constexpr int kRow2020[] = {0x2020};

// The table is built once on first use. wordRowOf takes the first row listing a model, so a model
// in two rows would get the earlier row.
const std::vector<WordRow>& wordRows() {
  static const std::vector<WordRow> table = {
      {kRowFull8, bitRange(0, 6) | bit(8), SpeedDial::kAlways},
      {kRow6000, bit(0) | bitRange(2, 6) | bit(8), SpeedDial::kAlways},
      {kRow4D21, bit(8), SpeedDial::kAlways, false, 0, {0, 0}, true},
      {kRow4040, bitRange(0, 6) | bit(8) | bit(9), SpeedDial::kNever},
      {kRow4120, bitRange(0, 6) | bit(8) | bit(9) | bit(10), SpeedDial::kAlways},
      {kRow41, bitRange(0, 6), SpeedDial::kAlways},
      {kRow4D85, bitRange(0, 5) | bit(8), SpeedDial::kAlways, true},
      {kRowKaddum, bitRange(0, 5) | bit(8), SpeedDial::kAbove12, false, bitRange(0, 5), {2, 0}},
      {kRowKaddumFm, bitRange(0, 5) | bit(8), SpeedDial::kAbove12, true, bitRange(0, 5), {2, 0}},
      {kRowOld, bitRange(0, 5), SpeedDial::kNever},
      {kRow4021, bit(0), SpeedDial::kNever},
      {kRow61, bitRange(2, 6) | bit(8) | bit(9), SpeedDial::kAlways},
      {kRow64, bit(0) | bit(2) | bit(3), SpeedDial::kAlways},
      {kRow6430, bit(0), SpeedDial::kAlways},
      {kRow2020,
       bitRange(0, 6) | bit(8) | bit(9),
       SpeedDial::kAlways,
       false,
       bitRange(0, 6) | bit(8),
       {1, 1}},
  };
  return table;
}

// Null for a model in no row; readSettings then reads nothing for it.
const WordRow* wordRowOf(int model) {
  for (const WordRow& row : wordRows()) {
    if (isIn(row.models, model)) return &row;
  }
  return nullptr;
}

// Of the version-dependent models, only these read the FM block.
constexpr int kFmVersionDependent[] = {0x5040, 0x5050};

struct Version {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t type = 0;
  std::int32_t secondary = 0;
  // Callers use only the sign of the result: below zero means older than major_b.minor_b.
  int compare(int major_b, int minor_b) const {
    return device_data::compareVersionUpToMinorMajor(major, minor, major_b, minor_b);
  }
};

// The settings word: the bits a model takes; a failed read gives the failure values of those.
void readSettingsWord(unsigned bits, bool failedSidetoneOn, UsbSettings& s) {
  // Example: bits bitRange(0, 6) and word 0x0005 give handsfreeVOX 1, intercomVOX 0, edr 1, and 0
  // for bits 3 to 6. Bits outside `bits` leave their fields as they were.
  Buffer words;
  const bool read = readPs(kPsKeySettingsWord, words) == 4;
  for (const WordBit& b : kWordBits) {
    if ((bits & bit(b.bit)) == 0) continue;
    s.*b.field = read ? (words[0] >> b.bit & 1) : b.failed;
  }
  // This sets sidetone even when bit 8 is not among the model's bits; model 0x4D21 takes only bit
  // 8 and uses this.
  if (!read && failedSidetoneOn) s.sidetone = 1;
}

// Gives 0 unless the read returns exactly one word.
int oneWord(std::uint16_t key) {
  Buffer words;
  return readPs(key, words) == 2 ? words[0] : 0;
}

void readSpeedDial(UsbSettings& s) {
  for (std::size_t entry = 0; entry < s.speedDial.size(); ++entry) {
    Buffer words;
    if (readPsWide(kPsKeySpeedDial[entry], words) > 0) {
      device_data::SpeedDialWords dial{};
      // Only the first dial.size() words of the 128-word buffer are converted to text.
      std::copy_n(words.begin(), dial.size(), dial.begin());
      std::string text;
      device_data::speedDialTextFromWords(text, dial);
      s.speedDial[entry] = text;
    } else {
      s.speedDial[entry] = std::string();
    }
  }
}

// The FM block; a block with a marker the unit's firmware does not know is written anew with the
// presets kept.
void readFmBlock(UsbSettings& s) {
  Buffer words;
  // A short or failed read keeps the first marker and zero values, and writes nothing.
  if (readPs(kPsKeyFmBlock, words) != kFmBlockBytes) {
    s.fmMagic = kFirstFmMagic;
    return;
  }
  // The presets are taken before the marker check so that a rewritten block keeps them.
  for (int i = 0; i < device_data::kFmPresetCount; ++i) {
    s.fmPresets[static_cast<std::size_t>(i)] = words[static_cast<std::size_t>(3 + i)];
  }
  if (words[0] != kFirstFmMagic && words[0] != kSecondFmMagic) {
    // The rewritten block zeroes frequency, current preset, RDS and region, and the record still
    // gets 0 for them.
    std::array<std::uint16_t, 15> fresh{};
    fresh[0] = kFirstFmMagic;
    std::copy_n(words.begin() + 3, device_data::kFmPresetCount, fresh.begin() + 3);
    device_link::DeviceUsbSetPsKey(kPsKeyFmBlock, fresh);
    s.fmMagic = kFirstFmMagic;
    return;
  }
  s.fmMagic = words[0];
  s.fmFrequency = words[1];
  s.fmPreset = words[2];
  s.fmRds = words[13];
  s.fmRegion = words[14];
}

// Radio transmit gain and audio channel timeout of model 0x5210.
void readGainAndTimeout(UsbSettings& s) {
  Buffer words;
  if (readPs(kPsKeyRadioTransmitGain, words) == 2) {
    const int gain = words[0];
    // The gain is bucketed: 13 gives 12, 14 to 16 give 15, and 20 gives 17. An unread key gives
    // 15.
    s.radioTransmitGain = gain < 14 ? 12 : gain <= 16 ? 15 : 17;
  } else {
    s.radioTransmitGain = 15;
  }
  constexpr int kShortestTimeoutMs = 3000;
  constexpr int kLongestTimeoutMs = 60999;
  constexpr int kDefaultTimeoutSeconds = 5;
  // The key holds milliseconds and is kept as whole seconds within 3000 to 60999. For example,
  // 45500 gives 45, while 2000 or an unread key (-1) gives 5.
  const int timeout = readPs(kPsKeyAudioChannelTimeout, words) == 2 ? words[0] : -1;
  s.audioChannelTimeout = timeout >= kShortestTimeoutMs && timeout <= kLongestTimeoutMs
                              ? timeout / 1000
                              : kDefaultTimeoutSeconds;
}

// Branches are tried in order: version-dependent models, the gain model, then a word-table row.
// Any other model reads nothing and keeps all zeros.
UsbSettings readSettings(int model, const Version& version, const std::string& lowerAddress) {
  UsbSettings s;
  bool fm = false;
  bool speedDial = false;
  if (isIn(kUsbVersionDependent, model)) {
    // Below 4.0 the VOX and EDR settings sit in their own keys. From 4.0 they are in the settings
    // word, which takes bit 8 from 5.0 on.
    if (version.compare(4, 0) < 0) {
      s.intercomVOX = oneWord(kPsKeyIntercomVox);
      s.handsfreeVOX = oneWord(kPsKeyPhoneVox);
      Buffer words;
      s.edr =
          readPs(kPsKeyEdr, words) == 8 && std::equal(kEdrOn.begin(), kEdrOn.end(), words.begin())
              ? 1
              : 0;
    } else {
      readSettingsWord(version.compare(5, 0) < 0 ? bitRange(0, 6) : bitRange(0, 6) | bit(8), false,
                       s);
      // This is strictly above 4.2, so 4.2 itself reads no speed dial.
      speedDial = version.compare(4, 2) > 0;
    }
    fm = isIn(kFmVersionDependent, model);
  } else if (model == kGainModel) {
    readGainAndTimeout(s);
  } else if (const WordRow* row = wordRowOf(model)) {
    // For example, model 0x2020 at version 1.0 takes bitsBefore, which lacks bit 9; from 1.1 on it
    // takes bits.
    const bool before =
        row->bitsBefore != 0 && version.compare(row->from.first, row->from.second) < 0;
    readSettingsWord(before ? row->bitsBefore : row->bits, row->failedSidetoneOn, s);
    fm = row->fm;
    if (usesSecondPowerList(model)) {
      Buffer again;
      device_link::DeviceUsbGetBdAddress(again);
      if (!stopped()) writeSecondPowerList(model, lowerAddress);
    }
    speedDial = row->speedDial == SpeedDial::kAlways ||
                (row->speedDial == SpeedDial::kAbove12 && version.compare(1, 2) > 0);
  }
  // Speed dial and the FM block are read after the settings word.
  if (speedDial) readSpeedDial(s);
  if (fm) readFmBlock(s);
  return s;
}

// ---- The road ---------------------------------------------------------------------------------

// The identity of a unit, as the two interfaces of one unit must share it.
struct UnitIdentity {
  int pid = 0;
  int model = 0;
  std::string name;
  Version version;
  // Built from address bytes 7, 6, 4, then bytes 0, 3, 2 in brackets.
  std::string address;  // the display form
};

// The address is not compared. Versions must match up to minor, plus type and secondary.
bool sameUnit(const UnitIdentity& a, const UnitIdentity& b) {
  return a.pid == b.pid && a.model == b.model && a.name == b.name &&
         a.version.compare(b.version.major, b.version.minor) == 0 &&
         a.version.type == b.version.type && a.version.secondary == b.version.secondary;
}

// kUnit goes on to the next interface, and kEndLoop ends the walk.
enum class Next { kUnit, kEndLoop };

class UsbRecognition {
 public:
  explicit UsbRecognition(Run& run) : run_(run) {}

  void recognize() {
    // HID interfaces are closed before USB is opened.
    device_link::DeviceHidCloseAll();
    if (!open()) return;
    const int count = device_link::DeviceUsbCount();
    targetBefore_ = run_.target();
    // A unit that stopped answering ends the road (the recognition then fails).
    for (int index = 0; index < count && !run_.operation.over(); ++index) {
      device_link::DeviceUsbSelect(index);
      const int pid = pids_[static_cast<std::size_t>(index)];
      // A zero product id means no unit at this index.
      if (pid == 0) continue;
      // A product id at or above 0x8000 is a firmware-management unit whose model is the id minus
      // 0x8000; for example, 0xCD10 gives 0x4D10.
      if (pid >= kFirmwareManagementUsbStatus) {
        firmwareManagementUnit(pid);
        continue;
      }
      if (normalUnit(index, count, pid) == Next::kEndLoop) break;
    }
    device_link::DeviceUsbCloseAll();
    RecognitionOutcome& out = run_.outcome;
    // goOn is checked first, so a firmware-management unit, which sets both warning and goOn,
    // counts as recognized. A kOtherModel code is left as it stands.
    if (out.goOn) {
      out.code = kRecognized;
    } else if (out.warning) {
      out.code = kFailed;
    } else if (out.code != kOtherModel) {
      run_.failWithoutUnit();  // no unit the road could use
    }
  }

 private:
  // The probe for a unit in firmware-management mode (first recognition after the page was
  // prepared), then the units in normal mode. False when nothing could be opened.
  bool open() {
    // Holds the probe's kProbeNotAvailable code, if any, so a failing normal open can report it
    // instead.
    int probeCode = 0;
    if (run_.outcome.isFirst) {
      device_link::UsbProductIds probed{};
      const int probe = device_link::DeviceUsbOpenRetry(probed, message_, kOpenBudget, kProbeMode);
      // A successful probe is closed and not repeated until the page is prepared again.
      if (probe == 0) {
        device_link::DeviceUsbCloseProbe();
        run_.outcome.isFirst = false;
      } else if (probe != device_link::kProbeNotAvailable) {
        failToOpen(probe);
        return false;
      } else {
        probeCode = probe;  // perhaps a unit the probe does not know: the open below may find it
      }
    }
    const int opened = device_link::DeviceUsbOpenRetry(pids_, message_, kOpenBudget, kOpenMode);
    if (opened != 0) {
      // When the probe found nothing and the normal open reports kUsbNotAvailable, the probe's
      // code is shown.
      failToOpen(probeCode != 0 && opened == device_link::kUsbNotAvailable ? probeCode : opened);
      return false;
    }
    // A probe that found nothing followed by a successful open also ends the probing.
    if (probeCode != 0) run_.outcome.isFirst = false;
    return true;
  }

  void failToOpen(int code) {
    device_link::DeviceUsbCloseAll();
    // The status texts carry `code`, and the run fails with a warning.
    run_.setCodedTexts(&ui_text::vexa_string_cannot_open_usb_in, code);
    run_.outcome.warning = true;
    run_.outcome.code = kFailed;
  }

  void firmwareManagementUnit(int pid) {
    const int model = pid - kFirmwareManagementUsbStatus;
    run_.setTarget(model);
    run_.outcome.recognized = true;
    run_.setSuccessTexts(message_, run_.usbStatus());
    run_.outcome.usbStatus = pid;
    ORVABluetoothDeviceData& data = run_.record;
    data.setDeviceRecognized(model);
    // A firmware-management unit gets its model and a zero version; no name or settings are read
    // from it.
    data.setDeviceVersionMajorMinor(0, 0);
    data.setDeviceSecondaryVersionType(0);
    data.setDeviceSecondaryVersion(0);
    run_.outcome.record = data;
    run_.outcome.warning = true;
    run_.outcome.goOn = true;
  }

  Next normalUnit(int index, int count, int pid) {
    RecognitionOutcome& out = run_.outcome;
    // With no model selected, the first unit's product id becomes the target.
    if (run_.target() == 0) run_.setTarget(pid);
    // A unit that left a read unanswered has stopped: the run fails, and no read of it leads to
    // a write (the power table, the version key, the backup) nor is kept.
    int model = device_link::DeviceUsbGetProductId();
    // Checked after each read from the unit, so a unit that stopped answering gets no later write.
    if (run_.operation.over()) return Next::kEndLoop;
    if (model <= 0) model = kUnreadableModel;
    // A unit of another model gets nothing written and nothing of it is kept.
    if (!run_.sameModel(model)) {
      // On a two-interface unit, a second interface of another model undoes what the first one
      // set.
      if (count == 2 && index == 1) return mismatchOfSecondInterface();
      out.code = kOtherModel;
      return Next::kUnit;
    }
    if (run_.target() == kCameraModel &&
        !(run_.request.cameraCardPath && run_.request.cameraCardPath(kCameraModel))) {
      run_.setCodedTexts(&ui_text::vexa_string_check_sd_card_in, kNoCameraCardCode);
      out.usbStatus = 0;
      out.warning = true;
      return Next::kEndLoop;
    }

    Buffer address;
    address.fill(0);
    const bool addressRead = device_link::DeviceUsbGetBdAddress(address) > 0;
    if (run_.operation.over()) return Next::kEndLoop;
    // These three bytes identify the unit to the power table and the second power list; "000000"
    // is used when the address is unread.
    const std::string lowerAddress = addressRead ? hexBytes(address, {0, 3, 2}) : "000000";
    run_.record.setLastSixBDAddress(lowerAddress);
    // The power table is written before the name and version are read, and only for a unit of the
    // selected model.
    writePowerTable(model, lowerAddress);

    UnitIdentity unit;
    unit.pid = pid;
    unit.model = model;
    std::array<char, 256> name{};
    // The last byte stays zero, so strnlen stops at 255 even when the unit fills the buffer.
    if (device_link::DeviceUsbGetLocalName(std::span(name).first(name.size() - 1)) > 0) {
      unit.name =
          device_data::toValidUtf8(std::string_view(name.data(), strnlen(name.data(), 255)));
    } else {
      unit.name = kUnnamedUnit;
    }
    device_link::DeviceUsbGetVersion(model, unit.version.major, unit.version.minor,
                                     unit.version.type, unit.version.secondary);
    if (run_.operation.over()) return Next::kEndLoop;
    unit.address = hexBytes(address, {7, 6, 4}) + "[" + hexBytes(address, {0, 3, 2}) + "]";

    // A backup of another model is not written into this unit.
    if (run_.request.backup && run_.takesTheBackup()) {
      const UsbWriteBackResult written = writeBackOverUsb(run_.target(), *run_.request.backup);
      if (written.leftOut != 0) {
        run_.noteNotRestored([key = written.leftOut](int language) {
          return ui_text::vexa_string_cannot_restore(key, language);
        });
      }
      if (written.failed != 0) {
        for (int language = 0; language < kLanguageCount; ++language) {
          out.status[static_cast<std::size_t>(language)] =
              ui_text::vexa_string_cannot_restore(written.failed, language);
        }
        out.usbStatus = 0;
        out.warning = true;
        return Next::kEndLoop;
      }
    }
    const UsbSettings settings = readSettings(model, unit.version, lowerAddress);
    if (run_.operation.over()) return Next::kEndLoop;

    // The second of two interfaces only checks identity and joins both addresses. Its settings are
    // not committed, so the record keeps the first interface's.
    if (count == 2 && index == 1) {
      if (!sameUnit(unit, first_)) return mismatchOfSecondInterface();
      run_.record.setBdAddress(first_.address + " _ " + unit.address);
      out.record = run_.record;
      return Next::kEndLoop;
    }
    // The first of two interfaces commits without manager version or speed dial, and sets no tab
    // set.
    const bool twoInterfaces = count == 2;
    commit(unit, settings, !twoInterfaces);
    out.recognized = true;
    out.usbStatus = pid;
    if (!twoInterfaces) {
      out.tabs = run_.tabSetFor(model, unit.version.major, unit.version.minor, run_.fmRadio());
    }
    run_.setSuccessTexts(message_, pid);
    out.goOn = true;
    // Kept so that the second interface can be compared with it.
    first_ = unit;
    return Next::kUnit;
  }

  // The second interface is not the same unit as the first: nothing of either is kept.
  Next mismatchOfSecondInterface() {
    RecognitionOutcome& out = run_.outcome;
    out.goOn = false;
    out.recognized = false;
    out.record.reset();
    out.usbStatus.reset();
    out.tabs.reset();
    out.status = {};
    out.deviceTarget = targetBefore_;
    out.code = kOtherModel;
    return Next::kEndLoop;
  }

  // Everything read goes into the run's record (the whole unit, or the first interface of a
  // two-interface unit, which keeps its manager version and speed dial as they were).
  void commit(const UnitIdentity& unit, const UsbSettings& s, bool wholeUnit) {
    ORVABluetoothDeviceData& d = run_.record;
    if (wholeUnit) {
      d.setManagerVersionMajor(1);
      d.setManagerVersionMinor(1);
    }
    d.setDeviceRecognized(unit.model);
    d.setBdAddress(unit.address);
    d.setDeviceName(unit.name);
    d.setDeviceVersionMajorMinor(unit.version.major, unit.version.minor);
    d.setDeviceSecondaryVersionType(unit.version.type);
    d.setDeviceSecondaryVersion(unit.version.secondary);
    d.setIntercomVOX(s.intercomVOX);
    d.setHandsfreeVOX(s.handsfreeVOX);
    d.setEdr(s.edr);
    d.setVoicePrompt(s.voicePrompt);
    d.setPlc(s.plc);
    d.setBitpoolRate(s.bitpoolRate);
    d.setMicrophoneBoost(s.microphoneBoost);
    d.setSidetone(s.sidetone);
    d.setAdvancedNoiseControl(s.advancedNoiseControl);
    d.setAutoGainControl(s.autoGainControl);
    // These settings have no USB read and are always set to 0.
    d.setAudioBoost(0);
    d.setHdIntercom(0);
    d.setFmStationGuide(0);
    d.setHdVoice(0);
    d.setSmartNaviSystem(0);
    d.setAudioSourcePriority(0);
    d.setAudioOverlay(0);
    d.setAutoOnOff(0);
    d.setRadioTransmitGain(s.radioTransmitGain);
    d.setAudioChannelTimeout(s.audioChannelTimeout);
    d.setFmRadioRegion(s.fmRegion);
    d.setFmRadioMagicCode(s.fmMagic);
    d.setFmRadioCurrentFrequency(s.fmFrequency);
    d.setFmRadioCurrentPreset(s.fmPreset);
    for (int i = 0; i < device_data::kFmPresetCount; ++i) {
      d.setFmRadioPresetsAt(i, s.fmPresets[static_cast<std::size_t>(i)]);
    }
    d.setFmRadioRDS(s.fmRds);
    if (wholeUnit) {
      for (int i = 0; i < device_data::kSpeedDialCount; ++i) {
        d.setSpeedDialAt(i, s.speedDial[static_cast<std::size_t>(i)]);
      }
    }
    // The outcome gets a copy of the record as it now stands.
    run_.outcome.record = d;
  }

  Run& run_;
  // Filled by the normal open and indexed by interface.
  device_link::UsbProductIds pids_{};
  std::string message_;
  int targetBefore_ = 0;
  UnitIdentity first_;
};

}  // namespace

// One UsbRecognition per call, so no state carries over between runs.
void recognizeOverUsb(Run& run) {
  UsbRecognition(run).recognize();
}

}  // namespace recognition
