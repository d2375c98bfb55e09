// The maker's CSR-based units on USB: the USB id table, opening (mode 0 over libusb-1.0, the
// firmware-management probe in mode 1 over the libusb 0.1 API), retries and closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace device_link {

class DeviceLink;

struct UsbId {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
};

// Rows 0-60 the normal product ids, rows 61-121 the same units in firmware-management mode,
// then a zero row.
inline constexpr std::size_t kUsbIdRows = 122;
const std::array<UsbId, kUsbIdRows + 1>& usbIdTable();

// The 40 normal product ids the firmware-management probe accepts; their twins (bit 15 set) are
// accepted as well.
bool isProbeProduct(std::uint16_t productId);

// The two-interface unit, whose two USB devices are interfaces 0 and 1.
inline constexpr std::uint16_t kTwoInterfaceProduct = 0x5310;
inline constexpr std::uint16_t kFirmwareModeBit = 0x8000;

using UsbProductIds = std::array<int, 2>;

// USB open results, mode 0.
inline constexpr int kUsbOpenOk = 0;
inline constexpr int kUsbNotAvailable = -1;
inline constexpr int kUsbSecondNotAvailable = -2;  // known to callers; no opening produces it
inline constexpr int kUsbCannotClaim = -3;
inline constexpr int kUsbCannotClaimSecond = -4;
inline constexpr int kUsbSecondNotMatching = -5;
// USB open results, mode 1 (the probe).
inline constexpr int kProbeNotAvailable = 1;
inline constexpr int kProbeCannotOpen = 2;
inline constexpr int kProbeCannotClaim = 3;

// Opens the maker's units (mode 0) or probes one in firmware-management mode (mode 1); writes
// the opened product id(s) to `pid` and a message into `message`.
int DeviceUsbOpen(UsbProductIds& pid, std::string& message, int mode);
// Repeats DeviceUsbOpen while it returns a positive result, within `budget` (1 per "not
// available", 2 per other failure), pausing 1 second after each; returns the last result. It
// stops once the calling thread's operation is over (operation_deadline.h).
int DeviceUsbOpenRetry(UsbProductIds& pid, std::string& message, int budget, int mode);
// Releases interface 0 of each open unit, closes it, sets count and selection to 0.
void DeviceUsbCloseAll();
// Releases interface 0 of the probe handle and closes it.
void DeviceUsbCloseProbe();

// Closes everything the link holds open on USB (units, probe handle) and frees its interrupt
// transfer; used when a link ends and at shutdown.
void releaseUsbUnits(DeviceLink& link);

}  // namespace device_link
