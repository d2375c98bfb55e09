/*
 * Protects short texts with OpenSSL triple DES in ECB mode and encodes the results as base64.
 * tripleDesEcb is the one path into the cipher: the block functions, the password pair and the
 * token scrambler all call it, and single DES runs through it with its key repeated three times.
 * The password cipher pads with zero bytes on the way in, so PlainTextOf cuts deciphered bytes at
 * the first zero. The ordered base64 pair reads one process-wide byte order, so encoder and
 * decoder must see the same setting. ScrambleToken chains filler, cipher, Base64Encode and
 * UrlEscape in that order.
 */
#include "device_data/text_cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace device_data {

// Laid out K1 | K2 | K3, the 24-byte form EVP_des_ede3_ecb takes.
const TripleDesKey kPasswordKey = {0x4A, 0xC2, 0x8D, 0xBA, 0x90, 0x4F, 0x7D, 0x58,
                                   0xD1, 0x50, 0x3E, 0xBF, 0x84, 0x51, 0x18, 0xB8,
                                   0xEF, 0x06, 0xD9, 0x22, 0x16, 0xB3, 0xA0, 0x0D};
const TripleDesKey kTokenKey = {0x71, 0xF3, 0x5D, 0x3B, 0x19, 0x6C, 0x22, 0x90,
                                0x66, 0xB8, 0x6B, 0x03, 0xAA, 0x07, 0x15, 0x25,
                                0xFF, 0x8C, 0x8A, 0x00, 0xF5, 0x25, 0x20, 0x9D};

namespace {

constexpr std::size_t kBlockSize = 8;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
// Marks a character outside the alphabet in the decoding table.
constexpr std::int8_t kNotInAlphabet = -1;

// The token's bytes, and how the scrambler spreads them.
constexpr std::size_t kTokenLength = 10;
// The filler floor and the token spacing work together: the last token byte lands at most first +
// 1 + 9 x 17 + 15 = first + 169, one short of the smallest buffer.
constexpr int kFillerBase = 170;
constexpr int kTokenStride = 17;

// Each ordered encode or decode reads this once at its start, so a change during a call does not
// affect that call.
std::atomic<int> byteOrder{0};

// Built at compile time: each byte maps to its 6-bit index, or to kNotInAlphabet, which both
// decoders test. For example, 'A' gives 0, '/' gives 63 and '=' stays -1.
constexpr std::array<std::int8_t, 256> decodingTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}
constexpr std::array<std::int8_t, 256> kDecoding = decodingTable();

// Lets unique_ptr free the EVP context on every return path of tripleDesEcb.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Appends the base64 text of one group of one to three bytes.
void encodeGroup(const std::uint8_t* group, std::size_t length, std::string& out) {
  const unsigned b0 = group[0];
  // Missing bytes count as 0 so the shared bit arithmetic works, and their output characters
  // become '=' instead. For example, the single byte 0x4D gives "TQ==".
  const unsigned b1 = length > 1 ? group[1] : 0;
  const unsigned b2 = length > 2 ? group[2] : 0;
  out += kAlphabet[b0 >> 2];
  out += kAlphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
  out += length > 1 ? kAlphabet[((b1 & 0x0F) << 2) | (b2 >> 6)] : kPad;
  out += length > 2 ? kAlphabet[b2 & 0x3F] : kPad;
}

}  // namespace

