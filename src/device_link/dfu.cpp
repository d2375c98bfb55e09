/*
 * Sends DFU class requests on libusb 0.1 handles and finds, opens and claims the units that show a
 * DFU interface. Every request goes through request(), which ties it to the calling thread's
 * operation: it checks the operation before sending, cuts the time-out to what is left and reports
 * time-outs, lost devices and finished transfers back. The scan and open functions hold
 * link.usb.mutex, because findDevices refills link.usb.scan, which they share.
 */
#include "dfu.h"

#include "device_link.h"
#include "usb_units.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace device_link {
namespace {

constexpr int kOut = 0x21;  // class request, host to device, to the interface
constexpr int kIn = 0xA1;   // class request, device to host, to the interface

enum Request : int {
  kDetach = 0,
  kDnload = 1,
  kUpload = 2,
  kGetStatus = 3,
  kClrStatus = 4,
  kGetState = 5,
  kAbort = 6,
  kRequest7 = 7,
};

// One class request. Inside an operation (operation_deadline.h) a request is not sent once the
// operation is over, its time-out is cut to the time left, and a transfer that timed out or found
// the device gone ends the operation: the unit has stopped answering. A refused request (a stall)
// is an answer.
int request(Usb01Handle* handle, int requestType, int request, int value, int interface,
            std::span<std::uint8_t> data) {
  if (handle == nullptr) return kDfuMissingArgument;
  DeviceLink& link = DeviceLink::current();
  // exchangeMayStart also counts this exchange in the operation when it lets it through.
  if (!link.exchangeMayStart()) return -ETIMEDOUT;
  // At least 1 ms: a time-out of 0 would let the transfer wait for ever.
  const auto timeoutMs =
      static_cast<int>(std::max<std::uint64_t>(1, link.boundedWaitMs(kDfuTimeoutMs)));
  const int result =
      link.usb01().controlMsg(handle, requestType, request, value, interface, data, timeoutMs);
  // Only a time-out or a lost device ends the operation; any other negative result, such as a
  // stall, is returned as an answer, and only a non-negative result counts as done.
  if (result == -ETIMEDOUT) link.noteBoundRanOut();
  if (result == -ENODEV) link.noteUnitLost();
  if (result >= 0) link.noteExchangeDone();
  return result;
}

// Mode 1 keeps ids with kFirmwareModeBit clear; mode 2 keeps ids with it set, and id 0 as well;
// any other mode keeps every id.
bool passesMode(int mode, std::uint16_t productId) {
  if (mode == kDfuNormalMode) return (productId & kFirmwareModeBit) == 0;
  if (mode == kDfuFirmwareMode) return (productId & kFirmwareModeBit) != 0 || productId == 0;
  return true;
}

// The caller's vector is refilled on each call; the first setting with class 0xFE, subclass 1,
// protocol 0 wins, and -1 means none.
int findInterface(Usb01Backend& usb, Usb01Device* device, std::vector<UsbAltSetting>& settings) {
  usb.altSettings(device, settings);
  for (const UsbAltSetting& alt : settings) {
    if (alt.interfaceClass == 0xFE && alt.interfaceSubClass == 1 && alt.interfaceProtocol == 0) {
      return alt.interfaceNumber;
    }
  }
  return -1;
}

// Must run under link.usb.mutex: it rescans into the shared link.usb.scan. Example: 5 devices
// qualify, maximum 2, a list of 30 slots, so 2 are copied; a result below 1, a negative maximum
// included, returns 0 and leaves `list` untouched.
int findDevices(DeviceLink& link, int mode, std::span<Usb01Device*> list, int maximum) {
  Usb01Backend& usb = link.usb01();
  usb.findBusses();
  usb.findDevices();
  usb.listDevices(link.usb.scan);
  std::array<Usb01Device*, kDfuMaxDevices> taken{};
  int count = 0;
  std::vector<UsbAltSetting> settings;
  for (Usb01Device* device : link.usb.scan) {
    // `taken` holds 30, so devices after the thirtieth are never looked at.
    if (count >= kDfuMaxDevices) break;
    UsbDeviceIds ids = usb.deviceIds(device);
    if (ids.deviceClass == kUsbHubClass) continue;
    if (findInterface(usb, device, settings) < 0 || !passesMode(mode, ids.productId)) continue;
    taken[static_cast<std::size_t>(count++)] = device;
  }
  int n = std::min({count, maximum, static_cast<int>(list.size())});
  if (n < 1) return 0;
  std::copy_n(taken.begin(), n, list.begin());
  return n;
}

}  // namespace

// wValue carries the detach time-out of 5000 ms for the unit; the transfer itself still waits up
// to kDfuTimeoutMs, cut by the operation.
int DeviceDfuDetach(Usb01Handle* handle, int interface) {
  return request(handle, kOut, kDetach, kDfuDetachTimeoutMs, interface, {});
}

int DeviceDfuDownload(Usb01Handle* handle, int interface, std::uint16_t block,
                      std::span<const std::uint8_t> data) {
  // A zero-length download may come with a null pointer; only a non-empty span needs storage.
  if (data.data() == nullptr && !data.empty()) return kDfuMissingArgument;
  // The library takes a non-const buffer for both directions; a download only reads it.
  std::span<std::uint8_t> bytes(const_cast<std::uint8_t*>(data.data()), data.size());
  return request(handle, kOut, kDnload, block, interface, bytes);
}

