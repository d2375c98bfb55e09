// Production libusb 0.1 backend: each method is one library call.
#include "usb01_backend.h"

#include <cerrno>

#include <usb.h>

namespace device_link {
namespace {

// These casts undo the reinterpret_casts in listDevices and open, so each opaque type must only
// wrap the library type it was made from.
struct usb_device* raw(Usb01Device* device) {
  return reinterpret_cast<struct usb_device*>(device);
}
usb_dev_handle* raw(Usb01Handle* handle) {
  return reinterpret_cast<usb_dev_handle*>(handle);
}

class Libusb01Backend final : public Usb01Backend {
 public:
  void init() override { usb_init(); }
  // keepErrno records the error code on a negative result, so lastErrno still reports it after
  // later calls.
  int findBusses() override { return keepErrno(usb_find_busses()); }
  int findDevices() override { return keepErrno(usb_find_devices()); }
  // The bus and device linked lists are flattened into one vector. The result is false only when
  // the library has no bus list at all; buses with no devices still give true.
  bool listDevices(std::vector<Usb01Device*>& devices) override {
    devices.clear();
    struct usb_bus* busses = usb_get_busses();
    for (struct usb_bus* bus = busses; bus != nullptr; bus = bus->next) {
      for (struct usb_device* dev = bus->devices; dev != nullptr; dev = dev->next) {
        devices.push_back(reinterpret_cast<Usb01Device*>(dev));
      }
    }
    return busses != nullptr;
  }
  UsbDeviceIds deviceIds(Usb01Device* device) override {
    const usb_device_descriptor& d = raw(device)->descriptor;
    return UsbDeviceIds{d.bDeviceClass, d.idVendor, d.idProduct, d.bcdDevice};
  }
  // Makes one entry per alternate setting, walking configurations, then interfaces, then alternate
  // settings. c is the configuration's position in the array, not its bConfigurationValue. A null
  // config array leaves the result empty, and null interface or altsetting arrays end their loops.
  void altSettings(Usb01Device* device, std::vector<UsbAltSetting>& settings) override {
    settings.clear();
    struct usb_device* dev = raw(device);
    if (dev->config == nullptr) return;
    for (int c = 0; c < dev->descriptor.bNumConfigurations; ++c) {
      const usb_config_descriptor& config = dev->config[c];
      for (int i = 0; i < config.bNumInterfaces && config.interface != nullptr; ++i) {
        const usb_interface& interface = config.interface[i];
        for (int a = 0; a < interface.num_altsetting && interface.altsetting != nullptr; ++a) {
          const usb_interface_descriptor& alt = interface.altsetting[a];
          settings.push_back(UsbAltSetting{c, alt.bInterfaceNumber, alt.bAlternateSetting,
                                           alt.bInterfaceClass, alt.bInterfaceSubClass,
                                           alt.bInterfaceProtocol});
        }
      }
    }
  }
  Usb01Handle* open(Usb01Device* device) override {
    usb_dev_handle* h = usb_open(raw(device));
    // usb_open reports failure only by returning null, with no code, so errno is captured here
    // directly rather than through keepErrno.
    if (h == nullptr) errno_ = errno;
    return reinterpret_cast<Usb01Handle*>(h);
  }
  int close(Usb01Handle* handle) override { return keepErrno(usb_close(raw(handle))); }
  int claimInterface(Usb01Handle* handle, int interface) override {
    return keepErrno(usb_claim_interface(raw(handle), interface));
  }
  int releaseInterface(Usb01Handle* handle, int interface) override {
    return keepErrno(usb_release_interface(raw(handle), interface));
  }
  int reset(Usb01Handle* handle) override { return keepErrno(usb_reset(raw(handle))); }
  int controlMsg(Usb01Handle* handle, int requestType, int request, int value, int index,
                 std::span<std::uint8_t> data, int timeoutMs) override {
    return keepErrno(usb_control_msg(raw(handle), requestType, request, value, index,
                                     reinterpret_cast<char*>(data.data()),
                                     static_cast<int>(data.size()), timeoutMs));
  }
  // Only failures write errno_, so after a success this still reports the most recent earlier
  // failure.
  int lastErrno() override { return errno_; }

 private:
  // Remembers errno after a failing call, so later calls (close, logging) cannot change it.
  int keepErrno(int result) {
    // errno is preferred. When the library left errno at 0, the negated result is stored instead,
    // so a return of -5 with errno 0 records 5.
    if (result < 0) errno_ = errno != 0 ? errno : -result;
    return result;
  }

  int errno_ = 0;
};

}  // namespace

std::unique_ptr<Usb01Backend> makeLibusb01Backend() {
  return std::make_unique<Libusb01Backend>();
}

}  // namespace device_link
