/*
 * Opens and closes the maker's USB units for the device link layer, working on the link's UsbState
 * under its recursive mutex. Mode 0 matches the libusb-1.0 device list against the id table, opens
 * one unit or both devices of the two-interface unit, and claims interface 0 of each. Mode 1 scans
 * with the libusb 0.1 API for a probe product and tries interface numbers until one can be
 * claimed. DeviceUsbOpenRetry repeats the probe while it reports a positive failure, and the close
 * functions undo what either mode opened.
 */
#include "usb_units.h"

#include "bccmd.h"
#include "device_link.h"

#include <edition.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace device_link {
namespace {

// Entry i becomes row i of the id table and its firmware twin becomes row i + 61, so this order is
// the table's row order.
constexpr std::array<std::uint16_t, 61> kNormalIds = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x6000, 0x4D21, 0x4040, 0x2020, 0x6110, 0x6111,
    0x6120, 0x6121, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x6420, 0x6470, 0x6460,
    0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011,
    0x2110, 0x2120, 0x2210, 0x4030, 0x4010, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070,
    0x5030, 0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x4111, 0x4112, 0x5210, 0x5310,
    0x3010, 0x3020, 0x4120, 0x6021, 0x6023, 0x6025};

// The firmware-management twin: bit 15 set, except for the last three units, whose twins are
// one below (0x6021 -> 0xE020, 0x6023 -> 0xE022, 0x6025 -> 0xE024).
constexpr std::uint16_t firmwareTwin(std::uint16_t id) {
  if (id == 0x6021 || id == 0x6023 || id == 0x6025)
    return static_cast<std::uint16_t>((id - 1) | 0x8000);
  return static_cast<std::uint16_t>(id | 0x8000);
}

// Rows 0-60 get the normal ids and rows 61-121 their twins, all under the edition's vendor id; the
// last row stays zero as the terminator.
constexpr std::array<UsbId, kUsbIdRows + 1> makeTable() {
  std::array<UsbId, kUsbIdRows + 1> table{};
  for (std::size_t i = 0; i < kNormalIds.size(); ++i) {
    table[i] = UsbId{edition::kVendorId, kNormalIds[i]};
    table[i + kNormalIds.size()] = UsbId{edition::kVendorId, firmwareTwin(kNormalIds[i])};
  }
  return table;
}

constexpr std::array<UsbId, kUsbIdRows + 1> kTable = makeTable();

constexpr std::array<std::uint16_t, 40> kProbeIds = {
    0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120,
    0x4D05, 0x4D10, 0x4D15, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50,
    0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060,
    0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};

