// The entry points of a fuzz target that runs one page fuzz driver (sim/pages/fuzz_drivers.h):
// its seeds are written when asked for, and the device data layer's debug lines are dropped.
#pragma once

#include "device_data/debug_log.h"
#include "seed_files.h"
#include "sim/pages/fuzz_drivers.h"

#define ODM_PAGE_FUZZ_TARGET(name, seeds, driver)                                     \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                                \
    device_data::setDebugLogSink([](std::string_view) {});                            \
    fuzz::writeSeeds(name, seeds());                                                  \
    return 0;                                                                         \
  }                                                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    driver({data, size});                                                             \
    return 0;                                                                         \
  }
