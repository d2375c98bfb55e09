// Arbitrary text through the Intel HEX parser.
#include "sim/flasher/fuzz_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sim::fuzzHexText(data, size);
  return 0;
}
