// The FM radio save: writes the edited FM settings into the attached unit as one FM block, over
// the route of the unit's family (a HID setting key on slot 0 or 1, or the CSR persistent-store key
// over USB), after making sure the attached unit is the one recognition recorded.
//
// Plain C++ on the current device link; it runs on the FM page's worker thread with copies of the
// page's edited record and of the recognized record, and returns one result code after every
// handle it opened is closed.
#pragma once

#include "device_data/device_data.h"
#include "pages/settings/firmware_range.h"
#include "pages/settings/save_checks.h"

#include <cstdint>
#include <span>

namespace settings {

// Result codes of an FM save.
enum FmSaveResult : int {
  kFmSaved = 0,
  kFmCannotOpenUsb = kSaveCannotOpenUsb,
  kFmFirmwareManagementMode = kSaveFirmwareManagementMode,
  kFmNotSaved = 3,  // the block (or the value query before it) failed, or the unit has no FM key
  kFmNotRecognizedUnit = 4,
  kFmUnitNotAnswering = 5,  // the unit stopped answering, or the save ran out of time
};

// The deadline of a whole FM save on the link's clock: an open, version reads and one block write.
inline constexpr std::uint64_t kFmSaveDeadlineMs = 60'000;

struct FmSaveRequest {
  int deviceTarget = 0;                            // the selected model
  int usbStatus = 0;                               // the product id recognition recorded
  device_data::ORVABluetoothDeviceData current;    // the edited settings
  device_data::ORVABluetoothDeviceData reference;  // what recognition read from the unit
};

// Within kFmSaveDeadlineMs; kFmUnitNotAnswering when the unit stopped answering.
int saveFmSettings(const FmSaveRequest& request);

// ---- The routes, as data ------------------------------------------------------------------------

enum class FmPath : std::uint8_t {
  kHidKey,  // one key write on a HID slot
  kCsr,     // persistent-store key 0x029F on every CSR unit over USB
};

struct FmRoute {
  ModelList models;
  FmPath path = FmPath::kHidKey;
  bool closeFirst = false;  // every HID slot is closed before the unit is opened
  ModuleCheck check = ModuleCheck::kNone;
  bool valueQuery = false;  // command 0x12 must answer 0 before the block is written
  int slot = 0;             // the slot the block goes to
  std::uint8_t key = 0;
  int presets = device_data::kFmPresetCount;  // 10, or 6 for the short block
  std::uint16_t marker = 0;
  bool followUp = false;  // command 0x11 follows a successful write
};

// The route of a model: the first route that lists it, else the CSR route.
const FmRoute& fmSaveRoute(int model);

// The models with an FM radio page.
bool isFmModel(int model);
// The CSR models whose units keep an FM block (the others have nothing to write).
bool isCsrFmModel(int model);

}  // namespace settings
