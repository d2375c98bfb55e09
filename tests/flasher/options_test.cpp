// The command line: options, their checks, conflicts and the usage text.
#include "flasher/options.h"
#include "sim/flasher/fake_clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace flasher;

using CaptureLog = sim::MessageCapture;

// Prepends "prog" as argv[0] and appends a null terminator. args is a by-value copy whose strings
// supply writable char* through data() and outlive the call.
int parse(std::vector<std::string> args, flasher_options& o, CaptureLog& log) {
  args.insert(args.begin(), "prog");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return parse_options(static_cast<int>(args.size()), argv.data(), o, log);
}

// Captures the help text exactly as show_help logs it, for comparison.
std::string usage() {
  CaptureLog log;
  show_help("prog", log);
  return log.all();
}

// log is the whole captured text. check, when set, inspects the options after parsing.
struct Case {
  std::vector<std::string> args;
  int result;
  std::string log;  // what the parser logged, "" for nothing but the device line
  std::function<void(const flasher_options&)> check = nullptr;
};

TEST(Options, Table) {
  // This is the debug line logged for each positional argument, with its argv index; for "-r -
  // dev", dev is argv[3].
  auto dev = [](int index) {
    return "---------------" + std::to_string(index) + ".argv[c] = [dev]";
  };
  const std::string conflict = "ERROR: Invalid options !\n\tCan't execute \"";
  const std::string startPage =
      "ERROR: Invalid options, can't specify start page / num pages and start address/length\n";
  // The rejection text lists every accepted rate on its own line, after one space.
  std::string rates = "Invalid baud rate, valid options are:\n";
  for (const char* r : {"1200", "1800", "2400", "4800", "9600", "19200", "38400", "57600", "115200",
                        "128000", "230400", "256000", "460800", "500000", "576000", "921600",
                        "1000000", "1500000", "2000000"}) {
    rates += std::string(" ") + r + "\n";
  }
  // Actions conflict pairwise, even the same action given twice. "-e 0" means no erase, and -e or
  // -s combined with -S is rejected. -F values above the limits fall back to 256 and 258 with
  // warnings, 0 falls back silently, and values that are too small or negative fail. -v needs -w.
  // The device must come last and only once. -h shows the usage and returns 0 even with a bad
  // option after it.
  const Case cases[] = {
      {{"dev"},
       0,
       dev(1),
       [](const flasher_options& o) {
         EXPECT_EQ(o.port.device, "dev");
         // baud_rate is an index into the rate list: the default 115200 is entry 8 counting from
         // 0, and 128000 gives 9.
         EXPECT_EQ(o.port.baud_rate, 8);
         EXPECT_EQ(o.port.serial_mode, "8e1");
         EXPECT_EQ(o.retry_count, 10u);
         EXPECT_TRUE(o.send_init);
         EXPECT_EQ(o.action, ACTION_NONE);
       }},
      {{"-r", "a", "-r", "b", "dev"},
       1,
       conflict + "memory read\" and \"memory read\" at the same time.\n"},
      {{"-u", "-w", "f", "dev"},
       1,
       conflict + "write unprotect\" and \"memory write\" at the same time.\n"},
      {{"-C", "-o", "dev"}, 1, conflict + "memory crc\" and \"flash erase\" at the same time.\n"},
      {{"-r", "-", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) {
         EXPECT_EQ(o.action, ACTION_READ);
         EXPECT_EQ(o.filename, "-");
         EXPECT_TRUE(o.force_raw);
       }},
      // Only the exact "-" is a standard stream.
      {{"-w", "-image.bin", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) { EXPECT_FALSE(o.force_raw); }},
      {{"-e", "0", "-S", "0x08000000", "dev"},
       0,
       dev(5),
       [](const flasher_options& o) {
         EXPECT_TRUE(o.no_erase);
         EXPECT_EQ(o.erase_pages, 0u);
         EXPECT_EQ(o.start_address, 0x08000000u);
       }},
      {{"-e", "4", "-S", "0x08000000", "dev"}, 1, startPage},
      {{"-S", "0x08000000", "-s", "2", "dev"}, 1, startPage},
      {{"-S", "0x08000000:0", "dev"}, 1, "ERROR: Invalid options, can't specify zero length\n"},
      {{"-S", "0x08001000:100", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) {
         EXPECT_EQ(o.start_address, 0x08001000u);
         EXPECT_EQ(o.length, 100u);
       }},
      {{"-e", "255", "-s", "2", "dev"},
       0,
       dev(5),
       [](const flasher_options& o) {
         EXPECT_EQ(o.erase_pages, 255u);
         EXPECT_EQ(o.start_page, 2u);
       }},
      {{"-e", "256", "dev"}, 1, "ERROR: You need to specify a page count between 0 and 255"},
      {{"-F", "300:300", "dev"},
       0,
       "WARNING: Ignore RX length in option -F\nWARNING: Ignore TX length in option -F\n" + dev(3),
       [](const flasher_options& o) {
         EXPECT_EQ(o.port.rx_frame_max, 256u);
         // TX falls back to 258 and RX to 256, so the two defaults differ.
         EXPECT_EQ(o.port.tx_frame_max, 258u);
       }},
      {{"-F", "0:0", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) {
         EXPECT_EQ(o.port.rx_frame_max, 256u);
         EXPECT_EQ(o.port.tx_frame_max, 258u);
       }},
      {{"-F", "64:10", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) {
         EXPECT_EQ(o.port.rx_frame_max, 64u);
         EXPECT_EQ(o.port.tx_frame_max, 10u);
       }},
      {{"-F", "10", "dev"},
       1,
       "ERROR: current code cannot work with small frames.\nmin(RX) = 20, min(TX) = 6\n"},
      {{"-F", "-5", "dev"}, 1, "ERROR: Invalid negative value for option -F\n"},
      {{"-F", "64:0x80000000", "dev"}, 1, "ERROR: Invalid negative value for option -F\n"},
      {{"-b", "128000", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) { EXPECT_EQ(o.port.baud_rate, 9); }},
      {{"-b", "14400", "dev"}, 1, rates},
      {{"-m", "8e1x", "dev"}, 1, "Invalid serial mode\n"},
      {{"-m", "8x1", "dev"}, 1, "Invalid serial mode\n"},
      {{"-m", "7O2", "dev"},
       0,
       dev(3),
       [](const flasher_options& o) { EXPECT_EQ(o.port.serial_mode, "7O2"); }},
      {{"-v", "dev"},
       1,
       dev(2) + "ERROR: Invalid usage, -v is only valid when writing\n" + usage()},
      {{"-v", "-w", "f", "dev"}, 0, dev(4)},
      {{"dev", "dev"}, 1, dev(1) + dev(2) + "ERROR: Invalid parameter specified\n"},
      // Options come before the device.
      {{"dev", "-w", "f"},
       1,
       dev(1) + "---------------2.argv[c] = [-w]ERROR: Invalid parameter specified\n"},
      {{}, 1, "ERROR: Device not specified\n" + usage()},
      {{"-x", "dev"}, 1, "prog: invalid option -- 'x'\n" + usage()},
      {{"-b"}, 1, "prog: option requires an argument -- 'b'\n" + usage()},
      {{"-b", "115200x", "dev"}, 1, "ERROR: Invalid number \"115200x\" for option -b\n"},
      {{"-n", "", "dev"}, 1, "ERROR: Invalid number \"\" for option -n\n"},
      {{"-a", "0x100000000", "dev"}, 1, "ERROR: Invalid number \"0x100000000\" for option -a\n"},
      {{"-s", "08", "dev"}, 1, "ERROR: Invalid number \"08\" for option -s\n"},
      {{"-g", "0x2", "dev"}, 1, "ERROR: Execution address must be word-aligned\n"},
      {{"-g", "0", "-n", "017", "-a", "0x1F", "dev"},
       0,
       dev(7),
       [](const flasher_options& o) {
         EXPECT_TRUE(o.execute);
         EXPECT_EQ(o.execute_address, 0u);
         // "017" is read as octal, so it gives 15.
         EXPECT_EQ(o.retry_count, 15u);
         EXPECT_EQ(o.port.bus_address, 0x1Fu);
       }},
      {{"-c", "-R", "-f", "-i", "rts:dtr", "dev"},
       0,
       dev(6),
       [](const flasher_options& o) {
         EXPECT_FALSE(o.send_init);
         EXPECT_TRUE(o.reset_at_exit);
         EXPECT_TRUE(o.force_raw);
         EXPECT_TRUE(o.has_gpio_sequence);
         EXPECT_EQ(o.gpio_sequence, "rts:dtr");
       }},
      {{"-h", "-x"}, 0, usage(), [](const flasher_options& o) { EXPECT_TRUE(o.show_help); }},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    flasher_options o;
    CaptureLog log;
    // The log must match exactly, so any extra or missing message fails the case.
    EXPECT_EQ(parse(c.args, o, log), c.result);
    EXPECT_EQ(log.all(), c.log);
    if (c.check) c.check(o);
  }
}

