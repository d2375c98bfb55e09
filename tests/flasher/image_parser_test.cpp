// The raw and Intel HEX image parsers.
#include "flasher/image_parser.h"
#include "sim/flasher/image_builders.h"
#include "sim/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace flasher;
using Bytes = std::vector<std::uint8_t>;
using sim::hexRecord;

Bytes text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Reads in 7-byte chunks, so longer images take many reads and the last one is short. length holds
// the buffer size before each read and the bytes delivered after it. A length of 0 means the end,
// and any non-OK return throws so the test fails.
Bytes readAll(image_parser& parser) {
  Bytes all;
  std::uint8_t chunk[7];
  for (;;) {
    std::uint32_t length = sizeof chunk;
    if (parser.read(chunk, length) != PARSER_OK) throw std::runtime_error("read failed");
    if (length == 0) return all;
    all.insert(all.end(), chunk, chunk + length);
  }
}

// A 10-byte file comes back in one read of up to 16 bytes, followed by a zero-length read. A
// parser opened for reading refuses writes, and a missing file is PARSER_BAD_FILE.
TEST(RawParser, ReadsAFileAndGivesTheShortLastChunk) {
  sim::TempDir dir;
  const auto path = dir.write("image.bin", sim::pattern(10));
  auto parser = raw_create();
  EXPECT_STREQ(parser->name(), "Raw BINARY");
  ASSERT_EQ(parser->open(path.c_str(), false), PARSER_OK);
  EXPECT_EQ(parser->size(), 10u);
  std::uint8_t buffer[16];
  std::uint32_t length = 16;
  ASSERT_EQ(parser->read(buffer, length), PARSER_OK);
  EXPECT_EQ(length, 10u);
  EXPECT_EQ(Bytes(buffer, buffer + 10), sim::pattern(10));
  length = 16;
  ASSERT_EQ(parser->read(buffer, length), PARSER_OK);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(parser->write(buffer, 1), PARSER_NOT_WRITABLE);
  EXPECT_EQ(parser->close(), PARSER_OK);

  EXPECT_EQ(raw_create()->open((dir.path() / "missing").c_str(), false), PARSER_BAD_FILE);
}

TEST(RawParser, WritesFilesAndOnlyTheExactDashIsAStandardStream) {
  sim::TempDir dir;
  const std::string dashName = (dir.path() / "-x").string();
  // Relative names such as "-x" now resolve inside the temporary directory.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  {
    // raw_create takes the descriptors used for "-": out when writing and in when reading, with -1
    // for the unused one. Here a pipe captures what is written.
    auto parser = raw_create({.in = -1, .out = out[1]});
    ASSERT_EQ(parser->open("-", true), PARSER_OK);
    ASSERT_EQ(parser->write(text("abc").data(), 3), PARSER_OK);
    // For an output stream, size counts the bytes written so far.
    EXPECT_EQ(parser->size(), 3u);
    std::uint8_t b[1];
    std::uint32_t length = 1;
    EXPECT_EQ(parser->read(b, length), PARSER_NOT_READABLE);
    parser->close();
    // "-x" is a file name.
    ASSERT_EQ(parser->open("-x", true), PARSER_OK);
    ASSERT_EQ(parser->write(text("file").data(), 4), PARSER_OK);
    parser->close();
  }
  char piped[4] = {};
  EXPECT_EQ(::read(out[0], piped, 4), 3);
  EXPECT_EQ(std::string(piped, 3), "abc");
  ASSERT_EQ(::close(out[1]), 0);  // the parser left standard output open
  ::close(out[0]);
  auto reader = raw_create();
  ASSERT_EQ(reader->open(dashName.c_str(), false), PARSER_OK);
  EXPECT_EQ(readAll(*reader), text("file"));

  int in[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::write(in[1], "12345", 5), 5);
  ::close(in[1]);
  auto stdinReader = raw_create({.in = in[0], .out = -1});
  ASSERT_EQ(stdinReader->open("-", false), PARSER_OK);
  // A pipe's length is not known ahead, so size is 0, yet reading still returns all five bytes.
  EXPECT_EQ(stdinReader->size(), 0u);
  EXPECT_EQ(readAll(*stdinReader), text("12345"));
  ::close(in[0]);
  ASSERT_EQ(::chdir("/"), 0);
}

// file is the HEX text. base and image are checked only when result is PARSER_OK; image is the
// bytes read from base onward.
struct HexCase {
  const char* name;
  std::string file;
  parser_err result;
  std::uint32_t base;
  Bytes image;
};

