/*
 * Turns argv into flasher_options with getopt, one option at a time through Parser, which checks
 * each value and writes it into the shared options record; conflicting actions and address modes
 * are refused as soon as the second one appears. After the options, the single remaining argument
 * becomes the device, and the write-only use of -v is checked last. Every message passes through a
 * MessageLog, which the system implementation sends to syslog and to standard error.
 */
#include "flasher/options.h"

#include <getopt.h>
#include <syslog.h>
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace flasher {
namespace {

// Each message is one entry of the system log and ends its own line on standard error.
class SystemLog final : public MessageLog {
 public:
  // syslog receives the message as given; standard error gets a newline added when missing, so an
  // empty message prints an empty line.
  void log(std::string_view message) override {
    std::string text(message);
    ::syslog(LOG_NOTICE, "%s", text.c_str());
    if (text.empty() || text.back() != '\n') text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
};

void logf(MessageLog& log, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logf(MessageLog& log, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // The first pass measures the output with a null buffer; the second formats from a copy of the
  // arguments, because the first pass consumed `args`. A negative length logs an empty message.
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  log.log(text);
}

// The leading '+' stops at the first non-option argument, so options must precede the device, and
// the ':' makes a missing argument come back as ':' instead of '?'.
constexpr const char* kOptionString = "+:a:b:m:r:w:e:vn:g:jkfcChuos:S:F:i:R";
constexpr std::uint32_t kMaxEraseCount = 255;
constexpr std::uint32_t kMinRxFrame = 20;
constexpr std::uint32_t kMinTxFrame = 6;
// A frame length of 0 in -F stands for these largest values.
constexpr std::uint32_t kMaxRxFrame = 256;
constexpr std::uint32_t kMaxTxFrame = 258;

constexpr const char* kStartPageConflict =
    "ERROR: Invalid options, can't specify start page / num pages and start address/length\n";

// Holds the options record being filled and the log for the duration of one parse_options call.
struct Parser {
  flasher_options& o;
  MessageLog& log;
  const char* program;

  // A number of option `option`, or a message.
  bool number(std::string_view text, char option, std::uint32_t& value) {
    if (parse_number(text, value)) return true;
    // The string_view need not be terminated, hence the %.*s in the message.
    logf(log, "ERROR: Invalid number \"%.*s\" for option -%c\n", static_cast<int>(text.size()),
         text.data(), option);
    return false;
  }

  bool setAction(int action, const char* file) {
    // Only one action per command line: a second -r, -w, -j, -k, -u, -o or -C is refused with both
    // action names.
    if (o.action != ACTION_NONE) {
      report_action_conflict(o.action, action, log);
      return false;
    }
    o.action = action;
    if (file != nullptr) {
      o.filename = file;
      // "-" is the name the raw parser treats as standard input or output.
      if (std::strcmp(file, "-") == 0) o.force_raw = true;
    }
    return true;
  }

  bool frames(const char* text) {
    const std::string_view all(text);
    const std::size_t colon = all.find(':');
    const std::string_view parts[2] = {all.substr(0, colon), colon == std::string_view::npos
                                                                 ? std::string_view()
                                                                 : all.substr(colon + 1)};
    // Without a ':' only RX is parsed and TX keeps its current port value, which still goes
    // through the checks below.
    std::uint32_t values[2] = {o.port.rx_frame_max, o.port.tx_frame_max};
    for (int i = 0; i < (colon == std::string_view::npos ? 1 : 2); ++i) {
      // parse_number would refuse '-' anyway; this check gives the dedicated message.
      if (!parts[i].empty() && parts[i][0] == '-') {
        log.log("ERROR: Invalid negative value for option -F\n");
        return false;
      }
      if (!number(parts[i], 'F', values[i])) return false;
      // Values from 0x80000000 up, 2147483648 for instance, count as negative too.
      if (static_cast<std::int32_t>(values[i]) < 0) {
        log.log("ERROR: Invalid negative value for option -F\n");
        return false;
      }
    }
    // Example: "-F 0:300" gives rx 256 and tx 300, which is then cut to 258 with a warning; "-F
    // 10" fails the minimum of 20.
    std::uint32_t rx = values[0] == 0 ? kMaxRxFrame : values[0];
    std::uint32_t tx = values[1] == 0 ? kMaxTxFrame : values[1];
    if (rx < kMinRxFrame || tx < kMinTxFrame) {
      log.log("ERROR: current code cannot work with small frames.\n");
      logf(log, "min(RX) = %u, min(TX) = %u\n", kMinRxFrame, kMinTxFrame);
      return false;
    }
    if (rx > kMaxRxFrame) {
      log.log("WARNING: Ignore RX length in option -F\n");
      rx = kMaxRxFrame;
    }
    if (tx > kMaxTxFrame) {
      log.log("WARNING: Ignore TX length in option -F\n");
      tx = kMaxTxFrame;
    }
    o.port.rx_frame_max = rx;
    o.port.tx_frame_max = tx;
    return true;
  }

  bool startAddress(const char* text) {
    // -S conflicts with -e and -s; the clash is seen from their nonzero values, and -e and -s
    // check the reverse way.
    if (o.erase_pages != 0 || o.start_page != 0) {
      log.log(kStartPageConflict);
      return false;
    }
    const std::string_view all(text);
    const std::size_t colon = all.find(':');
    // "0x1000:100" gives start address 4096 and length 100; the length stays unchanged when there
    // is no ':'.
    if (!number(all.substr(0, colon), 'S', o.start_address)) return false;
    if (colon == std::string_view::npos) return true;
    if (!number(all.substr(colon + 1), 'S', o.length)) return false;
    if (o.length == 0) {
      log.log("ERROR: Invalid options, can't specify zero length\n");
      return false;
    }
    return true;
  }

  // One option; false refuses the command line.
  bool option(int c, const char* arg) {
    // Scratch for options that check a number before storing it.
    std::uint32_t value = 0;
    switch (c) {
      case 'a':
        return number(arg, 'a', o.port.bus_address);
      case 'b': {
        if (!number(arg, 'b', value)) return false;
        // The rate is stored as a code; an unknown rate lists code_to_baud of every code below
        // kBaudCodeCount.
        o.port.baud_rate = baud_to_code(value);
        if (o.port.baud_rate == kBaudInvalid) {
          std::string text = "Invalid baud rate, valid options are:\n";
          for (int code = 0; code < kBaudCodeCount; ++code) {
            text += " " + std::to_string(code_to_baud(code)) + "\n";
          }
          log.log(text);
          return false;
        }
        return true;
      }
      // The mode must have exactly three characters and pass all three code lookups.
      case 'm':
        if (std::strlen(arg) != 3 || data_bits_code(arg) == 4 || parity_code(arg) == 3 ||
            stop_bits_code(arg) == 2) {
          log.log("Invalid serial mode\n");
          return false;
        }
        o.port.serial_mode = arg;
        return true;
      case 'r':
        return setAction(ACTION_READ, arg);
      case 'w':
        return setAction(ACTION_WRITE, arg);
      case 'e':
        if (o.start_address != 0 || o.length != 0) {
          log.log(kStartPageConflict);
          return false;
        }
        if (!number(arg, 'e', value)) return false;
        // Counts above 255 are refused, and -e 0 erases nothing but sets no_erase.
        if (value > kMaxEraseCount) {
          log.log("ERROR: You need to specify a page count between 0 and 255");
          return false;
        }
        o.erase_pages = value;
        if (value == 0) o.no_erase = true;
        return true;
      case 'v':
        o.verify = true;
        return true;
      case 'n':
        return number(arg, 'n', o.retry_count);
      case 'g':
        if (!number(arg, 'g', value)) return false;
        // Word alignment: 0x08000004 passes, 0x08000002 does not.
        if (value % 4 != 0) {
          log.log("ERROR: Execution address must be word-aligned\n");
          return false;
        }
        o.execute = true;
        o.execute_address = value;
        return true;
      case 'j':
        return setAction(ACTION_READOUT_PROTECT, nullptr);
      case 'k':
        return setAction(ACTION_READOUT_UNPROTECT, nullptr);
      case 'u':
        return setAction(ACTION_WRITE_UNPROTECT, nullptr);
      case 'o':
        return setAction(ACTION_ERASE_ONLY, nullptr);
      case 'C':
        return setAction(ACTION_CRC, nullptr);
      case 'f':
        o.force_raw = true;
        return true;
      case 'c':
        o.send_init = false;
        return true;
      case 's':
        if (o.start_address != 0 || o.length != 0) {
          log.log(kStartPageConflict);
          return false;
        }
        return number(arg, 's', o.start_page);
      case 'S':
        return startAddress(arg);
      case 'F':
        return frames(arg);
      case 'i':
        // The sequence text is stored as given; its steps are not checked here.
        o.has_gpio_sequence = true;
        o.gpio_sequence = arg;
        return true;
      case 'R':
        o.reset_at_exit = true;
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

// Function-local static: one SystemLog for the whole process, built on first call.
MessageLog& systemLog() {
  static SystemLog log;
  return log;
}

// Walks every character, tracking the value in 64 bits to catch overflow: "0x1F" gives 31, "017"
// gives 15, "0" gives 0.
bool parse_number(std::string_view text, std::uint32_t& value) {
  unsigned base = 10;
  std::size_t pos = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    pos = 2;
  } else if (text.size() > 1 && text[0] == '0') {
    // "0x" alone is too short for hexadecimal and falls through to octal, where 'x' is refused;
    // "08" fails as an octal digit.
    base = 8;
    pos = 1;
  }
  // Only an empty text has nothing left to read here.
  if (pos >= text.size()) return false;
  std::uint64_t result = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return false;
    }
    if (digit >= base) return false;
    result = result * base + digit;
    // 4294967295 is the largest accepted; 4294967296 fails here.
    if (result > 0xFFFFFFFFu) return false;
  }
  value = static_cast<std::uint32_t>(result);
  return true;
}

const char* action_name(int action) {
  switch (action) {
    case ACTION_READ:
      return "memory read";
    case ACTION_WRITE:
      return "memory write";
    case ACTION_WRITE_UNPROTECT:
      return "write unprotect";
    case ACTION_READOUT_PROTECT:
      return "read protect";
    case ACTION_READOUT_UNPROTECT:
      return "read unprotect";
    case ACTION_ERASE_ONLY:
      return "flash erase";
    case ACTION_CRC:
      return "memory crc";
    default:
      return "";
  }
}

// Both actions are named through action_name, so ACTION_NONE would print as an empty string.
void report_action_conflict(int current, int next, MessageLog& log) {
  logf(log, "ERROR: Invalid options !\n\tCan't execute \"%s\" and \"%s\" at the same time.\n",
       action_name(current), action_name(next));
}

void show_help(const char* p, MessageLog& log) {
  // Each %s in the text takes the program name, eight in all, matching the eight `p` arguments.
  logf(log,
       "Usage: %s [-bvngfhc] [-[rw] filename] [tty_device | i2c_device]\n"
       "\t-a bus_address\tBus address (e.g. for I2C port)\n"
       "\t-b rate\t\tBaud rate (default 115200)\n"
       "\t-m mode\t\tSerial port mode (default 8e1)\n"
       "\t-r filename\tRead flash to file (or - stdout)\n"
       "\t-w filename\tWrite flash from file (or - stdin)\n"
       "\t-C\t\tCompute CRC of flash content\n"
       "\t-u\t\tDisable the flash write-protection\n"
       "\t-j\t\tEnable the flash read-protection\n"
       "\t-k\t\tDisable the flash read-protection\n"
       "\t-o\t\tErase only\n"
       "\t-e n\t\tOnly erase n pages before writing the flash\n"
       "\t-v\t\tVerify writes\n"
       "\t-n count\tRetry failed writes up to count times (default 10)\n"
       "\t-g address\tStart execution at specified address (0 = flash start)\n"
       "\t-S address[:length]\tSpecify start address and optionally length for\n"
       "\t                   \tread/write/erase operations\n"
       "\t-F RX_length[:TX_length]  Specify the max length of RX and TX frame\n"
       "\t-s start_page\tFlash at specified page (0 = flash start)\n"
       "\t-f\t\tForce binary parser\n"
       "\t-h\t\tShow this help\n"
       "\t-c\t\tResume the connection (don't send initial INIT)\n"
       "\t\t\t*Baud rate must be kept the same as the first init*\n"
       "\t\t\tThis is useful if the reset fails\n"
       "\t-i GPIO_string\tGPIO sequence to enter/exit bootloader mode\n"
       "\t\t\tGPIO_string=[entry_seq][:[exit_seq]]\n"
       "\t\t\tsequence=[-]n[,sequence]\n"
       "\t-R\t\tReset device at exit.\n"
       "\n"
       "Examples:\n"
       "\tGet device information:\n"
       "\t\t%s /dev/ttyS0\n"
       "\t  or:\n"
       "\t\t%s /dev/i2c-0\n"
       "\n"
       "\tWrite with verify and then start execution:\n"
       "\t\t%s -w filename -v -g 0x0 /dev/ttyS0\n"
       "\n"
       "\tRead flash to file:\n"
       "\t\t%s -r filename /dev/ttyS0\n"
       "\n"
       "\tRead 100 bytes of flash from 0x1000 to stdout:\n"
       "\t\t%s -r - -S 0x1000:100 /dev/ttyS0\n"
       "\n"
       "\tStart execution:\n"
       "\t\t%s -g 0x0 /dev/ttyS0\n"
       "\n"
       "\tGPIO sequence:\n"
       "\t- entry sequence: GPIO_3=low, GPIO_2=low, GPIO_2=high\n"
       "\t- exit sequence: GPIO_3=high, GPIO_2=low, GPIO_2=high\n"
       "\t\t%s -R -i -3,-2,2:3,-2,2 /dev/ttyS0\n",
       p, p, p, p, p, p, p, p);
}

int parse_options(int argc, char* const argv[], flasher_options& options, MessageLog& log) {
  // Messages fall back to "flasher" when argv has no program name.
  const char* program = argc > 0 ? argv[0] : "flasher";
  Parser parser{options, log, program};
  // getopt keeps its place in globals: start afresh, and report unknown options here.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int c = ::getopt(argc, argv, kOptionString);
    if (c == -1) break;
    // An unknown option or a missing argument prints the offending letter and the usage, and
    // fails.
    if (c == '?' || c == ':') {
      logf(log,
           c == '?' ? "%s: invalid option -- '%c'\n" : "%s: option requires an argument -- '%c'\n",
           program, optopt);
      show_help(program, log);
      return 1;
    }
    // -h ends parsing at once with success and show_help set, so later options and a missing
    // device are not checked.
    if (c == 'h') {
      show_help(program, log);
      options.show_help = true;
      return 0;
    }
    if (!parser.option(c, optarg)) return 1;
  }
  // Every argument after the options is taken as the device, and a second one fails.
  for (int i = optind; i < argc; ++i) {
    logf(log, "---------------%d.argv[c] = [%s]", i, argv[i]);
    if (!options.port.device.empty()) {
      log.log("ERROR: Invalid parameter specified\n");
      return 1;
    }
    options.port.device = argv[i];
  }
  if (options.port.device.empty()) {
    log.log("ERROR: Device not specified\n");
    show_help(program, log);
    return 1;
  }
  // -v is only accepted together with -w, whatever order the options came in.
  if (options.action == ACTION_WRITE) return 0;
  if (options.verify) {
    log.log("ERROR: Invalid usage, -v is only valid when writing\n");
    show_help(program, log);
    return 1;
  }
  return 0;
}

}  // namespace flasher
