/*
 * Backs the Env interface with the real monotonic clock and standard error, each a function-local
 * static built on first use and shared by every caller, and formats printf-style messages into an
 * Env's error sink.
 */
#include "flasher/env.h"

#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

namespace flasher {
namespace {

class SteadyClock final : public Clock {
 public:
  std::uint64_t nowUs() override {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds scaled to microseconds plus nanoseconds truncated to whole microseconds: 2 s and
    // 1999 ns give 2000001.
    return static_cast<std::uint64_t>(ts.tv_sec) * kUsPerSecond +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000;
  }
  void sleepUs(std::uint64_t us) override {
    timespec left{static_cast<time_t>(us / kUsPerSecond),
                  static_cast<long>(us % kUsPerSecond) * 1000};
    // nanosleep leaves the unslept time in `left`, so after a signal the wait resumes with only
    // the remainder; any other error ends the wait.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }
};

class StderrSink final : public TextSink {
 public:
  void write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
  void flush() override { std::fflush(stderr); }
};

}  // namespace

Clock& systemClock() {
  static SteadyClock clock;
  return clock;
}

TextSink& stderrSink() {
  static StderrSink sink;
  return sink;
}

const Env& systemEnv() {
  static const Env env{&systemClock(), &stderrSink()};
  return env;
}

void say(const Env& env, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf returns the full length without the terminator, so 511 characters fit the 512-byte
  // buffer and 512 already need the second pass.
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    env.err->write({buffer, static_cast<std::size_t>(n)});
    return;
  }
  // Longer than the stack buffer (a long path, say): format again into a string of the full size.
  std::string text(static_cast<std::size_t>(n), '\0');
  va_start(args, format);
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  env.err->write(text);
}

}  // namespace flasher
