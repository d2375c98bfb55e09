// The real hidapi adapter on a machine without HID devices of the maker.
#include "device_link/device_link.h"
#include "device_link/hid_backend.h"
#include "device_link/hid_transport.h"
#include "sim/capture_log.h"
#include "sim/fake_timing.h"

#include <edition.h>

#include <gtest/gtest.h>

namespace {

using namespace device_link;

// Relies on the machine having none of the maker's units: enumerate finds none, a missing path
// opens nothing and exit() returns 0.
TEST(HidapiSmoke, EnumeratingTheMakersUnitsFindsNoneAndExitsCleanly) {
  auto backend = makeHidapiBackend();
  EXPECT_TRUE(backend->enumerate(edition::kVendorId, 0).empty());
  EXPECT_EQ(backend->openPath("/dev/does-not-exist"), nullptr);
  EXPECT_EQ(backend->exit(), 0);
}

TEST(HidapiSmoke, OpenersFindNothingAndExchangesFailCleanly) {
  auto backend = makeHidapiBackend();
  sim::FakeTiming timing;
  sim::CaptureLog log;
  DeviceLink link(Backends{backend.get(), nullptr, nullptr, &timing, &log});
  ScopedDeviceLink current(link);

  int pid = -7;
  std::array<int, 2> pids{-7, -7};
  std::string message = "untouched";
  // Each opener returns -2 when no unit is found and leaves pid at -7 and message unchanged.
  EXPECT_EQ(DeviceHidOpen(pid, message), -2);
  EXPECT_EQ(DeviceHidOpenMeshWEMBLOR(pid, message), -2);
  EXPECT_EQ(DeviceHidOpenMeshQcc(pid, message), -2);
  EXPECT_EQ(DeviceHidOpenMeshAiroha(pid, message), -2);
  EXPECT_EQ(DeviceHidOpenCUZZELPair(pids, message, 3), -2);
  EXPECT_EQ(pid, -7);
  EXPECT_EQ(message, "untouched");

  HidReply reply{};
  // An empty slot makes a command return 0.
  EXPECT_EQ(DeviceHidCommand(0, HidRequest{1, 0x01}, reply), 0);
  DeviceHidCloseAll();
  DeviceHidCloseAll();
  // A second DeviceHidCloseAll is harmless, and both slots end up null.
  EXPECT_EQ(link.hidSlots, (std::array<HidDevice*, 2>{}));
}

}  // namespace
