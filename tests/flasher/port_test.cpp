// The baud and mode conversions, the probing order, and the serial port on a real
// pseudo-terminal.
#include "flasher/port.h"
#include "flasher/gpio.h"
#include "sim/flasher/fake_clock.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace flasher;

// Rates map to consecutive codes: 1200 is code 0, 115200 is code 8, 128000 is code 9 and 2000000
// is code 18. A rate missing from the table, such as 14400, gives kBaudInvalid. Going back, code
// 19 and a negative code both give rate 0, so these cases show no valid code past 18.
TEST(PortConversions, BaudTable) {
  EXPECT_EQ(baud_to_code(1200), 0);
  EXPECT_EQ(baud_to_code(115200), 8);
  EXPECT_EQ(baud_to_code(128000), 9);
  EXPECT_EQ(baud_to_code(2000000), 18);
  EXPECT_EQ(baud_to_code(14400), kBaudInvalid);
  EXPECT_EQ(code_to_baud(10), 230400u);
  EXPECT_EQ(code_to_baud(19), 0u);
  EXPECT_EQ(code_to_baud(-1), 0u);
}

// A mode string is read one character per field: data bits, then parity letter, then stop bits,
// with letters matched in either case. Data bits 5 to 8 become codes 0 to 3, so "5E2" gives 0 and
// "7e1" gives 2. Parity n, e and o become 0, 1 and 2. Stop bits 1 and 2 become 0 and 1. A bad
// character, such as 9, x or 3, gets the invalid code of its field: 4, 3 or 2. A field past the
// end of a short string ("8"), an empty string or a null pointer also gets the invalid code.
// Characters after the third ("8n1x") are ignored.
TEST(PortConversions, ModeTexts) {
  struct Case {
    const char* mode;
    int data, parity, stop;
  };
  const Case cases[] = {
      {"8n1", 3, 0, 0},  {"8N1", 3, 0, 0}, {"7e1", 2, 1, 0}, {"8o2", 3, 2, 1},
      {"5E2", 0, 1, 1},  {"9n1", 4, 0, 0}, {"8x1", 3, 3, 0}, {"8n3", 3, 0, 2},
      {"8n1x", 3, 0, 0}, {"8", 3, 3, 2},   {"", 4, 3, 2},    {nullptr, 4, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "(none)");
    EXPECT_EQ(data_bits_code(c.mode), c.data);
    EXPECT_EQ(parity_code(c.mode), c.parity);
    EXPECT_EQ(stop_bits_code(c.mode), c.stop);
  }
  // The reverse conversions turn each invalid code into a neutral value. Data code 4 gives 0 bits,
  // parity code 3 gives a space, and stop code 2 gives 0 bits. Valid codes round-trip: data 3
  // gives 8, parity 1 gives 'E', stop 1 gives 2.
  EXPECT_EQ(code_to_data_bits(3), 8);
  EXPECT_EQ(code_to_data_bits(4), 0);
  EXPECT_EQ(code_to_parity_char(1), 'E');
  EXPECT_EQ(code_to_parity_char(3), ' ');
  EXPECT_EQ(code_to_stop_bits(1), 2);
  EXPECT_EQ(code_to_stop_bits(2), 0);
}

// port_open tries each interface in turn and reports each refusal. A path that fails leaves the
// out pointer null and ends with "Cannot handle device". A path that exists but is no terminal
// first gets a "Not a tty" warning.
TEST(PortOpen, PathThatIsNoTerminal) {
  sim::FlasherEnv fx;
  std::unique_ptr<port_record> port;
  port_options options;
  options.device = "/nonexistent/ttyS9";
  EXPECT_EQ(port_open(options, port, fx.env), PORT_ERR_FAILED);
  EXPECT_EQ(port, nullptr);
  EXPECT_EQ(
      fx.err.text,
      "Error probing interface \"serial_posix\"\nCannot handle device \"/nonexistent/ttyS9\"\n");

  // Clearing here means the next expectation sees only the /dev/null messages.
  fx.err.text.clear();
  options.device = "/dev/null";
  EXPECT_EQ(port_open(options, port, fx.env), PORT_ERR_FAILED);
  EXPECT_EQ(fx.err.text,
            "Warning: Not a tty: /dev/null\nError probing interface \"serial_posix\"\n"
            "Cannot handle device \"/dev/null\"\n");
}

