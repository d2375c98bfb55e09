// Simulated HID units and the simulated USB bus behind one device link on one fake clock,
// installed as the current link for the rig's lifetime. This is what a worker that may reach a
// unit over either route (recognition, updates, settings) runs against in tests, and what the
// test program that shows the real window runs against.
//
// The rig must outlive everything that may still use the link (declare it before the controller
// or page under test).
#pragma once

#include "device_link/device_link.h"
#include "sim/capture_log.h"
#include "sim/csr_unit.h"
#include "sim/fake_timing.h"
#include "sim/hid_sim_backend.h"
#include "sim/usb_bus.h"

#include <edition.h>

#include <deque>
#include <thread>

namespace sim {

// A CSR unit of the maker on the bus, answering BCCMD from its persistent store.
struct CsrDevice {
  explicit CsrDevice(UsbDevice& usbDevice) : device(usbDevice), unit(usbDevice) {}
  UsbDevice& device;
  CsrUnit unit;
};

struct DeviceRig {
  FakeTiming timing;
  CaptureLog log;
  SimHidBackend hid{timing};
  UsbBus bus{&timing};
  std::deque<CsrDevice> csrDevices;  // deque: references stay valid as units are added
  device_link::DeviceLink link{
      device_link::Backends{&hid, &bus.usb1(), &bus.usb01(), &timing, &log}};
  device_link::ScopedDeviceLink current{link};

  // A HID unit of the maker (one vendor collection).
  HidUnit& addHidUnit(std::uint16_t productId) { return hid.addUnit(productId); }

  // A CSR unit of the maker at the end of the bus's device list.
  CsrDevice& addCsrUnit(std::uint16_t productId,
                        std::vector<UsbConfigTree> configs = singleInterface()) {
    return csrDevices.emplace_back(bus.add(edition::kVendorId, productId, 0, std::move(configs)));
  }

  // Refuses and notes every call that `thread` makes into either backend (the main thread while
  // a worker owns the link); forbidDeviceCalls({}) ends the watch.
  void forbidDeviceCalls(std::thread::id thread) {
    hid.threadWatch.forbid(thread);
    bus.threadWatch.forbid(thread);
  }
  std::vector<std::string> forbiddenCalls() const {
    std::vector<std::string> calls = hid.threadWatch.refusedCalls();
    for (std::string& call : bus.threadWatch.refusedCalls()) calls.push_back(std::move(call));
    return calls;
  }
};

}  // namespace sim
