// The POSIX serial port: a terminal device in raw mode, reads that give up after 0.5 s of silence
// (VMIN 0, VTIME 5), and the RTS, DTR and BREAK lines. The terminal settings found at open are put
// back at close.
#include "flasher/port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace flasher {
namespace {

// The rates the serial port opens at: codes 0 to 8 (1200 to 115200) and 10 (230400).
speed_t speedForCode(int code) {
  // Codes 9 (128000) and 11 to 18 are valid table entries with no mapping here. They give B0,
  // which open rejects.
  switch (code) {
    case 0:
      return B1200;
    case 1:
      return B1800;
    case 2:
      return B2400;
    case 3:
      return B4800;
    case 4:
      return B9600;
    case 5:
      return B19200;
    case 6:
      return B38400;
    case 7:
      return B57600;
    case 8:
      return B115200;
    case 10:
      return B230400;
    default:
      return B0;
  }
}

// Exists only while the port is open. Every method of the record tests state_ to tell an open port
// from a closed one.
struct serial_handle {
  int fd = -1;
  termios saved{};
  bool haveSaved = false;  // the settings found at open were read, so close puts them back
  termios working{};
  // Room for text such as "115200 8E1": ten characters plus the terminator.
  char config[11] = {};
};

class SerialPort final : public port_record {
 public:
  explicit SerialPort(const Env& env)
      : port_record("serial_posix",
                    PORT_BYTE_READS | PORT_GVR_EXTRA | PORT_SEND_INIT | PORT_ACK_TIMEOUTS),
        env_(env) {}
  ~SerialPort() override { release(); }

  port_err open(const port_options& options) override;
  port_err close() override {
    // Closing a port that is not open returns a failure, while the destructor releases quietly.
    if (!state_) return PORT_ERR_FAILED;
    release();
    return PORT_ERR_OK;
  }
  port_err read(std::uint8_t* buffer, std::size_t count) override;
  port_err write(const std::uint8_t* buffer, std::size_t count) override;
  port_err gpio(int line, int level) override;
  std::string config_string() const override { return state_ ? state_->config : "INVALID"; }

 private:
  // Discards pending input, restores the saved terminal settings if they were read, and closes the
  // descriptor. open calls it on each failure after the device is opened, so no descriptor stays
  // open.
  void release() {
    if (!state_) return;
    ::tcflush(state_->fd, TCIFLUSH);
    if (state_->haveSaved) ::tcsetattr(state_->fd, TCSANOW, &state_->saved);
    ::close(state_->fd);
    state_.reset();
  }

