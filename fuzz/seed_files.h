// Seed inputs of a fuzz target: with ODM_FUZZ_SEED_DIR set, a target writes them into that folder
// when it starts, so that a run on the folder begins from valid inputs.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fuzz {

// Writes `seeds` as "<name>-<index>" into the seed folder, when one is set.
inline void writeSeeds(const std::string& name,
                       const std::vector<std::vector<std::uint8_t>>& seeds) {
  const char* folder = std::getenv("ODM_FUZZ_SEED_DIR");
  if (folder == nullptr) return;
  const std::filesystem::path seedFolder(folder);
  std::filesystem::create_directories(seedFolder);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream(seedFolder / (name + "-" + std::to_string(i)), std::ios::binary)
        .write(reinterpret_cast<const char*>(seeds[i].data()),
               static_cast<std::streamsize>(seeds[i].size()));
  }
}

}  // namespace fuzz
