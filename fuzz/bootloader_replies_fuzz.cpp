// Arbitrary bootloader replies to the client's opening and operations.
#include "sim/flasher/fuzz_drivers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// With ODM_FUZZ_SEED_DIR set, creates that folder and writes the driver's reply seed into it as
// one binary file, so a run on the folder starts from a valid exchange; unset, nothing is written.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ODM_FUZZ_SEED_DIR")) {
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> seed = sim::repliesSeed();
    std::ofstream(std::filesystem::path(folder) / "seed-bootloader_replies", std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()),
               static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The whole input goes to the driver, which does all the checking; the return is always 0.
  sim::fuzzBootloaderReplies(data, size);
  return 0;
}
