/*
 * Writes the page's edited record to the attached unit by one of three paths chosen from the model
 * id: HID setting-key writes built from per-route word lists, a single Airoha settings query, or
 * CSR persistent-store keys sent over USB. basicSaveRoute picks the first route in kRoutes that
 * lists the model and falls back to the CSR route. saveBasicSettings runs the whole save inside a
 * deadline. Each path first confirms that the attached unit is the recognized one, then sends
 * values from the edited record, while the recognized record gates firmware-dependent writes and
 * serves as the USB path's baseline. The first failing write ends the save with that write's error
 * code.
 */
#include "pages/settings/basic_save_worker.h"

#include "device_data/archived_settings.h"
#include "device_data/setting_words.h"
#include "device_data/versions.h"
#include "device_link/bccmd.h"
#include "device_link/hid_setting_keys.h"
#include "device_link/hid_transport.h"
#include "device_link/log_sink.h"
#include "device_link/usb_units.h"
#include "pages/recognition/hid_commands.h"
#include "pages/settings/save_checks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace settings {

using device_data::wrappingDifference;

namespace {

// Byte 2 of the Airoha query holds the command and byte 3 the number of 16-bit words that follow
// from byte 4.
constexpr std::uint8_t kAirohaSettingsCommand = 0x04;
constexpr std::uint8_t kAirohaSettingsWords = 3;
// Persistent-store keys of the CSR units.
constexpr std::uint16_t kKeyEdr = 0x00EF;
// csrWrites writes each key below only when its value differs between the edited and the
// recognized record.
constexpr std::uint16_t kKeySettings40 = 0x028E;
constexpr std::uint16_t kKeyVoxIntercom = 0x0298;
constexpr std::uint16_t kKeyVoxPhone = 0x0299;
constexpr std::uint16_t kKeyAudioChannelTimeout = 0x02AA;
constexpr std::uint16_t kKeyRadioTransmitGain = 0x02AC;
// The unit's Bluetooth feature bytes with the EDR bits clear (EDR off) and set (EDR on).
constexpr std::array<std::uint16_t, 4> kEdrOff{0xFEFF, 0xF88F, 0x1E18, 0x8359};
constexpr std::array<std::uint16_t, 4> kEdrOn{0xFEFF, 0xFE8F, 0xFF98, 0x8359};
// The audio channel timeout the units accept, in seconds.
constexpr device_data::SettingRange kTimeout =
    device_data::settingRange(device_data::ArchivedSetting::kAudioChannelTimeout);
// The record holds the timeout in seconds; csrWrites multiplies by this before writing.
constexpr int kMillisecondsPerSecond = 1000;  // the unit keeps milliseconds

using enum Word;

// ---- Model lists -------------------------------------------------------------------------------

constexpr std::uint16_t kTwoModule[] = {0x2030, 0x4310, 0x4330, 0x4410,
                                        0x4430, 0x4510, 0x4530, 0x4610};
constexpr std::uint16_t kTwoModuleVariant[] = {0x4210};
constexpr std::uint16_t kKeys20And1F[] = {0x3560};
constexpr std::uint16_t kKey20[] = {0x3500, 0x3540, 0x3570};
constexpr std::uint16_t kAirohaModels[] = {0x6800, 0x6801, 0x6802, 0x6803};
constexpr std::uint16_t kKey36Raw[] = {0x3150, 0x4D06, 0x4D16, 0x4D86};
constexpr std::uint16_t kKey36RawQueried[] = {0x6500, 0x6510};
constexpr std::uint16_t kKey36Settings40[] = {0x3340, 0x4023, 0x5590};
constexpr std::uint16_t kBelvorsk[] = {0x3310, 0x3330};
constexpr std::uint16_t kMeshTwoOrFour[] = {0x3110};
constexpr std::uint16_t kMeshFive[] = {0x3211, 0x3232, 0x3260, 0x3264};
constexpr std::uint16_t kMeshFourOrFive[] = {0x3132, 0x3134, 0x3210, 0x3212, 0x3216};
constexpr std::uint16_t kMeshThreeOrFour[] = {0x3112, 0x3114};
constexpr std::uint16_t kMeshFour[] = {0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3140,
                                       0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3156,
                                       0x3170, 0x3213, 0x3240, 0x3320};
// The Settings40 family by what it writes after the Settings40 word.
constexpr std::uint16_t kFamilyA[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                      0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
constexpr std::uint16_t kFamilyB[] = {0x3070, 0x3080, 0x3300, 0x4050, 0x5534, 0x5564,
                                      0x5570, 0x5580, 0x6310, 0x6320, 0x6330, 0x6335};
constexpr std::uint16_t kFamilyC[] = {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434};
constexpr std::uint16_t kFamilyD[] = {0x6020, 0x6022, 0x6024};
constexpr std::uint16_t kFamilyE[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420};
constexpr std::uint16_t kFamilyVox[] = {0x5520, 0x5526, 0x5720, 0x6112, 0x6114, 0x6400};
constexpr std::uint16_t kFamilyCamera[] = {0x5510};
constexpr std::uint16_t kFamilySmartVox[] = {0x5622, 0x5624};
constexpr std::uint16_t kFamilyLaterVox[] = {0x5623};
// This list is last in kRoutes, so models also listed in the family lists above it take those
// routes: 0x6010 takes kFamilyA's writes.
constexpr std::uint16_t kFamily[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x4050, 0x5410, 0x5412, 0x5414,
    0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522,
    0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576,
    0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910,
    0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030,
    0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400};

// ---- Key writes --------------------------------------------------------------------------------

constexpr KeyWrite rawWords(std::uint8_t key, int count, FirmwareRange firmware = {}) {
  // Sends raw words from kRaw0 onward to one key: rawWords(0x04, 4) sends the first four raw
  // words, and a count of 10 sends kRaw0 to kRaw9. It never commits and logs nothing.
  KeyWrite write;
  write.key = key;
  write.count = static_cast<std::uint8_t>(count);
  for (int i = 0; i < count; ++i) {
    write.words[static_cast<std::size_t>(i)] = static_cast<Word>(static_cast<int>(kRaw0) + i);
  }
  write.firmware = firmware;
  return write;
}

// The general form: the listed words in order, an optional commit flag, a firmware band that gates
// the write, and a printf-style log line that receives the first word's value.
constexpr KeyWrite words(std::uint8_t key, std::initializer_list<Word> list, bool commit = false,
                         FirmwareRange firmware = {}, const char* log = nullptr) {
  KeyWrite write;
  write.key = key;
  write.count = static_cast<std::uint8_t>(list.size());
  std::size_t i = 0;
  for (Word word : list) write.words[i++] = word;
  write.commit = commit;
  write.firmware = firmware;
  write.log = log;
  return write;
}

constexpr const char* kSmartLog = "Set Setting smart[0] = %d";

constexpr KeyWrite kTwoModuleWrites[] = {rawWords(0x04, 10)};
// The word count follows the firmware bands: 3 words below 1.1, 4 from 1.1 up to 1.2, and 10 from
// 1.2.
constexpr KeyWrite kTwoModuleVariantWrites[] = {rawWords(0x04, 3, below(1, 1)),
                                                rawWords(0x04, 4, between(1, 1, 1, 2)),
                                                rawWords(0x04, 10, from(1, 2))};
constexpr KeyWrite kKeys20And1FWrites[] = {words(0x20, {kRaw0}), words(0x1F, {kRaw1})};
constexpr KeyWrite kKey20Writes[] = {words(0x20, {kRaw0})};
constexpr KeyWrite kKey36RawWrites[] = {words(0x36, {kRaw0, kRaw1})};
constexpr KeyWrite kKey36Settings40Writes[] = {words(0x36, {kSettings40, kRaw1})};
constexpr KeyWrite kBelvorskWrites[] = {rawWords(0x04, 4)};
constexpr KeyWrite kMeshTwoOrFourWrites[] = {rawWords(0x04, 2, below(2, 1)),
                                             rawWords(0x04, 4, from(2, 1))};
constexpr KeyWrite kMeshFiveWrites[] = {rawWords(0x04, 5)};
constexpr KeyWrite kMeshFourOrFiveWrites[] = {rawWords(0x04, 4, below(1, 1)),
                                              rawWords(0x04, 5, from(1, 1))};
constexpr KeyWrite kMeshThreeOrFourWrites[] = {rawWords(0x04, 3, below(3, 0)),
                                               rawWords(0x04, 4, from(3, 0))};
constexpr KeyWrite kMeshFourWrites[] = {rawWords(0x04, 4)};
// Family A commits both keys, and its settings key carries raw word 2 between zero words.
constexpr KeyWrite kFamilyAWrites[] = {words(0x04, {kSettings40, kZero, kRaw2, kZero}, true),
                                       words(0x14, {kVoxSensitivity}, true)};
constexpr KeyWrite kFamilyBWrites[] = {words(0x04, {kSettings40, kRaw1})};
constexpr KeyWrite kFamilyCWrites[] = {words(0x04, {kSettings40, kRaw1}),
                                       words(0x14, {kVoxSensitivity}),
                                       words(0x03, {kSmartVolume}, false, {}, kSmartLog)};
constexpr KeyWrite kFamilyDWrites[] = {words(0x04, {kSettings40, kZero, kZero, kZero}, true),
                                       words(0x12, {kVoxSensitivity}, true)};
constexpr KeyWrite kFamilyEWrites[] = {words(0x04, {kSettings40, kZero}, true),
                                       words(0x14, {kVoxSensitivity}, true),
                                       words(0x03, {kSmartVolume}, true, {}, kSmartLog)};
constexpr KeyWrite kSettingsWords = words(0x04, {kSettings40, kSettings40Second});
constexpr KeyWrite kFamilyVoxWrites[] = {kSettingsWords, words(0x14, {kVoxSensitivity})};
// From firmware 2.0 the camera writes continue on key 0x1C with camera words 2 and 3.
constexpr KeyWrite kFamilyCameraWrites[] = {kSettingsWords, words(0x07, {kCamera0, kCamera1}),
                                            words(0x1C, {kCamera2, kCamera3}, false, from(2, 0))};
// The VOX sensitivity key is written only from firmware 1.1; below that, only the settings and
// smart-volume keys go out.
constexpr KeyWrite kFamilySmartVoxWrites[] = {kSettingsWords,
                                              words(0x03, {kSmartVolume}, false, {}, kSmartLog),
                                              words(0x14, {kVoxSensitivity}, false, from(1, 1))};
constexpr KeyWrite kFamilyLaterVoxWrites[] = {kSettingsWords,
                                              words(0x14, {kVoxSensitivity}, false, from(1, 1))};
constexpr KeyWrite kFamilyWrites[] = {kSettingsWords};

using enum ModuleCheck;
using enum SavePath;

// In the order the models are looked up: the first route that lists a model is its route.
constexpr SaveRoute kRoutes[] = {
    {kTwoModule, kHidKeys, kSecondThird, false, kSecondSlot, kTwoModuleWrites},
    {kTwoModuleVariant, kHidKeys, kSecondThird, false, kSecondSlot, kTwoModuleVariantWrites},
    {kKeys20And1F, kHidKeys, kSecond, false, kFirstSlot, kKeys20And1FWrites},
    {kKey20, kHidKeys, kSecond, false, kFirstSlot, kKey20Writes},
    {kAirohaModels, kAiroha, kNone, false, kFirstSlot, {}},
    {kKey36Raw, kHidKeys, kNone, false, kFirstSlot, kKey36RawWrites},
    {kKey36RawQueried, kHidKeys, kNone, true, kFirstSlot, kKey36RawWrites},
    {kKey36Settings40, kHidKeys, kNone, true, kFirstSlot, kKey36Settings40Writes},
    {kBelvorsk, kHidKeys, kMain, false, kFirstSlot, kBelvorskWrites},
    {kMeshTwoOrFour, kHidKeys, kSecond, false, kFirstSlot, kMeshTwoOrFourWrites},
    {kMeshFive, kHidKeys, kSecond, false, kFirstSlot, kMeshFiveWrites},
    {kMeshFourOrFive, kHidKeys, kSecond, false, kFirstSlot, kMeshFourOrFiveWrites},
    {kMeshThreeOrFour, kHidKeys, kSecond, false, kFirstSlot, kMeshThreeOrFourWrites},
    {kMeshFour, kHidKeys, kSecond, false, kFirstSlot, kMeshFourWrites},
    {kFamilyA, kHidKeys, kMain, false, kFirstSlot, kFamilyAWrites},
    {kFamilyB, kHidKeys, kMain, false, kFirstSlot, kFamilyBWrites},
    {kFamilyC, kHidKeys, kMain, false, kFirstSlot, kFamilyCWrites},
    {kFamilyD, kHidKeys, kMain, false, kFirstSlot, kFamilyDWrites},
    {kFamilyE, kHidKeys, kMain, false, kFirstSlot, kFamilyEWrites},
    {kFamilyVox, kHidKeys, kMain, false, kFirstSlot, kFamilyVoxWrites},
    {kFamilyCamera, kHidKeys, kMain, false, kFirstSlot, kFamilyCameraWrites},
    {kFamilySmartVox, kHidKeys, kMain, false, kFirstSlot, kFamilySmartVoxWrites},
    {kFamilyLaterVox, kHidKeys, kMain, false, kFirstSlot, kFamilyLaterVoxWrites},
    {kFamily, kHidKeys, kMain, false, kFirstSlot, kFamilyWrites},
};
// Used for every model that no kRoutes entry lists. Its model list and writes are empty because
// saveOverUsb builds its writes from csrWrites.
constexpr SaveRoute kCsrRoute{{}, kCsr, kNone, false, kFirstSlot, {}};

// ---- HID ---------------------------------------------------------------------------------------

// The attached unit is the recognized one: the product id recorded and the module versions the
// route compares.
bool isRecognizedUnit(const SaveRoute& route, const BasicSaveRequest& request) {
  // Because of the && short circuit, the module versions are compared only after the unit has
  // opened.
  return openRecognizedHidUnit(request.usbStatus) &&
         answersRecordedVersions(route.check, request.reference);
}

// Sends the route's writes in table order, skipping any whose band does not hold the recognized
// firmware; the values come from the edited record.
int writeKeys(const SaveRoute& route, const Record& current, const Record& reference) {
  for (const KeyWrite& write : route.writes) {
    if (!write.firmware.holds(reference)) continue;
    std::array<std::uint16_t, kMaxKeyWords> values{};
    // Only the first count entries of values are filled and sent; the rest stay zero.
    for (std::size_t i = 0; i < write.count; ++i) values[i] = wordValue(current, write.words[i]);
    // Logs only the first word, the one the smart-volume writes carry.
    if (write.log != nullptr) device_link::logOut(recognition::workerLog(), write.log, values[0]);
    // writeHidSettingKey reports success as 1. Any other result stops the loop: writes after the
    // failing one are never sent, and those before it stay written.
    if (device_link::writeHidSettingKey(route.slot, write.key,
                                        std::span(values.data(), write.count), write.count,
                                        write.commit) != 1) {
      return kDeviceSettingNotSaved;
    }
  }
  return kSaved;
}

// Raw words 0 to 2 in one Airoha settings query, each least significant byte first.
int writeAiroha(const Record& current) {
  device_link::logOut(recognition::workerLog(), "Setting set HEX airoha [%04X], 1=[%04X], 2=[%04X]",
                      static_cast<unsigned>(wordValue(current, kRaw0)),
                      static_cast<unsigned>(wordValue(current, kRaw1)),
                      static_cast<unsigned>(wordValue(current, kRaw2)));
  device_link::HidQueryFrame request{};
  device_link::HidQueryFrame reply{};
  // Bytes 4 to 9 carry the three words low byte first, so a value 0x1234 becomes 0x34 followed by
  // 0x12.
  request[0] = 1;
  request[2] = kAirohaSettingsCommand;
  request[3] = kAirohaSettingsWords;
  for (std::size_t i = 0; i < kAirohaSettingsWords; ++i) {
    const std::uint16_t value = wordValue(current, static_cast<Word>(i));
    request[4 + 2 * i] = static_cast<std::uint8_t>(value & 0xFF);
    request[5 + 2 * i] = static_cast<std::uint8_t>(value >> 8);
  }
  // DeviceHidQuery reports success as 1; the reply frame is not examined.
  return device_link::DeviceHidQuery(kFirstSlot, request, reply) == 1 ? kSaved
                                                                      : kDeviceSettingNotSaved;
}

// The checks run in order: recognized unit, then the value-query check for routes with valueQuery
// set, then the write. A failing check writes nothing.
int saveOverHid(const SaveRoute& route, const BasicSaveRequest& request) {
  if (!isRecognizedUnit(route, request)) return kNotRecognizedUnit;
  if (route.valueQuery && !valueQueryAllows()) return kDeviceSettingNotSaved;
  if (route.path == kAiroha) return writeAiroha(request.current);
  return writeKeys(route, request.current, request.reference);
}

// ---- CSR over USB ------------------------------------------------------------------------------

bool sameSettings40(const Record& a, const Record& b) {
  // Only the low 16 bits take part, the same bits csrWrites writes, so a change above bit 15 alone
  // counts as no change.
  return (device_data::getSettings40(a) & 0xFFFF) == (device_data::getSettings40(b) & 0xFFFF);
}

// One persistent-store key with its words and the error the save returns if this key fails.
struct PsKeyWrite {
  std::uint16_t key = 0;
  std::vector<std::uint16_t> words;
  int failure = kSaved;
};

// What differs between the edited and the recognized record, as the keys to write in order.
std::vector<PsKeyWrite> csrWrites(int model, const Record& current, const Record& reference) {
  // EDR comes first, then the model's keys; saveOverUsb sends them in this order and stops at the
  // first failure.
  std::vector<PsKeyWrite> writes;
  // EDR is written as four feature words, and only when the edited EDR value differs from the
  // recognized one.
  if (current.edr() != reference.edr()) {
    const auto& pattern = current.edr() != 0 ? kEdrOff : kEdrOn;
    writes.push_back({kKeyEdr, {pattern.begin(), pattern.end()}, kEdrNotSaved});
  }
  // Shared by two branches: when the low 16 bits of Settings40 changed, writes them followed by a
  // zero word.
  const auto settings40 = [&] {
    if (!sameSettings40(current, reference)) {
      writes.push_back({kKeySettings40,
                        {static_cast<std::uint16_t>(device_data::getSettings40(current)), 0},
                        kDeviceSettingNotSaved});
    }
  };
  if (inList(kCsrVoxKeyModels, model)) {
    // Below firmware 4.0 these models keep each VOX in its own key; from 4.0 they send the
    // Settings40 key instead.
    if (reference.compareVersionUpToMinorWithMajor(4, 0) < 0) {
      if (current.intercomVOX() != reference.intercomVOX()) {
        writes.push_back({kKeyVoxIntercom,
                          {static_cast<std::uint16_t>(current.intercomVOX())},
                          kVoxIntercomNotSaved});
      }
      if (current.handsfreeVOX() != reference.handsfreeVOX()) {
        writes.push_back({kKeyVoxPhone,
                          {static_cast<std::uint16_t>(current.handsfreeVOX())},
                          kVoxPhoneNotSaved});
      }
    } else {
      settings40();
    }
  } else if (inList(kCsrSettingsWordModels, model)) {
    settings40();
  } else if (inList(kCsrGainTimeoutModels, model)) {
    // The gain and the timeout are compared and written independently, so changing only one sends
    // one key.
    if (current.radioTransmitGain() != reference.radioTransmitGain()) {
      writes.push_back({kKeyRadioTransmitGain,
                        {static_cast<std::uint16_t>(current.radioTransmitGain())},
                        kRadioTransmitGainNotSaved});
    }
    if (current.audioChannelTimeout() != reference.audioChannelTimeout()) {
      // Seconds become milliseconds: a 30-second timeout is written as 30000.
      writes.push_back(
          {kKeyAudioChannelTimeout,
           {static_cast<std::uint16_t>(current.audioChannelTimeout() * kMillisecondsPerSecond)},
           kAudioChannelTimeoutNotSaved});
    }
  }
  // A model in none of the three lists gets at most the EDR write, and a record with no
  // differences gets an empty list.
  return writes;
}

// A timeout the units cannot take is never written: 3 to 60 seconds only.
bool timeoutAcceptable(int model, const Record& current, const Record& reference) {
  // Other models never write the timeout, so they always pass.
  if (!inList(kCsrGainTimeoutModels, model)) return true;
  const int timeout = current.audioChannelTimeout();
  // An unchanged timeout passes even outside the range, because csrWrites will not write it. A
  // changed timeout must lie within kTimeout's bounds, both ends included, so changing 10 to 2
  // fails whenever the minimum is above 2.
  return timeout == reference.audioChannelTimeout() ||
         (timeout >= kTimeout.minimum && timeout <= kTimeout.maximum);
}

int saveOverUsb(const BasicSaveRequest& request) {
  const RecognizedUsbUnits units(request.usbStatus, request.reference);
  // An error from usbUnitsFailure for the recognized units' state ends the save before anything is
  // written.
  if (const auto failure = usbUnitsFailure(units.state(), kNotRecognizedUnit)) return *failure;
  // Checked before any unit is selected, so a rejected timeout leaves every unit unchanged.
  if (!timeoutAcceptable(request.deviceTarget, request.current, request.reference)) {
    return kAudioChannelTimeoutNotSaved;
  }
  // Built once from the two records and sent unchanged to every unit.
  const std::vector<PsKeyWrite> writes =
      csrWrites(request.deviceTarget, request.current, request.reference);
  // Each unit is selected before its keys are sent. A failure on a later unit returns after the
  // earlier units were already written, and with no differences nothing is written and the save
  // reports kSaved.
  for (int i = 0; i < units.count(); ++i) {
    units.select(i);
    for (const PsKeyWrite& write : writes) {
      // DeviceUsbSetPsKey reports success as 0.
      if (device_link::DeviceUsbSetPsKey(write.key, write.words) != 0) return write.failure;
    }
  }
  return kSaved;
}

}  // namespace

// Raw words read basicSettingTOVASK at the word's own index; the other words read their own
// accessors at index 0, except the camera words.
std::uint16_t wordValue(const Record& record, Word word) {
  const int index = static_cast<int>(word);
  if (index <= static_cast<int>(kRaw9)) {
    return static_cast<std::uint16_t>(record.basicSettingTOVASK(index));
  }
  switch (word) {
    case kSettings40:
      return static_cast<std::uint16_t>(device_data::getSettings40(record));
    case kSettings40Second:
      return static_cast<std::uint16_t>(device_data::getSettings40Second(record));
    case kVoxSensitivity:
      return static_cast<std::uint16_t>(record.basicSettingDOVRINVOXSensitivityAt(0));
    case kSmartVolume:
      return static_cast<std::uint16_t>(record.basicSettingHURROWSmartVolumeControlAt(0));
    case kCamera0:
    case kCamera1:
    case kCamera2:
    case kCamera3:
      // Reads the camera value at the word's offset from kCamera0.
      return static_cast<std::uint16_t>(
          record.basicSettingHALMUNCameraAt(index - static_cast<int>(kCamera0)));
    // Any word past kRaw9 that the switch does not name yields 0.
    default:
      return 0;
  }
}

// Linear search in kRoutes order; the returned reference points into static tables and stays
// valid.
const SaveRoute& basicSaveRoute(int model) {
  for (const SaveRoute& route : kRoutes) {
    if (inList(route.models, model)) return route;
  }
  // Every model that no route lists falls through to here.
  return kCsrRoute;
}

// Everything, including closing HID handles and choosing the route, runs inside the saveWithin
// call with kBasicSaveDeadlineMs and kUnitNotAnswering.
int saveBasicSettings(const BasicSaveRequest& request) {
  return saveWithin(kBasicSaveDeadlineMs, kUnitNotAnswering, [&] {
    // Every HID handle is closed before the route is chosen, so both paths start with none open.
    device_link::DeviceHidCloseAll();
    const SaveRoute& route = basicSaveRoute(request.deviceTarget);
    if (route.path == kCsr) return saveOverUsb(request);
    // The guard lives only on the HID path, until the lambda ends; the USB path runs without it.
    const HidSlotsGuard slots;
    return saveOverHid(route, request);
  });
}

}  // namespace settings
