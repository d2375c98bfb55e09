// Random HEX text and random bootloader replies: no crash, no hang, no leak under the sanitizers.
// The libFuzzer targets (ODM_FUZZ) run the same drivers without a bound.
#include "sim/flasher/fuzz_drivers.h"
#include "sim/flasher/image_builders.h"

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
  const std::string file = sim::hexFile(0x08000000, sim::pattern(200)) +
                           sim::hexRecord(4, 0, {0x08, 0x01}) + sim::hexRecord(0, 0x10, {1, 2});
  const Bytes valid(file.begin(), file.end());
  for (int i = 0; i < 1500; ++i) {
    const Bytes input = mutate(valid, rng, ":0123456789ABCDEFabcdef\r\n");
    sim::fuzzHexText(input.data(), input.size());
  }
}

TEST(Fuzz, RandomBootloaderReplies) {
  std::mt19937 rng(99);
  // Replies of a working opening (sync ACK, GET VERSION, GET, GET ID) followed by those of a
  // write and a read, so that mutations reach past the opening too.
  Bytes valid = {0x9F, 0x79, 0x79, 0x22, 0x00, 0x00, 0x79, 0x79, 0x0C, 0x22,
                 0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x43, 0x63, 0x73, 0x82,
                 0x92, 0xA1, 0x79, 0x79, 0x01, 0x04, 0x10, 0x79, 0x79, 0x79};
  for (int i = 0; i < 40; ++i) valid.push_back(i % 3 == 0 ? 0x76 : 0x79);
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
