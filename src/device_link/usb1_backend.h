// Thin seam over libusb-1.0 (BCCMD over control and interrupt transfers). The production adapter
// makes one library call per method and works on the context handed to it at start.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace device_link {

// Opaque handles; each backend defines what stands behind them.
struct Usb1DeviceList;
struct Usb1Device;
struct Usb1Handle;
struct Usb1Transfer;

// LIBUSB_ERROR_NO_DEVICE: the device has left; LIBUSB_ERROR_TIMEOUT: a transfer that did not
// complete within its time-out; LIBUSB_ERROR_INTERRUPTED: a wait a signal cut short.
inline constexpr int kLibusbErrorNoDevice = -4;
inline constexpr int kLibusbErrorTimeout = -7;
inline constexpr int kLibusbErrorInterrupted = -10;

// bDeviceClass of a hub; the device walks pass hubs over.
inline constexpr std::uint8_t kUsbHubClass = 9;

// The device descriptor fields the layer reads (both USB backends).
struct UsbDeviceIds {
  std::uint8_t deviceClass = 0;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::uint16_t deviceRelease = 0;  // bcdDevice
};

// Completion callback of an asynchronous transfer; runs inside handleEventsTimeout.
using Usb1TransferCallback = void (*)(Usb1Transfer* transfer, void* user);

class Usb1Backend {
 public:
  virtual ~Usb1Backend() = default;
  // libusb_get_device_list: the number of devices, or a negative libusb error.
  virtual long getDeviceList(Usb1DeviceList*& list) = 0;
  // Entry `index` of a list returned by getDeviceList.
  virtual Usb1Device* deviceAt(Usb1DeviceList* list, long index) = 0;
  // libusb_free_device_list, unreferencing the devices.
  virtual void freeDeviceList(Usb1DeviceList* list) = 0;
  virtual int getDeviceDescriptor(Usb1Device* device, UsbDeviceIds& ids) = 0;
  virtual int open(Usb1Device* device, Usb1Handle*& handle) = 0;  // libusb_open
  virtual void close(Usb1Handle* handle) = 0;                     // libusb_close
  virtual int claimInterface(Usb1Handle* handle, int interface) = 0;
  virtual int releaseInterface(Usb1Handle* handle, int interface) = 0;
  // libusb_control_transfer: bytes transferred or a negative libusb error.
  virtual int controlTransfer(Usb1Handle* handle, std::uint8_t requestType, std::uint8_t request,
                              std::uint16_t value, std::uint16_t index,
                              std::span<std::uint8_t> data, unsigned timeoutMs) = 0;
  virtual Usb1Transfer* allocTransfer() = 0;              // libusb_alloc_transfer; null on failure
  virtual void freeTransfer(Usb1Transfer* transfer) = 0;  // libusb_free_transfer
  // libusb_fill_interrupt_transfer and libusb_submit_transfer on endpoint `endpoint` (IN).
  // `buffer` must stay valid until the callback has run.
  virtual int submitInterruptIn(Usb1Transfer* transfer, Usb1Handle* handle, std::uint8_t endpoint,
                                std::span<std::uint8_t> buffer, unsigned timeoutMs,
                                Usb1TransferCallback callback, void* user) = 0;
  virtual int cancelTransfer(Usb1Transfer* transfer) = 0;  // libusb_cancel_transfer
  virtual int handleEventsTimeout(int timeoutMs) = 0;      // libusb_handle_events_timeout
  // The transfer's actual_length after its callback ran.
  virtual int transferLength(Usb1Transfer* transfer) = 0;
  // libusb_strerror: the library's own text of an error code.
  virtual const char* errorText(int code) = 0;
};

// Adapter over libusb-1.0 on `context` (a libusb_context*). Null: the context the application
// handed over with setDefaultUsbContext, looked up at each call; without one, every call fails
// with LIBUSB_ERROR_NOT_SUPPORTED instead of touching an uninitialised library.
std::unique_ptr<Usb1Backend> makeLibusb1Backend(void* context);

}  // namespace device_link
