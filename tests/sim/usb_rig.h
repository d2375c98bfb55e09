// A device link over the simulated USB bus, installed as the current link for a test's lifetime.
#pragma once

#include "device_link/device_link.h"
#include "sim/capture_log.h"
#include "sim/fake_timing.h"
#include "sim/usb_bus.h"

#include <edition.h>

namespace sim {

struct UsbRig {
  FakeTiming timing;
  CaptureLog log;
  UsbBus bus{&timing};
  device_link::DeviceLink link{
      device_link::Backends{nullptr, &bus.usb1(), &bus.usb01(), &timing, &log}};
  device_link::ScopedDeviceLink scope{link};

  // A device of the maker.
  UsbDevice& unit(std::uint16_t productId, std::vector<UsbConfigTree> configs = singleInterface()) {
    return bus.add(edition::kVendorId, productId, 0, std::move(configs));
  }
};

}  // namespace sim
