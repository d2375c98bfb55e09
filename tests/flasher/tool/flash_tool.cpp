/*
 * Parses the command line, loads any image to write, opens the port, enters the bootloader through
 * the GPIO sequence, runs one action, then starts execution or resets the device, and returns 0 or
 * 1. run checks the options, the GPIO sequence and the image before openPort is called, so a
 * refused command sends nothing. runOpen builds a Session that binds the options, tool
 * environment, port and bootloader handle for the action methods. Session maps ranges onto flash
 * pages through the chip description and splits reads, writes and verifies into frames bounded by
 * the port's frame limits. Progress and errors go to the error stream through say, while device
 * information and CRC go to the out sink.
 */
#include "flash_tool.h"

#include "flasher/chip_table.h"
#include "flasher/gpio.h"
#include "flasher/image_parser.h"
#include "flasher/stm32.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace flash_tool {

using namespace flasher;

namespace {

// Sends text straight to the C standard output stream; systemToolEnv keeps one static instance as
// the out sink.
class StdoutSink final : public TextSink {
 public:
  void write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stdout); }
  void flush() override { std::fflush(stdout); }
};

// The format attribute lets the compiler check the arguments against the format string: argument 1
// is the sink, so the format is 2 and the variable arguments start at 3.
void print(TextSink& sink, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(TextSink& sink, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  // vsnprintf returns the length the full text would have had, so a 600-character message writes
  // only the 511 bytes that fit, and the min below keeps the write inside the buffer; a negative
  // or zero result writes nothing.
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n > 0)
    sink.write({buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1)});
}

// The whole image held in memory; base has a meaning only when hasBase is set.
struct Image {
  std::vector<std::uint8_t> bytes;
  bool hasBase = false;  // a HEX image carries its own address
  std::uint32_t base = 0;
};

// Compares the last four characters case-insensitively: "image.HEX" and "a.ihx" count as HEX,
// "x.hex.bin" does not, and a name shorter than four characters never does.
bool isHexName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".hex" || tail == ".ihx";
}

// The whole image for -w, read before anything is sent: a failed HEX parse never falls back to
// raw, and standard input is bounded by the largest flash.
bool loadImage(const flasher_options& o, const ToolEnv& t, Image& image) {
  const Env& env = t.env;
  // -f (force_raw) skips the name check, so a .hex file is then written byte for byte as raw data.
  const bool hex = !o.force_raw && isHexName(o.filename);
  // The raw parser is handed the tool's standard input and output descriptors, which is what "-"
  // reads for -w.
  auto parser = hex ? hex_create() : raw_create({t.stdinFd, t.stdoutFd});
  const parser_err opened = parser->open(o.filename.c_str(), false);
  if (opened != PARSER_OK) {
    // Only the HEX parser's bad-file result gets the format message; any other open failure
    // reports that the file cannot be opened.
    if (hex && opened == PARSER_BAD_FILE) {
      say(env, "Error: \"%s\" is not a valid Intel HEX file\n", o.filename.c_str());
    } else {
      say(env, "Error: cannot open \"%s\"\n", o.filename.c_str());
    }
    return false;
  }
  // The size is checked after each chunk, not at the end, so an endless standard input stops at
  // most one 4096-byte chunk past the cap.
  const std::size_t cap = largest_flash_size();
  std::uint8_t chunk[4096];
  for (;;) {
    std::uint32_t length = sizeof chunk;
    if (parser->read(chunk, length) != PARSER_OK) {
      say(env, "Error: failed to read \"%s\"\n", o.filename.c_str());
      return false;
    }
    // A read that returns zero bytes marks the end of the input.
    if (length == 0) break;
    image.bytes.insert(image.bytes.end(), chunk, chunk + length);
    if (image.bytes.size() > cap) {
      say(env, "Error: \"%s\" is larger than any flash (%zu bytes)\n", o.filename.c_str(), cap);
      return false;
    }
  }
  // hasBase is set only for HEX images; write uses base only then, and otherwise places raw data
  // at -S, -s or the flash start.
  image.hasBase = hex;
  image.base = parser->base_address();
  parser->close();
  return true;
}

