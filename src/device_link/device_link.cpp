/*
 * Holds the instance the plain functions reach: one a test installed through an atomic pointer, or
 * else a default built on first use over the hidapi, libusb-1.0 and libusb-0.1 backends.
 */
#include "device_link.h"

#include "usb_units.h"

#include <atomic>

namespace device_link {
namespace {

std::atomic<void*> g_usbContext{nullptr};
std::atomic<DeviceLink*> g_current{nullptr};

DeviceLink& defaultInstance() {
  // These statics are declared before the link, so they are built before it and destroyed after
  // it, and the link's destructor can still use them.
  static std::unique_ptr<HidBackend> hid = makeHidapiBackend();
  static std::unique_ptr<Usb1Backend> usb1 = makeLibusb1Backend(nullptr);
  static std::unique_ptr<Usb01Backend> usb01 = makeLibusb01Backend();
  static DeviceLink link(
      Backends{hid.get(), usb1.get(), usb01.get(), &systemTiming(), &stdioLog()});
  return link;
}

}  // namespace

DeviceLink::DeviceLink(const Backends& backends) : backends_(backends) {}

DeviceLink::~DeviceLink() {
  // Each slot is nulled after its close, so a handle is never closed twice.
  releaseUsbUnits(*this);
  for (HidDevice*& slot : hidSlots) {
    if (slot != nullptr) {
      backends_.hid->close(slot);
      slot = nullptr;
    }
  }
}

DeviceLink& DeviceLink::current() {
  DeviceLink* link = g_current.load();
  return link != nullptr ? *link : defaultInstance();
}

void DeviceLink::setCurrent(DeviceLink* link) {
  g_current.store(link);
}

void setDefaultUsbContext(void* context) {
  g_usbContext.store(context);
}

void* defaultUsbContext() {
  return g_usbContext.load();
}

}  // namespace device_link
