/*
 * Puts the simulated bootloader behind a pseudo-terminal. The constructor opens the pair in raw
 * mode and starts pump, which feeds bytes read from the master side to the unit and writes its
 * queued replies back.
 */
#include "sim/flasher/pty_link.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>

namespace sim {
namespace {

// Bounds how long the pump waits for input, and so how long stop waits for the loop to see stop_.
constexpr int kPollIntervalMs = 5;

}  // namespace

PtyLink::PtyLink(BootloaderUnit& unit) : unit_(unit) {
  char name[256] = {};
  termios raw{};
  ::cfmakeraw(&raw);
  if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
    throw std::runtime_error("openpty failed");
  }
  path_ = name;
  thread_ = std::thread([this] { pump(); });
}

PtyLink::~PtyLink() {
  // The thread is joined before the descriptors close, so the pump never polls or writes a closed
  // descriptor.
  stop();
  ::close(master_);
  ::close(slave_);
}

void PtyLink::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void PtyLink::withUnit(const std::function<void(BootloaderUnit&)>& change) {
  std::lock_guard lock(mutex_);
  change(unit_);
}

void PtyLink::pump() {
  std::uint8_t buffer[4096];
  while (!stop_) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, kPollIntervalMs) <= 0) continue;
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    std::lock_guard lock(mutex_);
    unit_.receive(buffer, static_cast<std::size_t>(n));
    auto& out = unit_.output();
    while (!out.empty()) {
      const std::vector<std::uint8_t>& packet = out.front();
      std::size_t done = 0;
      while (done < packet.size()) {
        const ssize_t w = ::write(master_, packet.data() + done, packet.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        done += static_cast<std::size_t>(w);
      }
      // The packet is dropped even when a write ended part way, and its remaining bytes are not
      // sent.
      out.pop_front();
    }
  }
}

}  // namespace sim