// The page count is the page index of the flash end address.
std::uint32_t pageCount(const stm32_chip& chip) {
  return flash_address_to_page(chip, chip.flash_end);
}

// The page that holds `address` (inside the flash).
std::uint32_t pageContaining(const stm32_chip& chip, std::uint32_t address) {
  const std::uint32_t page = flash_address_to_page(chip, address);
  // If address is exactly the start of the returned page, that page is used; otherwise the page
  // before it. eraseRange pairs this with flash_address_to_page on the exclusive end address.
  return flash_page_start(chip, page) == address ? page : page - 1;
}

// 64-bit arithmetic keeps address + length from wrapping: 0xFFFFFF00 + 0x200 would wrap to 0x100
// in 32 bits. A zero length only checks that the address lies between flash_start and flash_end
// inclusive.
bool inFlash(const stm32_chip& chip, std::uint64_t address, std::uint64_t length) {
  return address >= chip.flash_start && address + length <= chip.flash_end;
}

// Holds references only, so it must not outlive the options, environment, port and handle that
// runOpen builds it from.
struct Session {
  const flasher_options& o;
  const ToolEnv& t;
  port_record& port;
  stm32_handle& h;

  const Env& env() const { return t.env; }
  const stm32_chip& chip() const { return *h.chip; }

  // Where -S or -s points, or the flash start.
  bool start(std::uint32_t& address) const {
    // A start address of zero counts as not given, so -S cannot name address 0.
    if (o.start_address != 0) {
      address = o.start_address;
      return true;
    }
    // With the default page 0 this is the flash start; any page whose start is at or past
    // flash_end is rejected.
    const std::uint64_t page = flash_page_start(chip(), o.start_page);
    if (page >= chip().flash_end) {
      say(env(), "Error: page %u is beyond the flash (%u pages)\n", o.start_page,
          pageCount(chip()));
      return false;
    }
    address = static_cast<std::uint32_t>(page);
    return true;
  }

  // The range of -r, -o and -C: -S address[:length], -s page, or the whole flash.
  bool range(std::uint32_t& address, std::uint32_t& length) const {
    if (!start(address)) return false;
    if (o.length != 0) {
      length = o.length;
      return true;
    }
    // Without a length the range runs to the flash end, so the start must lie inside the flash and
    // not at its end, where the length would be zero.
    if (!inFlash(chip(), address, 0) || address == chip().flash_end) {
      say(env(), "Error: address 0x%08x is outside the flash; give a length with -S\n", address);
      return false;
    }
    // Example: flash ending at 0x08020000 and page 2 starting at 0x08000800 give a length of
    // 0x1F800.
    length = chip().flash_end - address;
    return true;
  }

  // A count of zero does nothing. A run of every page from page 0 becomes the mass-erase request,
  // which is what -o at the flash start turns into.
  bool erase(std::uint32_t first, std::uint32_t count) const {
    if (count == 0) return true;
    if (first == 0 && count == pageCount(chip())) count = STM32_MASS_ERASE;
    if (count == STM32_MASS_ERASE) {
      say(env(), "Erasing the whole flash\n");
    } else {
      // Example: first 2 and count 4 print pages 2 to 5.
      say(env(), "Erasing pages %u to %u\n", first, first + count - 1);
    }
    return stm32_erase_memory(h, first, count) == STM32_ERR_OK;
  }

  // Pages that hold [address, address + length) of the flash.
  bool eraseRange(std::uint32_t address, std::uint32_t length) const {
    if (length == 0) return true;
    const std::uint32_t first = pageContaining(chip(), address);
    // The last page comes from the exclusive end address: 3001 bytes from the flash start span
    // pages 0 to 2 when pages are 1 KiB, as the process test expects.
    return erase(first, flash_address_to_page(chip(), address + length) - first);
  }

