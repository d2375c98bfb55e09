// The flasher's command line: short options into the flasher's option values and the port options,
// with their checks and the usage text. Messages go to a `MessageLog` (the system log and standard
// error).
#pragma once

#include "flasher/port.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace flasher {

enum flasher_action : int {
  ACTION_NONE = 0,
  ACTION_READ = 1,
  ACTION_WRITE = 2,
  ACTION_WRITE_UNPROTECT = 3,
  ACTION_READOUT_PROTECT = 4,
  ACTION_READOUT_UNPROTECT = 5,
  ACTION_ERASE_ONLY = 6,
  ACTION_CRC = 7,
};

struct flasher_options {
  int action = ACTION_NONE;
  std::string filename;  // of -r or -w
  std::uint32_t erase_pages = 0;
  std::uint32_t start_page = 0;
  bool no_erase = false;
  bool verify = false;
  bool execute = false;
  std::uint32_t execute_address = 0;
  bool force_raw = false;
  bool reset_at_exit = false;
  bool has_gpio_sequence = false;
  std::string gpio_sequence;
  std::uint32_t start_address = 0;
  std::uint32_t length = 0;
  std::uint32_t retry_count = 10;
  bool send_init = true;
  bool show_help = false;  // -h: the usage text was printed; nothing else is to be done
  port_options port;
};

class MessageLog {
 public:
  virtual ~MessageLog() = default;
  // One message, as one entry.
  virtual void log(std::string_view message) = 0;
};

// The system log (syslog) and standard error.
MessageLog& systemLog();

// 0 when the command line is usable, 1 when not. Options come before the device path.
int parse_options(int argc, char* const argv[], flasher_options& options, MessageLog& log);
void show_help(const char* program, MessageLog& log);
// The name of an action in messages ("memory read", ...); empty for other codes.
const char* action_name(int action);
void report_action_conflict(int current, int next, MessageLog& log);

// A number as the options take it: decimal, hexadecimal after 0x, octal after a leading 0; every
// character must belong to it and the value must fit 32 bits.
bool parse_number(std::string_view text, std::uint32_t& value);

}  // namespace flasher
