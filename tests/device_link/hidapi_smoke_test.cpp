// The real hidapi adapter on a machine without HID devices of the maker.
#include "device_link/hid_backend.h"

#include <edition.h>

#include <gtest/gtest.h>

namespace {

TEST(HidapiSmoke, EnumeratingTheMakersUnitsFindsNoneAndExitsCleanly) {
  auto backend = device_link::makeHidapiBackend();
  EXPECT_TRUE(backend->enumerate(edition::kVendorId, 0).empty());
  EXPECT_EQ(backend->openPath("/dev/does-not-exist"), nullptr);
  EXPECT_EQ(backend->exit(), 0);
}

}  // namespace
