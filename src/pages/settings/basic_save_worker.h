// The basic settings save: writes the edited settings into the attached unit over the route its
// model takes (HID setting keys, the Airoha settings query, or CSR persistent-store keys over
// USB), after making sure the attached unit is the one recognition recorded.
//
// Plain C++ on the current device link; it runs on the settings page's worker thread with copies
// of the page's edited record and of the recognized record, and returns one result code after
// every handle it opened is closed.
#pragma once

#include "device_data/device_data.h"
#include "pages/settings/firmware_range.h"
#include "pages/settings/save_checks.h"

#include <cstdint>
#include <span>

namespace settings {

using Record = device_data::ORVABluetoothDeviceData;

// Result codes of a basic save.
enum BasicSaveResult : int {
  kSaveRunning = -1,
  kSaved = 0,
  kCannotOpenUsb = kSaveCannotOpenUsb,
  kFirmwareManagementMode = kSaveFirmwareManagementMode,
  kVoxIntercomNotSaved = 3,  // persistent-store key 0x0298
  kVoxPhoneNotSaved = 4,     // 0x0299
  kEdrNotSaved = 5,          // 0x00EF
  kRadioTransmitGainNotSaved = 6,
  kAudioChannelTimeoutNotSaved = 7,
  kDeviceSettingNotSaved = 8,  // 0x028E, or any write over HID
  kNotRecognizedUnit = 9,
  kUnitNotAnswering = 10,  // the unit stopped answering, or the save ran out of time
};

// The deadline of a whole basic save (the all-settings sheet's too) on the link's clock: an open,
// a version read and at most a few key writes with their commits, each answered in milliseconds.
inline constexpr std::uint64_t kBasicSaveDeadlineMs = 60'000;

struct BasicSaveRequest {
  int deviceTarget = 0;  // the selected model
  int usbStatus = 0;     // the product id recognition recorded
  Record current;        // the edited settings
  Record reference;      // what recognition read from the unit
};

// Within kBasicSaveDeadlineMs; kUnitNotAnswering when the unit stopped answering.
int saveBasicSettings(const BasicSaveRequest& request);

// ---- The routes, as data ------------------------------------------------------------------------

// A word a HID setting key carries, taken from a record: the edited one of a save, or the backup
// that recognition writes back into a unit (hid_write_back.cpp).
enum class Word : std::uint8_t {
  kRaw0,  // raw setting words 0 to 9 follow in order
  kRaw1,
  kRaw2,
  kRaw3,
  kRaw4,
  kRaw5,
  kRaw6,
  kRaw7,
  kRaw8,
  kRaw9,
  kSettings40,
  kSettings40Second,
  kZero,
  kVoxSensitivity,  // word 0 of the VOX-sensitivity words
  kSmartVolume,     // word 0 of the smart-volume words
  kCamera0,
  kCamera1,
  kCamera2,
  kCamera3,
};

// The 16-bit value of `word` in `record`.
std::uint16_t wordValue(const Record& record, Word word);

inline constexpr int kMaxKeyWords = 10;

// One key write (command 0x04), optionally followed by its commit (command 0x11).
struct KeyWrite {
  std::uint8_t key = 0;
  std::uint8_t count = 0;
  std::array<Word, kMaxKeyWords> words{};
  bool commit = false;
  FirmwareRange firmware{};   // written only for these firmware versions
  const char* log = nullptr;  // debug line written with the first word's value first
};

enum class SavePath : std::uint8_t {
  kHidKeys,  // key writes on a HID slot
  kAiroha,   // raw words 0 to 2 in one Airoha settings query
  kCsr,      // persistent-store keys over USB
};

struct SaveRoute {
  std::span<const std::uint16_t> models;
  SavePath path = SavePath::kHidKeys;
  ModuleCheck check = ModuleCheck::kNone;
  bool valueQuery = false;  // command 0x12 must answer 0 before anything is written
  int slot = 0;             // the slot the keys go to
  std::span<const KeyWrite> writes;
};

// The route of a model: the first route that lists it, else the CSR route.
const SaveRoute& basicSaveRoute(int model);

}  // namespace settings