  // The \r returns to the start of the line, so each call overwrites the same status line; the
  // flush shows it at once. A zero total shows 100%.
  void progress(const char* what, std::uint32_t address, std::uint32_t done,
                std::uint32_t total) const {
    say(env(), "\r%s address 0x%08x (%.2f%%) ", what, address,
        total != 0 ? 100.0 * done / total : 100.0);
    env().err->flush();
  }

  bool read() const {
    std::uint32_t address = 0;
    std::uint32_t length = 0;
    if (!range(address, length)) return false;
    // The raw writer gets the tool's descriptors, so "-" writes the memory to standard output, as
    // ReadToStandardOutput checks.
    auto file = raw_create({t.stdinFd, t.stdoutFd});
    if (file->open(o.filename.c_str(), true) != PARSER_OK) {
      say(env(), "Error: cannot create \"%s\"\n", o.filename.c_str());
      return false;
    }
    // Each read request is capped by both the protocol's largest frame and the port's receive
    // frame limit.
    const std::uint32_t frame = std::min<std::uint32_t>(STM32_MAX_FRAME, o.port.rx_frame_max);
    std::uint8_t buffer[STM32_MAX_FRAME];
    // Example: 0x8000 bytes with 256-byte frames take 128 reads; when the length is not a multiple
    // of the frame, the last piece is shorter.
    for (std::uint32_t done = 0; done < length;) {
      const std::uint32_t n = std::min(frame, length - done);
      if (stm32_read_memory(h, address + done, buffer, n) != STM32_ERR_OK) {
        say(env(), "Failed to read memory at address 0x%08x\n", address + done);
        return false;
      }
      if (file->write(buffer, n) != PARSER_OK) {
        say(env(), "Error: failed to write \"%s\"\n", o.filename.c_str());
        return false;
      }
      done += n;
      progress("Read", address + done, done, length);
    }
    say(env(), "Done.\n");
    return true;
  }

  // Reads the frame back in receive-sized pieces and compares it; a failed read counts as a
  // mismatch, so write reports it as a verify failure.
  bool verifyFrame(std::uint32_t address, const std::uint8_t* data, std::uint32_t n) const {
    const std::uint32_t frame = std::min<std::uint32_t>(STM32_MAX_FRAME, o.port.rx_frame_max);
    std::uint8_t back[STM32_MAX_FRAME];
    for (std::uint32_t done = 0; done < n;) {
      const std::uint32_t piece = std::min(frame, n - done);
      if (stm32_read_memory(h, address + done, back, piece) != STM32_ERR_OK ||
          std::memcmp(back, data + done, piece) != 0) {
        return false;
      }
      done += piece;
    }
    return true;
  }