// Wraps a real pseudo-terminal pair that starts in cooked, 7-bit, 9600-baud mode. The test can
// then see the port switch it to raw 115200 and put it back on close. The constructor throws if
// openpty fails, and the destructor closes both ends.
struct Pty {
  Pty() {
    char name[256] = {};
    termios cooked{};
    // These cooked-mode flags are the ones the raw-mode expectations below require to be cleared.
    cooked.c_iflag = ICRNL | IXON;
    cooked.c_oflag = OPOST | ONLCR;
    cooked.c_cflag = CS7 | CREAD;
    cooked.c_lflag = ICANON | ECHO | ISIG;
    cfsetispeed(&cooked, B9600);
    cfsetospeed(&cooked, B9600);
    if (::openpty(&master, &slave, name, &cooked, nullptr) != 0)
      throw std::runtime_error("openpty");
    path = name;
  }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
  // The settings are read through the slave end, the same terminal the port opens by its path.
  termios settings() const {
    termios t{};
    ::tcgetattr(slave, &t);
    return t;
  }
  int master = -1;
  int slave = -1;
  std::string path;
};

// port_open with default options picks serial_posix. The config string shows the defaults it
// applies: 115200 baud, 8 data bits, even parity and 1 stop bit.
TEST(SerialPort, OpensRawAndPutsTheSettingsBack) {
  Pty pty;
  const termios before = pty.settings();
  sim::FlasherEnv fx;
  std::unique_ptr<port_record> port;
  port_options options;
  options.device = pty.path;
  ASSERT_EQ(port_open(options, port, fx.env), PORT_ERR_OK);
  EXPECT_STREQ(port->name, "serial_posix");
  EXPECT_EQ(port->flags, 0x0Fu);
  EXPECT_EQ(port->config_string(), "115200 8E1");
  EXPECT_EQ(fx.err.text, "");

  // Raw mode sets 115200 in both directions and CS8. It turns off the second stop bit and hardware
  // flow control, and enables the receiver while ignoring modem lines. It disables canonical
  // input, echo, signals, XON flow, CR-to-NL mapping and output processing.
  const termios t = pty.settings();
  EXPECT_EQ(cfgetispeed(&t), B115200);
  EXPECT_EQ(cfgetospeed(&t), B115200);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  // (A pseudo-terminal keeps no parity setting, so even parity cannot be read back here.)
  EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | ICRNL), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  // VMIN 0 with VTIME 5 makes a read return after at most half a second (VTIME counts tenths of a
  // second), even when no byte arrives.
  EXPECT_EQ(t.c_cc[VMIN], 0);
  EXPECT_EQ(t.c_cc[VTIME], 5);

  // Bytes go through unchanged both ways.
  const std::uint8_t out[] = {0x7F, 0x0A, 0x0D, 0x00};
  // In cooked mode, 0x0A would be expanded on output and 0x7F or 0x0D could be interpreted.
  // Reading the same four bytes back from the master shows that nothing is translated.
  ASSERT_EQ(port->write(out, 4), PORT_ERR_OK);
  std::uint8_t seen[4] = {};
  ASSERT_EQ(::read(pty.master, seen, 4), 4);
  EXPECT_EQ(std::vector<std::uint8_t>(seen, seen + 4), std::vector<std::uint8_t>(out, out + 4));
  // With ICRNL still set, the 0x0D here would reach the port as 0x0A.
  ASSERT_EQ(::write(pty.master, "\x79\x0d", 2), 2);
  std::uint8_t in[2] = {};
  ASSERT_EQ(port->read(in, 2), PORT_ERR_OK);
  EXPECT_EQ(in[0], 0x79);
  EXPECT_EQ(in[1], 0x0D);

  // RTS and DTR cannot be driven on a pseudo-terminal: the failure comes back as a port result.
  EXPECT_EQ(port->gpio(kGpioRts, 1), PORT_ERR_FAILED);
  // A break can be set on a pseudo-terminal, so this call succeeds where RTS fails. Line number 7
  // names no known signal and is refused.
  EXPECT_EQ(port->gpio(kGpioBreak, 0), PORT_ERR_OK);
  EXPECT_EQ(port->gpio(7, 1), PORT_ERR_FAILED);
  // The delays of the "-dtr,rts" sequence advance the fake clock by exactly 600 000 µs, so no real
  // time passes. The sequence returns 0 here even though the pseudo-terminal refuses RTS.
  const std::uint64_t start = fx.clock.nowUs();
  EXPECT_EQ(gpio_enter_bootloader(*port, "-dtr,rts", fx.env), 0);
  EXPECT_EQ(fx.clock.nowUs() - start, 600'000u);

  // Close restores the termios saved at open: the cooked lflag, the 7-bit cflag and 9600 baud come
  // back. A second close fails, and the config string reads INVALID once the port is closed.
  ASSERT_EQ(port->close(), PORT_ERR_OK);
  EXPECT_EQ(port->close(), PORT_ERR_FAILED);
  EXPECT_EQ(port->config_string(), "INVALID");
  const termios after = pty.settings();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(cfgetispeed(&after), B9600);
}

