// Image files: the raw parser passes a file's bytes through in both directions ("-" is standard
// input or output); the Intel HEX parser reads a whole file into one contiguous image at open and
// cannot write.
#pragma once

#include <cstdint>
#include <memory>

namespace flasher {

enum parser_err : int {
  PARSER_OK = 0,
  PARSER_SYSTEM_ERROR = 1,  // a system call failed
  PARSER_BAD_FILE = 2,      // no file status, or content that is not valid
  PARSER_NOT_READABLE = 3,  // read on a parser opened for writing
  PARSER_NOT_WRITABLE = 4,  // write on a parser opened for reading, and every Intel HEX write
};

class image_parser {
 public:
  virtual ~image_parser() = default;
  virtual const char* name() const = 0;
  virtual parser_err open(const char* path, bool write) = 0;
  virtual parser_err close() = 0;
  // Bytes in the image (raw, reading a named file: its size; standard input: 0; writing: bytes
  // written so far).
  virtual std::uint32_t size() const = 0;
  // Reads up to `length` bytes; `length` becomes the count read, 0 at the end.
  virtual parser_err read(std::uint8_t* buffer, std::uint32_t& length) = 0;
  virtual parser_err write(const std::uint8_t* buffer, std::uint32_t length) = 0;
  // Address of the image's first byte, for formats that carry addresses; 0 otherwise.
  virtual std::uint32_t base_address() const { return 0; }
};

// The descriptors that "-" stands for.
struct StdStreams {
  int in = 0;
  int out = 1;
};

std::unique_ptr<image_parser> raw_create(StdStreams streams = {});
// `cap`: the largest image accepted, in bytes (the largest flash of the chip table by default).
std::unique_ptr<image_parser> hex_create(std::uint32_t cap = 0);

}  // namespace flasher
