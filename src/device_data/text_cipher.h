// Protection of short texts: triple DES (EDE, ECB, zero padding) to and from base64, base64 with a
// selectable byte order, URL escaping, and a token scrambler that hides a 10-byte token inside
// random filler before enciphering it. The block cipher is OpenSSL's (EVP); single DES runs as
// triple DES with one key three times.
//
// Every result is an owned container; no operation writes past what it owns, whatever its input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace device_data {

using Bytes = std::vector<std::uint8_t>;
using DesBlock = std::array<std::uint8_t, 8>;
using DesKey = std::array<std::uint8_t, 8>;
using TripleDesKey = std::array<std::uint8_t, 24>;  // K1 | K2 | K3

// Key A, which enciphers passwords (archived passwords depend on it staying the same), and key B,
// which enciphers scrambled tokens.
extern const TripleDesKey kPasswordKey;
extern const TripleDesKey kTokenKey;

// ---- Block cipher ----------------------------------------------------------------------------

// The key schedule of triple DES: K1 | K2 | K3 (three keys) or K1 | K2 | K1 (two keys).
struct TripleDesContext {
  TripleDesKey key{};
};
void TripleDesSetKey3(TripleDesContext& context, const TripleDesKey& keys);
void TripleDesSetKey2(TripleDesContext& context, const std::array<std::uint8_t, 16>& keys);
// One EDE block (encipher with K1, decipher with K2, encipher with K3) and its inverse. False only
// when the cipher library fails.
bool TripleDesEncryptBlock(const TripleDesContext& context, const DesBlock& in, DesBlock& out);
bool TripleDesDecryptBlock(const TripleDesContext& context, const DesBlock& in, DesBlock& out);

// Single DES, for either direction of one key.
struct DesContext {
  DesKey key{};
};
void DesSetKey(DesContext& context, const DesKey& key);
void DesSetKeyDecrypt(DesContext& context, const DesKey& key);
bool DesEncryptBlock(const DesContext& context, const DesBlock& in, DesBlock& out);
bool DesDecryptBlock(const DesContext& context, const DesBlock& in, DesBlock& out);

// Whole blocks in ECB mode: `bytes` must be a multiple of 8 long. Empty on a failure.
Bytes tripleDesEcb(const TripleDesKey& key, bool encipher, std::span<const std::uint8_t> bytes);

// ---- Password cipher -------------------------------------------------------------------------

// Enciphers `text` with key A after padding it with zero bytes to whole blocks, and writes the
// base64 text of the result to `out`. Returns the length of `out` plus 1 (1 for an empty text),
// or 0 with `out` empty when the cipher library fails.
int TripleDesEncryptToBase64(std::string_view text, std::string& out);

// Decodes `base64` and deciphers it with key A into `out`; returns the number of bytes. Input
// that does not decode to whole blocks is refused: `out` empty, result 0. The plain text is `out`
// up to its first zero byte (PlainTextOf).
int TripleDesDecryptFromBase64(std::string_view base64, Bytes& out);
std::string PlainTextOf(const Bytes& deciphered);

// ---- Base64 ----------------------------------------------------------------------------------

// RFC 4648 base64 with "=" padding; returns 4 x ceil(length / 3) + 1 (the text's length and its
// terminating zero).
int Base64Encode(std::span<const std::uint8_t> bytes, std::string& out);
// Decodes `text`, skipping every character outside the alphabet ("=" and line breaks included),
// and keeps at most `maximum` bytes in `out`; returns their number.
int Base64Decode(std::string_view text, Bytes& out, std::size_t maximum);

// The byte order of the ordered variant (process-wide, 0 at start): 0 standard; otherwise each
// group of three bytes is encoded in reverse order (a final group of two bytes too; one byte is
// its own reverse), and the decoder reverses each decoded group back.
void Base64SetByteOrder(int order);
int Base64GetByteOrder();
// Returns the length of `out`.
int Base64EncodeOrdered(std::span<const std::uint8_t> bytes, std::string& out);
// Decodes whole groups of four characters (a character outside the alphabet counts as 0); returns
// 3 x groups minus the number of "=" in them (never below 0), the number of bytes in `out`.
int Base64DecodeOrdered(std::string_view text, Bytes& out);

// ---- URL escaping and the token scrambler ----------------------------------------------------

// Letters, digits, "-", "." and "_" stay; every other byte becomes "%" and two upper-case hex
// digits. Returns the length of `out`.
int UrlEscape(std::string_view text, std::string& out);

// What the scrambler draws its randomness from: the clock (seconds), a seed, and draws in the
// manner of the C library's rand() (0 to RAND_MAX).
struct TokenEntropy {
  std::function<long long()> secondsNow;
  std::function<void(unsigned seed)> seed;
  std::function<int()> draw;

  // The system's clock and the C library's generator.
  static TokenEntropy system();
};

// Hides the first 10 bytes of `input` (in reverse order) at places chosen by random filler of
// 176 to 688 bytes (a multiple of 8), enciphers the whole with key B and writes its URL-escaped
// base64 text to `out`; returns the length of `out`. An input shorter than 10 bytes is refused:
// `out` empty, result 0.
int ScrambleToken(std::span<const std::uint8_t> input, const TokenEntropy& entropy,
                  std::string& out);

}  // namespace device_data
