/*
 * Opens a link by trying port factories in order until one accepts the device, and converts
 * between baud rates, serial mode text and the small integer codes that the options and the serial
 * port use. port_open builds a fresh record for each factory, keeps the first whose open returns
 * OK and drops the others. A record that answers PORT_ERR_NO_DEVICE is passed over quietly, and
 * any other failure is reported before the next one is tried. The conversions are plain lookups
 * that map anything out of range to their invalid code or to 0.
 */
#include "flasher/port.h"

#include <array>

namespace flasher {
namespace {

// The index is the baud code, so code 8 is 115200, the default in port_options. There are
// kBaudCodeCount entries, which leaves code 19 outside the table as the invalid code.
constexpr std::array<std::uint32_t, kBaudCodeCount> kBaudRates = {
    1200,   1800,   2400,   4800,   9600,   19200,  38400,   57600,   115200, 128000,
    230400, 256000, 460800, 500000, 576000, 921600, 1000000, 1500000, 2000000};

// Every operation but open of a record that only declines.
class I2cPort final : public port_record {
 public:
  I2cPort() : port_record("i2c", 0) {}
  port_err open(const port_options&) override { return PORT_ERR_NO_DEVICE; }
  port_err close() override { return PORT_ERR_FAILED; }
  port_err read(std::uint8_t*, std::size_t) override { return PORT_ERR_FAILED; }
  port_err write(const std::uint8_t*, std::size_t) override { return PORT_ERR_FAILED; }
  port_err gpio(int, int) override { return PORT_ERR_FAILED; }
  std::string config_string() const override { return "INVALID"; }
};

// Serial is probed first. A serial open that fails reports an error, and then the I2C record
// declines, so port_open ends with "Cannot handle device".
constexpr std::array<port_factory, 2> kRecords = {serial_posix_create, i2c_create};

}  // namespace

std::unique_ptr<port_record> i2c_create(const Env&) {
  return std::make_unique<I2cPort>();
}

std::span<const port_factory> default_port_records() {
  return kRecords;
}

port_err port_open(const port_options& options, std::unique_ptr<port_record>& out, const Env& env,
                   std::span<const port_factory> records) {
  for (port_factory create : records) {
    std::unique_ptr<port_record> record = create(env);
    const port_err result = record->open(options);
    if (result == PORT_ERR_OK) {
      out = std::move(record);
      return PORT_ERR_OK;
    }
    if (result != PORT_ERR_NO_DEVICE) say(env, "Error probing interface \"%s\"\n", record->name);
  }
  say(env, "Cannot handle device \"%s\"\n", options.device.c_str());
  return PORT_ERR_FAILED;
}

int baud_to_code(std::uint32_t rate) {
  for (int code = 0; code < kBaudCodeCount; ++code) {
    if (kBaudRates[static_cast<std::size_t>(code)] == rate) return code;
  }
  return kBaudInvalid;
}

std::uint32_t code_to_baud(int code) {
  return code >= 0 && code < kBaudCodeCount ? kBaudRates[static_cast<std::size_t>(code)] : 0;
}

// Only the first character is read: "8e1" gives 3. A null text gives 4, and so does an empty one,
// because its first character is the terminator.
int data_bits_code(const char* mode) {
  if (mode == nullptr) return 4;
  switch (mode[0]) {
    case '5':
      return 0;
    case '6':
      return 1;
    case '7':
      return 2;
    case '8':
      return 3;
    default:
      return 4;
  }
}

int code_to_data_bits(int code) {
  return code >= 0 && code <= 3 ? code + 5 : 0;
}

int parity_code(const char* mode) {
  // The empty check keeps mode[1] from being read past the terminator. "8e1" gives 1 and "8N1"
  // gives 0.
  if (mode == nullptr || mode[0] == '\0') return 3;
  switch (mode[1]) {
    case 'n':
    case 'N':
      return 0;
    case 'e':
    case 'E':
      return 1;
    case 'o':
    case 'O':
      return 2;
    default:
      return 3;
  }
}

char code_to_parity_char(int code) {
  switch (code) {
    case 0:
      return 'N';
    case 1:
      return 'E';
    case 2:
      return 'O';
    default:
      return ' ';
  }
}

int stop_bits_code(const char* mode) {
  // mode[2] is read only after both earlier characters are known to be non-terminators. "8e1"
  // gives 0, "8n2" gives 1, and a text such as "8e" gives 2.
  if (mode == nullptr || mode[0] == '\0' || mode[1] == '\0') return 2;
  switch (mode[2]) {
    case '1':
      return 0;
    case '2':
      return 1;
    default:
      return 2;
  }
}

int code_to_stop_bits(int code) {
  switch (code) {
    case 0:
      return 1;
    case 1:
      return 2;
    default:
      return 0;
  }
}

}  // namespace flasher