  bool write(const Image& image) const {
    std::uint32_t address = 0;
    // A HEX image's own base wins; -S is accepted only when it is zero or names that same address.
    if (image.hasBase) {
      address = image.base;
      if (o.start_address != 0 && o.start_address != image.base) {
        say(env(), "Error: the HEX image starts at 0x%08x, not at 0x%08x given with -S\n",
            image.base, o.start_address);
        return false;
      }
    } else if (!start(address)) {
      return false;
    }
    std::uint32_t size = static_cast<std::uint32_t>(image.bytes.size());
    // A -S length only truncates the image; it never pads it.
    if (o.length != 0) size = std::min(size, o.length);
    // Checked before erasing, so an image that does not fit leaves the flash untouched.
    if (!inFlash(chip(), address, size)) {
      say(env(),
          "Error: the image (%u bytes at 0x%08x) does not fit the flash (0x%08x to 0x%08x)\n", size,
          address, chip().flash_start, chip().flash_end);
      return false;
    }
    if (!o.no_erase) {
      // -e with a page count erases those pages from -s whatever the image covers; otherwise only
      // the pages under the image are erased.
      const bool ok =
          o.erase_pages != 0 ? erase(o.start_page, o.erase_pages) : eraseRange(address, size);
      if (!ok) {
        say(env(), "Failed to erase memory\n");
        return false;
      }
    }
    // Whole words per frame, within the transmit frame limit (count and checksum bytes).
    const std::uint32_t frame =
        std::min<std::uint32_t>(STM32_MAX_FRAME, (o.port.tx_frame_max - 2) & ~3u);
    const std::uint8_t* data = image.bytes.data();
    for (std::uint32_t done = 0; done < size;) {
      const std::uint32_t n = std::min(frame, size - done);
      // Each frame gets one attempt plus up to retry_count retries: with -n 2 a frame refused
      // twice succeeds on its third attempt, and with -n 1 it fails.
      for (std::uint32_t failures = 0;; ++failures) {
        const bool written = stm32_write_memory(h, address + done, data + done, n) == STM32_ERR_OK;
        // Verification runs only after a write succeeds, and a mismatch is retried just like a
        // refused write.
        const bool good = written && (!o.verify || verifyFrame(address + done, data + done, n));
        if (good) break;
        if (failures >= o.retry_count) {
          // The message names the step that failed on the last attempt.
          say(env(),
              written ? "Failed to verify memory at address 0x%08x\n"
                      : "Failed to write memory at address 0x%08x\n",
              address + done);
          return false;
        }
      }
      done += n;
      progress(o.verify ? "Wrote and verified" : "Wrote", address + done, done, size);
    }
    say(env(), "Done.\n");
    return true;
  }

  // -e with a page count erases those pages; otherwise the range comes from -S or -s.
  bool eraseOnly() const {
    if (o.erase_pages != 0) return erase(o.start_page, o.erase_pages);
    std::uint32_t address = 0;
    if (!start(address)) return false;
    // With a zero length only the start is checked.
    if (!inFlash(chip(), address, o.length) || address == chip().flash_end) {
      say(env(), "Error: the range to erase is outside the flash\n");
      return false;
    }
    if (o.length != 0) return eraseRange(address, o.length);
    // No length and a start at the flash start mean the whole flash, sent as one mass erase.
    if (address == chip().flash_start) return erase(0, STM32_MASS_ERASE);
    return eraseRange(address, chip().flash_end - address);
  }

  bool crc() const {
    std::uint32_t address = 0;
    std::uint32_t length = 0;
    std::uint32_t value = 0;
    // A failed CRC command adds no message of its own here.
    if (!range(address, length) || stm32_compute_crc(h, address, length, value) != STM32_ERR_OK) {
      return false;
    }
    // The printed end is exclusive: 1024 bytes from 0x08000000 print 0x08000400.
    print(*t.out, "CRC of 0x%08x to 0x%08x: 0x%08x\n", address, address + length, value);
    return true;
  }

  // The process test compares this exact text, so any change to the layout breaks it.
  void information() const {
    TextSink& out = *t.out;
    const stm32_chip& c = chip();
    print(out, "Interface %s: %s\n", port.name, port.config_string().c_str());
    print(out, "Version      : 0x%02x\n", h.version);
    print(out, "Option 1     : 0x%02x\n", h.option1);
    print(out, "Option 2     : 0x%02x\n", h.option2);
    print(out, "Device ID    : 0x%04x (%s)\n", h.product_id, c.name);
    print(out, "- RAM        : 0x%08x to 0x%08x\n", c.ram_start, c.ram_end);
    print(out, "- Flash      : 0x%08x to 0x%08x (%u pages)\n", c.flash_start, c.flash_end,
          pageCount(c));
    print(out, "- Options    : 0x%08x to 0x%08x\n", c.option_start, c.option_end);
    print(out, "- System     : 0x%08x to 0x%08x\n", c.sysmem_start, c.sysmem_end);
  }

