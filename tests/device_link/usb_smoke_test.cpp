// The real libusb-1.0 and libusb 0.1 adapters on a machine without the maker's USB units.
#include "device_link/bccmd.h"
#include "device_link/device_link.h"
#include "device_link/dfu.h"
#include "device_link/usb_library.h"
#include "device_link/usb_units.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace device_link {
namespace {

// Built on a null context, the adapter refuses each call with a negative code and leaves the list
// null, yet errorText still gives a non-empty text.
TEST(UsbSmoke, WithoutAContextTheLibusb1AdapterFailsInsteadOfTouchingTheLibrary) {
  auto backend = makeLibusb1Backend(nullptr);
  Usb1DeviceList* list = nullptr;
  EXPECT_LT(backend->getDeviceList(list), 0);
  EXPECT_EQ(list, nullptr);
  EXPECT_LT(backend->handleEventsTimeout(1), 0);
  EXPECT_STRNE(backend->errorText(-3), "");
}

TEST(UsbSmoke, RealLibrariesFindNoUnitAndReportNotAvailable) {
  // The library is started before the openers and stopped at the end.
  usbLibraryStart();
  UsbProductIds pid{};
  std::string message;

  EXPECT_EQ(DeviceUsbOpen(pid, message, 0), kUsbNotAvailable);
  EXPECT_EQ(message, "Device not available");
  EXPECT_EQ(DeviceUsbCount(), 0);

  message = "stale";
  // With 1 as the last argument the open reports kProbeNotAvailable instead, and still replaces
  // the stale message with the same text.
  EXPECT_EQ(DeviceUsbOpen(pid, message, 1), kProbeNotAvailable);
  EXPECT_EQ(message, "Device not available");

  std::array<std::uint16_t, 128> words{};
  int length = -1;
  // A failed key read returns -1 and sets length to 0.
  EXPECT_EQ(DeviceUsbGetPsKey(kPsKeyProductId, words, length), -1);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(DeviceUsbGetProductId(), 0);

  std::array<Usb01Device*, 2> devices{};
  EXPECT_EQ(DeviceDfuFindDevices(0, devices, 2), 0);
  std::array<Usb01Handle*, 2> handles{};
  EXPECT_EQ(DeviceDfuOpenDevices(kDfuFirmwareMode, handles, 2), 0);
  DfuStatus status;
  // A null handle gives kDfuMissingArgument.
  EXPECT_EQ(DeviceDfuGetStatus(nullptr, 0, &status), kDfuMissingArgument);

  DeviceUsbCloseAll();
  DeviceUsbCloseProbe();
  usbLibraryStop();
  usbLibraryStop();  // a second stop does nothing
  // Once stopped, no default context remains.
  EXPECT_EQ(defaultUsbContext(), nullptr);
}

}  // namespace
}  // namespace device_link
