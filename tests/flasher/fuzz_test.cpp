// Random HEX text and random bootloader replies: no crash, no hang, no leak under the sanitizers.
// The libFuzzer targets (ODM_FUZZ) run the same drivers without a bound.
#include "sim/flasher/fuzz_drivers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Mutations of a valid input: changed, inserted and dropped bytes, and a cut.
Bytes mutate(const Bytes& valid, std::mt19937& rng, const std::string& alphabet) {
  Bytes out = valid;
  const int edits = static_cast<int>(rng() % 6);
  for (int i = 0; i < edits && !out.empty(); ++i) {
    const std::size_t at = rng() % out.size();
    const std::uint8_t c = rng() % 4 == 0
                               ? static_cast<std::uint8_t>(rng())
                               : static_cast<std::uint8_t>(alphabet[rng() % alphabet.size()]);
    switch (rng() % 3) {
      case 0:
        out[at] = c;
        break;
      case 1:
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), c);
        break;
      default:
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(at));
        break;
    }
  }
  if (rng() % 4 == 0 && !out.empty()) out.resize(rng() % out.size());
  return out;
}

TEST(Fuzz, RandomHexText) {
  std::mt19937 rng(1234);
  const Bytes valid = sim::hexSeed();
  for (int i = 0; i < 1500; ++i) {
    const Bytes input = mutate(valid, rng, ":0123456789ABCDEFabcdef\r\n");
    sim::fuzzHexText(input.data(), input.size());
  }
}

TEST(Fuzz, RandomBootloaderReplies) {
  std::mt19937 rng(99);
  const Bytes valid = sim::repliesSeed();
  const std::string alphabet = {0x79, 0x1F, 0x76, 0x00, 0x01, 0x02, 0x0B, static_cast<char>(0xFF)};
  for (int i = 0; i < 1500; ++i) {
    Bytes input = mutate(valid, rng, alphabet);
    if (i % 5 == 0) {
      input.resize(1 + rng() % 64);
      for (std::uint8_t& b : input) b = static_cast<std::uint8_t>(rng());
    }
    sim::fuzzBootloaderReplies(input.data(), input.size());
  }
}

}  // namespace
