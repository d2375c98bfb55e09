/*
 * Checks, before a settings save writes anything, that the attached unit is the one recognition
 * recorded, and runs the whole save under one deadline. On HID, the unit is opened into slot 0 and
 * its product id is compared with the recorded one. Version answers to command 0x01 are compared
 * with the record's main, second or third module. Over USB, RecognizedUsbUnits opens the CSR
 * units, selects each in turn and compares its product id, model and main firmware, and
 * usbUnitsFailure turns the resulting state into a result code. The guard and RecognizedUsbUnits
 * destructors close what was opened, so a caller may return early.
 */
#include "pages/settings/save_checks.h"

#include "device_data/versions.h"
#include "device_link/bccmd.h"
#include "device_link/device_link.h"
#include "device_link/hid_transport.h"
#include "device_link/log_sink.h"
#include "device_link/operation_deadline.h"
#include "pages/recognition/hid_commands.h"

#include <algorithm>
#include <string>

namespace settings {

namespace {

constexpr std::uint8_t kCommandVersion = 0x01;
constexpr std::uint8_t kCommandValueQuery = 0x12;
constexpr int kUsbOpenBudget = 5;
constexpr int kUsbOpenMode = 0;
constexpr int kFirmwareManagementProductId = 0x8000;
// The model a CSR unit counts as when its model key cannot be read.
constexpr int kCsrFallbackModel = 0x4D10;

// compareVersionMajor returns 0 for equal versions; any other result counts as a different
// version.
bool sameVersion(const UnitVersion& read, int major, int minor, int secondaryType, int secondary) {
  return device_data::compareVersionMajor(read.major, read.minor, read.secondaryType,
                                          read.secondary, major, minor, secondaryType,
                                          secondary) == 0;
}

// The selected CSR unit is the recognized one: product id, model and main firmware.
bool isRecognizedCsrUnit(int productId, int usbStatus,
                         const device_data::ORVABluetoothDeviceData& reference) {
  // The product id from the open must match first, so no model or version read is made for a unit
  // of another product.
  if (productId != usbStatus) return false;
  int model = device_link::DeviceUsbGetProductId();
  // A read of 0 or below falls back to kCsrFallbackModel before it is compared with the recorded
  // model.
  if (model < 1) model = kCsrFallbackModel;
  if (model != reference.deviceRecognized()) return false;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t secondaryType = 0;
  std::int32_t secondary = 0;
  // The four outputs start at 0, so a read that sets none of them compares 0.0 with secondary type
  // and version 0 against the record.
  device_link::DeviceUsbGetVersion(model, major, minor, secondaryType, secondary);
  return reference.compareVersionWithVersionMajor(major, minor, secondaryType, secondary) == 0;
}

}  // namespace

// The deadline exists before `save` starts, so every exchange inside the work counts against it.
// Once the operation is over, the work's own result is dropped, even a success code, and
// `notAnswering` is returned after the log line.
int saveWithin(std::uint64_t deadlineMs, int notAnswering, const std::function<int()>& save) {
  const device_link::OperationDeadline operation(deadlineMs);
  const int result = save();
  if (!operation.over()) return result;
  device_link::logOut(recognition::workerLog(), "save ended: the unit does not answer\n");
  return notAnswering;
}

HidSlotsGuard::~HidSlotsGuard() {
  device_link::DeviceHidCloseAll();
}

bool openRecognizedHidUnit(int usbStatus) {
  int productId = 0;
  std::string message;
  // A successful open that reports a different product id still counts as not recognized.
  return device_link::DeviceHidOpen(productId, message) == 0 && productId == usbStatus;
}

std::optional<UnitVersion> unitVersionAnswer(int slot) {
  device_link::HidReply reply{};
  if (!recognition::hidCommand(slot, kCommandVersion, 0, reply)) return std::nullopt;
  // Reply bytes 3 to 6 carry major, minor, secondary type and secondary, in that order.
  return UnitVersion{reply[3], reply[4], reply[5], reply[6]};
}

UnitVersion readUnitVersion(int slot) {
  // The fallback is UnitVersion's defaults: 1.0, with secondary type and version 0. A silent unit
  // therefore matches only a record of exactly that version.
  return unitVersionAnswer(slot).value_or(UnitVersion{});
}

bool answersVersionOf(int slot, const device_data::ORVABluetoothDeviceData& reference,
                      RecordedModule module) {
  return isRecordedVersion(readUnitVersion(slot), reference, module);
}

bool isRecordedVersion(const UnitVersion& read,
                       const device_data::ORVABluetoothDeviceData& reference,
                       RecordedModule module) {
  switch (module) {
    case RecordedModule::kMain:
      return sameVersion(read, reference.deviceVersionMajor(), reference.deviceVersionMinor(),
                         reference.deviceSecondaryVersionType(),
                         reference.deviceSecondaryVersion());
    case RecordedModule::kSecond:
      return sameVersion(read, reference.deviceVersionMajor01(), reference.deviceVersionMinor01(),
                         reference.deviceSecondaryVersionType01(),
                         reference.deviceSecondaryVersion01());
    case RecordedModule::kThird:
      return sameVersion(read, reference.deviceVersionMajor02(), reference.deviceVersionMinor02(),
                         reference.deviceSecondaryVersionType02(),
                         reference.deviceSecondaryVersion02());
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

bool answersRecordedVersions(ModuleCheck check,
                             const device_data::ORVABluetoothDeviceData& reference) {
  switch (check) {
    case ModuleCheck::kNone:
      return true;
    case ModuleCheck::kMain:
      return answersVersionOf(kFirstSlot, reference, RecordedModule::kMain);
    case ModuleCheck::kSecond:
      return answersVersionOf(kFirstSlot, reference, RecordedModule::kSecond);
    case ModuleCheck::kSecondThird:
      // The && stops after slot 0, so slot 1 is never asked when the second module already
      // differs.
      return answersVersionOf(kFirstSlot, reference, RecordedModule::kSecond) &&
             answersVersionOf(kSecondSlot, reference, RecordedModule::kThird);
  }
  return false;
}

bool valueQueryAllows() {
  device_link::HidReply reply{};
  const bool answered = recognition::hidCommand(kFirstSlot, kCommandValueQuery, 0, reply);
  // The reply starts zeroed, so an unanswered query logs 0. It still fails, because `answered` is
  // false.
  device_link::logOut(recognition::workerLog(), "rV = [%d]", reply[3]);
  return answered && reply[3] == 0;
}

std::optional<int> usbUnitsFailure(UsbUnitsState state, int notRecognized) {
  switch (state) {
    case UsbUnitsState::kCannotOpen:
      return kSaveCannotOpenUsb;
    case UsbUnitsState::kFirmwareManagement:
      return kSaveFirmwareManagementMode;
    case UsbUnitsState::kNotRecognized:
      return notRecognized;
    case UsbUnitsState::kRecognized:
      break;
  }
  return std::nullopt;
}

RecognizedUsbUnits::RecognizedUsbUnits(int usbStatus,
                                       const device_data::ORVABluetoothDeviceData& reference) {
  device_link::UsbProductIds productIds{};
  std::string message;
  if (device_link::DeviceUsbOpenRetry(productIds, message, kUsbOpenBudget, kUsbOpenMode) != 0) {
    state_ = UsbUnitsState::kCannotOpen;
    return;
  }
  // Set before the checks, so every early return below leaves kNotRecognized, and count() then
  // returns 0.
  state_ = UsbUnitsState::kNotRecognized;
  // A first product id of 0x8000 or above means firmware-management mode. No unit is checked then,
  // but the destructor still closes the units.
  if (productIds[0] >= kFirmwareManagementProductId) {
    state_ = UsbUnitsState::kFirmwareManagement;
    return;
  }
  // An open that names no unit, or finds none to select, is not the recognized unit.
  if (productIds[0] <= 0) return;
  // Capped at the size of productIds, so the loop never indexes past the ids the open reported.
  count_ = std::min(device_link::DeviceUsbCount(), static_cast<int>(productIds.size()));
  if (count_ < 1) return;
  for (int i = 0; i < count_; ++i) {
    // The unit is selected before its reads, so the model and version calls are made on unit i.
    select(i);
    // A unit that left a read of its model or version unanswered has ended the save's operation
    // (saveWithin), whatever the fallbacks of those reads would have matched.
    if (!isRecognizedCsrUnit(productIds[static_cast<std::size_t>(i)], usbStatus, reference) ||
        device_link::DeviceLink::current().operationOver()) {
      return;
    }
  }
  // Reached only when every unit passed. A single failing unit leaves the state kNotRecognized for
  // the whole set.
  state_ = UsbUnitsState::kRecognized;
}

RecognizedUsbUnits::~RecognizedUsbUnits() {
  // After a failed open nothing is closed. Every other state, firmware-management included, closes
  // all USB units.
  if (state_ != UsbUnitsState::kCannotOpen) device_link::DeviceUsbCloseAll();
}

void RecognizedUsbUnits::select(int i) const {
  device_link::DeviceUsbSelect(i);
}

}  // namespace settings