Bytes tripleDesEcb(const TripleDesKey& key, bool encipher, std::span<const std::uint8_t> bytes) {
  // A partial block is refused with an empty result, which callers tell from success by comparing
  // sizes.
  if (bytes.size() % kBlockSize != 0) {
    return {};
  }
  Bytes out(bytes.size());
  // Zero blocks skip OpenSSL and return an empty vector, the same shape as a failure. Callers that
  // compare against the expected size still see success.
  if (bytes.empty()) {
    return out;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  int written = 0;
  int finalWritten = 0;
  // Padding is off so the output is exactly as long as the input. The final size check rejects any
  // other outcome, and any failing step returns empty.
  if (context == nullptr ||
      EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                        encipher ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
      EVP_CipherUpdate(context.get(), out.data(), &written, bytes.data(),
                       static_cast<int>(bytes.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1 ||
      static_cast<std::size_t>(written + finalWritten) != bytes.size()) {
    return {};
  }
  return out;
}

void TripleDesSetKey3(TripleDesContext& context, const TripleDesKey& keys) {
  context.key = keys;
}

void TripleDesSetKey2(TripleDesContext& context, const std::array<std::uint8_t, 16>& keys) {
  std::copy(keys.begin(), keys.end(), context.key.begin());
  // Two-key form: the first 8 bytes are copied again as K3, giving K1 | K2 | K1.
  std::copy(keys.begin(), keys.begin() + kBlockSize, context.key.begin() + 2 * kBlockSize);
}

namespace {

// Any result other than exactly one block, including tripleDesEcb's empty failure result, returns
// false and leaves out untouched.
bool cryptBlock(const TripleDesKey& key, bool encipher, const DesBlock& in, DesBlock& out) {
  const Bytes result = tripleDesEcb(key, encipher, in);
  if (result.size() != kBlockSize) {
    return false;
  }
  std::copy(result.begin(), result.end(), out.begin());
  return true;
}

// With K1 = K2 = K3, EDE reduces to single DES, because the middle decipher undoes the first
// encipher.
TripleDesKey threeTimes(const DesKey& key) {
  TripleDesKey keys{};
  for (std::size_t i = 0; i < 3; ++i) {
    std::copy(key.begin(), key.end(), keys.begin() + static_cast<std::ptrdiff_t>(i * kBlockSize));
  }
  return keys;
}

}  // namespace

bool TripleDesEncryptBlock(const TripleDesContext& context, const DesBlock& in, DesBlock& out) {
  return cryptBlock(context.key, true, in, out);
}

bool TripleDesDecryptBlock(const TripleDesContext& context, const DesBlock& in, DesBlock& out) {
  return cryptBlock(context.key, false, in, out);
}

void DesSetKey(DesContext& context, const DesKey& key) {
  context.key = key;
}

// Identical to DesSetKey: the direction comes from choosing DesEncryptBlock or DesDecryptBlock,
// not from the context.
void DesSetKeyDecrypt(DesContext& context, const DesKey& key) {
  context.key = key;
}

bool DesEncryptBlock(const DesContext& context, const DesBlock& in, DesBlock& out) {
  return cryptBlock(threeTimes(context.key), true, in, out);
}

bool DesDecryptBlock(const DesContext& context, const DesBlock& in, DesBlock& out) {
  return cryptBlock(threeTimes(context.key), false, in, out);
}

int TripleDesEncryptToBase64(std::string_view text, std::string& out) {
  // Rounds up to a multiple of 8: a 9-byte text becomes 16 bytes, the last 7 of them zero.
  const std::size_t padded = (text.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
  Bytes plain(padded, 0);
  std::copy(text.begin(), text.end(), plain.begin());
  const Bytes enciphered = tripleDesEcb(kPasswordKey, true, plain);
  if (enciphered.size() != padded) {
    out.clear();
    return 0;
  }
  Base64Encode(enciphered, out);
  return static_cast<int>(out.size()) + 1;
}

int TripleDesDecryptFromBase64(std::string_view base64, Bytes& out) {
  Bytes decoded;
  // A limit of base64.size() cuts nothing, since each character yields less than one byte. A
  // decode whose length is not a multiple of 8 makes tripleDesEcb return empty.
  Base64Decode(base64, decoded, base64.size());
  out = tripleDesEcb(kPasswordKey, false, decoded);
  return static_cast<int>(out.size());
}

std::string PlainTextOf(const Bytes& deciphered) {
  // Stops at the first zero, so a plain text that itself held a zero byte comes back shortened.
  const auto end = std::find(deciphered.begin(), deciphered.end(), 0);
  return std::string(deciphered.begin(), end);
}

int Base64Encode(std::span<const std::uint8_t> bytes, std::string& out) {
  out.clear();
  // Exact final size: 4 characters per started group of 3, so 4 bytes give 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    encodeGroup(bytes.data() + i, std::min<std::size_t>(3, bytes.size() - i), out);
  }
  return static_cast<int>(out.size()) + 1;
}

int Base64Decode(std::string_view text, Bytes& out, std::size_t maximum) {
  out.clear();
  unsigned bits = 0;
  int bitCount = 0;
  // Bits accumulate 6 at a time, and a byte is emitted whenever 8 are held. Leftover bits under 8
  // at the end are dropped, such as the 4 left by "TQ".
  for (const char c : text) {
    const std::int8_t value = kDecoding[static_cast<unsigned char>(c)];
    if (value == kNotInAlphabet) {
      continue;
    }
    bits = (bits << 6) | static_cast<unsigned>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // Once maximum bytes are kept, the loop stops instead of adding another.
      if (out.size() >= maximum) {
        break;
      }
      out.push_back(static_cast<std::uint8_t>(bits >> bitCount));
      // Keeps only the bits not yet emitted, so at most 12 are ever pending.
      bits &= (1u << bitCount) - 1;
    }
  }
  return static_cast<int>(out.size());
}

void Base64SetByteOrder(int order) {
  byteOrder.store(order);
}

int Base64GetByteOrder() {
  return byteOrder.load();
}

int Base64EncodeOrdered(std::span<const std::uint8_t> bytes, std::string& out) {
  const bool reversed = Base64GetByteOrder() != 0;
  out.clear();
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t length = std::min<std::size_t>(3, bytes.size() - i);
    std::array<std::uint8_t, 3> group{};
    std::copy_n(bytes.data() + i, length, group.begin());
    if (reversed) {
      // Only the real bytes of a short final group are reversed, so the zero fill stays last and
      // the '=' padding matches the standard encoder.
      std::reverse(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(length));
    }
    encodeGroup(group.data(), length, out);
  }
  return static_cast<int>(out.size());
}

int Base64DecodeOrdered(std::string_view text, Bytes& out) {
  const bool reversed = Base64GetByteOrder() != 0;
  // Characters after the last whole group of four are ignored.
  const std::size_t groups = text.size() / 4;
  out.clear();
  long long pads = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    unsigned bits = 0;
    int groupPads = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[g * 4 + k];
      // '=' maps to kNotInAlphabet, so it adds 6 zero bits and counts as a pad. For example,
      // "TQ==" has 2 pads and yields one byte.
      groupPads += c == kPad ? 1 : 0;
      const std::int8_t value = kDecoding[static_cast<unsigned char>(c)];
      bits = (bits << 6) | static_cast<unsigned>(value == kNotInAlphabet ? 0 : value);
    }
    pads += groupPads;
    std::array<std::uint8_t, 3> group = {static_cast<std::uint8_t>(bits >> 16),
                                         static_cast<std::uint8_t>(bits >> 8),
                                         static_cast<std::uint8_t>(bits)};
    // A padded group holds fewer bytes; only those are reversed.
    const std::size_t length = static_cast<std::size_t>(std::max(0, 3 - groupPads));
    if (reversed) {
      std::reverse(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // All three bytes are appended, and the resize below trims the total by the pad count.
    out.insert(out.end(), group.begin(), group.end());
  }
  // For example, 2 groups with 1 pad give 5 bytes, while "====" gives 3 - 4, which is held at 0.
  const long long length = std::max(0LL, 3 * static_cast<long long>(groups) - pads);
  out.resize(static_cast<std::size_t>(length));
  return static_cast<int>(length);
}

int UrlEscape(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.clear();
  out.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Base64's '+', '/' and '=' fall outside this set, so they become %2B, %2F and %3D.
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return static_cast<int>(out.size());
}

// Another TokenEntropy built from fixed functions gives repeatable scrambler output.
TokenEntropy TokenEntropy::system() {
  TokenEntropy entropy;
  entropy.secondsNow = [] { return static_cast<long long>(std::time(nullptr)); };
  entropy.seed = [](unsigned seed) { std::srand(seed); };
  entropy.draw = [] { return std::rand(); };  // NOLINT: the scrambler's filler, not a secret
  return entropy;
}

int ScrambleToken(std::span<const std::uint8_t> input, const TokenEntropy& entropy,
                  std::string& out) {
  out.clear();
  if (input.size() < kTokenLength) {
    return 0;
  }
  std::array<std::uint8_t, kTokenLength> token{};
  // Input bytes 0 to 9 are stored as token[9] down to token[0].
  std::reverse_copy(input.begin(), input.begin() + kTokenLength, token.begin());

  // Seeding from the whole second means two calls in the same second with system entropy draw the
  // same filler.
  entropy.seed(static_cast<unsigned>(entropy.secondsNow()));
  const int a = entropy.draw();
  const int b = entropy.draw();
  // L1 is 3 to 255, or 0; L2 0 to 255. Both land in the buffer as bytes.
  const int first = (a % 254 + 3) % 256;
  int second = (b + 1) % 256;
  int size = first + second + kFillerBase;
  // Rounds size up to whole cipher blocks and adds the same amount to second, modulo 256. For
  // example, first 49 and second 10 give 229, which is 3 short, so size becomes 232 and second 13.
  if (size % static_cast<int>(kBlockSize) != 0) {
    const int missing = static_cast<int>(kBlockSize) - size % static_cast<int>(kBlockSize);
    size += missing;
    second = (second + missing) % 256;
  }

  Bytes buffer(static_cast<std::size_t>(size));
  for (std::uint8_t& byte : buffer) {
    const int high = entropy.draw();
    const int low = entropy.draw();
    // Each filler byte takes its high nibble from one draw's low 4 bits and its low nibble from
    // another's.
    byte = static_cast<std::uint8_t>((16 * (high % 256) + low % 16) % 256);
  }
  // The places of the lengths: every index below stays under size (at most first + 169, while
  // size is at least first + 170).
  const int q = buffer[0] % (first - 2);
  // buffer[0] now records where second and first are stored, at q + 1 and q + 2.
  buffer[0] = static_cast<std::uint8_t>(q);
  buffer[static_cast<std::size_t>(q + 1)] = static_cast<std::uint8_t>(second);
  buffer[static_cast<std::size_t>(q + 2)] = static_cast<std::uint8_t>(first);
  int position = first + 1;
  for (const std::uint8_t byte : token) {
    // Each token byte sits 0 to 15 places past its slot, chosen by the low 4 bits of the byte just
    // before the slot. Slots are 17 apart, so placements never overlap.
    buffer[static_cast<std::size_t>(position +
                                    buffer[static_cast<std::size_t>(position - 1)] % 16)] = byte;
    position += kTokenStride;
  }

  // The buffer's length is a multiple of 8, so tripleDesEcb gets whole blocks.
  const Bytes enciphered = tripleDesEcb(kTokenKey, true, buffer);
  std::string base64;
  Base64Encode(enciphered, base64);
  return UrlEscape(base64, out);
}

}  // namespace device_data
