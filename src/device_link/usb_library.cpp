/*
 * Starts the libusb 0.1 library and one process-wide libusb-1.0 context, held in g_context and
 * handed to the device link layer, then ends them again.
 */
#include "usb_library.h"

#include "device_link.h"
#include "usb_units.h"

#include <atomic>

#include <libusb.h>
#include <usb.h>

namespace device_link {
namespace {

std::atomic<libusb_context*> g_context{nullptr};

}  // namespace

bool usbLibraryStart() {
  usb_init();
  if (g_context.load() != nullptr) return true;
  libusb_context* context = nullptr;
  int r = libusb_init(&context);
  if (r < 0) {
    logErr(DeviceLink::current().log(), "libusb init failed: %s (%d)\n", libusb_strerror(r), r);
    return false;
  }
  g_context.store(context);
  setDefaultUsbContext(context);
  return true;
}

void usbLibraryStop() {
  // The exchange leaves only one caller holding the context, so later stops return early.
  libusb_context* context = g_context.exchange(nullptr);
  if (context == nullptr) return;
  releaseUsbUnits(DeviceLink::current());
  setDefaultUsbContext(nullptr);
  libusb_exit(context);
}

}  // namespace device_link
