// The speed-dial save: writes the three speed-dial numbers into the attached unit over the route
// of its model family (HID setting keys holding one character per word, a text command, or CSR
// persistent-store keys over USB), after making sure the attached unit is the one recognition
// recorded.
//
// Plain C++ on the current device link; it runs on the speed-dial page's worker thread with
// copies of what it needs and returns one result code after every handle it opened is closed.
#pragma once

#include "device_data/device_data.h"
#include "device_link/hid_transport.h"
#include "pages/settings/save_checks.h"

#include <array>
#include <cstdint>
#include <span>

namespace settings {

using Record = device_data::ORVABluetoothDeviceData;

inline constexpr int kSpeedDialEntries = 3;

// Result codes of a speed-dial save.
enum SpeedDialSaveResult : int {
  kSpeedDialSaved = 0,
  kSpeedDialCannotOpenUsb = kSaveCannotOpenUsb,
  kSpeedDialFirmwareManagementMode = kSaveFirmwareManagementMode,
  kSpeedDialNotSaved = 3,  // a write failed, or the unit refused the save
  kSpeedDialNotRecognizedUnit = 4,
  kSpeedDialUnitNotAnswering = 5,  // the unit stopped answering, or the save ran out of time
};

// The deadline of a whole speed-dial save on the link's clock: an open, version reads and three
// writes (on every unit over USB).
inline constexpr std::uint64_t kSpeedDialSaveDeadlineMs = 60'000;

struct SpeedDialSaveRequest {
  int deviceTarget = 0;  // the selected model: it alone chooses the route
  int usbStatus = 0;     // the product id recognition recorded
  std::array<Record::Text, kSpeedDialEntries> entries{};  // the edited numbers
  Record reference;  // what recognition read from the unit (model id and versions)
};

// Within kSpeedDialSaveDeadlineMs; kSpeedDialUnitNotAnswering when the unit stopped answering.
int saveSpeedDial(const SpeedDialSaveRequest& request);

// ---- The routes, as data ------------------------------------------------------------------------

enum class SpeedDialPath : std::uint8_t {
  kHidKeys,      // one key write per entry on slot 0
  kTextCommand,  // one query frame per entry carrying the UTF-8 text
  kUsb,          // CSR persistent-store keys
};

struct SpeedDialRoute {
  std::span<const std::uint16_t> models;
  SpeedDialPath path = SpeedDialPath::kUsb;
  ModuleCheck check = ModuleCheck::kNone;  // the versions the unit must answer first
  bool closeFirst = false;                 // every HID slot is closed before the unit is opened
  bool valueQuery = false;                 // command 0x12 must answer 0 before anything is written
  std::array<std::uint8_t, kSpeedDialEntries> keys{};
  int emptyWordCount = 0;  // words an empty entry is sent with (zeros)
};

// The route of a model: the first route that lists it, else the USB route.
const SpeedDialRoute& speedDialRoute(int model);

// The text-command frame of one entry: byte 0 0x01, byte 2 the write command, byte 3 `key`, from
// byte 4 the entry's UTF-8 text, zero-terminated; a text longer than the field is cut before the
// character that would not fit whole.
device_link::HidQueryFrame speedDialTextFrame(std::uint8_t key, const Record::Text& text);

}  // namespace settings
