/*
 * Runs the flasher's HEX parser and STM32 bootloader client on fuzz input, and builds seeds that
 * get deep into both. The parser gets the input through a temporary file, since it opens by path,
 * and the run aborts when its reported size and the bytes it yields differ. The client gets the
 * input as the device's replies through a ReplayPort on a fake clock, so time-outs cost no real
 * time.
 */
#include "sim/flasher/fuzz_drivers.h"

#include "flasher/gpio.h"
#include "flasher/image_parser.h"
#include "flasher/stm32.h"
#include "sim/flasher/fake_clock.h"
#include "sim/flasher/image_builders.h"
#include "sim/flasher/replay_port.h"

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace sim {

void fuzzHexText(const std::uint8_t* data, std::size_t size) {
  char path[] = "/tmp/odm-fuzz-hex-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  auto parser = flasher::hex_create();
  if (parser->open(path, false) == flasher::PARSER_OK) {
    if (parser->size() > flasher::largest_flash_size()) std::abort();
    std::uint8_t chunk[256];
    std::uint64_t total = 0;
    for (;;) {
      std::uint32_t length = sizeof chunk;
      parser->read(chunk, length);
      // read shrinks length to what it delivered; zero marks the end of the image.
      if (length == 0) break;
      total += length;
    }
    if (total != parser->size()) std::abort();
  }
  parser->close();
  ::unlink(path);
}

void fuzzBootloaderReplies(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  FlasherEnv fx;
  const std::uint32_t flags = data[0] & 0x1F;
  ReplayPort port({data + 1, size - 1}, fx.clock, flags);
  // Bit 7 of the first byte chooses whether the sync byte is sent; the low five bits are the port
  // flags.
  auto h = flasher::stm32_open(port, (data[0] & 0x80) != 0, fx.env);
  if (!h) return;
  std::uint8_t buffer[256] = {};
  std::uint32_t crc = 0;
  const std::uint32_t flash = h->chip->flash_start;
  flasher::stm32_read_memory(*h, flash, buffer, sizeof buffer);
  flasher::stm32_write_memory(*h, flash, buffer, 13);
  flasher::stm32_erase_memory(*h, 1, 300);
  flasher::stm32_erase_memory(*h, 0, flasher::STM32_MASS_ERASE);
  flasher::stm32_compute_crc(*h, flash, 1024, crc);
  flasher::stm32_device_crc(*h, flash, 16, crc);
  flasher::stm32_write_unprotect(*h);
  flasher::stm32_readout_unprotect(*h);
  flasher::gpio_exit_bootloader(h.get(), port, "rts", fx.env);
  flasher::stm32_go(*h, flash);
}

std::vector<std::uint8_t> hexSeed() {
  std::string file = hexFile(0x08000000, pattern(200));
  file.resize(file.size() - hexEndOfFile().size());
  // Drops the end-of-file record, then adds an extended address record for region 0x0801 and two
  // bytes at offset 0x10. The image then holds 200 bytes at 0x08000000 and 2 bytes at 0x08010010,
  // with a gap between them.
  file += hexRecord(4, 0, {0x08, 0x01}) + hexRecord(0, 0x10, {1, 2}) + hexEndOfFile();
  return {file.begin(), file.end()};
}

std::vector<std::uint8_t> repliesSeed() {
  // Flags byte (all link flags, send the sync byte); sync ACK; GET VERSION; GET with twelve codes;
  // GET ID 0x410.
  std::vector<std::uint8_t> replies = {0x9F, 0x79, 0x79, 0x22, 0x00, 0x00, 0x79, 0x79, 0x0C, 0x22,
                                       0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x43, 0x63, 0x73, 0x82,
                                       0x92, 0xA1, 0x79, 0x79, 0x01, 0x04, 0x10, 0x79};
  for (int i = 0; i < 40; ++i) replies.push_back(i % 3 == 0 ? 0x76 : 0x79);
  return replies;
}

}  // namespace sim
