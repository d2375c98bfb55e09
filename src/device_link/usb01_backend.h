// Thin seam over the libusb 0.1 API (device probe and USB DFU class requests). The production
// adapter makes one library call per method.
#pragma once

#include "usb1_backend.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace device_link {

// Opaque handles; each backend defines what stands behind them.
struct Usb01Device;
struct Usb01Handle;

// One alternate setting of the device's configuration tree.
struct UsbAltSetting {
  int configuration = 0;     // index of the configuration
  int interfaceNumber = 0;   // bInterfaceNumber
  int alternateSetting = 0;  // bAlternateSetting
  std::uint8_t interfaceClass = 0;
  std::uint8_t interfaceSubClass = 0;
  std::uint8_t interfaceProtocol = 0;
};

class Usb01Backend {
 public:
  virtual ~Usb01Backend() = default;
  virtual void init() = 0;        // usb_init
  virtual int findBusses() = 0;   // usb_find_busses
  virtual int findDevices() = 0;  // usb_find_devices
  // usb_get_busses, walked: every device of every bus in bus order, appended to `devices`
  // (cleared first). False when there is no bus.
  virtual bool listDevices(std::vector<Usb01Device*>& devices) = 0;
  virtual UsbDeviceIds deviceIds(Usb01Device* device) = 0;  // the device descriptor
  // The configuration tree: every configuration, interface and alternate setting in order,
  // appended to `settings` (cleared first).
  virtual void altSettings(Usb01Device* device, std::vector<UsbAltSetting>& settings) = 0;
  virtual Usb01Handle* open(Usb01Device* device) = 0;  // usb_open; null on failure (see lastErrno)
  virtual int close(Usb01Handle* handle) = 0;          // usb_close
  virtual int claimInterface(Usb01Handle* handle, int interface) = 0;
  virtual int releaseInterface(Usb01Handle* handle, int interface) = 0;
  virtual int reset(Usb01Handle* handle) = 0;  // usb_reset
  // usb_control_msg: bytes transferred or a negative error.
  virtual int controlMsg(Usb01Handle* handle, int requestType, int request, int value, int index,
                         std::span<std::uint8_t> data, int timeoutMs) = 0;
  // errno as the last failing call left it.
  virtual int lastErrno() = 0;
};

std::unique_ptr<Usb01Backend> makeLibusb01Backend();

}  // namespace device_link