void writeMessage(std::string& message, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Text past 255 characters is cut, and the previous message is replaced rather than appended to.
void writeMessage(std::string& message, const char* format, ...) {
  std::array<char, 256> text{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  message.assign(text.data());
}

// Thread-safe text of an errno value.
const char* errnoText(int error, std::span<char> scratch) {
  return strerror_r(error, scratch.data(), scratch.size());
}

// Scans the kUsbIdRows real rows only, never the terminator; the first row matching both ids wins.
const UsbId* findRow(const UsbDeviceIds& ids) {
  for (std::size_t i = 0; i < kUsbIdRows; ++i) {
    if (kTable[i].vendorId == ids.vendorId && kTable[i].productId == ids.productId) {
      return &kTable[i];
    }
  }
  return nullptr;
}

// OR-ing bit 15 into both sides makes a normal id and its twin match alike: 0x5310 and 0xD310 both
// become 0xD310.
bool isTwoInterfaceUnit(int productId) {
  return (productId | kFirmwareModeBit) == (kTwoInterfaceProduct | kFirmwareModeBit);
}

void closeUnits(DeviceLink& link, bool release) {
  UsbState& u = link.usb;
  for (int i = 0; i < u.count; ++i) {
    if (u.handles[static_cast<std::size_t>(i)] == nullptr) continue;
    if (release) link.usb1().releaseInterface(u.handles[static_cast<std::size_t>(i)], 0);
    link.usb1().close(u.handles[static_cast<std::size_t>(i)]);
  }
  u.handles = {};
  u.count = 0;
  u.selected = 0;
  // Nothing is owed by units that are closed.
  u.forgetOwedReply();
}

// Closes the second unit alone (before closing everything after a second-unit failure).
void closeSecond(DeviceLink& link) {
  // Leaves count at 1, so the closeUnits that follows releases and closes only unit 0, whose
  // interface was claimed.
  UsbState& u = link.usb;
  link.usb1().close(u.handles[1]);
  u.handles[1] = nullptr;
  u.count = 1;
}

int openUnits(DeviceLink& link, UsbProductIds& pid, std::string& message) {
  UsbState& u = link.usb;
  Usb1Backend& usb = link.usb1();
  // Handles a caller left open would be lost by the reset below.
  closeUnits(link, true);
  Usb1DeviceList* list = nullptr;
  long n = usb.getDeviceList(list);
  if (n >= 0) {
    for (long i = 0; i < n; ++i) {
      Usb1Device* device = usb.deviceAt(list, i);
      UsbDeviceIds ids;
      if (usb.getDeviceDescriptor(device, ids) != 0) break;
      const UsbId* row = findRow(ids);
      if (row == nullptr) continue;
      Usb1Handle* handle = nullptr;
      if (usb.open(device, handle) != 0 || handle == nullptr) break;
      u.handles[static_cast<std::size_t>(u.count)] = handle;
      pid[static_cast<std::size_t>(u.count)] = row->productId;
      ++u.count;
      // The walk stops after the first matching device unless that device is the two-interface
      // unit, in which case the next matching device of any product is opened as the second unit.
      // A failed descriptor read or open also ends the walk, keeping what was opened so far.
      if (!(isTwoInterfaceUnit(row->productId) && u.count < 2)) break;
    }
    usb.freeDeviceList(list);
  }
  if (u.count == 0) {
    writeMessage(message, "Device not available");
    closeUnits(link, false);
    return kUsbNotAvailable;
  }
  int r = usb.claimInterface(u.handles[0], 0);
  if (r != 0) {
    writeMessage(message, "Cannot claim interface: %s (%d)", usb.errorText(r), r);
    closeUnits(link, false);
    return kUsbCannotClaim;
  }
  // The second device can be any matched product, so it is checked here; on either failure unit 1
  // is closed first, then everything else.
  if (u.count == 2) {
    if (!isTwoInterfaceUnit(pid[1])) {
      writeMessage(message, "USB interface 2 Not Match USB interface 1");
      closeSecond(link);
      closeUnits(link, true);
      return kUsbSecondNotMatching;
    }
    r = usb.claimInterface(u.handles[1], 0);
    if (r != 0) {
      writeMessage(message, "Cannot claim interface 2: %s (%d)", usb.errorText(r), r);
      closeSecond(link);
      closeUnits(link, true);
      return kUsbCannotClaimSecond;
    }
  }
  // Bit 15 in either product id means a twin row matched; this changes only the message, and the
  // result is still kUsbOpenOk.
  bool firmwareMode = pid[0] >= kFirmwareModeBit || (u.count == 2 && pid[1] >= kFirmwareModeBit);
  writeMessage(message,
               firmwareMode ? "Firmware management mode" : "Device recognized successfully");
  return kUsbOpenOk;
}

// Rescans the busses; false when there is no bus.
bool rescan01(DeviceLink& link) {
  Usb01Backend& usb = link.usb01();
  usb.findBusses();
  usb.findDevices();
  return usb.listDevices(link.usb.scan);
}

Usb01Device* firstProbeDevice(DeviceLink& link) {
  for (Usb01Device* device : link.usb.scan) {
    UsbDeviceIds ids = link.usb01().deviceIds(device);
    if (ids.deviceClass == kUsbHubClass || ids.vendorId != edition::kVendorId) continue;
    if (isProbeProduct(ids.productId)) return device;
  }
  return nullptr;
}

void closeProbeHandle(DeviceLink& link) {
  if (link.usb.probe == nullptr) return;
  link.usb01().releaseInterface(link.usb.probe, 0);
  link.usb01().close(link.usb.probe);
  link.usb.probe = nullptr;
}

int probe(DeviceLink& link, UsbProductIds& pid, std::string& message) {
  Usb01Backend& usb = link.usb01();
  // A probe handle still open from an earlier probe would be lost.
  closeProbeHandle(link);
  std::array<char, 128> scratch{};
  int interface = 0;
  bool first = true;
  if (!rescan01(link)) {
    writeMessage(message, "Device not available");
    return kProbeNotAvailable;
  }
  // Each pass rescans, takes the first probe device again and tries the current interface number.
  // An ENOENT failure sends the next try back to interface 0, and any other failure moves one up.
  // The probe gives up on a failure at interface 0 after the first pass, or on a failure at
  // interface 11. Without ENOENT that makes twelve tries, interfaces 0 through 11.
  for (;;) {
    Usb01Device* device = firstProbeDevice(link);
    if (device == nullptr) {
      writeMessage(message, "Device not available");
      return kProbeNotAvailable;
    }
    Usb01Handle* handle = usb.open(device);
    if (handle == nullptr) {
      int error = usb.lastErrno();
      writeMessage(message, "Cannot open device: %s (%d)", errnoText(error, scratch), error);
      return kProbeCannotOpen;
    }
    if (usb.claimInterface(handle, interface) >= 0) {
      pid[0] = usb.deviceIds(device).productId;
      link.usb.probe = handle;
      writeMessage(message, "Firmware management mode");
      return kUsbOpenOk;
    }
    int error = usb.lastErrno();
    writeMessage(message, "Cannot claim interface: %s (%d)", errnoText(error, scratch), error);
    if (interface > 10 || (interface == 0 && !first)) {
      usb.close(handle);
      writeMessage(message, "Cannot claim interface: %s (%d)", errnoText(error, scratch), error);
      return kProbeCannotClaim;
    }
    usb.close(handle);
    interface = error == ENOENT ? 0 : interface + 1;
    first = false;
    if (!rescan01(link)) {
      writeMessage(message, "Device not available");
      return kProbeNotAvailable;
    }
  }
}

}  // namespace

const std::array<UsbId, kUsbIdRows + 1>& usbIdTable() {
  return kTable;
}

// Clears bit 15 before the lookup, so a listed id and its twin with bit 15 set are accepted alike.
bool isProbeProduct(std::uint16_t productId) {
  auto normal = static_cast<std::uint16_t>(productId & ~kFirmwareModeBit);
  return std::find(kProbeIds.begin(), kProbeIds.end(), normal) != kProbeIds.end();
}

// Holds the mutex for the whole open and clears pid and message first; any mode other than 1 opens
// units.
int DeviceUsbOpen(UsbProductIds& pid, std::string& message, int mode) {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  pid = {};
  message.clear();
  return mode == 1 ? probe(link, pid, message) : openUnits(link, pid, message);
}

// Only probe results are positive, so in mode 0 the first call returns. Each "not available" costs
// 1 of the budget and each other probe failure costs 2. The 1-second pause follows every failed
// try, the last one included. With budget 5, repeated "not available" results make five tries,
// while repeated open or claim failures make three (spent 2, 4, 6). A budget below 1 returns 0
// without trying.
int DeviceUsbOpenRetry(UsbProductIds& pid, std::string& message, int budget, int mode) {
  if (budget < 1) return 0;
  int spent = 0;
  int result = 0;
  do {
    result = DeviceUsbOpen(pid, message, mode);
    if (result <= 0) return result;
    spent += result == kProbeNotAvailable ? 1 : 2;
    // An operation whose time is up does not wait for a unit to appear.
    if (DeviceLink::current().operationOver()) break;
    DeviceLink::current().timing().sleepMs(1000);
  } while (spent < budget);
  return result;
}

void DeviceUsbCloseAll() {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  closeUnits(link, true);
}

void DeviceUsbCloseProbe() {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  closeProbeHandle(link);
}

void releaseUsbUnits(DeviceLink& link) {
  std::lock_guard lock(link.usb.mutex);
  finishEventTransfer(link);
  closeUnits(link, true);
  closeProbeHandle(link);
}

}  // namespace device_link
