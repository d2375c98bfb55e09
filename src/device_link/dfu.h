// USB DFU class requests over the libusb 0.1 API: finding the units that show a DFU interface,
// opening and claiming them, and the class requests themselves.
#pragma once

#include "usb01_backend.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace device_link {

// The 6 bytes of a GETSTATUS reply.
struct DfuStatus {
  std::array<std::uint8_t, 6> bytes{};
  std::uint8_t status() const { return bytes[0]; }  // bStatus
  std::uint32_t pollTimeoutMs() const {             // bwPollTimeout, little-endian
    return static_cast<std::uint32_t>(bytes[1] | (bytes[2] << 8) | (bytes[3] << 16));
  }
  std::uint8_t state() const { return bytes[4]; }        // bState
  std::uint8_t stringIndex() const { return bytes[5]; }  // iString
};

// DFU states (bState).
enum DfuState : std::uint8_t {
  kDfuAppIdle = 0,
  kDfuAppDetach = 1,
  kDfuIdle = 2,
  kDfuDnloadSync = 3,
  kDfuDnBusy = 4,
  kDfuDnloadIdle = 5,
  kDfuManifestSync = 6,
  kDfuManifest = 7,
  kDfuManifestWaitReset = 8,
  kDfuUploadIdle = 9,
  kDfuError = 10,
};

inline constexpr int kDfuMaxDevices = 30;
// The list of handles DeviceDfuOpenDevices fills holds two.
inline constexpr int kDfuMaxOpen = 2;
inline constexpr int kDfuTimeoutMs = 10000;
inline constexpr int kDfuDetachTimeoutMs = 5000;
inline constexpr int kDfuMissingArgument = -5;

// Mode of the device search: 1 normal-mode product ids only (bit 15 clear), 2 firmware-management
// ids only (bit 15 set, or 0), anything else all.
inline constexpr int kDfuNormalMode = 1;
inline constexpr int kDfuFirmwareMode = 2;

// Every request returns the bytes transferred or the library's negative error; a null handle
// (or a null status/state pointer, or a data span without storage) gives -5 and sends nothing.
// Requests take part in the calling thread's operation (operation_deadline.h): once it is over
// they give -ETIMEDOUT without being sent, and a request that timed out or found the device gone
// ends it.
int DeviceDfuDetach(Usb01Handle* handle, int interface);
int DeviceDfuDownload(Usb01Handle* handle, int interface, std::uint16_t block,
                      std::span<const std::uint8_t> data);
int DeviceDfuUpload(Usb01Handle* handle, int interface, std::uint16_t block,
                    std::span<std::uint8_t> data);
// A status of fewer than its 6 bytes fails (-EPROTO).
int DeviceDfuGetStatus(Usb01Handle* handle, int interface, DfuStatus* status);
int DeviceDfuClearStatus(Usb01Handle* handle, int interface);
int DeviceDfuGetState(Usb01Handle* handle, int interface, std::uint8_t* state);
int DeviceDfuAbort(Usb01Handle* handle, int interface);
int DeviceDfuRequest7(Usb01Handle* handle, int interface);

// The interface number of the device's first DFU alternate setting (class 0xFE, subclass 1,
// protocol 0); -1 when none.
int DeviceDfuFindInterface(Usb01Device* device);
// Rescans and lists the devices (hubs skipped, at most 30) with a DFU interface that pass the
// mode's test; copies the first min(found, maximum, list size) to `list` and returns that number.
int DeviceDfuFindDevices(int mode, std::span<Usb01Device*> list, int maximum);
// Opens and claims the devices found (at most min(maximum, 2, handles size)); the number opened
// and claimed, their handles in `handles`; 0 when none.
int DeviceDfuOpenDevices(int mode, std::span<Usb01Handle*> handles, int maximum);

// The libusb 0.1 calls the DFU flashing path makes on the units it finds itself, each under the
// link's USB lock. The rescan runs usb_find_busses and usb_find_devices and lists every device of
// every bus in bus order (empty when there is no bus); the devices stay valid until the next scan.
std::vector<Usb01Device*> DeviceUsbRescan();
UsbDeviceIds DeviceUsbDeviceIds(Usb01Device* device);
Usb01Handle* DeviceUsbOpenDevice(Usb01Device* device);  // null on failure
int DeviceUsbClaimInterface(Usb01Handle* handle, int interface);
int DeviceUsbReleaseInterface(Usb01Handle* handle, int interface);
int DeviceUsbResetDevice(Usb01Handle* handle);
int DeviceUsbCloseDevice(Usb01Handle* handle);

}  // namespace device_link