Bytes ff(std::size_t n) {
  return Bytes(n, 0xFF);
}
Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// hexRecord takes record type, address and data; the Intel HEX types are 0 data, 1 end of file, 2
// extended segment, 4 extended linear and 5 start linear address. Holes read as 0xFF. Region
// 0x0800 gives base 0x08000000, and region 0x0801 then puts b at 0x08010000, after 0x10000 - 16
// fill bytes. A region-0 record with no data after it does not set the base. Segment 0x1000 times
// 16 gives base 0x10000. Overlaps, a region below the base, address records not of two bytes,
// images beyond the largest flash and malformed text all fail.
TEST(HexParser, Placement) {
  const Bytes a = sim::pattern(16, 1);
  const Bytes b = sim::pattern(16, 2);
  const std::string eof = sim::hexEndOfFile();
  const std::string linear0800 = hexRecord(4, 0, {0x08, 0x00});
  const HexCase cases[] = {
      {"one record", hexRecord(0, 0, {1, 2, 3, 4}) + eof, PARSER_OK, 0, {1, 2, 3, 4}},
      {"gap", hexRecord(0, 0, a) + hexRecord(0, 0x20, b) + eof, PARSER_OK, 0, join({a, ff(16), b})},
      {"out of order", hexRecord(0, 0x10, b) + hexRecord(0, 0, a) + eof, PARSER_OK, 0,
       join({a, b})},
      {"linear base",
       linear0800 + hexRecord(0, 0, a) + hexRecord(4, 0, {0x08, 0x01}) + hexRecord(0, 0, b) + eof,
       PARSER_OK, 0x08000000, join({a, ff(0x10000 - 16), b})},
      {"base from the first data's region",
       hexRecord(4, 0, {0, 0}) + linear0800 + hexRecord(0, 0x100, a) + eof, PARSER_OK, 0x08000000,
       join({ff(0x100), a})},
      {"segment base",
       hexRecord(2, 0, {0x10, 0x00}) + hexRecord(0, 4, {9}) + eof,
       PARSER_OK,
       0x10000,
       {0xFF, 0xFF, 0xFF, 0xFF, 9}},
      {"CRLF, lower case, start address record",
       ":0400000001020304f2\r\n:0400000500000000F7\r\n" + eof,
       PARSER_OK,
       0,
       {1, 2, 3, 4}},
      {"records after the end are not read",
       hexRecord(0, 0, {7}) + eof + "garbage",
       PARSER_OK,
       0,
       {7}},
      {"empty image", eof, PARSER_OK, 0, {}},
      {"overlap", hexRecord(0, 0, a) + hexRecord(0, 8, b) + eof, PARSER_BAD_FILE, 0, {}},
      {"linear region below the base",
       linear0800 + hexRecord(0, 0, a) + hexRecord(4, 0, {0x07, 0xFF}) + eof,
       PARSER_BAD_FILE,
       0,
       {}},
      {"address record of three bytes",
       hexRecord(4, 0, {0x08, 0x00, 0x00}) + eof,
       PARSER_BAD_FILE,
       0,
       {}},
      {"address record of one byte", hexRecord(2, 0, {0x08}) + eof, PARSER_BAD_FILE, 0, {}},
      {"larger than the largest flash",
       hexRecord(0, 0, {1}) + hexRecord(4, 0, {0x00, 0x20}) + hexRecord(0, 0, {2}) + eof,
       PARSER_BAD_FILE,
       0,
       {}},
      {"no end-of-file record", hexRecord(0, 0, a), PARSER_BAD_FILE, 0, {}},
      {"bad checksum", ":0100000001FF\n" + eof, PARSER_BAD_FILE, 0, {}},
      {"not a record", hexRecord(0, 0, a) + "x\n" + eof, PARSER_BAD_FILE, 0, {}},
      {"truncated record", ":0400000001\n", PARSER_BAD_FILE, 0, {}},
      {"digit with a sign", ":01000000+1FE\n" + eof, PARSER_BAD_FILE, 0, {}},
      {"digit with a blank", ": 1000000001FE\n" + eof, PARSER_BAD_FILE, 0, {}},
  };
  sim::TempDir dir;
  for (const HexCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.write("image.hex", text(c.file));
    auto parser = hex_create();
    ASSERT_EQ(parser->open(path.c_str(), false), c.result);
    // Failing files are checked only for the result of open.
    if (c.result != PARSER_OK) continue;
    EXPECT_EQ(parser->base_address(), c.base);
    EXPECT_EQ(parser->size(), c.image.size());
    EXPECT_EQ(readAll(*parser), c.image);
  }
}

// hexFile places 70000 bytes at 0x0800FF00, so reading from base 0x08000000 gives 0xFF00 fill
// bytes first. Unlike the raw parser, a missing file is PARSER_SYSTEM_ERROR, and opening for
// writing is refused.
TEST(HexParser, BuilderFileRoundTripsAndParserNeverWrites) {
  sim::TempDir dir;
  const Bytes image = sim::pattern(70000);
  const auto path = dir.write("a.hex", text(sim::hexFile(0x0800FF00, image)));
  auto parser = hex_create();
  EXPECT_STREQ(parser->name(), "Intel HEX");
  ASSERT_EQ(parser->open(path.c_str(), false), PARSER_OK);
  // The base is the address of the first extended-address record.
  EXPECT_EQ(parser->base_address(), 0x08000000u);
  EXPECT_EQ(readAll(*parser), join({ff(0xFF00), image}));
  EXPECT_EQ(parser->write(image.data(), 1), PARSER_NOT_WRITABLE);
  EXPECT_EQ(hex_create()->open(path.c_str(), true), PARSER_NOT_WRITABLE);
  EXPECT_EQ(hex_create()->open((dir.path() / "missing.hex").c_str(), false), PARSER_SYSTEM_ERROR);
  // A directory opens but cannot be read: a read error, not a bad file.
  EXPECT_EQ(hex_create()->open(dir.path().c_str(), false), PARSER_SYSTEM_ERROR);
}

}  // namespace
