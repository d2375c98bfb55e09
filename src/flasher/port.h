// The link to the target: a port record per kind of link, tried in a fixed order for a device path,
// with the flags that tell the bootloader client how the link behaves. Also the baud table and the
// serial mode text ("8e1") conversions that the option parser shares.
#pragma once

#include "flasher/env.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace flasher {

struct port_options {
  std::string device;  // empty until given
  int baud_rate = 8;   // code in the baud table: 115200
  std::string serial_mode = "8e1";
  std::uint32_t bus_address = 0;
  std::uint32_t rx_frame_max = 256;
  std::uint32_t tx_frame_max = 258;
};

enum port_err : int {
  PORT_ERR_OK = 0,
  PORT_ERR_NO_DEVICE = 1,  // this record cannot handle the device: try the next one
  PORT_ERR_TIMEOUT = 2,    // a read got no byte in time
  PORT_ERR_FAILED = 3,
};

// Port flags read by the bootloader client.
constexpr std::uint32_t PORT_BYTE_READS = 1u << 0;    // counted replies: count byte, then the rest
constexpr std::uint32_t PORT_GVR_EXTRA = 1u << 1;     // GET VERSION also returns two option bytes
constexpr std::uint32_t PORT_SEND_INIT = 1u << 2;     // a connection opens with the 0x7F byte
constexpr std::uint32_t PORT_ACK_TIMEOUTS = 1u << 3;  // ACK waits honour their time-outs
constexpr std::uint32_t PORT_STRETCH_NOTICE = 1u << 4;  // I2C clock-stretching notice on failures

// Modem and break lines of `port_record::gpio`.
constexpr int kGpioRts = 1;
constexpr int kGpioDtr = 2;
constexpr int kGpioBreak = 3;

// One (bootloader version, GET reply count) pair; a list ends with a count of 0.
struct get_reply_length {
  std::uint8_t version;
  std::uint8_t count;
};

class port_record {
 public:
  port_record(const char* name, std::uint32_t flags) : name(name), flags(flags) {}
  virtual ~port_record() = default;
  port_record(const port_record&) = delete;
  port_record& operator=(const port_record&) = delete;

  virtual port_err open(const port_options& options) = 0;
  virtual port_err close() = 0;
  // Exactly `count` bytes, or a failure; bytes already received stay in the buffer.
  virtual port_err read(std::uint8_t* buffer, std::size_t count) = 0;
  virtual port_err write(const std::uint8_t* buffer, std::size_t count) = 0;
  virtual port_err gpio(int line, int level) = 0;
  virtual std::string config_string() const = 0;

  const char* const name;
  const std::uint32_t flags;
  const get_reply_length* get_reply_lengths = nullptr;
};

// Creates a closed record of one kind of link.
using port_factory = std::unique_ptr<port_record> (*)(const Env& env);

// The POSIX serial port and the I2C record (which declines every device here), in probing order.
std::span<const port_factory> default_port_records();

// Tries the records in order; the first whose open succeeds is returned open in `out`.
port_err port_open(const port_options& options, std::unique_ptr<port_record>& out,
                   const Env& env = systemEnv(),
                   std::span<const port_factory> records = default_port_records());

// Baud table: codes 0 to 18; 19 is the invalid code.
constexpr int kBaudCodeCount = 19;
constexpr int kBaudInvalid = 19;
int baud_to_code(std::uint32_t rate);
std::uint32_t code_to_baud(int code);

// Mode text conversions: data bits, parity and stop bits from the first three characters. A null
// text is "absent".
int data_bits_code(const char* mode);  // 0..3 for '5'..'8', 4 invalid
int code_to_data_bits(int code);       // 5..8, else 0
int parity_code(const char* mode);     // 0 none, 1 even, 2 odd, 3 invalid
char code_to_parity_char(int code);    // 'N', 'E', 'O', else ' '
int stop_bits_code(const char* mode);  // 0 one, 1 two, 2 invalid
int code_to_stop_bits(int code);       // 1, 2, else 0

// The POSIX serial port (termios): raw mode, 0.5 s read silence time-out, RTS/DTR/BREAK.
std::unique_ptr<port_record> serial_posix_create(const Env& env);
// The I2C record: its open always declines on this system.
std::unique_ptr<port_record> i2c_create(const Env& env);

}  // namespace flasher
