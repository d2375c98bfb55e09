#include "device_data/text_cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace device_data {
namespace {

Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> arrayFromHex(std::string_view hex) {
  const Bytes bytes = fromHex(hex);
  std::array<std::uint8_t, N> out{};
  std::copy_n(bytes.begin(), N, out.begin());
  return out;
}

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Published triple-DES and DES known answers: the three-key example of NIST SP 800-67, its key
// used as two keys, the first and last variable-plaintext answers of NIST SP 800-17 (keys of
// parity bits only), and the classic single-DES answers.
TEST(TripleDes, KnownAnswers) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case threeKey[] = {
      {"0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123",
       "5468652071756663"
       "6B2062726F776E20"
       "666F78206A756D70",
       "A826FD8CE53B855FCCE21C8112256FE668D5C05DD9B6B900"},
      {"0123456789ABCDEF23456789ABCDEF010123456789ABCDEF",
       "54686520717566636B2062726F776E20666F78206A756D70",
       "C44862F70CF2FBDC9077D0909FA91B884CABD61FC58E0CBB"},
      {"010101010101010101010101010101010101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
      {"010101010101010101010101010101010101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
  };
  for (const Case& c : threeKey) {
    SCOPED_TRACE(c.cipher);
    const auto key = arrayFromHex<24>(c.key);
    EXPECT_EQ(tripleDesEcb(key, true, fromHex(c.plain)), fromHex(c.cipher));
    EXPECT_EQ(tripleDesEcb(key, false, fromHex(c.cipher)), fromHex(c.plain));
  }

  // The block operations over the schedules: three keys, two keys (K3 = K1), and single DES.
  TripleDesContext three;
  TripleDesSetKey3(three, arrayFromHex<24>(threeKey[0].key));
  DesBlock out{};
  ASSERT_TRUE(TripleDesEncryptBlock(three, arrayFromHex<8>("5468652071756663"), out));
  EXPECT_EQ(out, arrayFromHex<8>("A826FD8CE53B855F"));
  TripleDesContext two;
  TripleDesSetKey2(two, arrayFromHex<16>("0123456789ABCDEF23456789ABCDEF01"));
  ASSERT_TRUE(TripleDesEncryptBlock(two, arrayFromHex<8>("5468652071756663"), out));
  EXPECT_EQ(out, arrayFromHex<8>("C44862F70CF2FBDC"));
  ASSERT_TRUE(TripleDesDecryptBlock(two, out, out));
  EXPECT_EQ(out, arrayFromHex<8>("5468652071756663"));

  const Case single[] = {
      {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
      {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
  };
  for (const Case& c : single) {
    DesContext encipher;
    DesSetKey(encipher, arrayFromHex<8>(c.key));
    ASSERT_TRUE(DesEncryptBlock(encipher, arrayFromHex<8>(c.plain), out));
    EXPECT_EQ(out, arrayFromHex<8>(c.cipher));
    DesContext decipher;
    DesSetKeyDecrypt(decipher, arrayFromHex<8>(c.key));
    ASSERT_TRUE(DesDecryptBlock(decipher, out, out));
    EXPECT_EQ(out, arrayFromHex<8>(c.plain));
  }
  // Partial blocks are not enciphered.
  EXPECT_TRUE(tripleDesEcb(kPasswordKey, true, bytesOf("seven!!")).empty());
}

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    std::string text;
    EXPECT_EQ(Base64Encode(bytesOf(plain), text),
              static_cast<int>(4 * ((std::string_view(plain).size() + 2) / 3) + 1));
    EXPECT_EQ(text, encoded);
    Bytes decoded;
    EXPECT_EQ(Base64Decode(encoded, decoded, 100),
              static_cast<int>(std::string_view(plain).size()));
    EXPECT_EQ(decoded, bytesOf(plain));
    // The ordered variant with the standard order is plain base64.
    EXPECT_EQ(Base64EncodeOrdered(bytesOf(plain), text),
              static_cast<int>(std::string_view(encoded).size()));
    EXPECT_EQ(text, encoded);
    EXPECT_EQ(Base64DecodeOrdered(encoded, decoded),
              static_cast<int>(std::string_view(plain).size()));
    EXPECT_EQ(decoded, bytesOf(plain));
  }
  std::string text;
  EXPECT_EQ(Base64Encode(bytesOf("abc"), text), 5);
  EXPECT_EQ(Base64Encode(bytesOf("ab"), text), 5);
  EXPECT_EQ(text, "YWI=");
}

TEST(Base64, DecodingSkipsForeignCharactersAndKeepsToItsBounds) {
  Bytes out;
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy", out, 100), 6);
  EXPECT_EQ(out, bytesOf("foobar"));
  EXPECT_EQ(Base64Decode("Zm9vYmFy", out, 4), 4);
  EXPECT_EQ(out, bytesOf("foob"));
  // Hostile texts: junk, lone characters, padding in odd places, bytes above 0x7F.
  for (std::string_view junk : {"=", "====Zg", "Z", "@@@@", "\xff\xfe\x80Zm9v", "Zm=9v", "!"}) {
    Bytes decoded;
    const int length = Base64Decode(junk, decoded, junk.size());
    EXPECT_EQ(length, static_cast<int>(decoded.size()));
    EXPECT_LE(decoded.size(), junk.size());
    Base64DecodeOrdered(junk, decoded);
    EXPECT_LE(decoded.size(), junk.size());
  }
  // Characters outside the alphabet count as 0 in the ordered decoder, and pads are subtracted.
  EXPECT_EQ(Base64DecodeOrdered("====", out), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(Base64DecodeOrdered("@@@@Zm9", out), 3);
  EXPECT_EQ(out, Bytes(3, 0));
}

TEST(Base64, ReversedByteOrderRoundTrips) {
  Base64SetByteOrder(1);
  EXPECT_EQ(Base64GetByteOrder(), 1);
  std::string text;
  Base64EncodeOrdered(bytesOf("oofrab"), text);
  EXPECT_EQ(text, "Zm9vYmFy");  // each group of three written as its reverse
  for (std::string_view plain : {"", "a", "ab", "abc", "abcd", "abcde", "abcdef"}) {
    Base64EncodeOrdered(bytesOf(plain), text);
    Bytes decoded;
    EXPECT_EQ(Base64DecodeOrdered(text, decoded), static_cast<int>(plain.size())) << plain;
    EXPECT_EQ(decoded, bytesOf(plain)) << plain;
  }
  Base64SetByteOrder(0);
}

TEST(PasswordCipher, LengthsRoundTripAndRefusedInput) {
  std::string text;
  EXPECT_EQ(TripleDesEncryptToBase64("", text), 1);
  EXPECT_EQ(text, "");
  EXPECT_EQ(TripleDesEncryptToBase64("123456789", text), 25);
  EXPECT_EQ(text.size(), 24u);  // 16 bytes
  EXPECT_EQ(TripleDesEncryptToBase64("12345678", text), 13);

  for (std::string_view password : {"x", "12345678", "123456789", "pässwörd with spaces"}) {
    ASSERT_GT(TripleDesEncryptToBase64(password, text), 1);
    Bytes plain;
    EXPECT_EQ(TripleDesDecryptFromBase64(text, plain),
              static_cast<int>((password.size() + 7) / 8 * 8));
    EXPECT_EQ(PlainTextOf(plain), password);
    // A line break inside the text is skipped.
    EXPECT_EQ(TripleDesDecryptFromBase64(text.substr(0, 4) + "\n" + text.substr(4), plain),
              static_cast<int>(plain.size()));
    EXPECT_EQ(PlainTextOf(plain), password);
  }

  // Whatever does not decode to whole blocks is refused, and nothing is written past `out`.
  for (std::string_view hostile : {"Zg==", "Zm9vYmFyYg", "QUJDREVGR0hJ", "====", "\x01\x02", ""}) {
    Bytes plain = bytesOf("previous");
    EXPECT_EQ(TripleDesDecryptFromBase64(hostile, plain), 0) << hostile;
    EXPECT_TRUE(plain.empty());
  }
}

TEST(UrlEscape, KeepsUnreservedAndEscapesEverythingElse) {
  std::string out;
  EXPECT_EQ(UrlEscape("a+b/9=", out), 12);
  EXPECT_EQ(out, "a%2Bb%2F9%3D");
  UrlEscape("AZaz09-._~ \xff", out);
  EXPECT_EQ(out, "AZaz09-._%7E%20%FF");
}

// The scrambler's buffer read back: deciphered with key B, its lengths and the token's places.
struct Unscrambled {
  Bytes buffer;
  int first = 0;
  int second = 0;
  Bytes token;
};

Unscrambled unscramble(const std::string& escaped) {
  std::string base64;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '%') {
      base64 += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      base64 += escaped[i];
    }
  }
  Bytes enciphered;
  Base64Decode(base64, enciphered, base64.size());
  Unscrambled result;
  result.buffer = tripleDesEcb(kTokenKey, false, enciphered);
  const int q = result.buffer.at(0);
  result.second = result.buffer.at(static_cast<std::size_t>(q + 1));
  result.first = result.buffer.at(static_cast<std::size_t>(q + 2));
  int position = result.first + 1;
  for (int i = 0; i < 10; ++i) {
    result.token.push_back(result.buffer.at(static_cast<std::size_t>(
        position + result.buffer.at(static_cast<std::size_t>(position - 1)) % 16)));
    position += 17;
  }
  return result;
}

TEST(ScrambleToken, LengthsAndTheHiddenToken) {
  const Bytes input = bytesOf("0123456789extra");
  struct Case {
    int a, b;    // the first two draws
    int first;   // L1
    int second;  // L2 after rounding the size up to whole blocks
    std::size_t size;
  };
  const Case cases[] = {
      // Smallest: L1 0, L2 0 -> 170, rounded up to 176. With L1 0 the lengths sit where the first
      // token bytes go, so only the size and the token can be read back.
      {253, 255, -1, -1, 176},
      {252, 254, 255, 255, 680},  // largest L1 and L2, already whole blocks
      {0, 254, 3, 3, 432},        // L2 255 + 4 wraps to 3
      {1000, 7, 241, 13, 424},    // 1000 % 254 + 3 = 241; L2 8 + 5 missing = 13
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    unsigned seeded = 0;
    int draws = 0;
    TokenEntropy entropy;
    entropy.secondsNow = [] { return 1700000000LL; };
    entropy.seed = [&](unsigned seed) { seeded = seed; };
    entropy.draw = [&] {
      ++draws;
      return draws == 1 ? c.a : draws == 2 ? c.b : draws * 7919;
    };
    std::string out;
    const int length = ScrambleToken(input, entropy, out);
    EXPECT_EQ(length, static_cast<int>(out.size()));
    EXPECT_EQ(seeded, 1700000000u);
    EXPECT_EQ(draws, 2 + 2 * static_cast<int>(c.size));
    const Unscrambled back = unscramble(out);
    EXPECT_EQ(back.buffer.size(), c.size);
    if (c.first >= 0) {
      EXPECT_EQ(back.first, c.first);
      EXPECT_EQ(back.second, c.second);
    }
    EXPECT_EQ(back.token, bytesOf("9876543210"));
    EXPECT_EQ(
        out.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%"),
        std::string::npos);
  }

  std::string out = "previous";
  EXPECT_EQ(ScrambleToken(bytesOf("012345678"), TokenEntropy::system(), out), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_GT(ScrambleToken(input, TokenEntropy::system(), out), 0);
}

}  // namespace
}  // namespace device_data