// Each case opens a fresh port on the same pseudo-terminal with an explicit rate and mode. 128000
// has a code in the baud table, yet the port still refuses it, as it refuses 460800. Stop bits 3
// and data bits 9 are refused as well.
TEST(SerialPort, RefusesRatesAndModesItCannotSet) {
  Pty pty;
  const termios before = pty.settings();
  struct Case {
    std::uint32_t rate;
    const char* mode;
    bool opens;
    const char* config;
  };
  const Case cases[] = {
      {230400, "8e1", true, "230400 8E1"}, {9600, "7o2", true, "9600 7O2"},
      {128000, "8e1", false, ""},          {460800, "8e1", false, ""},
      {115200, "8e3", false, ""},          {115200, "9e1", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    sim::FlasherEnv fx;
    auto port = serial_posix_create(fx.env);
    port_options options;
    options.device = pty.path;
    // The options carry the rate as a table code, not as bits per second.
    options.baud_rate = baud_to_code(c.rate);
    options.serial_mode = c.mode;
    EXPECT_EQ(port->open(options) == PORT_ERR_OK, c.opens);
    if (c.opens) {
      EXPECT_EQ(port->config_string(), c.config);
      // The port is closed so the next case starts from the restored terminal.
      port->close();
    }
    // A refused open leaves the terminal as it found it.
    EXPECT_EQ(pty.settings().c_lflag, before.c_lflag);
  }
}

// A port that was never opened refuses read, write and gpio with PORT_ERR_FAILED and reports its
// config as INVALID. An I2C port given empty options reports PORT_ERR_NO_DEVICE instead.
TEST(SerialPort, ClosedPortRefusesEverything) {
  sim::FlasherEnv fx;
  auto port = serial_posix_create(fx.env);
  std::uint8_t byte = 0;
  EXPECT_EQ(port->read(&byte, 1), PORT_ERR_FAILED);
  EXPECT_EQ(port->write(&byte, 1), PORT_ERR_FAILED);
  EXPECT_EQ(port->gpio(kGpioDtr, 1), PORT_ERR_FAILED);
  EXPECT_EQ(port->config_string(), "INVALID");
  auto i2c = i2c_create(fx.env);
  EXPECT_EQ(i2c->open({}), PORT_ERR_NO_DEVICE);
}

}  // namespace