int DeviceDfuUpload(Usb01Handle* handle, int interface, std::uint16_t block,
                    std::span<std::uint8_t> data) {
  // An upload needs storage even for an empty span.
  if (data.data() == nullptr) return kDfuMissingArgument;
  return request(handle, kIn, kUpload, block, interface, data);
}

int DeviceDfuGetStatus(Usb01Handle* handle, int interface, DfuStatus* status) {
  if (status == nullptr) return kDfuMissingArgument;
  const int got = request(handle, kIn, kGetStatus, 0, interface, status->bytes);
  // A status without all of its bytes would leave the record's other fields from before.
  if (got >= 0 && static_cast<std::size_t>(got) < status->bytes.size()) return -EPROTO;
  return got;
}

int DeviceDfuClearStatus(Usb01Handle* handle, int interface) {
  return request(handle, kOut, kClrStatus, 0, interface, {});
}

int DeviceDfuGetState(Usb01Handle* handle, int interface, std::uint8_t* state) {
  if (state == nullptr) return kDfuMissingArgument;
  // Exactly one byte is read into the caller's state.
  return request(handle, kIn, kGetState, 0, interface, {state, 1});
}

int DeviceDfuAbort(Usb01Handle* handle, int interface) {
  return request(handle, kOut, kAbort, 0, interface, {});
}

int DeviceDfuRequest7(Usb01Handle* handle, int interface) {
  return request(handle, kOut, kRequest7, 0, interface, {});
}

int DeviceDfuFindInterface(Usb01Device* device) {
  if (device == nullptr) return -1;
  std::vector<UsbAltSetting> settings;
  return findInterface(DeviceLink::current().usb01(), device, settings);
}

int DeviceDfuFindDevices(int mode, std::span<Usb01Device*> list, int maximum) {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return findDevices(link, mode, list, maximum);
}

// The first device's interface is found by trial, starting at 0; devices after it claim the
// interface findInterface reports.
int DeviceDfuOpenDevices(int mode, std::span<Usb01Handle*> handles, int maximum) {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  Usb01Backend& usb = link.usb01();
  maximum = std::min({maximum, kDfuMaxOpen, static_cast<int>(handles.size())});
  if (maximum < 1) return 0;
  std::array<Usb01Device*, kDfuMaxOpen> devices{};
  int found = findDevices(link, mode, devices, maximum);
  if (found == 0) return 0;
  int interface = 0;
  bool first = true;
  Usb01Handle* handle = nullptr;
  for (;;) {
    handle = usb.open(devices[0]);
    if (handle == nullptr) return 0;
    if (usb.claimInterface(handle, interface) >= 0) break;
    // The error is read before close, which could overwrite it.
    int error = usb.lastErrno();
    usb.close(handle);
    // Gives up after interface 11 fails, or when interface 0 fails again after the first try.
    if (interface > 10 || (interface == 0 && !first)) return 0;
    // ENOENT sends the next try back to interface 0, and that is the only retry at 0; any other
    // error tries the next number, so at most interfaces 0 to 11 are tried.
    interface = error == ENOENT ? 0 : interface + 1;
    first = false;
    // Each retry rescans, and devices[0] is taken from the new list.
    found = findDevices(link, mode, devices, maximum);
    if (found == 0) return 0;
  }
  handles[0] = handle;
  // With a cap of 1 or only one device found, the first handle is the whole result.
  if (maximum < 2 || found < 2) return 1;
  std::vector<UsbAltSetting> settings;
  int k = 1;
  // Stops at the first device that fails to open or claim and returns the count opened before it;
  // the handles already stored stay open for the caller.
  for (; k < maximum && k < found; ++k) {
    Usb01Handle* next = usb.open(devices[static_cast<std::size_t>(k)]);
    if (next == nullptr) return k;
    if (usb.claimInterface(
            next, findInterface(usb, devices[static_cast<std::size_t>(k)], settings)) < 0) {
      usb.close(next);
      return k;
    }
    handles[static_cast<std::size_t>(k)] = next;
  }
  return k;
}

std::vector<Usb01Device*> DeviceUsbRescan() {
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  Usb01Backend& usb = link.usb01();
  usb.findBusses();
  usb.findDevices();
  std::vector<Usb01Device*> devices;
  // The list goes into a local vector; link.usb.scan is left as it was.
  usb.listDevices(devices);
  return devices;
}

UsbDeviceIds DeviceUsbDeviceIds(Usb01Device* device) {
  // Like the wrappers below, it rejects a null argument before taking the lock, then makes its one
  // library call under link.usb.mutex, so it never runs during a scan made by these functions.
  if (device == nullptr) return {};
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().deviceIds(device);
}

Usb01Handle* DeviceUsbOpenDevice(Usb01Device* device) {
  if (device == nullptr) return nullptr;
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().open(device);
}

int DeviceUsbClaimInterface(Usb01Handle* handle, int interface) {
  if (handle == nullptr) return kDfuMissingArgument;
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().claimInterface(handle, interface);
}

int DeviceUsbReleaseInterface(Usb01Handle* handle, int interface) {
  if (handle == nullptr) return kDfuMissingArgument;
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().releaseInterface(handle, interface);
}

int DeviceUsbResetDevice(Usb01Handle* handle) {
  if (handle == nullptr) return kDfuMissingArgument;
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().reset(handle);
}

int DeviceUsbCloseDevice(Usb01Handle* handle) {
  if (handle == nullptr) return kDfuMissingArgument;
  DeviceLink& link = DeviceLink::current();
  std::lock_guard lock(link.usb.mutex);
  return link.usb01().close(handle);
}

}  // namespace device_link
