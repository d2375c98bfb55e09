/*
 * Picks a save route from the selected model and writes the three speed-dial entries over it, all
 * under one deadline. speedDialRoute walks kRoutes in order and falls back to the USB route. A HID
 * route opens the recognized unit and confirms its recorded versions, can close every slot first
 * or demand the value query, then writes keys or text frames. The USB route checks every
 * recognized unit before writing persistent-store keys to each in turn. Each path ends in one
 * SpeedDialSaveResult code.
 */
#include "pages/settings/speed_dial_save_worker.h"

#include "device_data/speed_dial.h"
#include "device_data/utf8.h"
#include "device_link/bccmd.h"
#include "device_link/hid_setting_keys.h"
#include "pages/settings/firmware_range.h"
#include "pages/settings/save_checks.h"

#include <algorithm>
#include <string>

namespace settings {

namespace {

constexpr std::uint8_t kTextCommandWrite = 0x04;
// The text begins after bytes 0 to 3, which hold the marker, a zero, the command and the key.
constexpr std::size_t kTextFieldStart = 4;
// The text field ends the frame and always keeps one byte for the terminating zero.
constexpr std::size_t kTextFieldBytes = std::tuple_size_v<device_link::HidQueryFrame> - 4;
constexpr std::size_t kTextMaxBytes = kTextFieldBytes - 1;
// One persistent-store key per entry, indexed like request.entries.
constexpr std::array<std::uint16_t, kSpeedDialEntries> kPsKeys{0x2280, 0x2281, 0x2282};

// ---- Model lists -------------------------------------------------------------------------------

constexpr std::uint16_t kTwoModuleModels[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                              0x4430, 0x4510, 0x4530, 0x4610};
constexpr std::uint16_t kTextCommandModels[] = {0x6800};
constexpr std::uint16_t kShortKeysQueried[] = {0x6500, 0x6510};
constexpr std::uint16_t kShortKeys[] = {0x3150, 0x3340, 0x4D06, 0x4D16, 0x4D86, 0x5590,
                                        0x6461, 0x6481, 0x6491, 0x6600, 0x6700};
// Word-key units whose version is that of module 01.
constexpr std::uint16_t kWordKeysSecond[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3128, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3156,
    0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320};
constexpr std::uint16_t kWordKeysMain[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3300, 0x3310, 0x3330, 0x5410, 0x5412, 0x5414,
    0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520,
    0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5570, 0x5576, 0x5580,
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910,
    0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028,
    0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400};

constexpr std::array<std::uint8_t, kSpeedDialEntries> kWordKeys{0x5A, 0x5B, 0x5C};
constexpr std::array<std::uint8_t, kSpeedDialEntries> kShortKeyList{0x37, 0x38, 0x39};
constexpr std::array<std::uint8_t, kSpeedDialEntries> kTextCommandKeys{0x05, 0x06, 0x07};

using enum SpeedDialPath;
using enum ModuleCheck;

// In the order the models are looked up.
constexpr SpeedDialRoute kRoutes[] = {
    {kTwoModuleModels, kHidKeys, kSecondThird, false, false, kWordKeys, 0},
    {kTextCommandModels, kTextCommand, kNone, true, false, kTextCommandKeys, 0},
    {kShortKeysQueried, kHidKeys, kNone, true, true, kShortKeyList, 1},
    {kShortKeys, kHidKeys, kNone, true, false, kShortKeyList, 1},
    {kWordKeysSecond, kHidKeys, kSecond, false, false, kWordKeys, 1},
    {kWordKeysMain, kHidKeys, kMain, false, false, kWordKeys, 1},
};
// Its model list is empty, so inList never matches it: it is reached only as the fallback, and
// saveSpeedDial reads nothing of it but its path.
constexpr SpeedDialRoute kUsbRoute{{}, kUsb, kNone, false, false, {}, 0};

// ---- HID ---------------------------------------------------------------------------------------

// Every entry is sent whatever became of the one before; any failure fails the save.
int writeKeys(const SpeedDialRoute& route, const SpeedDialSaveRequest& request) {
  bool allWritten = true;
  for (std::size_t entry = 0; entry < kSpeedDialEntries; ++entry) {
    // A fresh buffer for every entry: an empty text leaves the words untouched.
    device_data::SpeedDialWords words{};
    // Half the value speedDialWordsFromText returns; when that is 0, emptyWordCount is used, so
    // the short-key routes send one zero word for an empty entry while the two-module route sends
    // none.
    int count = device_data::speedDialWordsFromText(words, request.entries[entry]) / 2;
    if (count == 0) count = route.emptyWordCount;
    // Only a return of 1 counts as written.
    if (device_link::writeHidSettingKey(kFirstSlot, route.keys[entry], words, count) != 1) {
      allWritten = false;
    }
  }
  return allWritten ? kSpeedDialSaved : kSpeedDialNotSaved;
}

int writeTexts(const SpeedDialRoute& route, const SpeedDialSaveRequest& request) {
  bool allWritten = true;
  for (std::size_t entry = 0; entry < kSpeedDialEntries; ++entry) {
    device_link::HidQueryFrame frame =
        speedDialTextFrame(route.keys[entry], request.entries[entry]);
    device_link::HidQueryFrame reply{};
    // The reply is not read; only a return of 1 counts.
    if (device_link::DeviceHidQuery(kFirstSlot, frame, reply) != 1) allWritten = false;
  }
  return allWritten ? kSpeedDialSaved : kSpeedDialNotSaved;
}

int saveOverHid(const SpeedDialRoute& route, const SpeedDialSaveRequest& request) {
  // Held until the function returns, so its destructor runs on every return below.
  const HidSlotsGuard slots;
  if (route.closeFirst) device_link::DeviceHidCloseAll();
  // Both modules of a two-module unit answer before either is written.
  if (!openRecognizedHidUnit(request.usbStatus) ||
      !answersRecordedVersions(route.check, request.reference)) {
    return kSpeedDialNotRecognizedUnit;
  }
  // A refusing value query ends the save as not saved, not as unrecognized, before any entry is
  // written.
  if (route.valueQuery && !valueQueryAllows()) return kSpeedDialNotSaved;
  return route.path == kTextCommand ? writeTexts(route, request) : writeKeys(route, request);
}

// ---- CSR over USB ------------------------------------------------------------------------------

// Every unit (both interfaces of a two-interface unit) is checked before the first is written.
int saveOverUsb(const SpeedDialSaveRequest& request) {
  const RecognizedUsbUnits units(request.usbStatus, request.reference);
  if (const auto failure = usbUnitsFailure(units.state(), kSpeedDialNotRecognizedUnit)) {
    return *failure;
  }
  for (int i = 0; i < units.count(); ++i) {
    units.select(i);
    for (std::size_t entry = 0; entry < kSpeedDialEntries; ++entry) {
      device_data::SpeedDialWords words{};
      // The return value is ignored here, so an empty entry writes the zeroed words whole.
      device_data::speedDialWordsFromText(words, request.entries[entry]);
      // Unlike the HID paths, the first failing key write returns at once, without trying the
      // remaining entries or units.
      if (device_link::DeviceUsbSetPsKey(kPsKeys[entry], words) != 0) return kSpeedDialNotSaved;
    }
  }
  return kSpeedDialSaved;
}

}  // namespace

const SpeedDialRoute& speedDialRoute(int model) {
  for (const SpeedDialRoute& route : kRoutes) {
    // The first matching list wins, so a model listed twice takes the earlier route.
    if (inList(route.models, model)) return route;
  }
  return kUsbRoute;
}

device_link::HidQueryFrame speedDialTextFrame(std::uint8_t key, const Record::Text& text) {
  device_link::HidQueryFrame frame{};
  frame[0] = 0x01;
  frame[2] = kTextCommandWrite;
  frame[3] = key;
  // A null text gives an empty field, so the frame carries only zeros from byte 4.
  const std::string& bytes = text ? *text : std::string();
  std::size_t carried = 0;
  while (carried < bytes.size()) {
    const std::size_t n = device_data::utf8SequenceLength(bytes, carried);
    // A length of 0 stops the copy at that byte, and a sequence that would pass kTextMaxBytes is
    // dropped whole: with two bytes of room left, a three-byte character is not carried and the
    // text ends before it.
    if (n == 0 || carried + n > kTextMaxBytes) break;
    carried += n;
  }
  std::copy_n(bytes.begin(), carried, frame.begin() + kTextFieldStart);
  return frame;
}

int saveSpeedDial(const SpeedDialSaveRequest& request) {
  // The route lookup runs inside the deadline too; request is captured by reference.
  return saveWithin(kSpeedDialSaveDeadlineMs, kSpeedDialUnitNotAnswering, [&] {
    const SpeedDialRoute& route = speedDialRoute(request.deviceTarget);
    return route.path == kUsb ? saveOverUsb(request) : saveOverHid(route, request);
  });
}

}  // namespace settings