// Checks the first line, chosen option lines and the last example. It pins the total at 51
// newlines so that an added or dropped line is caught.
TEST(Options, UsageText) {
  const std::string text = usage();
  EXPECT_EQ(text.rfind("Usage: prog [-bvngfhc] [-[rw] filename] [tty_device | i2c_device]\n", 0),
            0u);
  EXPECT_NE(text.find("\t-b rate\t\tBaud rate (default 115200)\n"), std::string::npos);
  EXPECT_NE(text.find("\t-w filename\tWrite flash from file (or - stdin)\n"), std::string::npos);
  EXPECT_NE(text.find("\t-r filename\tRead flash to file (or - stdout)\n"), std::string::npos);
  EXPECT_NE(text.find("\t\tprog -r - -S 0x1000:100 /dev/ttyS0\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\t\tprog -R -i -3,-2,2:3,-2,2 /dev/ttyS0\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 51);
}

TEST(Options, Numbers) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t value;
  };
  // Accepted forms are decimal, 0x or 0X hex, and leading-zero octal up to 4294967295. Rejected
  // are one past that, a bare 0x, empty text, any sign or blank, 9 in an octal number, and bad hex
  // digits.
  const Case cases[] = {
      {"0", true, 0},           {"10", true, 10},  {"0x1f", true, 31},
      {"0X1F", true, 31},       {"017", true, 15}, {"4294967295", true, 0xFFFFFFFF},
      {"4294967296", false, 0}, {"0x", false, 0},  {"", false, 0},
      {"-1", false, 0},         {"+1", false, 0},  {" 1", false, 0},
      {"1 ", false, 0},         {"09", false, 0},  {"0xg", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::uint32_t value = 0;
    // value is compared only when parsing succeeds.
    EXPECT_EQ(parse_number(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

}  // namespace