  // An action with no case here, including no action given, prints the device information.
  bool action(const Image& image) const {
    switch (o.action) {
      case ACTION_READ:
        return read();
      case ACTION_WRITE:
        return write(image);
      case ACTION_WRITE_UNPROTECT:
        return stm32_write_unprotect(h) == STM32_ERR_OK;
      case ACTION_READOUT_PROTECT:
        return stm32_readout_protect(h) == STM32_ERR_OK;
      case ACTION_READOUT_UNPROTECT:
        return stm32_readout_unprotect(h) == STM32_ERR_OK;
      case ACTION_ERASE_ONLY:
        return eraseOnly();
      case ACTION_CRC:
        return crc();
      default:
        information();
        return true;
    }
  }
};

// After these the bootloader resets the device: nothing more is sent.
bool resetsTheDevice(int action) {
  return action == ACTION_WRITE_UNPROTECT || action == ACTION_READOUT_PROTECT ||
         action == ACTION_READOUT_UNPROTECT;
}

// The order is fixed: GPIO entry, then bootloader open, then the action, then at most one of
// starting execution or the GPIO exit. After a protection change neither is tried, because the
// device resets itself. The port stays open for run to close.
int runOpen(const flasher_options& o, const ToolEnv& t, port_record& port, const Image& image) {
  const Env& env = t.env;
  const char* gpio = o.has_gpio_sequence ? o.gpio_sequence.c_str() : nullptr;
  if (gpio_enter_bootloader(port, gpio, env) != 1) {
    say(env, "Failed to enter the bootloader with the GPIO sequence\n");
    return 1;
  }
  std::unique_ptr<stm32_handle> h = stm32_open(port, o.send_init, env);
  if (!h) {
    say(env, "Failed to open the bootloader connection\n");
    return 1;
  }
  const Session session{o, t, port, *h};
  if (!session.action(image)) return 1;
  if (resetsTheDevice(o.action)) {
    // Here -g and -R are only acknowledged, never carried out.
    if (o.execute || o.reset_at_exit) say(env, "The device resets after a protection change\n");
    return 0;
  }
  if (o.execute) {
    // -g 0 means the flash start because zero counts as unset; StartExecutionAndProtection expects
    // 0x08000000.
    const std::uint32_t address = o.execute_address != 0 ? o.execute_address : h->chip->flash_start;
    say(env, "Starting execution at address 0x%08x\n", address);
    if (stm32_go(*h, address) != STM32_ERR_OK) {
      say(env, "Failed to start execution\n");
      return 1;
    }
    return 0;
  }
  // Reached only without -g, so the reset at exit never follows a GO, as
  // ResetAtExitThroughTheRamStub checks.
  if (o.reset_at_exit && gpio_exit_bootloader(h.get(), port, gpio, env) != 1) {
    say(env, "Failed to reset the device\n");
    return 1;
  }
  return 0;
}

}  // namespace

ToolEnv systemToolEnv() {
  static StdoutSink out;
  // The port opener uses the system environment; a null result makes run return 1.
  ToolEnv t{[](const port_options& options) {
              std::unique_ptr<port_record> port;
              port_open(options, port, systemEnv());  // stays null when no record took the device
              return port;
            },
            systemEnv(), &out, &systemLog()};
  return t;
}

int run(int argc, char* const argv[], const ToolEnv& t) {
  flasher_options o;
  // Option errors go to the log and return 1 before any port is touched.
  if (parse_options(argc, argv, o, *t.log) != 0) return 1;
  if (o.show_help) return 0;
  // Everything that can be checked before the first byte is sent is checked first.
  if (o.has_gpio_sequence && gpio_check_sequence(o.gpio_sequence.c_str(), t.env) != 1) return 1;
  Image image;
  // The image is loaded before the port opens, so a missing or oversized file sends nothing.
  if (o.action == ACTION_WRITE && !loadImage(o, t, image)) return 1;

  std::unique_ptr<port_record> port = t.openPort(o.port);
  if (!port) return 1;
  const int status = runOpen(o, t, *port, image);
  // The port is closed whether runOpen succeeded or failed, and out is flushed afterwards to push
  // out any buffered device information or CRC text.
  port->close();
  t.out->flush();
  return status;
}

}  // namespace flash_tool
