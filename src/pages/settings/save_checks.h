// The checks every settings save makes before it writes anything: that the unit attached now is
// the one recognition recorded (HID product id and module versions, or over USB each CSR unit's
// product id, model and main firmware), and the value query some units answer before they take
// settings.
//
// Plain C++ on the current device link, for the save workers' threads. The guards close what the
// worker opened on every path, so a worker can return from anywhere.
#pragma once

#include "device_data/device_data.h"
#include "device_link/usb_units.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace settings {

// ---- The whole save ----------------------------------------------------------------------------

// Runs `save` (a save's whole work, closing what it opened) as one operation of at most
// `deadlineMs` on the link's clock (device_link/operation_deadline.h): the first exchange that
// runs out its bound ends it, as do a read whose reply missed its window twice and replies missed
// several times in a row, and the unit is not asked again. A write whose reply misses its window
// fails as a refusal does. Its result, or `notAnswering` when the unit stopped answering
// (or the save ran out of time): whatever the work made of the exchanges that were not answered,
// the unit did not take the save.
int saveWithin(std::uint64_t deadlineMs, int notAnswering, const std::function<int()>& save);

// ---- HID ---------------------------------------------------------------------------------------

inline constexpr int kFirstSlot = 0;
inline constexpr int kSecondSlot = 1;

// Closes every HID slot when it goes out of scope.
class HidSlotsGuard {
 public:
  HidSlotsGuard() = default;
  HidSlotsGuard(const HidSlotsGuard&) = delete;
  HidSlotsGuard& operator=(const HidSlotsGuard&) = delete;
  ~HidSlotsGuard();
};

// Opens the attached unit into slot 0: true when it opened and its product id is `usbStatus`.
bool openRecognizedHidUnit(int usbStatus);

// The module of the recorded device data a version answer is compared with.
enum class RecordedModule { kMain, kSecond, kThird };

struct UnitVersion {
  int major = 1;
  int minor = 0;
  int secondaryType = 0;
  int secondary = 0;
};

// The version the unit on `slot` answers to command 0x01; nothing when it does not answer (an
// empty slot answers nothing).
std::optional<UnitVersion> unitVersionAnswer(int slot);
// The same, 1.0 with secondary type and version 0 when the unit does not answer.
UnitVersion readUnitVersion(int slot);
// Whether `read` is the version `reference` records for `module`.
bool isRecordedVersion(const UnitVersion& read,
                       const device_data::ORVABluetoothDeviceData& reference,
                       RecordedModule module);

// The unit on `slot` answers the version `reference` records for `module`.
bool answersVersionOf(int slot, const device_data::ORVABluetoothDeviceData& reference,
                      RecordedModule module);

// Which recorded module versions the attached unit's answers to version reads are compared with.
enum class ModuleCheck : std::uint8_t {
  kNone,         // the HID product id alone
  kMain,         // slot 0 against the main module
  kSecond,       // slot 0 against the second module
  kSecondThird,  // slot 0 against the second module, slot 1 against the third
};

// The unit answers the versions `check` compares (true for kNone, without a command).
bool answersRecordedVersions(ModuleCheck check,
                             const device_data::ORVABluetoothDeviceData& reference);

// The value query (command 0x12) on slot 0 answers 0: the unit takes settings now. The answer is
// logged as "rV = [%d]".
bool valueQueryAllows();

// ---- CSR units over USB ------------------------------------------------------------------------

// What opening the CSR units found.
enum class UsbUnitsState {
  kRecognized,          // every opened unit is the recognized one
  kCannotOpen,          // the open failed; nothing is left open
  kFirmwareManagement,  // the first unit is in firmware-management mode
  kNotRecognized,       // no unit, or a unit that differs from the recorded one
};

// The result codes every save shares for a USB open that found no unit to write.
inline constexpr int kSaveCannotOpenUsb = 1;
inline constexpr int kSaveFirmwareManagementMode = 2;

// What a save ends with for `state`: kSaveCannotOpenUsb, kSaveFirmwareManagementMode, or the page's
// `notRecognized` code; nothing when every unit is the recognized one.
std::optional<int> usbUnitsFailure(UsbUnitsState state, int notRecognized);

// Opens the CSR units (mode 0, budget 5) and checks each one against the record: the product id
// the open reported is `usbStatus`, the model it reads (0x4D10 when it reads none) is the recorded
// model, and its main firmware is the recorded one. Every unit is checked before the caller writes
// to the first. Closes every unit when it goes out of scope, unless the open failed.
class RecognizedUsbUnits {
 public:
  RecognizedUsbUnits(int usbStatus, const device_data::ORVABluetoothDeviceData& reference);
  RecognizedUsbUnits(const RecognizedUsbUnits&) = delete;
  RecognizedUsbUnits& operator=(const RecognizedUsbUnits&) = delete;
  ~RecognizedUsbUnits();

  UsbUnitsState state() const { return state_; }
  // The units to write (0 unless every one is recognized); `select` makes unit `i` the current.
  int count() const { return state_ == UsbUnitsState::kRecognized ? count_ : 0; }
  void select(int i) const;

 private:
  UsbUnitsState state_ = UsbUnitsState::kCannotOpen;
  int count_ = 0;
};

}  // namespace settings
