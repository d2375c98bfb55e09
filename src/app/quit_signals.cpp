/*
 * Turns SIGINT and SIGTERM into calls of a callback on the Qt thread through a self-pipe. The
 * handler writes the signal number as one byte into a non-blocking pipe. A QSocketNotifier on the
 * read end wakes the event loop, and readSignals drains the pipe. The constructor installs
 * handlers only when no other instance holds the pipe, and the destructor restores the saved
 * handlers before closing both ends.
 */
#include "app/quit_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace app {

namespace {

constexpr std::array<int, 2> kQuitSignals = {SIGINT, SIGTERM};

// The pipe's write end while handlers are installed, else -1. A lock-free atomic, so the handler
// may read it.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

struct sigaction previousActions[kQuitSignals.size()];

extern "C" void writeSignalToPipe(int signal) {
  const int savedErrno = errno;
  const int fd = signalPipe.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal that has not been read: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  // The handler restores errno because write may change it while the interrupted code still relies
  // on it.
  errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int signal)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (signalPipe.load() >= 0) {
    return;
  }
  int fds[2];
  // O_NONBLOCK keeps the handler from blocking on a full pipe and lets the read loop in
  // readSignals stop once the pipe is empty.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  readFd_ = fds[0];
  writeFd_ = fds[1];
  signalPipe.store(writeFd_);
  struct sigaction action {};
  action.sa_handler = writeSignalToPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    ::sigaction(kQuitSignals[i], &action, &previousActions[i]);
  }
  notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readSignals(); });
}

QuitSignals::~QuitSignals() {
  if (!installed()) {
    return;
  }
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    ::sigaction(kQuitSignals[i], &previousActions[i], nullptr);
  }
  signalPipe.store(-1);
  notifier_.reset();
  ::close(readFd_);
  ::close(writeFd_);
}

void QuitSignals::readSignals() {
  unsigned char byte = 0;
  while (::read(readFd_, &byte, 1) == 1) {
    if (onSignal_) {
      onSignal_(byte);
    }
  }
}

}  // namespace app