  const Env& env_;
  std::unique_ptr<serial_handle> state_;
};

port_err SerialPort::open(const port_options& options) {
  const char* mode = options.serial_mode.c_str();
  const int dataBits = data_bits_code(mode);
  const int parity = parity_code(mode);
  const int stopBits = stop_bits_code(mode);
  // The mode is checked before anything is opened, so "9e1" fails without touching the device.
  if (options.baud_rate == kBaudInvalid || dataBits == 4 || parity == 3 || stopBits == 2) {
    return PORT_ERR_FAILED;
  }
  // Reopening first releases the earlier descriptor and restores its settings.
  release();
  auto state = std::make_unique<serial_handle>();
  // O_NONBLOCK keeps the open itself from waiting on modem lines. The fcntl right after clears it,
  // so reads block up to the VTIME limit.
  state->fd = ::open(options.device.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (state->fd < 0) return PORT_ERR_FAILED;
  state_ = std::move(state);
  serial_handle& h = *state_;
  ::fcntl(h.fd, F_SETFL, 0);
  // If the current settings cannot be read, working starts zeroed and release restores nothing.
  if (::tcgetattr(h.fd, &h.saved) == 0) {
    h.haveSaved = true;
    h.working = h.saved;
  }
  // A device that is not a terminal only draws a warning; tcsetattr below decides whether the open
  // fails.
  if (!::isatty(h.fd)) say(env_, "Warning: Not a tty: %s\n", options.device.c_str());

  const speed_t speed = speedForCode(options.baud_rate);
  // Only the baud code can fail here once the mode checks have passed.
  if (speed == B0 || (stopBits != 0 && stopBits != 1)) {
    release();
    return PORT_ERR_FAILED;
  }

  termios& t = h.working;
  ::cfmakeraw(&t);
  // After cfmakeraw, flow control and output processing are cleared, and so is CSIZE, so the size
  // bits set below are the only ones.
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | IGNPAR);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST | ONLCR);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CRTSCTS);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHOKE | ECHOK | ECHOCTL);
  ::cfsetispeed(&t, speed);
  ::cfsetospeed(&t, speed);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // dataBits is 0 to 3 after the earlier check, so it indexes kSizes directly. CREAD enables the
  // receiver and CLOCAL ignores the modem control lines.
  t.c_cflag |= kSizes[dataBits] | CREAD | CLOCAL;
  if (parity == 1) t.c_cflag |= PARENB;
  if (parity == 2) t.c_cflag |= PARENB | PARODD;
  if (stopBits == 1) t.c_cflag |= CSTOPB;
  // With VMIN 0 and VTIME 5, a read returns as soon as a byte is there, or with 0 bytes after half
  // a second without one. read reports that as PORT_ERR_TIMEOUT.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 5;

  ::tcflush(h.fd, TCIFLUSH);
  // Input that arrived under the old settings is discarded just before the new ones apply.
  if (::tcsetattr(h.fd, TCSANOW, &t) != 0) {
    release();
    return PORT_ERR_FAILED;
  }
  // For code 8 and "8e1" this writes "115200 8E1".
  std::snprintf(h.config, sizeof h.config, "%u %d%c%d", code_to_baud(options.baud_rate),
                code_to_data_bits(dataBits), code_to_parity_char(parity),
                code_to_stop_bits(stopBits));
  return PORT_ERR_OK;
}

port_err SerialPort::read(std::uint8_t* buffer, std::size_t count) {
  if (!state_) return PORT_ERR_FAILED;
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(state_->fd, buffer + got, count - got);
    // Bytes already received stay in the buffer; the caller sees only the time-out.
    if (n == 0) return PORT_ERR_TIMEOUT;  // VTIME ran out without a byte
    if (n < 0) {
      if (errno == EINTR) continue;
      return PORT_ERR_FAILED;
    }
    got += static_cast<std::size_t>(n);
  }
  return PORT_ERR_OK;
}

port_err SerialPort::write(const std::uint8_t* buffer, std::size_t count) {
  if (!state_) return PORT_ERR_FAILED;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(state_->fd, buffer + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return PORT_ERR_FAILED;
    done += static_cast<std::size_t>(n);
  }
  return PORT_ERR_OK;
}

port_err SerialPort::gpio(int line, int level) {
  if (!state_) return PORT_ERR_FAILED;
  const int fd = state_->fd;
  if (line == kGpioRts || line == kGpioDtr) {
    int lines = 0;
    // Reads the current modem lines and flips only the requested bit, so the other line keeps its
    // level.
    if (::ioctl(fd, TIOCMGET, &lines) != 0) return PORT_ERR_FAILED;
    const int bit = line == kGpioRts ? TIOCM_RTS : TIOCM_DTR;
    if (level != 0) {
      lines |= bit;
    } else {
      lines &= ~bit;
    }
    return ::ioctl(fd, TIOCMSET, &lines) == 0 ? PORT_ERR_OK : PORT_ERR_FAILED;
  }
  if (line == kGpioBreak) {
    // Level 0 does nothing, because tcsendbreak sends a timed break that ends by itself.
    if (level == 0) return PORT_ERR_OK;
    return ::tcsendbreak(fd, 1) == 0 ? PORT_ERR_OK : PORT_ERR_FAILED;
  }
  return PORT_ERR_FAILED;
}

}  // namespace

std::unique_ptr<port_record> serial_posix_create(const Env& env) {
  return std::make_unique<SerialPort>(env);
}

}  // namespace flasher
