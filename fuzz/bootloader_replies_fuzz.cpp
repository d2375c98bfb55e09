// Arbitrary bootloader replies to the client's opening and operations.
#include "sim/flasher/fuzz_drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sim::fuzzBootloaderReplies(data, size);
  return 0;
}
