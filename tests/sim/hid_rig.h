// A device link over simulated HID units on fake time, installed as the current instance for the
// rig's lifetime: the plain functions (DeviceHidOpen, DeviceHidCommand, ...) reach these units.
#pragma once

#include "device_link/device_link.h"
#include "sim/capture_log.h"
#include "sim/fake_timing.h"
#include "sim/hid_sim_backend.h"

namespace sim {

struct HidRig {
  FakeTiming timing;
  CaptureLog log;
  SimHidBackend hid{timing};
  device_link::DeviceLink link{device_link::Backends{&hid, nullptr, nullptr, &timing, &log}};
  device_link::ScopedDeviceLink current{link};
};

}  // namespace sim
